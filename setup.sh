#!/usr/bin/env bash
# Sets up a Debian 12 machine for Tarvex, builds it and either starts it or runs every test.
#   bash setup.sh run    install what is missing, build (Release) only what it starts (the two
#                        programs and the manual beside them), start Tarvex
#   bash setup.sh test   install what is missing, build (Release) everything, run all tests
#                        through ctest
#   bash setup.sh package  install what is missing, build the Debian package tarvex_*.deb of
#                        the two programs alone (no tests) in ./build/paket
#   bash setup.sh check [korpus]
#                        with clang: the whole suite built in Debug under the address and
#                        undefined-behaviour sanitizers and run, then every fuzz target of fuzz/
#                        on its corpus plus a fixed time (TARVEX_FUZZ_SEKUNDEN, default 60);
#                        "korpus": only the fuzz targets on their corpora, no extra time
# run and test share the build folder ./build, check has ./build-check. Nothing here asks a question.
set -euo pipefail

cd "$(dirname "$0")"
mode="${1:-}"
case "$mode" in
  run|test|package|check) ;;
  *) echo "usage: bash setup.sh run|test|package|check [korpus]" >&2; exit 2 ;;
esac

packages=(build-essential cmake pkg-config ccache xdg-utils qt6-base-dev libqt6opengl6-dev
          qt6-charts-dev qt6-svg-dev qt6-translations-l10n libgtest-dev libgmock-dev
          libbenchmark-dev libsodium-dev clang-format fonts-liberation2 dbus-daemon poppler-utils
          adwaita-icon-theme)
# The package's dependencies are computed by dpkg-shlibdeps, which CPack finds ELF files for with file.
if [ "$mode" = package ]; then packages+=(dpkg-dev file); fi
if [ "$mode" = check ]; then
  packages+=(clang libclang-rt-14-dev)
fi
# The stacking test (tests/stapel) alone runs the programs on a display of its own under
# each of two window managers.
if [ "$mode" = test ] || [ "$mode" = check ]; then packages+=(xvfb openbox metacity); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

jobs="$(nproc 2>/dev/null || echo 2)"
if [ "$mode" = package ]; then
  cmake -S . -B build/paket -DCMAKE_BUILD_TYPE=Release -DTARVEX_BUILD_TESTS=OFF
  cmake --build build/paket --parallel "$jobs" --target package
  ls -1 "$PWD"/build/paket/tarvex_*.deb
  exit 0
fi
if [ "$mode" = check ]; then
  exec bash fuzz/check.sh "$jobs" "${2:-}"
fi
# What run starts, and nothing more: Tarvex, the settings editor it opens from its menu, and
# the readme and manual its Help menu shows. The tests and their tools are left to test, so
# a newcomer sees the window after the programs alone are compiled.
run_targets=(tarvex tarvexset tarvex_begleitdateien)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release

if [ "$mode" = run ]; then
  cmake --build build --parallel "$jobs" --target "${run_targets[@]}"
  exec ./build/bin/tarvex "${@:2}"
fi
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"
