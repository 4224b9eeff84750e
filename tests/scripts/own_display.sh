# Sourced by the desktop tests that start their programs on a virtual X
# display of their own. start_own_display starts one on a free number the
# server picks (its number and log in $tmp), sets xvfb to its process for the
# caller's clean-up to kill, and exports DISPLAY.
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
start_own_display() {
  exec 5>"$tmp/display"
  Xvfb -displayfd 5 -noreset -screen 0 1024x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
  xvfb=$!
  wait_until "la pantalla virtual" test -s "$tmp/display" || { cat "$tmp/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -1 "$tmp/display")"
}
