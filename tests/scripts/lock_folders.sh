#!/usr/bin/env bash
# A user's embedded engine and a Firebird server on one machine, started in
# either order, each with a lock folder of its own. The embedded engine, given
# no lock folder, keeps its lock files in the user's own folder (under
# XDG_RUNTIME_DIR, else the user's data folder), private to the user, never in
# the engine's default /tmp/firebird where the machine's server keeps its own;
# the server, started before or after it, starts and serves. Run by root, the
# user is "nobody" and the server runs as the packaged server's account.
set -euo pipefail
# Run by root, in a mount namespace of its own whose /var/log/firebird is the
# test's, so that neither engine writes into the machine's log. Its own even
# under make test, which has one already: the folder bound there is removed at
# the end, and in the suite's namespace every later test program would then
# find a mount point that is gone.
if [ "$(id -u)" -eq 0 ] && [ -d /var/log/firebird ] && [ -z "${TALLYVO_LOCK_TEST_MOUNTS:-}" ] &&
  unshare --mount --propagation private true 2>/dev/null; then
  exec unshare --mount --propagation private env TALLYVO_LOCK_TEST_MOUNTS=1 bash "$0" "$@"
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
tool=${TALLYVO_BUILD:-$root/build/test}/tools/create_demo_db
tmp=$(mktemp -d)
chmod 0711 "$tmp"
fail() { echo "FALLO: $*"; exit 1; }
export TALLYVO_FB_STATE=$tmp/servidor
service() { bash "$root/scripts/services/firebird.sh" "$@"; }
trap 'service stop >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT
user=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  user=nobody
  id firebird >/dev/null 2>&1 && export TALLYVO_FB_USER=firebird
fi
# The engine's own root for this test (its log stays here), open to the user.
while IFS= read -r line; do export "${line?}"; done < <(service embedded "$tmp/motor")
unset FIREBIRD_LOCK
[ -z "${TALLYVO_LOCK_TEST_MOUNTS:-}" ] || mount --bind "$TALLYVO_FIREBIRD_LOG" /var/log/firebird
chmod -R a+rX "$tmp/motor" && chmod 1777 "$tmp/motor/tmp"
casa=$tmp/casa
mkdir -p "$casa" "$tmp/run" "$tmp/datos-servidor"
chmod 0777 "$tmp/datos-servidor"
[ "$user" = "$(id -un)" ] || chown "$user" "$casa" "$tmp/run"
as_user() {
  if [ "$user" = "$(id -un)" ]; then env "$@"; else setpriv --reuid="$user" --regid=nogroup --clear-groups env "$@"; fi
}
# station N [XDG_RUNTIME_DIR]: a demo made with the embedded engine, as the user.
station() {
  as_user HOME="$casa" TALLYVO_REGISTRY_DIR="$casa/registro" ${2:+XDG_RUNTIME_DIR=$2} ASAN_OPTIONS=detect_leaks=0 \
    "$tool" "$casa/demo$1" --articulos 5 --fuente "$root" >"$tmp/out" 2>&1 ||
    { cat "$tmp/out"; fail "el motor incluido no creó la demostración $1"; }
}
# The lock folder is the user's own, private, and holds the engine's files.
own_lock_folder() {
  [ -d "$1" ] || fail "no hay carpeta de bloqueos en $1"
  [ "$(stat -c '%U %a' "$1")" = "$user 700" ] || fail "$1 es $(stat -c '%U %a' "$1"), no $user 700"
  [ -n "$(ls -A "$1")" ] || fail "el motor no dejó sus archivos de bloqueo en $1"
}
serves() {
  local host db=$tmp/datos-servidor/$1.fdb
  host=$(service entry) || fail "el servidor no está corriendo ($2)"
  echo "create database '$host:$db' user 'SYSDBA' password '$(service sysdba)'; commit;" | isql-fb -q >"$tmp/isql" 2>&1 &&
    [ -f "$db" ] || { cat "$tmp/isql" "$TALLYVO_FB_STATE/server.log"; fail "el servidor no crea bases de datos ($2)"; }
}

# The server first, then the station; the server keeps serving.
service start >/dev/null
station 1 "$tmp/run"
own_lock_folder "$tmp/run/tallyvo/firebird"
serves uno "después de la estación"
# The station first (the server stopped), then the server.
service stop
station 2 "$tmp/run"
service start >/dev/null || fail "el servidor no arrancó después de la estación"
serves dos "arrancado después de la estación"
# Without XDG_RUNTIME_DIR, the user's data folder.
station 3
own_lock_folder "$casa/.local/share/tallyvo/firebird"
serves tres "después de la estación sin XDG_RUNTIME_DIR"
echo "el motor incluido y el servidor conviven en cualquier orden, cada uno con su carpeta de bloqueos"
