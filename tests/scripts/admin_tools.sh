#!/usr/bin/env bash
# The administrator's tools' command lines as an administrator types them.
# The demo generator (create_demo_db): --help
# answers, a mistyped option, a missing or bad value, a second folder, and a
# folder that is not a demo (a station's, with the shop's server line) are
# refused with a Spanish reason and a non-zero status, leaving the registry,
# the folder and its SERVIDORES.cfg as they were. A run that succeeds names
# the folder only once the demo is whole. The server-mode set-up
# (server-mode.sh): --help tells its usage, and without a terminal and without
# the users' passwords it says which are missing and ends at once. Store and
# folders are the test's own.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/waits.sh"
tool=${TALLYVO_BUILD:-$root/build/test}/tools/create_demo_db
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TALLYVO_REGISTRY_DIR=$tmp/registro ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export FIREBIRD_LOCK=$tmp/bloqueos
fail() { echo "FALLO: $*"; exit 1; }
cd "$tmp"

# A shop's station folder, named in the registry, listing its server.
station=$tmp/estacion
mkdir -p "$station"
printf 'caja-servidor:/var/lib/firebird/3.0/data/tallyvo\r\n' >"$station/SERVIDORES.cfg"
"$tool" "$station" --registrar >/dev/null || fail "--registrar no nombró la carpeta de la estación"
snapshot() { (cd "$tmp" && find . -mindepth 1 \( -path ./out -o -path ./bloqueos \) -prune -o -print0 | sort -z | xargs -0 ls -ld --time-style=+%s.%N 2>/dev/null; cat registro/* estacion/SERVIDORES.cfg) | md5sum; }
before=$(snapshot)

# run EXPECTED-STATUS TEXT ARGS...: status and text as given; a refusal changes nothing.
run() {
  local want=$1 text=$2 status=0
  shift 2
  timeout 120 "$tool" "$@" >"$tmp/out" 2>&1 || status=$?
  [ "$status" = "$want" ] || { cat "$tmp/out"; fail "create_demo_db $* terminó con $status en vez de $want"; }
  grep -qF -- "$text" "$tmp/out" || { cat "$tmp/out"; fail "create_demo_db $* no dijo «$text»"; }
  if [ "$want" != 0 ]; then
    [ "$(snapshot)" = "$before" ] || fail "create_demo_db $* cambió el registro o las carpetas"
  fi
}

run 0 "uso: create_demo_db <carpeta>" --help
run 0 "--registrar" -h
run 0 "uso: create_demo_db" "$tmp/nueva" --help
run 2 "Falta la carpeta." 
run 2 "Opción desconocida: --articuls" "$tmp/nueva" --articuls 5
run 2 "Falta el valor de --articulos." "$tmp/nueva" --articulos
run 2 "El número de artículos debe ser un entero entre 1 y 2147483647: 10x" "$tmp/nueva" --articulos 10x
run 2 "El número de artículos debe ser un entero entre 1 y 2147483647: 0" "$tmp/nueva" --articulos 0
run 2 "Falta el valor de --fuente." "$tmp/nueva" --articulos 5 --fuente
run 2 "Sobra el argumento" "$tmp/nueva" "$tmp/otra"
run 2 "--registrar no crea bases de datos" "$station" --registrar --articulos 10
run 1 "ya tiene archivos y no es una demostración" "$station" --articulos 10 --fuente "$root"
run 1 "ya tiene archivos y no es una demostración" "$station"
run 1 "no tiene SERVIDORES.cfg ni datos/general.fdb" "$tmp" --registrar
run 1 "No existe la carpeta" "$tmp/nada" --registrar
run 1 "No se encuentran los guiones" "$tmp/nueva" --articulos 5 --fuente "$tmp/sin-guiones"
[ ! -e "$tmp/nueva" ] || fail "una demostración fallida dejó su carpeta"
[ ! -e "$tmp/--help" ] || fail "--help se tomó por una carpeta"

# A demo made whole, then named; the station's folder it replaced in the
# registry is told, so the administrator can name it again.
"$tool" "$tmp/demo" --articulos 5 --fuente "$root" >"$tmp/out" 2>&1 || { cat "$tmp/out"; fail "la demostración no se creó"; }
grep -qF "El directorio de la aplicación era $station" "$tmp/out" || { cat "$tmp/out"; fail "no dijo qué carpeta nombraba antes el registro"; }
for f in datos/general.fdb datos/001/tallyvo.fdb datos/002/tallyvo.fdb SERVIDORES.cfg; do
  [ -s "$tmp/demo/$f" ] || fail "falta $f en la demostración"
done
[ ! -e "$tmp/demo/.demo-en-curso" ] || fail "quedó la carpeta de trabajo"
[ "$(cat "$tmp/demo/SERVIDORES.cfg")" = "$tmp/demo"$'\r' ] || fail "SERVIDORES.cfg no nombra la demostración"
grep -qF "$tmp/demo" "$tmp"/registro/* || fail "el registro no nombra la demostración"
grep -qxF $'caja-servidor:/var/lib/firebird/3.0/data/tallyvo\r' "$station/SERVIDORES.cfg" || fail "se perdió la línea del servidor"
status=0
"$tool" "$tmp/demo" --articulos 5 --fuente "$root" >"$tmp/out" 2>&1 || status=$?
[ "$status" = 1 ] && grep -qF "Ya existen bases de datos" "$tmp/out" || { cat "$tmp/out"; fail "una demostración existente no se rechazó"; }
"$tool" "$station" --registrar >/dev/null && grep -qF "$station" "$tmp"/registro/* || fail "la estación no se volvió a nombrar"

# server-mode.sh asks nothing without a terminal: it names what is missing.
setup=$root/scripts/server-mode.sh
bash "$setup" --help >"$tmp/out" 2>&1 || fail "server-mode.sh --help falló"
grep -qF "uso: sudo server-mode.sh" "$tmp/out" && grep -qF "TALLYVO_CLAVE_CAJERO" "$tmp/out" && ! grep -q "set -e" "$tmp/out" ||
  { cat "$tmp/out"; fail "server-mode.sh --help no muestra su uso"; }
for env in "-u TALLYVO_CLAVE_ADMIN -u TALLYVO_CLAVE_CAJERO" "-u TALLYVO_CLAVE_CAJERO TALLYVO_CLAVE_ADMIN=x"; do
  status=0
  # shellcheck disable=SC2086
  timeout "$WAIT_BOUND" env $env bash "$setup" --carpeta "$tmp/servidor" </dev/null >"$tmp/out" 2>&1 || status=$?
  [ "$status" = 1 ] && grep -qF "no hay una terminal" "$tmp/out" && grep -qF "TALLYVO_CLAVE_CAJERO" "$tmp/out" ||
    { cat "$tmp/out"; fail "server-mode.sh sin terminal ni claves ($env) terminó con $status"; }
  [ ! -e "$tmp/servidor" ] || fail "server-mode.sh sin claves creó algo"
done
status=0
timeout "$WAIT_BOUND" bash "$setup" --carpeta </dev/null >"$tmp/out" 2>&1 || status=$?
[ "$status" = 2 ] && grep -qF "falta el valor de --carpeta" "$tmp/out" || { cat "$tmp/out"; fail "--carpeta sin valor no se rechazó"; }
echo "create_demo_db y server-mode.sh responden --help y rechazan lo que no entienden sin tocar nada"
