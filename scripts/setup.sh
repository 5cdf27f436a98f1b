#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and test, then configures and builds it.
# Installs nothing when everything is there already.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libjpeg62-turbo-dev libgtest-dev
  xvfb xauth
  fonts-liberation2 fonts-paratype
  desktop-file-utils appstream
  clang libclang-rt-14-dev libbenchmark-dev libxcb1-dev
)

# The browser edition (make web, and its tests in make test); make run needs none of these.
web_packages=(
  emscripten nodejs npm chromium
  fonttools python3-brotli fonts-liberation2 fonts-paratype
)

wanted=("${packages[@]}")
case "${1:-}" in
  --web) wanted+=("${web_packages[@]}") ;;
  --web-only) wanted=("${web_packages[@]}") ;;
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
for p in "${wanted[@]}"; do
  installed "$p" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

[ "${1:-}" = --web-only ] && exit 0

build_type=${BUILD_TYPE:-RelWithDebInfo}
cmake -S . -B build -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build build --parallel "$(nproc)"
