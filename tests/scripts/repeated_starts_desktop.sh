#!/usr/bin/env bash
# The station started again and again on a display of its own, as a shop
# terminal is every morning: every start shows its window and ends with
# status 0 on one stop request, with no sanitizer report. The display is
# opened on a thread of its own; a start that never shows its window (one
# waiting for ever on something started beside it) fails here.
#   STARTS sets how many (40 by default).
set -euo pipefail
# KEEP=1 keeps the folder with the station's output of each start.
source "$(dirname "$0")/desktop_demo.sh"
export STARTS=${STARTS:-40}
prepare_demo

own_display bash -c '
  set -euo pipefail
  source "$WAITS"
  window() {
    win=$(xdotool search --name "POS - Tallyvo 2009" 2>/dev/null | head -1 || true)
    [ -n "$win" ] || gone "$station"
  }
  no_window() { ! xdotool search --name "POS - Tallyvo 2009" >/dev/null 2>&1; }
  for n in $(seq 1 "$STARTS"); do
    log="$tmp/estacion.$n.log"
    "$TALLYVO_BUILD/app/tallyvo" --size 1024x768 >"$log" 2>&1 &
    station=$!
    win=""
    if ! wait_until "la ventana del arranque $n" window || [ -z "$win" ]; then
      echo "FALLO: el arranque $n no mostró la ventana"
      cat "$log"
      kill -KILL "$station" 2>/dev/null || true
      exit 1
    fi
    kill -TERM "$station"
    status=0
    wait_until "el fin del arranque $n tras la petición de cierre" gone "$station" ||
      { kill -KILL "$station"; echo "FALLO: el arranque $n siguió abierto"; exit 1; }
    wait "$station" || status=$?
    [ "$status" -eq 0 ] || { echo "FALLO: el arranque $n terminó con el estado $status"; cat "$log"; exit 1; }
    if grep -q "ERROR: .*Sanitizer" "$log"; then cat "$log"; exit 1; fi
    # The next start on a display without this window.
    wait_until "la pantalla sin la ventana del arranque $n" no_window
  done
  echo "$STARTS arranques, todos con su ventana"
'
