#!/usr/bin/env bash
# The windows sample on the desktop backend, under a virtual X display of this
# test's own, driven with real X input, each case in a program of its own:
#   esc, enter: the article list's pop-up menu, "Imprimir", and Esc or Enter at
#     once, before the preview shows;
#   clics: "Imprimir", then clicks and Page Down, F3 and Esc on the list while it prints;
#   otra: "Imprimir", and the list's menu and "Imprimir" again at once, while
#     the first still makes its first page;
#   plan: the new-account window's chart of accounts (F5), shown modally.
# The program must live through the case, and then end on one stop request
# (SIGTERM) with status 0 and no sanitizer report. The list and its grid were
# freed inside the print's message pump, and the new-account window under the
# handler that showed the chart; a second print freed the first one's page.
#   ARTICULOS=N (3000) sets the list's length; CASOS the cases run.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export TALLYVO_BUILD=${TALLYVO_BUILD:-$root/build/test}
tools=$TALLYVO_BUILD/tools
articulos=${ARTICULOS:-3000}
casos=${CASOS:-esc enter clics otra plan}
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
"$tools/create_demo_db" "$tmp/demo" --fuente "$root" --articulos "$articulos" >"$tmp/demo.log" 2>&1 ||
  { cat "$tmp/demo.log"; exit 1; }

source "$root/tests/scripts/own_display.sh"
start_own_display

failed=0
alive() {
  kill -0 "$sample" 2>/dev/null || { echo "FALLO ($caso): el programa terminó"; cat "$tmp/$caso.log"; exit 1; }
}
for caso in $casos; do
  ventana=articulos
  [ "$caso" = plan ] && ventana=cuentas
  "$tools/station_windows_sample" "$ventana" "$tmp/demo" --size 1024x768 </dev/null >"$tmp/$caso.log" 2>&1 &
  sample=$!
  if [ "$ventana" = articulos ]; then
    listed() { alive; "$tools/screen_text" "Descripción" "Habilitar filtros" >/dev/null 2>&1; }
    wait_until "la lista de artículos" listed || { cat "$tmp/$caso.log"; exit 1; }
    read -r gx gy < <("$tools/screen_text" "Descripción")
    settled "$sample"
    xdotool mousemove "$gx" $((gy + 30)) click 1
    settled "$sample"
    menu=(mousemove "$gx" $((gy + 40)) click 3 sleep 0.3 key i)
    case $caso in
    esc) xdotool "${menu[@]}" key Escape ;;
    enter) xdotool "${menu[@]}" key Return ;;
    clics) xdotool "${menu[@]}" mousemove "$gx" $((gy + 70)) click 1 key --delay 30 Next F3 Escape ;;
    otra) xdotool "${menu[@]}" mousemove "$gx" $((gy + 40)) click 3 sleep 0.3 key i ;;
    esac
    sleep 1
    settled "$sample"
    alive
  else
    shown() { alive; "$tools/screen_text" "Cuenta Ajuste:" >/dev/null 2>&1; }
    wait_until "la ventana de cuenta nueva" shown || { cat "$tmp/$caso.log"; exit 1; }
    settled "$sample"
    xdotool key F5
    charted() { alive; "$tools/screen_text" "Nombre de la cuenta" >/dev/null 2>&1; }
    wait_until "el plan de cuentas" charted || { cat "$tmp/$caso.log"; exit 1; }
  fi
  alive
  if stopped_cleanly "$caso" "$sample" "$tmp/$caso.log"; then
    echo "$caso: terminó con el estado 0"
  else
    failed=1
  fi
  sample=""
done
exit $failed
