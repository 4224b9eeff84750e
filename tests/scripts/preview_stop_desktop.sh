#!/usr/bin/env bash
# A long article list printed into the preview on the desktop backend, under a
# virtual X display of this test's own, driven with real X input: the list's
# pop-up menu, "Imprimir", and while the preview still makes its pages, a stop
# request (SIGTERM). The program must end within a second, with status 0: the
# time from the request to its end less what its main thread spent waiting for
# a processor on a busy machine (tests/support/stop_timing.py).
#   ARTICULOS=N (50000) sets the list's length; LIMITE_MS (1000) the time allowed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export TALLYVO_BUILD=${TALLYVO_BUILD:-$root/build/test}
tools=$TALLYVO_BUILD/tools
articulos=${ARTICULOS:-50000}
limite=${LIMITE_MS:-1000}
tmp=$(mktemp -d)
xvfb=""
sample=""
timer=""
cleanup() {
  [ -n "$sample" ] && kill -KILL "$sample" 2>/dev/null || true
  [ -n "$timer" ] && kill -KILL "$timer" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "${KEEP:-}" ] && echo "conservado: $tmp" || rm -rf "$tmp"
}
trap cleanup EXIT
export TALLYVO_REGISTRY_DIR=$tmp/registro
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
"$tools/create_demo_db" "$tmp/demo" --fuente "$root" --articulos "$articulos" >"$tmp/demo.log" 2>&1 ||
  { cat "$tmp/demo.log"; exit 1; }

source "$root/tests/scripts/own_display.sh"
start_own_display

shot() { "$tools/x11_screenshot" "$tmp/$1.png" >/dev/null 2>&1 || true; }

python3 "$root/tests/support/stop_timing.py" "$tmp/parada" \
  "$tools/station_windows_sample" articulos "$tmp/demo" --size 1024x768 </dev/null >"$tmp/salida.log" 2>&1 &
timer=$!
wait_until "el programa" test -s "$tmp/parada" || { cat "$tmp/salida.log"; exit 1; }
sample=$(head -1 "$tmp/parada")
listed() {
  kill -0 "$sample" 2>/dev/null || { echo "FALLO: el programa terminó"; cat "$tmp/salida.log"; exit 1; }
  "$tools/screen_text" "Descripción" "Habilitar filtros" >/dev/null 2>&1
}
wait_until "la lista de artículos" listed || { shot lista; cat "$tmp/salida.log"; exit 1; }
read -r gx gy < <("$tools/screen_text" "Descripción")
settled "$sample"
shot lista

# A data cell of the list, its pop-up menu, and "&Imprimir".
xdotool mousemove "$gx" $((gy + 30)) click 1
settled "$sample"
xdotool click 3
settled "$sample"
xdotool key i
# The preview shows its first pages while the job goes on.
building() {
  kill -0 "$sample" 2>/dev/null || { echo "FALLO: el programa terminó"; cat "$tmp/salida.log"; exit 1; }
  shot ahora
  ! cmp -s "$tmp/lista.png" "$tmp/ahora.png" && [ "$(busy "$sample")" -ge 50 ]
}
wait_until "la vista previa con el trabajo en curso" building || { shot vista; exit 1; }
sleep 1
shot vista
working=$(busy "$sample")
[ "$working" -ge 50 ] ||
  { echo "FALLO: el trabajo terminó antes de la petición de cierre ($working %); alárguelo con ARTICULOS"; exit 1; }
echo "el trabajo ocupa el $working % de su hilo"

kill -USR1 "$timer"
status=0
wait "$timer" || status=$?
timer="" sample=""
read -r how wall waited <"$tmp/parada"
if [ "$how" != ended ]; then
  shot despues
  echo "FALLO: la petición de cierre no terminó el programa en $WAIT_BOUND s mientras hacía las páginas"
  exit 1
fi
took=$((wall - waited))
echo "terminó en $took ms con el estado $status ($wall ms, $waited de ellos a la espera de un procesador)"
failed=0
[ "$status" -eq 0 ] || { echo "FALLO: estado $status"; cat "$tmp/salida.log"; failed=1; }
[ "$took" -le "$limite" ] || { echo "FALLO: tardó más de $limite ms"; failed=1; }
if sanitizer_report "$tmp/salida.log"; then
  echo "FALLO: informe del sanitizador"
  cat "$tmp/salida.log"
  failed=1
fi
exit $failed
