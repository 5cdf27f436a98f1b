#!/usr/bin/env bash
# The program's answers before any window: one row per start, with the environment it gets, the
# exit status and what must (or must not) appear on stdout and stderr.
#   command_line_test.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
# The start in a plain terminal with no graphical session, whatever the test runner exported.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
# In the design's Polish whatever the machine's language; the English rows ask for theirs.
export LC_ALL=C.UTF-8
unset LANGUAGE LC_MESSAGES

# row NAME STATUS STDOUT-REGEX STDERR-REGEX -- COMMAND...   (an empty regex means: nothing at all)
row() {
  local name=$1 want_status=$2 want_out=$3 want_err=$4
  shift 5
  timeout 10 "$@" >"$scratch/out" 2>"$scratch/err"
  local status=$? problems=()
  [ "$status" -eq "$want_status" ] || problems+=("exit status $status, expected $want_status")
  for stream in out err; do
    local want
    [ $stream = out ] && want=$want_out || want=$want_err
    if [ -z "$want" ]; then
      [ ! -s "$scratch/$stream" ] || problems+=("std$stream should be empty")
    elif ! grep -Pzq -- "$want" "$scratch/$stream"; then
      problems+=("std$stream does not match /$want/")
    fi
  done
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok   $name"
  else
    failures=$((failures + 1))
    echo "FAIL $name: ${problems[*]}"
    sed 's/^/     out| /' "$scratch/out"
    sed 's/^/     err| /' "$scratch/err"
  fi
}

