#!/usr/bin/env bash
# Shows the data grid's sample through the desktop backend on a virtual X
# display (Xvfb) and saves the screen. Without --drag it extends the record
# selection with Shift+Down and scrolls the grid past its frozen column with
# the scroll bar; with --drag it drags the selected articles onto the order
# grid beside it. --rtl reads the grids right to left.
#   scripts/datagrid-screenshot.sh [--rtl] [--drag] [out.png]
#   (default: docs/data-grid-screenshot.png; docs/data-grid-rtl-screenshot.png with --rtl)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
rtl=0 drag=0 OUT=
for a in "$@"; do
  case "$a" in
    --rtl) rtl=1 ;;
    --drag) drag=1 ;;
    -*) echo "Opción desconocida: $a (se admiten --rtl y --drag)" >&2; exit 2 ;;
    *) OUT=$a ;;
  esac
done
if [ -z "$OUT" ]; then
  if [ "$rtl" = 1 ]; then OUT=docs/data-grid-rtl-screenshot.png
  elif [ "$drag" = 1 ]; then OUT=docs/data-grid-drag-screenshot.png
  else OUT=docs/data-grid-screenshot.png; fi
fi
flags=()
[ "$rtl" = 1 ] && flags+=(--rtl)
[ "$drag" = 1 ] && flags+=(--drag)

if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S . -B "$BUILD" -G Ninja >/dev/null
fi
cmake --build "$BUILD" --target datagrid_sample x11_screenshot -- -j4
mkdir -p "$(dirname "$OUT")"
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} xvfb-run -a -s "-noreset -screen 0 800x600x24" bash -c '
  build=$1 out=$2 rtl=$3 drag=$4; shift 4
  "$build/tools/datagrid_sample" --seconds 12 --out /dev/null "$@" &
  sample=$!
  sleep 5
  if [ "$drag" = 1 ]; then
    # A press on the selected "Café Sello Rojo" carries the selection onto the order grid.
    xdotool mousemove 250 114 mousedown 1
    sleep 0.3
    for x in 270 320 400 480 560 600; do xdotool mousemove "$x" 200; sleep 0.1; done
    sleep 0.3
    xdotool mouseup 1
  else
    xdotool mousemove 400 300
    for i in 1 2 3 4; do
      xdotool keydown shift keydown Down; sleep 0.1; xdotool keyup Down keyup shift; sleep 0.3
    done
    # The bar'\''s arrow that scrolls on: at its right, or its left when mirrored.
    if [ "$rtl" = 1 ]; then xdotool mousemove 50 506 click 1; else xdotool mousemove 710 506 click 1; fi
    sleep 0.3
  fi
  xdotool mousemove 400 560
  sleep 1
  status=0
  "$build/tools/x11_screenshot" "$out" || status=$?
  wait "$sample" || true
  exit "$status"' _ "$BUILD" "$OUT" "$rtl" "$drag" "${flags[@]}"
echo "Captura: $OUT"
