#!/usr/bin/env bash
# make test's CUPS service, run as make test runs it, for two build folders at
# once, one of them so deep that a socket inside it would not fit in a socket's
# path: each gets a daemon, a socket, queues and an output folder of its own,
# starting again keeps the running daemon, stopping one ends its daemon and
# leaves the other serving, and the machine's CUPS configuration stays as it
# was. Exits 77 where the service cannot run (no cupsd, no way to root, no
# mount namespace).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/waits.sh"
tmp=$(mktemp -d)
# Every call names its build folder; an inherited folder would name another run's.
service() { TALLYVO_CUPS_STATE='' TALLYVO_TEST_BUILD=$1 bash "$root/scripts/services/cups.sh" "${@:2}"; }
a=$tmp/a
b=$tmp/$(printf 'una-carpeta-de-compilacion-bastante-larga-%d/' 1 2 3)build
mkdir -p "$a" "$b"
trap 'service "$a" stop >/dev/null 2>&1 || true; service "$b" stop >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT
fail() { echo "FALLO: $*"; exit 1; }
s=$b/cups.sock && [ ${#s} -gt 107 ] || fail "la carpeta larga no es tan larga: un socket en ella cabría"

if ! command -v cupsd >/dev/null || [ ! -f /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ]; then
  echo "sin cups o printer-driver-cups-pdf (make deps los instala)"
  exit 77
fi
if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
  echo "el servicio CUPS necesita root o sudo sin clave"
  exit 77
fi

# The machine's CUPS: its configuration files, and a daemon of its own if one runs.
fingerprint() {
  find /etc/cups -type f 2>/dev/null | sort | while read -r f; do
    if [ -r "$f" ]; then sha256sum "$f"; else stat -c '%n %s %Y %i' "$f"; fi
  done
}
before=$(fingerprint)

# The daemon listening on a socket, as the system sees it.
listener() { ss -Hxlp 2>/dev/null | awk -v s="$1" '$5 == s' | grep -o 'pid=[0-9]*' | cut -d= -f2 | head -1; }
serving() { CUPS_SERVER=$1/cups.sock LC_ALL=C lpstat -r 2>/dev/null | grep -q "is running"; }
queues() { CUPS_SERVER=$1/cups.sock LC_ALL=C lpstat -p 2>/dev/null | awk '$1 == "printer" { print $2 }' | sort | tr '\n' ' '; }

fa=$(service "$a" folder)
fb=$(service "$b" folder)
[ "$fa" != "$fb" ] || fail "dos carpetas de compilación comparten $fa"
[ "$(service "$a" folder)" = "$fa" ] || fail "la carpeta de $a cambia de una vez a otra"
for f in "$fa" "$fb"; do
  case $f in /tmp/tallyvo-cups-?*) ;; *) fail "carpeta fuera de /tmp/tallyvo-cups-*: $f" ;; esac
  s=$f/cups.sock && [ ${#s} -le 107 ] || fail "el socket de $f no cabe en la ruta de un socket"
done

service "$a" start >"$tmp/a.log" 2>&1 || { cat "$tmp/a.log"; fail "el servicio de $a no arrancó"; }
if [ ! -S "$fa/cups.sock" ]; then
  cat "$tmp/a.log"
  exit 77
fi
service "$b" start >"$tmp/b.log" 2>&1 || { cat "$tmp/b.log"; fail "el servicio de $b no arrancó"; }
pa=$(listener "$fa/cups.sock")
pb=$(listener "$fb/cups.sock")
[ -n "$pa" ] && [ -n "$pb" ] || fail "sin daemon en los sockets: '$pa' '$pb'"
[ "$pa" != "$pb" ] || fail "los dos sockets son del mismo daemon"
for f in "$fa" "$fb"; do
  [ "$(queues "$f")" = "PDF Rechaza TallyvoPDF " ] || fail "colas de $f: $(queues "$f")"
done

# Starting again keeps the running daemon.
service "$a" start >/dev/null 2>&1 || fail "arrancar otra vez falló"
[ "$(listener "$fa/cups.sock")" = "$pa" ] || fail "arrancar otra vez cambió el daemon de $a"

# A queue and a job of one daemon stay in its folder.
CUPS_SERVER=$fa/cups.sock lpadmin -p SoloA -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
[ "$(queues "$fb")" = "PDF Rechaza TallyvoPDF " ] || fail "la cola de $a apareció en $b: $(queues "$fb")"
echo "Hoja de prueba" | CUPS_SERVER=$fa/cups.sock lp -d TallyvoPDF -t Prueba >/dev/null
job_out() { [ -n "$(ls "$fa/out")" ]; }
wait_until "el trabajo en $fa/out" job_out || fail "el trabajo no llegó a $fa/out ($(cat "$fa/log/error_log" 2>/dev/null))"
[ -z "$(ls "$fb/out")" ] || fail "el trabajo de $a llegó a $fb/out"

# Stopping one ends its daemon and removes its folder; the other keeps serving.
service "$a" stop
kill -0 "$pa" 2>/dev/null && fail "el daemon de $a siguió corriendo tras stop"
[ ! -e "$fa" ] || fail "stop dejó $fa"
serving "$fb" || fail "parar $a paró también el de $b"
[ "$(listener "$fb/cups.sock")" = "$pb" ] || fail "el daemon de $b cambió"
service "$a" stop || fail "parar sin daemon falló"

# A folder named by hand whose socket would not fit is refused before anything starts.
long=$tmp/$(printf 'x%.0s' $(seq 1 100))
if TALLYVO_CUPS_STATE=$long bash "$root/scripts/services/cups.sh" start >"$tmp/long.log" 2>&1; then
  fail "arrancó con un socket de más de 107 bytes"
fi
grep -q "107 bytes" "$tmp/long.log" || { cat "$tmp/long.log"; fail "sin un aviso claro del socket largo"; }
[ ! -e "$long" ] || fail "la carpeta larga se creó"

service "$b" stop
kill -0 "$pb" 2>/dev/null && fail "el daemon de $b siguió corriendo tras stop"

after=$(fingerprint)
if [ "$after" != "$before" ]; then
  diff <(echo "$before") <(echo "$after") || true
  fail "cambió la configuración de CUPS de la máquina"
fi
echo "cada carpeta de compilación tiene su CUPS y la máquina quedó como estaba"
