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
  for n in $(seq 1 "$STARTS"); do
    log="$tmp/estacion.$n.log"
    "$TALLYVO_BUILD/app/tallyvo" --size 1024x768 >"$log" 2>&1 &
    station=$!
    win=""
    # A sanitized start on a machine busy with the whole suite takes seconds.
    for _ in $(seq 1 300); do
      win=$(xdotool search --name "POS - Tallyvo 2009" 2>/dev/null | head -1 || true)
      [ -n "$win" ] && break
      kill -0 "$station" 2>/dev/null || break
      sleep 0.2
    done
    if [ -z "$win" ]; then
      echo "FALLO: el arranque $n no mostró la ventana"
      cat "$log"
      kill -KILL "$station" 2>/dev/null || true
      exit 1
    fi
    kill -TERM "$station"
    status=0
    for _ in $(seq 1 100); do
      kill -0 "$station" 2>/dev/null || break
      sleep 0.2
    done
    kill -0 "$station" 2>/dev/null && { kill -KILL "$station"; echo "FALLO: el arranque $n siguió abierto"; exit 1; }
    wait "$station" || status=$?
    [ "$status" -eq 0 ] || { echo "FALLO: el arranque $n terminó con el estado $status"; cat "$log"; exit 1; }
    if grep -q "ERROR: .*Sanitizer" "$log"; then cat "$log"; exit 1; fi
    # The next start on a display without this window.
    for _ in $(seq 1 50); do
      xdotool search --name "POS - Tallyvo 2009" >/dev/null 2>&1 || break
      sleep 0.1
    done
  done
  echo "$STARTS arranques, todos con su ventana"
'
