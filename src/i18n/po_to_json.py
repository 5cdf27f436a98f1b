#!/usr/bin/env python3
"""A gettext catalogue (PO) as the JSON the page reads: one object from each message id to its
translation, a context written before its id and joined to it by U+0004 as in a compiled catalogue.
Untranslated and fuzzy entries are left out, so the page falls back to the design's text.
    po_to_json.py LANG.po LANG.json"""
import json
import re
import sys

ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}


def unquote(text):
    return re.sub(r'\\(.)', lambda m: ESCAPES[m.group(1)], text)


def entries(lines):
    entry, field, fuzzy = {}, None, False
    for line in lines + ['']:
        line = line.strip()
        if not line:
            if entry:
                yield entry, fuzzy
            entry, field, fuzzy = {}, None, False
        elif line.startswith('#,'):
            fuzzy = fuzzy or 'fuzzy' in line
        elif line.startswith('#'):
            continue
        elif line.startswith('"'):
            entry[field] += unquote(line[1:-1])
        else:
            field, _, value = line.partition(' ')
            entry[field] = unquote(value.strip()[1:-1])


def main(po, out):
    with open(po, encoding='utf-8') as source:
        lines = source.read().split('\n')
    catalogue = {}
    for entry, fuzzy in entries(lines):
        text, translation = entry.get('msgid', ''), entry.get('msgstr', '')
        if not text or not translation or fuzzy:
            continue
        key = entry['msgctxt'] + '\x04' + text if 'msgctxt' in entry else text
        catalogue[key] = translation
    with open(out, 'w', encoding='utf-8') as target:
        json.dump(catalogue, target, ensure_ascii=False, separators=(',', ':'), sort_keys=True)


if __name__ == '__main__':
    main(*sys.argv[1:3])
