#!/usr/bin/env bash
# The article list's first print in a session, closed while the preview still
# makes its pages, on the desktop backend under a virtual X display of this
# test's own, with real X input: once with Alt+F4, once with a click on the
# preview's close button, each in a program of its own. The job must stop and
# the preview close once it has ended, leaving the list in view.
#   ARTICULOS=N (6000) sets the list's length.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export TALLYVO_BUILD=${TALLYVO_BUILD:-$root/build/test}
tools=$TALLYVO_BUILD/tools
articulos=${ARTICULOS:-6000}
tmp=$(mktemp -d)
xvfb=""
sample=""
cleanup() {
  [ -n "$sample" ] && kill -KILL "$sample" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "${KEEP:-}" ] && echo "conservado: $tmp" || rm -rf "$tmp"
}
trap cleanup EXIT
export TALLYVO_REGISTRY_DIR=$tmp/registro
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
# The printers are the suite's own CUPS daemon's, or none: never the machine's.
export CUPS_SERVER=${TALLYVO_CUPS_STATE:+$TALLYVO_CUPS_STATE/cups.sock}
export CUPS_SERVER=${CUPS_SERVER:-$tmp/sin-cups.sock}
"$tools/create_demo_db" "$tmp/demo" --fuente "$root" --articulos "$articulos" >"$tmp/demo.log" 2>&1 ||
  { cat "$tmp/demo.log"; exit 1; }

source "$root/tests/scripts/own_display.sh"
start_own_display

shot() { "$tools/x11_screenshot" "$tmp/$1.png" >/dev/null 2>&1 || true; }
caption() { "$tools/screen_text" --font Sans --height 11 --bold "$@"; }

failed=0
for how in alt+F4 boton; do
  "$tools/station_windows_sample" articulos "$tmp/demo" --size 1024x768 </dev/null >"$tmp/salida-$how.log" 2>&1 &
  sample=$!
  listed() {
    kill -0 "$sample" 2>/dev/null || { echo "FALLO ($how): el programa terminó"; cat "$tmp/salida-$how.log"; exit 1; }
    "$tools/screen_text" "Descripción" "Habilitar filtros" >/dev/null 2>&1
  }
  wait_until "la lista de artículos" listed || { shot "lista-$how"; cat "$tmp/salida-$how.log"; exit 1; }
  read -r gx gy < <("$tools/screen_text" "Descripción")
  settled "$sample"

  # A data cell of the list, its pop-up menu, and "&Imprimir".
  xdotool mousemove "$gx" $((gy + 30)) click 1
  settled "$sample"
  xdotool click 3
  settled "$sample"
  xdotool key i
  # The preview shows its first pages while the job goes on, "Detener" enabled.
  running() {
    kill -0 "$sample" 2>/dev/null || { echo "FALLO ($how): el programa terminó"; cat "$tmp/salida-$how.log"; exit 1; }
    "$tools/screen_text" "Detener" >/dev/null 2>&1 && caption "Vista previa" >/dev/null 2>&1 &&
      [ "$(busy "$sample")" -ge 50 ]
  }
  wait_until "la vista previa con el trabajo en curso; alárguelo con ARTICULOS" running ||
    { shot "vista-$how"; exit 1; }
  shot "vista-$how"

  if [ "$how" = alt+F4 ]; then
    xdotool key alt+F4
  else
    # The close button stands at the right end of the maximised preview's caption.
    read -r _ cy < <(caption "Vista previa")
    read -r width _ < <(xdotool getdisplaygeometry)
    xdotool mousemove $((width - 10)) $((cy + 5)) click 1
  fi
  # The job stops and the program waits again.
  idle=1
  settled "$sample" || idle=""
  shot "despues-$how"
  if [ -z "$idle" ]; then
    echo "FALLO ($how): el trabajo siguió después del cierre"
    failed=1
  elif caption "Vista previa" >/dev/null 2>&1 || ! "$tools/screen_text" "Habilitar filtros" >/dev/null 2>&1; then
    echo "FALLO ($how): la vista previa siguió abierta después del trabajo"
    failed=1
  else
    echo "$how: la vista previa se cerró al terminar el trabajo"
  fi

  stopped_cleanly "$how" "$sample" "$tmp/salida-$how.log" || failed=1
  sample=""
done
[ "$failed" -eq 0 ] || KEEP=1
exit $failed
