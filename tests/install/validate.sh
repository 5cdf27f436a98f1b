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
grep -qx "Icon=$icon" "$desktop"
# The manual page, free of groff's warnings.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$stage/share/man/man6/kuflomat.6" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
echo "install ok: $stage"
