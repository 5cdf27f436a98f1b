#!/usr/bin/env bash
# Installs the game into a staging folder and checks what landed there.
set -euo pipefail
build=$1 stage=$2 desktop_validate=$3 appstreamcli=$4
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

id=example.kuflomat.Kuflomat
desktop=$stage/share/applications/$id.desktop
metainfo=$stage/share/metainfo/$id.metainfo.xml

"$desktop_validate" "$desktop"
iconv -f UTF-8 -t UTF-8 "$desktop" >/dev/null
"$appstreamcli" validate --no-net --explain "$metainfo"

test -x "$stage/bin/kuflomat"
for size in 16 24 32 48 64 128 256; do
  test -s "$stage/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
test -s "$stage/share/icons/hicolor/scalable/apps/$id.svg"
echo "install ok: $stage"
