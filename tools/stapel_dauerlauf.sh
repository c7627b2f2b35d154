#!/usr/bin/env bash
# The stacking suite (tests/stapel) under load: keeps every core busy with a spinning process
# each and runs the suite's cases of each window manager N times in a row, then prints how
# many runs passed under each. Not part of CI; the measured counts go into notes on the
# window managers' behaviour under load.
#
#   bash tools/stapel_dauerlauf.sh                 # 30 runs under openbox, 30 under metacity
#   bash tools/stapel_dauerlauf.sh 10 build 'EditorStapel'   # 10 runs of the editor's cases
#
# Arguments: runs per window manager (30), build folder (build), a part of the case names to
# keep (all cases), the window managers ("openbox metacity"). The output of a failed run is
# kept as <build>/stapel_dauerlauf/<wm>-<run>.log.
set -u

laeufe=${1:-30}
build=${2:-build}
auswahl=${3:-}
verwaltungen=${4:-openbox metacity}
programm="$build/tests/stapel/stapel_tests"
if [ ! -x "$programm" ]; then
  echo "$programm fehlt: erst bauen (cmake --build $build)" >&2
  exit 2
fi
protokolle="$build/stapel_dauerlauf"
mkdir -p "$protokolle"

# One spinning process per core, ended with this script however it ends.
last=()
aufraeumen() {
  for pid in "${last[@]}"; do kill "$pid" 2>/dev/null; done
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM
for ((i = 0; i < $(nproc); i++)); do
  (while :; do :; done) &
  last+=($!)
done

ergebnis=()
for wm in $verwaltungen; do
  filter="*${auswahl}*/${wm}*"
  gruen=0
  for ((lauf = 1; lauf <= laeufe; lauf++)); do
    beginn=$(date +%s)
    if "$programm" --gtest_filter="$filter" >"$protokolle/$wm-$lauf.log" 2>&1; then
      gruen=$((gruen + 1))
      rm -f "$protokolle/$wm-$lauf.log"
      stand=grün
    else
      stand="ROT ($protokolle/$wm-$lauf.log)"
    fi
    echo "$wm Lauf $lauf/$laeufe: $stand, $(($(date +%s) - beginn)) s"
  done
  ergebnis+=("$wm: $gruen von $laeufe Läufen grün")
done
echo "Unter Last ($(nproc) Kerne ausgelastet):"
printf '  %s\n' "${ergebnis[@]}"
