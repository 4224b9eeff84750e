#!/usr/bin/env bash
# A CUPS daemon of the tests' own, on a socket and in a folder of its own, so
# no queue of the machine is touched. Its queues print with the cups-pdf
# driver into a folder the tests read:
#   TallyvoPDF  a PDF writer
#   PDF         the same, under the name a real machine's PDF queue often has
#   Rechaza     a queue that refuses every job
#   bash scripts/services/cups.sh start    starts it when it is not running; safe to run again
#   bash scripts/services/cups.sh stop     stops it and removes its folder
#   bash scripts/services/cups.sh folder   prints its folder
# One daemon per build folder, so several checkouts run their suites at once.
# Its folder is TALLYVO_CUPS_STATE, else /tmp/tallyvo-cups-<hash of the build
# folder's path>, the build folder being <checkout>/${TALLYVO_TEST_BUILD:-build/test}
# (or TALLYVO_TEST_BUILD itself when absolute): under /tmp and short, because
# the socket's path must fit in 107 bytes wherever the checkout lives.
# make test exports the folder as TALLYVO_CUPS_STATE; the tests reach the
# daemon with CUPS_SERVER=$TALLYVO_CUPS_STATE/cups.sock and find the PDF files
# in $TALLYVO_CUPS_STATE/out.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
if [ -n "${TALLYVO_CUPS_STATE:-}" ]; then
  STATE=$TALLYVO_CUPS_STATE
else
  BUILD=${TALLYVO_TEST_BUILD:-build/test}
  case $BUILD in /*) ;; *) BUILD=$ROOT/$BUILD ;; esac
  STATE=/tmp/tallyvo-cups-$(realpath -m "$BUILD" | tr -d '\n' | md5sum | cut -c1-12)
fi
SOCKET=$STATE/cups.sock
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
# The folder goes into the daemon's configuration and into commands as it is.
case $STATE in
  /*) ;;
  *) echo "La carpeta de CUPS de las pruebas debe ser una ruta absoluta: $STATE" >&2; exit 1 ;;
esac
if [[ $STATE =~ [^A-Za-z0-9/._-] ]]; then
  echo "La carpeta de CUPS de las pruebas solo admite letras, cifras y / . _ -: $STATE" >&2
  exit 1
fi
if [ ${#SOCKET} -gt 107 ]; then
  echo "El socket de CUPS de las pruebas no cabe en 107 bytes (${#SOCKET}): $SOCKET; use una carpeta más corta" >&2
  exit 1
fi

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -E "$@"; fi; }
client() { CUPS_SERVER=$SOCKET LC_ALL=C "$@"; }
running() { [ -S "$SOCKET" ] && client lpstat -r 2>/dev/null | grep -q "is running"; }
# The pids of this folder's daemon, known by its command line (a daemon whose
# start or stop broke off halfway is found as well).
daemon_pids() {
  local want="cupsd -f -c $STATE/etc/cupsd.conf -s $STATE/etc/cups-files.conf" p args
  for p in /proc/[0-9]*; do
    mapfile -t -d '' args 2>/dev/null <"$p/cmdline" || continue
    [ "${args[*]}" = "$want" ] && echo "${p#/proc/}"
  done
  return 0
}

write_config() {
  local etc=$STATE/etc
  mkdir -p "$etc/ppd" "$STATE/spool" "$STATE/cache" "$STATE/state" "$STATE/tmp" "$STATE/log" "$STATE/out" \
    "$STATE/pdfspool"
  chmod 0755 "$STATE" "$etc" "$STATE/out"
  chmod 1777 "$STATE/tmp" "$STATE/pdfspool"
  cat >"$etc/cupsd.conf" <<CONF
LogLevel warn
Listen $SOCKET
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
  cat >"$etc/cups-files.conf" <<CONF
ServerRoot $etc
RequestRoot $STATE/spool
CacheDir $STATE/cache
StateDir $STATE/state
TempDir $STATE/tmp
ErrorLog $STATE/log/error_log
AccessLog $STATE/log/access_log
PageLog $STATE/log/page_log
SystemGroup root
CONF
  # cups-pdf reads its settings from /etc/cups: the daemon runs in a mount
  # namespace where that folder is this one.
  cat >"$etc/cups-pdf.conf" <<CONF
Out $STATE/out
AnonDirName $STATE/out
Spool $STATE/pdfspool
Log $STATE/log
Grp root
UserUMask 0022
Label 0
CONF
}

# The queues, made again on every start (lpadmin keeps what exists).
add_queues() {
  for q in TallyvoPDF PDF Rechaza; do
    client lpadmin -p "$q" -E -v cups-pdf:/ -P "$PPD" 2>/dev/null
  done
  client cupsreject -r "La cola no recibe trabajos" Rechaza
}

start() {
  if running; then
    add_queues
    return 0
  fi
  command -v cupsd >/dev/null || { echo "Falta el paquete cups (make deps lo instala)" >&2; exit 1; }
  [ -f "$PPD" ] || { echo "Falta el paquete printer-driver-cups-pdf (make deps lo instala)" >&2; exit 1; }
  as_root unshare -m true 2>/dev/null ||
    { echo "No se puede dar a CUPS una carpeta propia (unshare -m); las pruebas de impresión en CUPS se omiten" >&2; exit 0; }
  stop
  as_root mkdir -p "$STATE"
  as_root bash -c "$(declare -f write_config); STATE='$STATE' SOCKET='$SOCKET' write_config"
  # The folder is root's: the daemon's output goes there from inside.
  as_root unshare -m --propagation private bash -c "exec >'$STATE/log/cupsd.out' 2>&1 </dev/null
    mount --bind '$STATE/etc' /etc/cups && exec setsid cupsd -f -c '$STATE/etc/cupsd.conf' -s '$STATE/etc/cups-files.conf'" \
    >/dev/null 2>&1 </dev/null &
  # A minute, as the suite waits for what another process does (tests/support/waits.h).
  for _ in $(seq 1 240); do
    running && break
    sleep 0.25
  done
  running || { echo "El servidor CUPS de las pruebas no arrancó; vea $STATE/log" >&2; exit 1; }
  add_queues
}

stop() {
  local pids
  pids=$(daemon_pids)
  if [ -n "$pids" ]; then
    # shellcheck disable=SC2086
    as_root kill $pids 2>/dev/null || true
    for _ in $(seq 1 240); do
      [ -z "$(daemon_pids)" ] && break
      sleep 0.25
    done
    pids=$(daemon_pids)
    # shellcheck disable=SC2086
    [ -z "$pids" ] || as_root kill -KILL $pids 2>/dev/null || true
    for _ in $(seq 1 240); do
      [ -z "$(daemon_pids)" ] && break
      sleep 0.25
    done
  fi
  [ ! -e "$STATE" ] || as_root rm -rf "$STATE"
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  folder) echo "$STATE" ;;
  *) echo "uso: $0 start|stop|folder" >&2; exit 2 ;;
esac
