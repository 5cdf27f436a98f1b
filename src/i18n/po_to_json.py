#!/usr/bin/env python3
"""The gettext catalogues (po/LANG.po) as the JSON the page reads, in one module of the page's
script: `export const catalogues = {"LANG": {...}, ...};`, each catalogue one object from each
message id to its translation, a context written before its id and joined to it by U+0004 as in a
compiled catalogue. Untranslated and fuzzy entries are left out: the page shows the design's text;
so are the manual page's paragraphs and the menu entry's and metainfo's texts, which the
catalogue holds beside the game's texts.
    po_to_json.py OUT.js LANG.po..."""
import json
import os
import re
import sys

ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}


def unquote(text):
    return re.sub(r'\\(.)', lambda m: ESCAPES[m.group(1)], text)


OUTSIDE_THE_PAGE = re.compile(r'res/[^ :]+\.([1-9]|desktop\.in|metainfo\.xml\.in)(:|$)')


def entries(lines):
    entry, field, fuzzy, places = {}, None, False, []
    for line in lines + ['']:
        line = line.strip()
        if not line:
            if entry:
                yield entry, fuzzy, places
            entry, field, fuzzy, places = {}, None, False, []
        elif line.startswith('#,'):
            fuzzy = fuzzy or 'fuzzy' in line
        elif line.startswith('#:'):
            places += line[2:].split()
        elif line.startswith('#'):
            continue
        elif line.startswith('"'):
            entry[field] += unquote(line[1:-1])
        else:
            field, _, value = line.partition(' ')
            entry[field] = unquote(value.strip()[1:-1])


def catalogue_of(po):
    with open(po, encoding='utf-8') as source:
        lines = source.read().split('\n')
    catalogue = {}
    for entry, fuzzy, places in entries(lines):
        text, translation = entry.get('msgid', ''), entry.get('msgstr', '')
        if not text or not translation or fuzzy:
            continue
        if places and all(OUTSIDE_THE_PAGE.match(place) for place in places):
            continue
        key = entry['msgctxt'] + '\x04' + text if 'msgctxt' in entry else text
        catalogue[key] = translation
    return catalogue


def main(out, *pos):
    catalogues = {os.path.splitext(os.path.basename(po))[0]: catalogue_of(po) for po in sorted(pos)}
    text = ('// Made by src/i18n/po_to_json.py from po/*.po at build time.\nexport const catalogues = ' +
            json.dumps(catalogues, ensure_ascii=False, separators=(',', ':'), sort_keys=True) + ';\n')
    with open(out, 'w', encoding='utf-8') as target:
        target.write(text)


if __name__ == '__main__':
    main(*sys.argv[1:])