v=${version//./\\.}
usage='\AUżycie: kuflomat \[OPCJA\]\n(.*\n)*  -h, --help .*\n +--version .*\n(.*\n)*.*man 6 kuflomat\n\z'
no_display='\Akuflomat: gra potrzebuje ekranu graficznego[^\n]*\n\z'
# Qt's own warnings first, then one line of ours as the last.
unknown='\Akuflomat: nieznana opcja „%s” \(listę opcji pokazuje: kuflomat --help\)\n\z'
platform_failed='\n?kuflomat: gra potrzebuje ekranu graficznego, a Qt nie może[^\n]*\n\z'

# A display number with no X server behind it (no socket, no lock file), counted down from the top
# so as not to meet the ones xvfb-run -a hands out.
absent=60000
while [ -e /tmp/.X11-unix/X$absent ] || [ -e /tmp/.X$absent-lock ]; do absent=$((absent - 1)); done

row "--version prints the name and version" 0 "\Akuflomat $v\n\z" "" -- "${headless[@]}" "$program" --version
row "--help prints the usage" 0 "$usage" "" -- "${headless[@]}" "$program" --help
row "-h is --help" 0 "$usage" "" -- "${headless[@]}" "$program" -h
row "--version before Qt's options" 0 "\Akuflomat $v\n\z" "" -- "${headless[@]}" "$program" -platform offscreen --version
row "no display: one line, status 1" 1 "" "$no_display" -- "${headless[@]}" "$program"
# A bad option is the player's first mistake: reported as one, whether or not there is a display.
row "no display, unknown option: its line, status 2" 2 "" "${unknown//%s/--no-such-option}" -- "${headless[@]}" "$program" --no-such-option
row "no display, a stray argument after Qt's option and value" 2 "" "${unknown//%s/plik}" -- "${headless[@]}" "$program" -style Fusion plik
row "--help beside an unknown option: the option" 2 "" "${unknown//%s/--bogus}" -- "${headless[@]}" "$program" --help --bogus
row "a display that does not answer, unknown option: status 2" 2 "" "${unknown//%s/--bogus}" -- "${headless[@]}" DISPLAY=:$absent "$program" --bogus
row "empty DISPLAY is no display" 1 "" "$no_display" -- "${headless[@]}" DISPLAY= WAYLAND_DISPLAY= "$program"
# Qt's own options still reach Qt: with a platform named, the game starts and is still running
# when timeout ends it (status 124); a display check that overlooked them would end it with 1.
row "a display that does not answer: status 1" 1 "" "$platform_failed" -- "${headless[@]}" DISPLAY=:$absent "$program"
row "an unknown -platform: status 1" 1 "" "no-such-platform(.*\n)*$platform_failed" -- "${headless[@]}" "$program" -platform no-such-platform
row "Qt's -platform needs no display" 124 "" ".*" -- "${headless[@]}" timeout 3 "$program" -platform offscreen
row "Qt's --platform as well" 124 "" ".*" -- "${headless[@]}" timeout 3 "$program" --platform offscreen
row "QT_QPA_PLATFORM needs no display" 124 "" ".*" -- "${headless[@]}" QT_QPA_PLATFORM=offscreen timeout 3 "$program"
# With a display, what Qt leaves of the command line the game does not know: one line, status 2,
# no window; Qt's own options before or after it change nothing.
offscreen=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch")
row "an unknown option: one line, status 2" 2 "" "${unknown//%s/--bogus}" -- "${offscreen[@]}" "$program" --bogus
row "an unknown option after Qt's" 2 "" "${unknown//%s/-bogus}" -- "${offscreen[@]}" "$program" -style Fusion -bogus
row "a stray argument as well" 2 "" "${unknown//%s/plik}" -- "${offscreen[@]}" "$program" plik
row "Qt's -style with no unknown option starts the game" 124 "" "" -- "${offscreen[@]}" timeout 3 "$program" -style Fusion

# --scores reads the best games from the data folder and needs no display, whatever the file holds.
data=$scratch/data
mkdir -p "$data/kuflomat"
scores=("${headless[@]}" XDG_DATA_HOME="$data" "$program" --scores)
row "--scores with no games yet" 0 '\ANie zapisano jeszcze żadnej gry\.\n\z' "" -- "${scores[@]}"
printf 'kuflomat-best-games 1\n1766329200 won-verdict 365 5000 4999.5\n1766329300 lost-debt 87 -1000.5 3000\nend 2\n' \
  >"$data/kuflomat/best-games.txt"
row "--scores prints the list, best first" 0 \
  '\AMiejsce[^\n]*Wynik\n +1\. [^\n]* 365 [^\n]*Wygrana: więcej kasy niż Drabuł\n +2\. [^\n]*  87 [^\n]*Przegrana: długi\n\z' "" \
  -- "${scores[@]}"
printf 'kuflomat-best-games 1\n1766329200 won-verdict 365 5000' >"$data/kuflomat/best-games.txt"
row "--scores with a file cut short: set aside, one line" 0 '\ANie zapisano jeszcze żadnej gry\.\n\z' \
  '\Akuflomat: Plik wyników był uszkodzony: odłożono go jako best-games\.txt\.unreadable-[0-9]{8}-[0-9]{6}, nowa lista zaczęta\.\n\z' \
  -- "${scores[@]}"
aside=$(ls "$data/kuflomat" | grep -c '^best-games\.txt\.unreadable-')
if [ "$aside" -eq 1 ] && [ ! -e "$data/kuflomat/best-games.txt" ]; then
  echo "ok   the cut file kept under its new name"
else
  failures=$((failures + 1))
  echo "FAIL the cut file kept under its new name: $(ls "$data/kuflomat")"
fi
row "--scores with no home: one line" 0 '\ANie zapisano jeszcze żadnej gry\.\n\z' '\Akuflomat: Wyniki nie są zapisywane: nie ma folderu domowego[^\n]*\n\z' \
  -- "${headless[@]}" -u HOME -u XDG_DATA_HOME "$program" --scores

# In English where the locale asks for it (LANGUAGE first, then LC_ALL, LC_MESSAGES, LANG), in
# Polish where it asks for a language without a catalogue or for none.
usage_en='\AUsage: kuflomat \[OPTION\]\n(.*\n)*  -h, --help .*\n +--version .*\n(.*\n)*.*man 6 kuflomat\n\z'
unknown_en='\Akuflomat: unknown option “%s” \(kuflomat --help lists the options\)\n\z'
no_display_en='\Akuflomat: the game needs a graphical display[^\n]*\n\z'
plain=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG)
row "LANG=en_GB.UTF-8: the usage in English" 0 "$usage_en" "" -- "${plain[@]}" LANG=en_GB.UTF-8 "$program" --help
row "LC_MESSAGES=en_US: English" 0 "$usage_en" "" -- "${plain[@]}" LANG=pl_PL.UTF-8 LC_MESSAGES=en_US "$program" --help
row "LANGUAGE=de:en: the first with a catalogue" 0 "$usage_en" "" -- "${plain[@]}" LANGUAGE=de:en LANG=pl_PL.UTF-8 "$program" --help
row "LANGUAGE=pl:en: Polish first" 0 "$usage" "" -- "${plain[@]}" LANGUAGE=pl:en LANG=en_US.UTF-8 "$program" --help
row "LC_ALL over LANG" 0 "$usage" "" -- "${plain[@]}" LC_ALL=pl_PL.UTF-8 LANG=en_US.UTF-8 "$program" --help
row "LANG=de_DE: no catalogue, Polish" 0 "$usage" "" -- "${plain[@]}" LANG=de_DE.UTF-8 "$program" --help
row "LANG=C: Polish" 0 "$usage" "" -- "${plain[@]}" LANG=C "$program" --help
row "English: an unknown option" 2 "" "${unknown_en//%s/--bogus}" -- "${plain[@]}" LANG=en_US.UTF-8 "$program" --bogus
row "English: no display" 1 "" "$no_display_en" -- "${plain[@]}" LANG=en_US.UTF-8 "$program"

[ "$failures" -eq 0 ] || { echo "$failures row(s) failed"; exit 1; }
