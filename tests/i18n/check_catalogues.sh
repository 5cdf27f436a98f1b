#!/usr/bin/env bash
# The catalogues against the game's texts: po/kuflomat.pot is the template the build makes from
# them (every text, no stale one), and every po/LANG.po translates each of its texts, none fuzzy,
# with the same format directives.
#   check_catalogues.sh BUILT-TEMPLATE PO-DIR
set -uo pipefail
built=$1 po=$2
failures=0
scratch=$(mktemp)
trap 'rm -f "$scratch"' EXIT
# The texts alone, in one order: no places, no header.
texts() { msgcat --no-location --no-wrap --sort-output "$1" | awk 'BEGIN { RS = ""; ORS = "\n\n" } NR > 1'; }
if diff <(texts "$po/kuflomat.pot") <(texts "$built") >/dev/null; then
  echo "ok   po/kuflomat.pot holds the game's texts"
else
  failures=$((failures + 1))
  echo "FAIL po/kuflomat.pot is not the template of the game's texts (cmake --build build --target pot):"
  diff <(texts "$po/kuflomat.pot") <(texts "$built") | grep '^[<>]' | head -20
fi
for catalogue in "$po"/*.po; do
  language=$(basename "$catalogue" .po)
  problems=()
  msgcmp "$catalogue" "$built" 2>"$scratch" || problems+=("texts without a translation: $(grep -c 'used but not defined' "$scratch")")
  statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$catalogue" 2>&1) || problems+=("msgfmt --check: $statistics")
  case $statistics in *fuzzy* | *untranslated*) problems+=("$statistics") ;; esac
  if [ ${#problems[@]} -eq 0 ]; then echo "ok   $language: $statistics"; else
    failures=$((failures + 1))
    echo "FAIL $language: ${problems[*]}"
  fi
done
[ "$failures" -eq 0 ]
