#!/usr/bin/env bash
# `cmake --install` into a staging folder, then the installed station as a
# user finds it: the menu entry and its icon, the demo made by the installed
# generator from the installed schema, and the installed station started
# under a virtual X display of its own to its login window, where a cashier
# logs in (the audit row of the login is there afterwards).
set -euo pipefail
# KEEP=1 keeps the folder with the screenshots and the station's output.
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${TALLYVO_BUILD:-$root/build/test}
tmp=$(mktemp -d)
station=""
xvfb=""
cleanup() {
  [ -n "$station" ] && kill -KILL "$station" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "${KEEP:-}" ] || rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FALLO: $*"; [ -f "$tmp/estacion.log" ] && cat "$tmp/estacion.log"; exit 1; }
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} TALLYVO_REGISTRY_DIR=$tmp/registro
stage=$tmp/stage/usr/local

cmake --install "$build" --prefix "$stage" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install falló"; }
for f in bin/tallyvo lib/tallyvo/tallyvo lib/tallyvo/create_demo_db lib/tallyvo/server-mode.sh \
  lib/tallyvo/locale/es/LC_MESSAGES/default.mo lib/tallyvo/locale/es/LC_MESSAGES/cport.mo \
  share/tallyvo/db/company/10_tables.sql share/applications/tallyvo.desktop \
  share/icons/hicolor/scalable/apps/tallyvo.svg share/doc/tallyvo/administration.md; do
  [ -e "$stage/$f" ] || fail "no se instaló $f"
done
[ "$(readlink "$stage/bin/tallyvo")" = ../lib/tallyvo/tallyvo ] || fail "bin/tallyvo no lleva a lib/tallyvo/tallyvo"
grep -qx "Exec=tallyvo" "$stage/share/applications/tallyvo.desktop" && grep -qx "Icon=tallyvo" "$stage/share/applications/tallyvo.desktop" ||
  fail "la entrada del menú no abre la estación con su icono"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$stage/share/applications/tallyvo.desktop" || fail "la entrada del menú no es válida"
fi
"$stage/bin/tallyvo" --version | grep -q "Tallyvo POS" || fail "el programa instalado no responde --version"

# The demo from what was installed only (no source tree named).
"$stage/lib/tallyvo/create_demo_db" "$tmp/demo" --articulos 20 >"$tmp/demo.log" 2>&1 || { cat "$tmp/demo.log"; fail "la demostración no se creó"; }

source "$root/tests/scripts/own_display.sh"
start_own_display
shot() { "$build/tools/x11_screenshot" "$tmp/$1.png" >/dev/null 2>&1 || true; }

# From another folder, through the link on the PATH, as the menu starts it.
(cd / && PATH="$stage/bin:$PATH" exec tallyvo --size 1024x768) >"$tmp/estacion.log" 2>&1 &
station=$!
win=""
window() {
  win=$(xdotool search --name "POS - Tallyvo 2009" 2>/dev/null | head -1 || true)
  [ -n "$win" ] || gone "$station"
}
wait_until "la ventana de la estación instalada" window || fail "la estación instalada no apareció"
[ -n "$win" ] || fail "la estación instalada terminó"
# After each step the station is left to come to rest: it has done what the keys asked.
settled "$station" || fail "la estación no quedó en reposo"
xdotool mousemove 5 5 windowfocus --sync "$win" || true
shot acceso
xdotool type --delay 60 "CAJERO"; xdotool key Return
xdotool type --delay 60 "clave"; xdotool key Return
xdotool type --delay 60 "001"; xdotool key Return; settled "$station" || fail "la estación no quedó en reposo"
xdotool key F2; settled "$station" || fail "la estación no quedó en reposo"
shot consulta
kill -0 "$station" 2>/dev/null || fail "la estación terminó durante el ingreso"
[ -e "$tmp/demo/ERRORES.TXT" ] && { cat "$tmp/demo/ERRORES.TXT"; fail "la estación registró errores"; }
kill -TERM "$station"
wait_until "el fin de la estación tras la petición de cierre" gone "$station" || true
kill -KILL "$station" 2>/dev/null || true
station=""
logins=$(echo "set heading off; select count(*) from auditoria where tido_cod = 131 and audi_cod = 'CAJERO';" |
  isql-fb -q -user SYSDBA "$tmp/demo/datos/001/tallyvo.fdb" | tr -d ' \n')
[ "$logins" = 1 ] || fail "el ingreso de CAJERO no dejó su fila de auditoría ($logins)"
echo "la estación instalada arranca desde el menú y deja ingresar"
