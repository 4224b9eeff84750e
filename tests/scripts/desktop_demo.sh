# Sourced by the desktop tests that start the station on a display of their
# own. Gives a folder of the test's own ($tmp: the demo of 20 articles and the
# registry store; KEEP=1 keeps it), prepare_demo, which makes the demo there,
# own_display, which runs a command under a virtual X display of its own, and
# the waits of tests/support/waits.sh.
# That display keeps serving while no client is connected: one that resets
# when its last client leaves refuses a station that connects meanwhile, as
# happens between a look for the window with xdotool and the station's start.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export TALLYVO_BUILD=${TALLYVO_BUILD:-$root/build/test}
tmp=$(mktemp -d)
export tmp
trap '[ -n "${KEEP:-}" ] || rm -rf "$tmp"' EXIT
export TALLYVO_DEMO=$tmp/demo TALLYVO_ARTICULOS=20 TALLYVO_REGISTRY_DIR=$tmp/registro
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

prepare_demo() {
  bash "$root/scripts/run.sh" --preparar >"$tmp/preparar.log" 2>&1 || { cat "$tmp/preparar.log"; exit 1; }
}

own_display() { xvfb-run -a -s "-noreset -screen 0 1024x768x24" "$@"; }

# The waits; the scripts own_display runs source them again ($WAITS): xvfb-run
# is a plain sh, which passes no shell functions on.
export WAITS=$root/tests/support/waits.sh
source "$WAITS"
