#!/usr/bin/env bash
# The one list of Debian packages Brannoch needs to build, test and run; with --fuzz,
# also those of the fuzz build.
# Quick when everything is present: apt runs only when a package is missing.
set -euo pipefail

packages=(
  g++
  make
  cmake
  ninja-build
  pkg-config
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libbz2-dev
  libenet-dev
  libpugixml-dev
  libsdl2-dev
  libsdl2-mixer-dev
  libavformat-dev
  libavcodec-dev
  libswscale-dev
  libswresample-dev
  libx11-dev
  libgl-dev
  libgl1-mesa-dri
  libglu1-mesa-dev
  xvfb
  xauth
  xdotool
  python3
)

# The fuzz build (scripts/fuzz.sh) alone needs clang and its sanitizer and libFuzzer
# runtimes; the game and its tests build with g++.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${packages[@]}"
