#!/usr/bin/env bash
# An orderly end, again and again, as a person ends the program: the
# accounting-interface dialog of tools/station_skin_sample (3 and 200
# interfaces) closed with Esc or F2, some right after it shows, some after a
# paste from another program (Tk), and the station closed at its login with
# Alt+F4, all under a window manager (openbox). Every end must be status 0
# with nothing of the X library's on the error output, and no X error of the
# program's own at all. SDL's wait woke itself with a message to the
# program's window on a connection of its own, and one sent as the program
# ended could reach the display after the window was gone: the X library's
# handler, which SDL put back at its end, then wrote "X Error of failed
# request: BadWindow" and ended the program with status 1.
#   ENDS sets how many ends of each kind of the dialog (30 by default: 240
#   ends of the dialog), STATION_ENDS how many of the station (40).
# The display and the programs share one processor, the display behind them
# (as on a small till busy ending a program): the server takes what the
# program sent on each of its connections in its own order.
set -euo pipefail
source "$(dirname "$0")/desktop_demo.sh"
ENDS=${ENDS:-30}
STATION_ENDS=${STATION_ENDS:-40}
prepare_demo
tools=$TALLYVO_BUILD/tools
cpu=$(python3 -c 'import os; print(min(os.sched_getaffinity(0)))')
program=""
other=""
wm=""
exec 5>"$tmp/display"
taskset -c "$cpu" nice -n 19 Xvfb -displayfd 5 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
  for p in $program $other $wm $xvfb; do
    kill -KILL "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  [ -n "${KEEP:-}" ] || rm -rf "$tmp"
}
trap cleanup EXIT
wait_until "la pantalla virtual" test -s "$tmp/display" || { cat "$tmp/xvfb.log"; exit 1; }
export DISPLAY=":$(head -1 "$tmp/display")"
mkdir -p "$tmp/openbox/config" "$tmp/openbox/cache" "$tmp/openbox/data"
HOME=$tmp/openbox XDG_CONFIG_HOME=$tmp/openbox/config XDG_CACHE_HOME=$tmp/openbox/cache \
  XDG_DATA_HOME=$tmp/openbox/data XDG_CONFIG_DIRS=/etc/xdg \
  openbox --config-file "$root/scripts/services/openbox/rc.xml" </dev/null >"$tmp/openbox.log" 2>&1 &
wm=$!
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "openbox" managed || { cat "$tmp/openbox.log"; exit 1; }

bound=120
# Waits until the program has used no processor time for 0.3 s: it took
# the input sent before.
idle() {
  local last="" now since=$SECONDS quiet=0
  local end=$((SECONDS + bound))
  while kill -0 "$1" 2>/dev/null && [ $SECONDS -lt $end ]; do
    now=$(awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo gone)
    if [ "$now" = "$last" ]; then
      quiet=$((quiet + 1))
      [ $quiet -ge 6 ] && return 0
    else
      quiet=0
      last=$now
    fi
    sleep 0.05
  done
}

# The other program owns the clipboard with an interface's code.
python3 -c '
import tkinter
root = tkinter.Tk()
root.withdraw()
root.clipboard_clear()
root.clipboard_append("902")
root.update()
print("listo", flush=True)
root.mainloop()
' >"$tmp/otro.log" 2>&1 &
other=$!
for _ in $(seq 1 $((bound * 10))); do grep -q listo "$tmp/otro.log" && break; sleep 0.1; done
grep -q listo "$tmp/otro.log" || { echo "FALLO: el otro programa no copió"; cat "$tmp/otro.log"; exit 1; }

failed=0
ended=0
# One end: the program's command, the keys that end it, and "pegar" to paste first.
end_once() {
  local what=$1 keys=$2 paste=$3 n=$4
  shift 4
  local out="$tmp/salida.$ended"
  taskset -c "$cpu" "$@" >"$out" 2>&1 &
  program=$!
  local win="" end=$((SECONDS + bound))
  while [ -z "$win" ] && kill -0 "$program" 2>/dev/null && [ $SECONDS -lt $end ]; do
    win=$(xdotool search --onlyvisible --pid "$program" --name "POS - Tallyvo 2009" 2>/dev/null | head -1 || true)
    [ -n "$win" ] || sleep 0.1
  done
  if [ -z "$win" ]; then
    echo "FALLO: $what no mostró su ventana"; cat "$out"; failed=1
    kill -KILL "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true; program=""
    return
  fi
  # Every other end right after the window shows, the others once it is drawn.
  [ $((n % 2)) -eq 0 ] && idle "$program"
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  if [ "$paste" = pegar ]; then
    xdotool key ctrl+v
    idle "$program"
  fi
  # shellcheck disable=SC2086
  xdotool key --delay 40 $keys
  end=$((SECONDS + bound))
  while kill -0 "$program" 2>/dev/null && [ $SECONDS -lt $end ]; do sleep 0.05; done
  if kill -0 "$program" 2>/dev/null; then
    echo "FALLO: $what siguió abierto $bound s tras $keys"; failed=1
    kill -KILL "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true; program=""
    return
  fi
  local status=0
  wait "$program" || status=$?
  program=""
  ended=$((ended + 1))
  if [ "$status" -ne 0 ] || grep -q -e "X Error" -e "La pantalla rechazó" -e "ERROR: .*Sanitizer" "$out"; then
    echo "FALLO: $what ($keys${paste:+, $paste}, fin $ended) terminó con el estado $status:"
    cat "$out"
    failed=1
  else
    rm -f "$out"
  fi
}

for interfaces in 3 200; do
  for keys in Escape F2; do
    for paste in "" pegar; do
      for n in $(seq 1 "$ENDS"); do
        end_once "el diálogo de $interfaces interfaces" "$keys" "$paste" "$n" \
          "$tools/station_skin_sample" interfaz --interfaces "$interfaces"
      done
    done
  done
done
for n in $(seq 1 "$STATION_ENDS"); do
  end_once "la estación" alt+F4 "$([ $((n % 4)) -lt 2 ] || echo pegar)" "$n" \
    "$TALLYVO_BUILD/app/tallyvo" --size 1024x768
done
echo "$ended fines ordenados"
exit "$failed"
