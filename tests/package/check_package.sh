#!/usr/bin/env bash
# Builds the Debian package the way `make deb` does, unpacks it into a scratch root and checks
# what it would install, then runs lintian on it.
#   check_package.sh SOURCE-DIR OUT-DIR VERSION
set -euo pipefail
src=$(realpath "$1") out=$(realpath -m "$2") version=$3
root=$out/root
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
ok() { echo "ok   $*"; }

# One version everywhere: the project's, the package's, the metainfo's latest release and the
# manual page's (written in Polish; the other languages' pages are made from it).
changelog_version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
[ "$changelog_version" = "$version" ] || { echo "FAIL debian/changelog is at $changelog_version, the project at $version"; exit 1; }
grep -q "<release version=\"$version\"" "$src/res/example.kuflomat.kuflomat.metainfo.xml.in" ||
  fail "the metainfo has no release $version"
grep -q "^\.TH KUFLOMAT 6 .* \"Kuflomat $version\"" "$src/res/kuflomat.pl.6" ||
  fail "the manual page is not of Kuflomat $version"

# What dpkg-buildpackage leaves in the tree it builds in, and the .deb it writes beside it.
strays() {
  ls -d "$src"/debian/.debhelper "$src"/debian/kuflomat "$src"/debian/files "$src"/debian/*.substvars \
    "$src"/debian/debhelper-build-stamp "$src"/obj-* "$(dirname "$src")"/kuflomat_"$version"_* 2>/dev/null || true
}
before=$(strays)

rm -rf "$out"
"$src/scripts/deb.sh" "$out" >/dev/null
deb=$(ls "$out"/kuflomat_"$version"_*.deb)
changes=$(ls "$out"/kuflomat_"$version"_*.changes)

[ "$(strays)" = "$before" ] && ok "the source tree stays clean" || fail "the build left files in or beside the source tree: $(strays)"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kuflomat ] && [ "$(field Version)" = "$version" ] && [ "$(field Section)" = games ] &&
  ok "package kuflomat $version in games" || fail "control: $(field Package) $(field Version) $(field Section)"
depends=$(field Depends)
for d in fonts-liberation2 fonts-paratype qt6-translations-l10n libqt6widgets6 libjpeg62-turbo; do
  [[ ", $depends," == *", $d"[\ ,]* ]] || fail "Depends lacks $d: $depends"
done
ok "Depends: $depends"

# Exactly these files, no more: owned by root, the program executable, the rest plain files.
rm -rf "$root"
dpkg -x "$deb" "$root"
icon=example.kuflomat.Kuflomat
id=example.kuflomat.kuflomat
expected=$(
  {
    echo usr/games/kuflomat
    echo "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/kuflomat/kuflomat-course-chart.so"
    echo usr/share/applications/$id.desktop
    echo usr/share/metainfo/$id.metainfo.xml
    echo usr/share/man/man6/kuflomat.6.gz
    echo usr/share/man/pl/man6/kuflomat.6.gz
    echo usr/share/doc/kuflomat/changelog.gz
    echo usr/share/doc/kuflomat/copyright
    for size in 16 24 32 48 64 128 256; do echo usr/share/icons/hicolor/${size}x${size}/apps/$icon.png; done
    echo usr/share/icons/hicolor/scalable/apps/$icon.svg
    echo usr/share/icons/hicolor/symbolic/apps/$icon-symbolic.svg
  } | sort
)
actual=$(cd "$root" && find . ! -type d | sed 's|^\./||' | sort)
if [ "$actual" = "$expected" ]; then ok "the tree: $(echo "$actual" | wc -l) files, as expected"; else
  fail "the tree differs (< expected, > packaged):"
  diff <(echo "$expected") <(echo "$actual") | grep '^[<>]' || true
fi
modes=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }')
echo "$modes" | grep -qx -- '-rwxr-xr-x root/root ./usr/games/kuflomat' || fail "usr/games/kuflomat is not root's, mode 755"
[ -z "$(echo "$modes" | grep -v -- '^-rw-r--r-- root/root ' | grep -v ' ./usr/games/kuflomat$')" ] &&
  ok "owners and modes" || fail "owners and modes: $(echo "$modes" | grep -v -- '^-rw-r--r-- root/root ')"

# The program: every library found, and it answers without a display.
missing=$(ldd "$root/usr/games/kuflomat" | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries not found: $missing"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/games/kuflomat" --version)
[ "$answer" = "kuflomat $version" ] && ok "usr/games/kuflomat --version: $answer" || fail "--version answers '$answer'"

# The desktop entry starts that program, with its icon, and is valid.
desktop=$root/usr/share/applications/$id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "${exec_line%% *}" = kuflomat ] && [ -x "$root/usr/games/${exec_line%% *}" ] &&
  ok "Exec=$exec_line is usr/games/kuflomat (on the desktop's PATH)" || fail "Exec=$exec_line"
grep -qx "Icon=$icon" "$desktop" || fail "the desktop entry's icon is not $icon"
desktop-file-validate "$desktop" || fail "desktop-file-validate"

# The metainfo: valid (pedantic; the one note is explained in the file), and names this entry.
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli: $report"
notes=$(echo "$report" | grep -E '^[EWIP]: ' | grep -v ': cid-maybe-not-rdns ' || true)
[ -z "$notes" ] || fail "appstreamcli notes: $notes"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo's launchable"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo's licence"
ok "metainfo"

# The manual pages, English and Polish: groff has nothing to say, and each documents both options
# and exit status 2.
for manpage in man6/kuflomat.6.gz pl/man6/kuflomat.6.gz; do
  page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/$manpage" 2>"$out/man.warnings")
  [ ! -s "$out/man.warnings" ] || fail "man $manpage: $(cat "$out/man.warnings")"
  for option in --help --version; do
    echo "$page" | grep -q -- "$option" || fail "the manual page $manpage does not mention $option"
  done
  echo "$page" | grep -Eq '^ {7}2 {6}' || fail "the manual page $manpage lists no exit status 2"
done
ok "manual pages"

# The package installed for real, as a player installs it: dpkg puts the program on the games
# PATH and both manual pages where man finds them by language. Only where the test may do so and
# leave the machine as it found it (as root, with no kuflomat installed already); it is removed
# at once.
if [ "$(id -u)" != 0 ] || dpkg -s kuflomat >/dev/null 2>&1; then
  echo "skip dpkg -i: not root, or a kuflomat is installed already"
else
  if dpkg -i "$deb" >"$out/dpkg.log" 2>&1; then
    [ "$(/usr/games/kuflomat --version)" = "kuflomat $version" ] || fail "the installed program answers $(/usr/games/kuflomat --version)"
    english=$(MANPATH=/usr/share/man man -L en -w kuflomat 2>&1)
    polish=$(MANPATH=/usr/share/man man -L pl -w kuflomat 2>&1)
    [ "$english" = /usr/share/man/man6/kuflomat.6.gz ] || fail "man -L en finds $english"
    [ "$polish" = /usr/share/man/pl/man6/kuflomat.6.gz ] || fail "man -L pl finds $polish"
    dpkg -L kuflomat | grep -qx /usr/share/man/pl/man6/kuflomat.6.gz || fail "dpkg -L lists no Polish manual page"
    # Each in its language, as a player reads it.
    LC_ALL=C.UTF-8 MANPATH=/usr/share/man MANWIDTH=80 man -L en kuflomat 2>/dev/null | grep -qx ' *EXIT STATUS' ||
      fail "man -L en shows no English page"
    LC_ALL=C.UTF-8 MANPATH=/usr/share/man MANWIDTH=80 man -L pl kuflomat 2>/dev/null | grep -qx ' *STATUS WYJŚCIA' ||
      fail "man -L pl shows no Polish page"
    ok "dpkg -i: man finds $english and $polish"
  else
    fail "dpkg -i: $(tail -5 "$out/dpkg.log")"
  fi
  dpkg -r kuflomat >>"$out/dpkg.log" 2>&1 || fail "dpkg -r: $(tail -5 "$out/dpkg.log")"
  ! dpkg -s kuflomat >/dev/null 2>&1 || fail "kuflomat is still installed after dpkg -r"
fi

# The copyright file is the machine-readable one, under the GPL.
copyright=$root/usr/share/doc/kuflomat/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
  grep -qx 'License: GPL-3+' "$copyright" && ok "copyright" || fail "copyright is not DEP-5 under GPL-3+"

# Lintian on the whole upload: no error and no warning (the lesser tags are shown).
if lintian --fail-on error,warning --display-level '>=info' --show-overrides "$changes" 2>/dev/null >"$out/lintian.log"; then
  ok "lintian: $(grep -c . "$out/lintian.log" || true) tags below warning"
else
  fail "lintian:"
fi
cat "$out/lintian.log"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
