#!/usr/bin/env bash
# A long fuzzing run of one target, optimised (-O1) under the same sanitizers as the check,
# so the slow targets reach millions of inputs in hours, not days:
#   bash fuzz/dauerlauf.sh <target> <inputs per worker> [workers]
# e.g. bash fuzz/dauerlauf.sh rechnen_fuzz 2000000 5 runs 10 million inputs on five cores.
# Builds into ./build-fuzz, keeps the corpus in build-fuzz/korpus/<target>/ (it grows between
# runs); a finding is written as build-fuzz/<target>-crash-*, each worker's log as
# build-fuzz/lauf/<target>/fuzz-<n>.log, whose last "#N DONE" line counts its inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
ziel="${1:?target, e.g. rechnen_fuzz}"
laeufe="${2:?inputs per worker}"
arbeiter="${3:-1}"

source fuzz/sanitizer_optionen.sh

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE= -DTARVEX_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "$ziel"
[ -d "build-fuzz/korpus/$ziel" ] || bash fuzz/korpus_anlegen.sh build-fuzz/korpus

lauf="build-fuzz/lauf/$ziel"
mkdir -p "$lauf"
cd "$lauf"
rm -f fuzz-*.log
"../../fuzz/$ziel" -jobs="$arbeiter" -workers="$arbeiter" -runs="$laeufe" -print_final_stats=1 \
  -artifact_prefix="$OLDPWD/build-fuzz/$ziel-" "../../korpus/$ziel"
summe=0
for log in fuzz-*.log; do
  n="$(grep -a 'DONE' "$log" | tail -1 | sed -E 's/^#([0-9]+).*/\1/')"
  summe=$((summe + ${n:-0}))
done
echo "$ziel: $summe inputs in $arbeiter worker(s), no finding"
