#!/usr/bin/env python3
"""Finishes the built site: preloads the modules of the page's script in the page, writes the
words for a browser without script in every language beside the Polish, writes the offline worker
with this build's id and files, then stores a brotli and a gzip copy beside every file worth
compressing, for any static host (and scripts/serve-web.mjs) to send as they are.

    finish_site.py SITE_DIR WORKER_TEMPLATE

The page's modules are found from the imports of page.js and preloaded between two marks in
index.html (anything between them replaced), so that a browser fetches them all at once rather
than one import after another.

The build id is a hash of every file the worker keeps, names and contents: a new build of any of
them is a new worker, which replaces the whole cache at once.
"""
import gzip
import hashlib
import html
import json
import os
import re
import sys

import brotli

COMPRESSIBLE = {'.html', '.js', '.css', '.wasm', '.json', '.svg', '.webmanifest'}
# Kept for offline play: the whole site but the worker itself and the stored copies.
SKIPPED = {'sw.js'}
MANIFEST = 'kuflomat.webmanifest'


# `import ... from './name.js'` or `import './name.js'`, at the start of a line, over lines too.
IMPORT = re.compile(r"""^import\s+(?:[^'";]*?\sfrom\s+)?'\./([\w./-]+\.js)';""", re.M)
ENTRY = 'page.js'
MODULES_START = '<!-- The modules of page.js, preloaded (finish_site.py): -->'
MODULES_END = '<!-- The end of the modules. -->'


def page_modules(site):
    """The page's modules, its entry first, each once, in the order they are first imported."""
    found, waiting = [], [ENTRY]
    while waiting:
        module = waiting.pop(0)
        if module in found:
            continue
        try:
            with open(os.path.join(site, module), encoding='utf-8') as f:
                source = f.read()
        except FileNotFoundError:
            sys.exit(f'finish_site: the page imports {module}, which the site lacks')
        found.append(module)
        folder = os.path.dirname(module)
        waiting += [os.path.normpath(os.path.join(folder, name)).replace(os.sep, '/') for name in IMPORT.findall(source)]
    return found


def preload_modules(site):
    path = os.path.join(site, 'index.html')
    with open(path, encoding='utf-8') as f:
        page = f.read()
    marks = re.compile(f'({re.escape(MODULES_START)}\n).*?(?={re.escape(MODULES_END)})', re.S)
    if not marks.search(page):
        sys.exit(f'finish_site: {path} has no marks for the modules')
    preloads = ''.join(f'<link rel="modulepreload" href="{module}">\n' for module in page_modules(site))
    write_if_changed(path, marks.sub(lambda m: m.group(1) + preloads, page, count=1).encode('utf-8'))


# The words for a browser without script: each Polish paragraph with each catalogue's translation
# after it, in its own language, for no script can translate them (src/i18n/noscript_template.cmake
# makes the template's entries of them).
NOSCRIPT = re.compile(r'(<noscript>)(.*?)(</noscript>)', re.S)
POLISH = re.compile(r'<p lang="pl">(.*?)</p>', re.S)
CATALOGUES = 'catalogues.js'


def translate_noscript(site):
    path = os.path.join(site, 'index.html')
    try:
        with open(os.path.join(site, CATALOGUES), encoding='utf-8') as f:
            source = f.read()
    except FileNotFoundError:
        return
    catalogues = json.loads(source[source.index('{'):source.rindex('}') + 1])
    with open(path, encoding='utf-8') as f:
        page = f.read()

    def paragraphs(block):
        written = []
        for polish in POLISH.finditer(block.group(2)):
            text = html.unescape(polish.group(1))
            written.append(polish.group(0))
            written += [f'<p lang="{language}">{html.escape(catalogue[text], quote=False)}</p>'
                        for language, catalogue in sorted(catalogues.items()) if catalogue.get(text)]
        return block.group(1) + '\n'.join(written) + block.group(3)

    write_if_changed(path, NOSCRIPT.sub(paragraphs, page).encode('utf-8'))


def install_only(site):
    """The manifest's images that the page itself does not name (the launchers' icons, the install
    prompt's screenshot): a browser fetches them when it installs the page, online, so the offline
    worker leaves them out of its cache and a first visit does not pay for them."""
    try:
        with open(os.path.join(site, MANIFEST), encoding='utf-8') as f:
            manifest = json.load(f)
        with open(os.path.join(site, 'index.html'), encoding='utf-8') as f:
            page = f.read()
    except FileNotFoundError:
        return set()
    images = [image.get('src', '') for image in manifest.get('icons', []) + manifest.get('screenshots', [])]
    return {src for src in images if src and f'"{src}"' not in page}


def site_files(site):
    found = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, '/')
            if path in SKIPPED or path.endswith(('.br', '.gz')) or path.startswith('.'):
                continue
            found.append(path)
    return sorted(found)


def write_if_changed(path, data):
    try:
        with open(path, 'rb') as old:
            if old.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path + '.tmp', 'wb') as out:
        out.write(data)
    os.replace(path + '.tmp', path)


def main():
    site, template = sys.argv[1], sys.argv[2]
    preload_modules(site)
    translate_noscript(site)
    files = site_files(site)
    digest = hashlib.sha256()
    for path in files:
        with open(os.path.join(site, path), 'rb') as f:
            data = f.read()
        digest.update(path.encode() + b'\0' + len(data).to_bytes(8, 'little') + data)
    build = digest.hexdigest()[:16]
    with open(template, encoding='utf-8') as f:
        worker = f.read()
    # The page itself is kept as './' alone, the address a visitor opens: fetched again under that
    # name, the worker's request is a revalidation of the page's own, not its whole body again
    # under a second name.
    installing = install_only(site)
    kept = ['./'] + [path for path in files if path != 'index.html' and path not in installing]
    worker = worker.replace("'@BUILD@'", json.dumps(build)).replace("['@FILES@']", json.dumps(kept))
    write_if_changed(os.path.join(site, 'sw.js'), worker.encode('utf-8'))

    for path in files + ['sw.js']:
        if os.path.splitext(path)[1] not in COMPRESSIBLE:
            continue
        full = os.path.join(site, path)
        with open(full, 'rb') as f:
            data = f.read()
        # Only where it pays; the server sends the file itself otherwise.
        for suffix, packed in (('.br', brotli.compress(data, quality=11)), ('.gz', gzip.compress(data, 9, mtime=0))):
            if len(packed) < len(data):
                write_if_changed(full + suffix, packed)
            elif os.path.exists(full + suffix):
                os.remove(full + suffix)
    print(f'site build {build}: {len(kept)} files kept offline')


if __name__ == '__main__':
    main()
