#!/usr/bin/env bash
# Installs the game into a staging folder and checks what landed there.
set -euo pipefail
build=$1 stage=$2 desktop_validate=$3 appstreamcli=$4
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

id=example.kuflomat.kuflomat
icon=example.kuflomat.Kuflomat
desktop=$stage/share/applications/$id.desktop
metainfo=$stage/share/metainfo/$id.metainfo.xml

"$desktop_validate" "$desktop"
iconv -f UTF-8 -t UTF-8 "$desktop" >/dev/null
# Pedantic: the one note left is explained in the file itself; anything more fails.
report=$("$appstreamcli" validate --pedantic --no-net "$metainfo" 2>&1) || { echo "$report"; exit 1; }
notes=$(echo "$report" | grep -E '^[EWIP]: ' | grep -v ': cid-maybe-not-rdns ' || true)
[ -z "$notes" ] || { echo "$report"; exit 1; }


test -x "$stage/bin/kuflomat"
for size in 16 24 32 48 64 128 256; do
  test -s "$stage/share/icons/hicolor/${size}x${size}/apps/$icon.png"
done
test -s "$stage/share/icons/hicolor/scalable/apps/$icon.svg"
# The symbolic icon, for panels and high-contrast themes: one colour, which they replace.
symbolic=$stage/share/icons/hicolor/symbolic/apps/$icon-symbolic.svg
xmllint --noout "$symbolic"
[ "$(grep -o 'fill="#[0-9a-f]*"' "$symbolic" | sort -u | wc -l)" = 1 ] || { echo "$symbolic is not of one colour"; exit 1; }
grep -qx "Icon=$icon" "$desktop"
# The manual pages, English and Polish: free of groff's warnings, and each lists exit status 2.
for page in man6/kuflomat.6 pl/man6/kuflomat.6; do
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$stage/share/man/$page" 2>"$stage/man.warnings")
  [ ! -s "$stage/man.warnings" ] || { echo "$page:"; cat "$stage/man.warnings"; exit 1; }
  echo "$text" | grep -Eq '^ {7}2 {6}' || { echo "$page lists no exit status 2"; exit 1; }
done
# groff knows no Polish hyphenation: a Polish word broken at a line's end was broken by English rules.
broken=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$stage/share/man/pl/man6/kuflomat.6" | grep -E '[-‐]$' || true)
[ -z "$broken" ] || { echo "the Polish manual page is hyphenated:"; echo "$broken"; exit 1; }
# Each page in its own language: the English one is made from the Polish with the catalogue.
for page_heading in 'man6/kuflomat.6 Games EXIT STATUS' 'pl/man6/kuflomat.6 Gry STATUS WYJŚCIA'; do
  read -r page section heading <<<"$page_heading"
  grep -Eq "^\.TH KUFLOMAT 6 .*\"?$section\"?\$" "$stage/share/man/$page" || { echo "$page is not of the section $section"; exit 1; }
  grep -qx "\.SH \"\?$heading\"\?" "$stage/share/man/$page" || { echo "$page has no heading $heading"; exit 1; }
done
# The menu entry and the metainfo in Polish, and in English from the catalogue.
grep -qx 'GenericName=Symulacja sklepu monopolowego' "$desktop" || { echo "the desktop entry's Polish name"; exit 1; }
grep -qx 'GenericName\[en\]=Beer Shop Simulation' "$desktop" || { echo "the desktop entry has no English name"; exit 1; }
grep -qx 'Keywords\[en\]=beer;shop;economy;simulation;' "$desktop" || { echo "the desktop entry has no English keywords"; exit 1; }
grep -q '<summary>Prowadź mały sklep z piwem i pokonaj rywala</summary>' "$metainfo" || { echo "the metainfo's Polish summary"; exit 1; }
grep -q '<summary xml:lang="en">Run a small beer shop and beat your rival</summary>' "$metainfo" || { echo "the metainfo has no English summary"; exit 1; }
echo "install ok: $stage"
