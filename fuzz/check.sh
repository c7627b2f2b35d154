#!/usr/bin/env bash
# The sanitizer and fuzz check (called by `bash setup.sh check [korpus]`): one clang build in
# ./build-check, Debug, every object under the address and undefined-behaviour sanitizers
# (undefined behaviour stops the program), the fuzz targets linked with libFuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:-2}"
nur_korpus="${2:-}"
sekunden="${TARVEX_FUZZ_SEKUNDEN:-60}"

source fuzz/sanitizer_optionen.sh

CC=clang CXX=clang++ cmake -S . -B build-check -DCMAKE_BUILD_TYPE=Debug -DTARVEX_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"

if [ "$nur_korpus" != korpus ]; then
  cmake --build build-check --parallel "$jobs"
  ctest --test-dir build-check --output-on-failure --parallel "$jobs"
else
  cmake --build build-check --parallel "$jobs" --target fuzz_alle
fi

bash fuzz/korpus_anlegen.sh build-check/korpus
for ziel in build-check/fuzz/*_fuzz; do
  name="$(basename "$ziel")"
  echo "== $name"
  # The corpus first (every input once), then new inputs for a fixed time.
  "$ziel" -runs=0 -artifact_prefix="build-check/$name-" "build-check/korpus/$name"
  if [ "$nur_korpus" != korpus ]; then
    "$ziel" -max_total_time="$sekunden" -print_final_stats=1 -artifact_prefix="build-check/$name-" \
      "build-check/korpus/$name"
  fi
done
# The Debian package of a fresh clone: installed, started, opened by file type, removed
# without a trace (needs root or sudo; it installs its own tools).
if [ "$nur_korpus" != korpus ]; then
  bash tools/paket_pruefen.sh
  echo "check: the suite, every fuzz target and the package ran clean"
else
  echo "check: every fuzz target ran clean over its corpus"
fi
