#!/usr/bin/env bash
# Installs the Debian packages that one command needs, then configures and builds what it needs.
# Installs nothing when everything is there already.
#   scripts/setup.sh [SET]
#     run        building and playing the game (make run): the compiler, Qt, libjpeg, the fonts;
#                builds only the game
#     test       every test (make test, make test-sanitize): also GoogleTest, the test programs'
#                linker, Xvfb, a window manager, the validators, the fuzzers' clang, the packaging
#                tools; builds all
#     fuzz       the libFuzzer targets (make fuzz): run + clang; builds nothing here
#     bench      the benchmarks (make bench): test + Google Benchmark
#     deb        the Debian package (make deb): run + debhelper and lintian; builds nothing here
#     web        the browser edition (make web, make run-web): emscripten, node, the font tools;
#                builds nothing here (scripts/web.sh builds build-web/)
#     cross      the other architectures (make test-cross): Debian's cross compilers, qemu-user,
#                GoogleTest's sources; builds nothing here (scripts/test-cross.sh builds build-cross/)
set -euo pipefail
cd "$(dirname "$0")/.."
set_name=${1:-run}

run_packages=(
  g++ cmake make
  qt6-base-dev qt6-base-dev-tools libgl-dev libjpeg-dev qt6-charts-dev libqt6opengl6-dev
  qt6-translations-l10n fonts-liberation2 fonts-paratype gettext po4a
)
fuzz_packages=(clang libclang-rt-14-dev)
deb_packages=(build-essential debhelper dpkg-dev fakeroot lintian)
test_packages=(
  libgtest-dev clang-format lld
  xvfb xauth openbox wmctrl xdotool x11-utils dbus-daemon dbus-bin libxcb1-dev pkg-config
  at-spi2-core python3-pyatspi weston qt6-wayland
  qt6ct qt6-gtk-platformtheme  # dark desktop themes, as players choose one: tests/forms/dark_palette.cpp
  desktop-file-utils appstream man-db libxml2-utils
  "${fuzz_packages[@]}" "${deb_packages[@]}"
)
# The browser edition and its tests; make run needs none of these.
web_packages=(
  emscripten nodejs npm fonttools python3-brotli fonts-liberation2 fonts-paratype
)
# node-acorn: the page's modules parsed for their shape (tests/web/page_shape.mjs).
web_test_packages=("${web_packages[@]}" chromium firefox-esr node-acorn)
test_packages+=("${web_test_packages[@]}")
# valgrind: the instruction counts (bench/callgrind_*.sh); faketime: the minute's clock held at one second.
bench_packages=("${test_packages[@]}" libbenchmark-dev valgrind faketime)
# The core, its unit tests and the scenario runner for other architectures, run under qemu-user.
cross_packages=(
  g++ cmake make googletest qemu-user
  g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-i686-linux-gnu g++-powerpc64le-linux-gnu
  g++-s390x-linux-gnu
)

case $set_name in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  fuzz) packages=("${run_packages[@]}" "${fuzz_packages[@]}") ;;
  bench) packages=("${run_packages[@]}" "${bench_packages[@]}") ;;
  deb) packages=("${run_packages[@]}" "${deb_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  cross) packages=("${cross_packages[@]}") ;;
  *) echo "setup.sh: unknown set '$set_name' (run, test, fuzz, bench, deb, web, cross)" >&2; exit 2 ;;
esac

# node and npm may come with a node installed from elsewhere, which conflicts with Debian's npm:
# for these two the command is what counts.
installed() {
  case $1 in
    nodejs) command -v node >/dev/null ;;
    npm) command -v npm >/dev/null ;;
    *) dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed' ;;
  esac
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

build_type=${BUILD_TYPE:-RelWithDebInfo}
case $set_name in
  deb | fuzz | web | cross) ;;  # each builds in a tree of its own (build-deb/, build-fuzz/, ...)
  run)
    # The game alone. A build/ configured with its tests keeps them (make test has their packages
    # installed); a fresh one is configured without them, which needs none of the test packages.
    testing=()
    [ -f build/CMakeCache.txt ] || testing=(-DBUILD_TESTING=OFF)
    cmake -S . -B build -DCMAKE_BUILD_TYPE="$build_type" "${testing[@]}" >/dev/null
    cmake --build build --parallel "$(nproc)" --target kuflomat
    ;;
  *)
    cmake -S . -B build -DCMAKE_BUILD_TYPE="$build_type" -DBUILD_TESTING=ON >/dev/null
    cmake --build build --parallel "$(nproc)"
    ;;
esac
