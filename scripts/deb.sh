#!/usr/bin/env bash
# Builds the Debian binary package with dpkg-buildpackage, out of the source tree: the sources
# are copied to OUT/src/, built there, and the results (.deb, .buildinfo, .changes) moved to OUT.
#   scripts/deb.sh [OUT]     OUT: build-deb/ unless given
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
out=$(realpath -m "${1:-build-deb}")
version=$(dpkg-parsechangelog -S Version)

work=$out/src/kuflomat-$version
rm -rf "$out/src"
mkdir -p "$work"
# The working tree as it is, without build directories and version control.
tar -C "$repo" --exclude-vcs --exclude=./build --exclude='./build-*' --exclude=node_modules -cf - . |
  tar -C "$work" -xf -

jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
(cd "$work" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
  dpkg-buildpackage -b -us -uc >"$out/build.log" 2>&1) || {
  tail -40 "$out/build.log"
  echo "deb: the build failed; the whole log is $out/build.log"
  exit 1
}
# Only this build's results, so that build-deb/kuflomat_*.deb names one package.
rm -f "$out"/kuflomat*_*.deb "$out"/kuflomat*_*.buildinfo "$out"/kuflomat*_*.changes
mv "$out"/src/kuflomat*_"$version"_* "$out/"
rm -rf "$out/src"
ls "$out"/kuflomat_"$version"_*.deb
