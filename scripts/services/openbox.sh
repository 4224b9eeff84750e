#!/usr/bin/env bash
# A virtual X display with a window manager (Debian's openbox) on it, for the
# desktop tests that run the station as a shop's desktop has it: the window
# framed, placed, focused, maximised and closed by the manager, a panel's
# strip kept off the work area (scripts/services/openbox/rc.xml).
#   bash scripts/services/openbox.sh start     starts the display and the manager for this
#                                              checkout (when none runs) and prints the display
#   bash scripts/services/openbox.sh display   prints the display of the running one; fails when none
#   bash scripts/services/openbox.sh stop      stops the manager and its display
# The display is scripts/services/xvfb.sh's, named "wm" (TALLYVO_DISPLAY_NAME
# names another: a test's own display of its own size, TALLYVO_XVFB_SIZE). The
# manager's settings and caches stay in the display's state folder: the user's
# own are never read.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
export TALLYVO_DISPLAY_NAME=${TALLYVO_DISPLAY_NAME:-wm}
XVFB=$HERE/xvfb.sh
ROOT=$(cd "$HERE/../.." && pwd)
STATE=/tmp/tallyvo-openbox-$(printf '%s' "$ROOT" | md5sum | cut -c1-12)-$TALLYVO_DISPLAY_NAME

running() { [ -f "$STATE/pid" ] && kill -0 "$(cat "$STATE/pid")" 2>/dev/null && bash "$XVFB" display >/dev/null; }

# The manager is ready once it announces itself on the root window.
managed() {
  local id
  id=$(DISPLAY=$1 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*' || true)
  [ -n "$id" ] && DISPLAY=$1 xprop -id "$id" _NET_WM_NAME 2>/dev/null | grep -q Openbox
}

case "${1:-start}" in
  start)
    if running; then
      bash "$XVFB" display
      exit 0
    fi
    display=$(bash "$XVFB" start)
    mkdir -p "$STATE/config" "$STATE/cache" "$STATE/data"
    DISPLAY=$display HOME=$STATE XDG_CONFIG_HOME=$STATE/config XDG_CACHE_HOME=$STATE/cache \
      XDG_DATA_HOME=$STATE/data XDG_CONFIG_DIRS=/etc/xdg setsid openbox --config-file "$HERE/openbox/rc.xml" \
      </dev/null >"$STATE/openbox.log" 2>&1 &
    echo $! >"$STATE/pid"
    for _ in $(seq 1 600); do
      managed "$display" && break
      kill -0 "$(cat "$STATE/pid")" 2>/dev/null || break
      sleep 0.1
    done
    if ! managed "$display"; then
      echo "openbox no arrancó en $display; vea $STATE/openbox.log" >&2
      exit 1
    fi
    echo "$display"
    ;;
  display)
    running || exit 1
    bash "$XVFB" display
    ;;
  stop)
    if [ -f "$STATE/pid" ]; then
      kill "$(cat "$STATE/pid")" 2>/dev/null || true
    fi
    rm -rf "$STATE"
    bash "$XVFB" stop
    ;;
  *)
    echo "uso: $0 start|display|stop" >&2
    exit 2
    ;;
esac
