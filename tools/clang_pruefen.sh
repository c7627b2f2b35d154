#!/usr/bin/env bash
# Every source file of the suite through clang's front end, with the build's warnings as
# errors and no code generated. The sanitizer check (`bash setup.sh check`) builds the suite
# with clang, but takes too long for CI; this keeps clang 14 compiling it in a fraction of
# that time. Needs clang (setup.sh check installs it).
#   bash tools/clang_pruefen.sh [jobs]
# Exit status: 0 every file passed, 1 a file failed (its diagnostics are shown).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:-$(nproc 2>/dev/null || echo 2)}"

CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Debug >/dev/null

# One line per source file of ours: its folder, a tab, its compile command (files the build
# generates are skipped). The precompiled header is read as the plain header it was made
# from; nothing is written.
liste=build-clang/syntaxbefehle.txt
awk -v baum="$PWD/build-clang/" '
  function wert(zeile) {
    sub(/^[^:]*: "/, "", zeile)
    sub(/",?$/, "", zeile)
    gsub(/\\\\/, "\001", zeile)
    gsub(/\\"/, "\"", zeile)
    gsub(/\001/, "\\", zeile)
    return zeile
  }
  /^  "directory": / { ordner = wert($0) }
  /^  "command": / {
    befehl = wert($0)
    gsub(/ -Xclang -include-pch -Xclang [^ ]+/, "", befehl)
    gsub(/ -o [^ ]+/, "", befehl)
    sub(/^[^ ]+/, "& -fsyntax-only", befehl)
  }
  /^  "file": / { if (index(wert($0), baum) != 1) print ordner "\t" befehl }
' build-clang/compile_commands.json > "$liste"

anzahl="$(wc -l < "$liste")"
if [ "$anzahl" -lt 100 ]; then
  echo "clang_pruefen: only $anzahl compile commands found in build-clang/compile_commands.json" >&2
  exit 1
fi

# shellcheck disable=SC2016
if ! xargs -P "$jobs" -d '\n' -n 1 bash -c '
  ordner="${1%%	*}"; befehl="${1#*	}"
  cd "$ordner" && eval "$befehl" || { echo "clang: failed: ${befehl##* -c }" >&2; exit 1; }
' _ < "$liste"; then
  exit 1
fi
echo "clang: all $anzahl source files compile"
