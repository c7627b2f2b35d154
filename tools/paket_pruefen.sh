#!/usr/bin/env bash
# Checks the Debian package as a user gets it: built from a fresh clone of the committed
# state, installed with apt-get, both programs started offscreen from the installed paths,
# income profiles opened by Tarvex's desktop entry, both entries valid, and after
# apt-get remove nothing of it left on the machine.
#
#   bash tools/paket_pruefen.sh              clone HEAD of this repository, build, check
#   bash tools/paket_pruefen.sh PAKET.deb    check a package built before
#
# Needs root or sudo (it installs the package and the tools it checks with). Exit status:
# 0 every check passed, 1 a check failed, 2 the check could not run (tarvex already
# installed, no package built). The package never stays installed.
set -euo pipefail

quelle="$(cd "$(dirname "$0")/.." && pwd)"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
apt_get() { "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600 "$@"; }
installiert() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

fehler=0
ok() { echo "ok    $*"; }
falsch() { echo "FEHLT $*"; fehler=1; }

if installiert tarvex; then
  echo "tarvex is installed on this machine already; remove it first (apt-get remove tarvex)." >&2
  exit 2
fi

# The tools the checks use: the menu's and the file types' caches are refreshed by the
# triggers of desktop-file-utils and shared-mime-info, so they must be there before the package.
werkzeuge=(desktop-file-utils shared-mime-info xdg-utils dbus-daemon dbus-bin)
fehlend=()
for p in "${werkzeuge[@]}"; do installiert "$p" || fehlend+=("$p"); done
if ((${#fehlend[@]})); then
  apt_get update
  apt_get install "${fehlend[@]}"
fi

arbeit="$(mktemp -d)"
paket_drin=0
aufraeumen() {
  if [ "$paket_drin" = 1 ]; then apt_get remove tarvex >/dev/null || true; fi
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

if [ $# -ge 1 ]; then
  paket="$(realpath "$1")"
else
  echo "== fresh clone of $(git -C "$quelle" rev-parse --short HEAD), package build"
  git clone -q "$quelle" "$arbeit/klon"
  git -C "$arbeit/klon" checkout -q "$(git -C "$quelle" rev-parse HEAD)"
  bash "$arbeit/klon/setup.sh" package
  paket="$(ls "$arbeit"/klon/build/paket/tarvex_*_amd64.deb)"
fi
if [ ! -f "$paket" ]; then
  echo "no package: $paket" >&2
  exit 2
fi

# Every path of the package and whether it was there before, so that the removal can be
# checked against the machine as it was.
dpkg-deb --fsys-tarfile "$paket" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^/\?$' >"$arbeit/inhalt"
while read -r pfad; do
  if [ -e "$pfad" ] || [ -L "$pfad" ]; then echo "$pfad"; fi
done <"$arbeit/inhalt" >"$arbeit/vorher"

echo "== apt-get install $(basename "$paket")"
paket_drin=1
apt_get install "$paket"
installiert tarvex && ok "package installed" || falsch "package not installed"

# A user of its own: a fresh home, no desktop session, no file-type choices of this machine.
benutzer="$arbeit/home"
mkdir -p "$benutzer/runtime" "$benutzer/.config/Tarvex"
chmod 700 "$benutzer/runtime"
# Past 2023 every start shows a notice that waits for an answer, which nobody gives offscreen;
# the edition key of the start settings skips it, so the window comes up.
printf '[Warnungen]\r\nMUS=1\r\n' >"$benutzer/.config/Tarvex/tarvex.ini"
als_benutzer() {
  env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME="$benutzer" \
    XDG_RUNTIME_DIR="$benutzer/runtime" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 "$@"
}

# The programs are called by name and lie in one folder with their companion files.
for programm in tarvex tarvexset; do
  [ "$(command -v "$programm")" = "/usr/bin/$programm" ] && ok "$programm on the path" || falsch "$programm not in /usr/bin"
done
ordner="$(dirname "$(readlink -f /usr/bin/tarvex)")"
for datei in tarvex tarvexset LIESMICH.TXT TARVEX.PDF; do
  [ -f "$ordner/$datei" ] && ok "$datei in the program folder $ordner" || falsch "$datei not in $ordner"
done

# Tarvex starts offscreen and serves its link items on a private session bus once its window
# is up; the wage-tax item holds the first computation's result.
cat >"$arbeit/tarvex_start.sh" <<'EOF'
tarvex >"$1/tarvex.log" 2>&1 &
pid=$!
for _ in $(seq 1 60); do
  if wert="$(dbus-send --session --print-reply=literal --dest=de.tarvex.Tarvex /Form1 \
      org.freedesktop.DBus.Properties.Get string:de.tarvex.Tarvex.Form1 string:SteuernDDE 2>/dev/null)"; then
    kill "$pid"
    wait "$pid" 2>/dev/null
    wert="$(echo $wert | sed 's/^variant *//')"
    echo "SteuernDDE=$wert"
    [ -n "$wert" ]
    exit
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
kill "$pid" 2>/dev/null
exit 1
EOF
if ausgabe="$(als_benutzer dbus-run-session -- bash "$arbeit/tarvex_start.sh" "$arbeit")"; then
  ok "tarvex started offscreen from /usr/bin and answers on the bus ($ausgabe)"
else
  falsch "tarvex did not start:"; cat "$arbeit/tarvex.log"
fi

# The settings editor has no bus items: it starts and is still running after some seconds.
als_benutzer tarvexset >"$arbeit/tarvexset.log" 2>&1 &
pid=$!
sleep 5
if kill -0 "$pid" 2>/dev/null; then
  ok "tarvexset started offscreen from /usr/bin"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
else
  falsch "tarvexset ended at once:"; cat "$arbeit/tarvexset.log"
fi

# Income profiles are a type of their own, matched in both spellings of the ending, and
# opened by Tarvex's desktop entry.
if grep -q '^[0-9]*:application/x-tarvex-profil:\*\.ein$' /usr/share/mime/globs2; then
  ok "*.ein and *.EIN are application/x-tarvex-profil"
else
  falsch "the file type is not in the MIME database: $(grep tarvex /usr/share/mime/globs2 || echo none)"
fi
standard="$(als_benutzer xdg-mime query default application/x-tarvex-profil)"
[ "$standard" = tarvex.desktop ] && ok "xdg-mime: application/x-tarvex-profil opens with $standard" ||
  falsch "xdg-mime names '$standard' for application/x-tarvex-profil"

if meldungen="$(desktop-file-validate /usr/share/applications/tarvex.desktop /usr/share/applications/tarvexset.desktop 2>&1)" &&
  [ -z "$meldungen" ]; then
  ok "desktop-file-validate passes both entries"
else
  falsch "desktop-file-validate: $meldungen"
fi
[ -f /usr/share/icons/hicolor/scalable/apps/tarvex.svg ] && ok "icon in the hicolor theme" || falsch "no icon tarvex.svg"

echo "== apt-get remove tarvex"
apt_get remove tarvex
paket_drin=0
if dpkg-query -W -f='${Status}' tarvex 2>/dev/null | grep -q 'installed\|config-files'; then
  falsch "dpkg still lists tarvex: $(dpkg-query -W -f='${Status}' tarvex)"
else
  ok "dpkg lists no tarvex"
fi
uebrig=0
while read -r pfad; do
  grep -qxF "$pfad" "$arbeit/vorher" && continue
  if [ -e "$pfad" ] || [ -L "$pfad" ]; then
    falsch "left behind: $pfad"
    uebrig=1
  fi
done <"$arbeit/inhalt"
[ "$uebrig" = 0 ] && ok "no file or folder of the package left"
if grep -qs tarvex /usr/share/mime/globs2 /usr/share/applications/mimeinfo.cache; then
  falsch "the MIME database or the menu cache still names tarvex"
else
  ok "MIME database and menu cache no longer name tarvex"
fi
standard="$(als_benutzer xdg-mime query default application/x-tarvex-profil)"
[ -z "$standard" ] && ok "xdg-mime names no program for the type any more" || falsch "xdg-mime still names '$standard'"

if [ "$fehler" = 0 ]; then echo "package check passed"; else echo "package check FAILED"; fi
exit "$fehler"
