#!/usr/bin/env bash
# The windowed station as a kiosk starts it: on an X server started without
# -noreset (as xinit starts one), whose only client it is. Such a server
# resets when its last client leaves and drops a client that connected
# meanwhile. The station reads the screen's work area on a connection of its
# own before SDL opens the display; closed first, it took SDL's connection
# with it ("No se pudo abrir la pantalla", some 3 starts in 20).
#   STARTS sets how many (30 by default).
# The display's audit trail says when a client comes and goes, so the test
# looks at the display (xdotool, screen_text) only once the station's
# connections are made, and starts the next station only once every client
# has left: no helper of the test's keeps the server from resetting.
set -euo pipefail
# KEEP=1 keeps the folder with the station's output of each start.
source "$(dirname "$0")/desktop_demo.sh"
STARTS=${STARTS:-30}
prepare_demo

# One processor for the server and the station, as a small till has, and the
# server behind the station on it: the server hears that one connection left
# only once the station waits on the next, as on a till busy starting up.
cpu=$(python3 -c 'import os; print(min(os.sched_getaffinity(0)))')
exec 5>"$tmp/display"
taskset -c "$cpu" nice -n 19 Xvfb -displayfd 5 -audit 4 -screen 0 1024x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
station=""
cleanup() {
  [ -n "$station" ] && kill -KILL "$station" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  [ -n "${KEEP:-}" ] || rm -rf "$tmp"
}
trap cleanup EXIT
wait_until "la pantalla virtual" test -s "$tmp/display" || { cat "$tmp/xvfb.log"; exit 1; }
export DISPLAY=":$(head -1 "$tmp/display")"

came() { grep -c "connected from .*pid=$1 )" "$tmp/xvfb.log" || true; }
clients() { echo $(($(grep -c " connected from " "$tmp/xvfb.log" || true) - $(grep -c " disconnected" "$tmp/xvfb.log" || true))); }

# Seconds a loaded machine meets.
bound=120
for n in $(seq 1 "$STARTS"); do
  log="$tmp/estacion.$n.log"
  taskset -c "$cpu" "$TALLYVO_BUILD/app/tallyvo" --size 800x600 >"$log" 2>&1 &
  station=$!
  # SDL's connection is the station's second: past it, a client of the
  # test's no longer stands between the work area's connection and SDL's.
  end=$((SECONDS + bound))
  while [ "$(came "$station")" -lt 2 ] && kill -0 "$station" 2>/dev/null && [ $SECONDS -lt $end ]; do sleep 0.05; done
  win=""
  while [ -z "$win" ] && kill -0 "$station" 2>/dev/null && [ $SECONDS -lt $end ]; do
    win=$(xdotool search --pid "$station" --name "POS - Tallyvo 2009" 2>/dev/null | head -1 || true)
    [ -n "$win" ] || sleep 0.2
  done
  if [ -z "$win" ]; then
    echo "FALLO: el arranque $n no mostró la ventana en $bound s"
    cat "$log"
    exit 1
  fi
  login=""
  while [ -z "$login" ] && kill -0 "$station" 2>/dev/null && [ $SECONDS -lt $end ]; do
    if "$TALLYVO_BUILD/tools/screen_text" --font Sans --height 11 --bold "Tallyvo - Punto de venta" >/dev/null 2>&1; then
      login=1
    else
      sleep 0.2
    fi
  done
  if [ -z "$login" ]; then
    echo "FALLO: el arranque $n no llegó al ingreso en $bound s"
    cat "$log"
    exit 1
  fi
  kill -TERM "$station"
  status=0
  end=$((SECONDS + bound))
  while kill -0 "$station" 2>/dev/null && [ $SECONDS -lt $end ]; do sleep 0.1; done
  kill -0 "$station" 2>/dev/null && { echo "FALLO: el arranque $n siguió abierto $bound s tras la petición de cierre"; exit 1; }
  wait "$station" || status=$?
  station=""
  [ "$status" -eq 0 ] || { echo "FALLO: el arranque $n terminó con el estado $status"; cat "$log"; exit 1; }
  if grep -q "ERROR: .*Sanitizer" "$log"; then cat "$log"; exit 1; fi
  # The server resets once the last client has left; the next station
  # starts on the server as it is after that, alone.
  end=$((SECONDS + bound))
  while [ "$(clients)" -gt 0 ] && [ $SECONDS -lt $end ]; do sleep 0.05; done
  [ "$(clients)" -eq 0 ] || { echo "FALLO: la pantalla sigue con $(clients) clientes tras el arranque $n"; exit 1; }
done
echo "$STARTS arranques en una pantalla que se reinicia, todos hasta el ingreso"
