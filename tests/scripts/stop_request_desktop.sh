#!/usr/bin/env bash
# The station on the desktop backend under Xvfb, driven with xdotool as an
# administrator would: log in as ADMIN, open the configuration (F9) and the
# drawer's port setup (F4), then one stop request (SIGTERM) ends the station.
set -euo pipefail
# KEEP=1 keeps the folder with the screenshots of each step and the station's output.
source "$(dirname "$0")/desktop_demo.sh"
prepare_demo

# After each step the station is left to come to rest: it has done what the
# keys asked.
own_display bash -c '
  set -euo pipefail
  source "$WAITS"
  shot() { "$TALLYVO_BUILD/tools/x11_screenshot" "$tmp/$1.png" >/dev/null 2>&1 || true; }
  "$TALLYVO_BUILD/app/tallyvo" --size 1024x768 >"$tmp/estacion.log" 2>&1 &
  station=$!
  win=""
  window() {
    win=$(xdotool search --name "POS - Tallyvo 2009" 2>/dev/null | head -1 || true)
    [ -n "$win" ] || gone "$station"
  }
  wait_until "la ventana de la estación" window && [ -n "$win" ] ||
    { echo "FALLO: la estación no apareció"; cat "$tmp/estacion.log"; exit 1; }
  settled "$station"
  xdotool mousemove 5 5 windowfocus --sync "$win" || true
  shot acceso
  xdotool type --delay 60 "ADMIN"; xdotool key Return
  xdotool type --delay 60 "admin"; xdotool key Return; settled "$station"
  xdotool key F9; settled "$station"
  shot configuracion
  xdotool key F4; settled "$station"
  shot puerto
  cmp -s "$tmp/configuracion.png" "$tmp/puerto.png" && { echo "FALLO: F4 no abrió la configuración del puerto"; exit 1; }
  kill -TERM "$station"
  if ! wait_until "el fin de la estación tras la petición de cierre" gone "$station"; then
    shot despues
    kill -KILL "$station" 2>/dev/null || true
    echo "FALLO: la estación siguió abierta tras la petición de cierre"
    exit 1
  fi
  status=0
  wait "$station" || status=$?
  [ "$status" -eq 0 ] || { echo "FALLO: la estación terminó con el estado $status"; cat "$tmp/estacion.log"; exit 1; }
'
