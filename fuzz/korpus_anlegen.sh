#!/usr/bin/env bash
# Seeds each fuzz target's corpus from the golden files of its format, their "#" derivation
# lines dropped, into <folder>/<target>/ (kept between runs: what the fuzzer found grows it).
#   bash fuzz/korpus_anlegen.sh build-check/korpus
set -euo pipefail
cd "$(dirname "$0")/.."
ziel="${1:?folder}"

saat() {  # saat <target> <files...>
  local t="$1"
  shift
  mkdir -p "$ziel/$t"
  local f
  for f in "$@"; do
    [ -f "$f" ] || continue
    grep -av '^#' "$f" > "$ziel/$t/golden_$(basename "$f")" || true
  done
}

# Between them the profiles hold every key of line 2, items 30 and 31 that the reader takes
# (tests/formate checks it), so that every entry's reading is reached from an accepted file.
saat profil_fuzz tests/golden/ein/*.ein
saat ini_fuzz tests/golden/ini/*
saat startschluessel_fuzz tests/golden/ini/*
saat csv_fuzz tests/golden/csv/*.csv
saat stt_fuzz tests/golden/stt/*.stt
saat rechnen_fuzz tests/golden/profiles/*.profil
mkdir -p "$ziel/ato_fuzz" "$ziel/zahl_fuzz"
printf '"B-XY 123","35050",-1,0,-1,"12","0","0",0,0,1\r\n' > "$ziel/ato_fuzz/saat_auto.ato"
printf '"K\xF6ln","42.000,5",#TRUE#,#FALSE#,0\n' > "$ziel/ato_fuzz/saat_alt.ato"
for z in "1.234,56" "-0,5" "99.999,99" "12" ",5" "1.000.000,00"; do
  printf '%s' "$z" > "$ziel/zahl_fuzz/saat_$(printf '%s' "$z" | tr -c '0-9' '_')"
done
