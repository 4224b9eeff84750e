#!/usr/bin/env bash
# Another program's copy is not read while the program only asks whether there
# is something to paste. The owner of the clipboard is a program of the test's
# own (tests/desktop/xclipboard_programs.py, "count") that says every request
# it gets. The window laid out as the station's (tests/desktop/grid_paste_program:
# the paste action on the main window, a grid whose paste is allowed and a field
# in a child window) sits idle, the grid focused, and is moved over and typed
# into: the paste action's update at every idle asked the grid, which read the
# owner's whole text each time (a slow owner stalled the idle for seconds, a
# large copy cost a full transfer at every update). Now the owner gets no
# request until Ctrl+V: one on the grid (which pastes the text into its cell)
# and one in the field.
#   clipboard_idle_desktop.sh        (TALLYVO_BUILD names the build folder)
# On a display of its own; some 15 s.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export TALLYVO_BUILD=${TALLYVO_BUILD:-$root/build/test}
tools=$TALLYVO_BUILD/tools
program=$TALLYVO_BUILD/tests/desktop/grid_paste_program
tmp=$(mktemp -d)
xvfb=""
owner=""
window=""
cleanup() {
  [ -n "$window" ] && kill -KILL "$window" 2>/dev/null || true
  [ -n "$owner" ] && kill "$owner" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "${KEEP:-}" ] && echo "conservado: $tmp" || rm -rf "$tmp"
}
trap cleanup EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export TALLYVO_REGISTRY_DIR=$tmp/registro

source "$root/tests/scripts/own_display.sh"
start_own_display

code=7702001000017
printf '%s' "$code" >"$tmp/texto.txt"
python3 "$root/tests/desktop/xclipboard_programs.py" owner count "$tmp/texto.txt" >"$tmp/dueno.log" 2>&1 &
owner=$!
wait_until "el dueño del portapapeles" grep -qx listo "$tmp/dueno.log" || { cat "$tmp/dueno.log"; exit 1; }
asked() { grep -c '^pedido' "$tmp/dueno.log" || true; }
fail() {
  echo "FALLO: $1 (pedidos al dueño: $(asked))"
  "$tools/x11_screenshot" "$tmp/fallo.png" >/dev/null 2>&1 || true
  sed 's/^/  dueño: /' "$tmp/dueno.log"
  sed 's/^/  ventana: /' "$tmp/ventana.log"
  KEEP=1
  exit 1
}

"$program" </dev/null >"$tmp/ventana.log" 2>&1 &
window=$!
alive() { kill -0 "$window" 2>/dev/null || fail "la ventana terminó"; }
shown() { alive; "$tools/screen_text" NOMBRE >/dev/null 2>&1; }
wait_until "la rejilla" shown || fail "no se vio la rejilla"
read -r gx gy < <("$tools/screen_text" NOMBRE)
settled "$window" || fail "la ventana no quedó en reposo"

# The grid focused on a name, idle, moved over and typed into.
xdotool mousemove "$gx" $((gy + 39)) click 1
settled "$window" || fail "la ventana no quedó en reposo"
for x in 0 40 80 120 160; do
  xdotool mousemove $((gx + x)) $((gy + 80))
  sleep 0.3
done
xdotool key --delay 200 Down Up Down
sleep 2
settled "$window" || fail "la ventana no quedó en reposo"
alive
[ "$(asked)" -eq 0 ] || fail "la rejilla en reposo pidió el texto del otro programa"
echo "en reposo, movida y con teclas: ningún pedido al dueño"

# Ctrl+V on the grid takes the text once, into the name of the row.
xdotool key ctrl+v
wait_until "el pedido del pegado en la rejilla" test "$(asked)" -ge 1 || fail "Ctrl+V en la rejilla no pidió el texto"
pasted() { "$tools/screen_text" --region "$gx" "$gy" 400 120 "$code" >/dev/null 2>&1; }
wait_until "el código en la rejilla" pasted || fail "la rejilla no muestra $code"
settled "$window" || fail "la ventana no quedó en reposo"
[ "$(asked)" -eq 1 ] || fail "Ctrl+V en la rejilla pidió el texto más de una vez"

# Ctrl+V in the field above it takes it once more.
xdotool mousemove "$gx" $((gy - 16)) click 1
settled "$window" || fail "la ventana no quedó en reposo"
xdotool key ctrl+v
wait_until "el pedido del pegado en el campo" test "$(asked)" -ge 2 || fail "Ctrl+V en el campo no pidió el texto"
settled "$window" || fail "la ventana no quedó en reposo"
[ "$(asked)" -eq 2 ] || fail "Ctrl+V en el campo pidió el texto más de una vez"
echo "Ctrl+V en la rejilla y en el campo: un pedido cada uno"

stopped_cleanly "la ventana" "$window" "$tmp/ventana.log" || exit 1
window=""
echo "clipboard_idle: 1 passed, 0 failed"
