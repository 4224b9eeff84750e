#!/usr/bin/env bash
# The demo set-up for server mode (scripts/server-mode.sh), run as an
# administrator runs it, against a Firebird server of this test's own running
# under the packaged server's account: the databases end up the account's,
# closed to others, the chosen passwords log in through the server and
# others do not, its closing hint names the entries with the server's port,
# and a second run leaves the databases alone. The set-up and the guide's
# statements that add a cashier (docs/administration.md) run in a shell with
# no locale and in a UTF-8 one, and a password and a user with ñ log in
# through the server as the station sends them, in UTF-8. Then the backup and
# restore of the guide, with this server's address: copies taken while a
# cashier is connected and kept private, the guide's nightly line run for more
# nights than the copies it keeps, a restore the account owns, a replacement
# refused while a station is connected; and the embedded engine's cashier,
# backup and restore as a user who is not the server's.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/waits.sh"
[ "$(id -u)" -eq 0 ] || { echo "hace falta root para dar los archivos a la cuenta firebird"; exit 77; }
tmp=$(mktemp -d)
chmod 0711 "$tmp"
export TALLYVO_FB_STATE=$tmp/servidor TALLYVO_FB_USER=firebird
service() { bash "$root/scripts/services/firebird.sh" "$@"; }
trap 'service stop >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT
fail() { echo "FALLO: $*"; exit 1; }
service start >/dev/null
host=$(service entry)
export ISC_PASSWORD=$(service sysdba) TALLYVO_CLAVE_ADMIN='Añejo-1' TALLYVO_CLAVE_CAJERO='caja-7 norte'
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
printf 'ISC_USER=SYSDBA\nISC_PASSWORD=%s\n' "$ISC_PASSWORD" >"$tmp/SYSDBA.password"
doc=$root/docs/administration.md
# The environment of a shell with no locale at all, or with the one named.
locales=(ninguno C.UTF-8)
locale_env() {
  if [ "$1" = ninguno ]; then echo "-u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE"; else echo "-u LANGUAGE LC_ALL=$1"; fi
}
sql() { # user password database statement: what isql says, whether it failed or not; the texts go in UTF-8, as the station sends them
  echo "connect '$host:$shop/datos/$3' user '$1' password '$2'; set heading off; $4" |
    LC_ALL=C.UTF-8 isql-fb -q -ch UTF8 2>&1 || true
}
# The Nth fenced block of the guide's "Adding a cashier".
cashier_block() {
  awk -v n="$1" '/^## /{sec = ($0 == "## Adding a cashier")}
    sec && /^```/{if (inb) {inb = 0; k++} else {inb = 1; next}}
    sec && inb && k + 1 == n' "$doc"
}
server_cashier=$(cashier_block 2)
[[ $server_cashier == *"sudo sh -c"*'"MUÑOZ"'*"Ana Muñoz"* ]] ||
  fail "docs/administration.md no da el cajero MUÑOZ por el servidor: $server_cashier"
server_cashier=${server_cashier//sudo sh -c/sh -c}
server_cashier=${server_cashier//\/etc\/firebird\/3.0\/SYSDBA.password/$tmp/SYSDBA.password}
server_cashier=${server_cashier//localhost:/$host:}
port=/${host#*/}

# A password typed in a terminal of another character set (ñ as one byte) is
# refused before anything is made, not by the server once the databases are.
status=0
TALLYVO_CLAVE_ADMIN=$'A\xf1ejo-1' env $(locale_env ninguno) bash "$root/scripts/server-mode.sh" --carpeta "$tmp/latina" \
  --servidor "$host" --articulos 20 </dev/null >"$tmp/log" 2>&1 || status=$?
[ "$status" -ne 0 ] && grep -q "La clave de ADMIN no es texto UTF-8" "$tmp/log" && [ ! -e "$tmp/latina" ] ||
  { cat "$tmp/log"; fail "una clave que no es UTF-8 no se negó antes de crear las bases"; }

for locale in "${locales[@]}"; do
  shop=$tmp/tienda-${locale//[^a-zA-Z0-9]/}
  env $(locale_env "$locale") bash "$root/scripts/server-mode.sh" --carpeta "$shop" --servidor "$host" --articulos 20 \
    </dev/null >"$tmp/log" 2>&1 || { cat "$tmp/log"; fail "server-mode.sh falló (locale $locale)"; }
  # The server was named with its port: the entries it hints carry it.
  grep -qF "<equipo del servidor>$port:$shop" "$tmp/log" && grep -qF "(desde este equipo: $host:$shop)" "$tmp/log" ||
    { cat "$tmp/log"; fail "las entradas que sugiere server-mode.sh no llevan el puerto $port del servidor"; }

  for f in "$shop" "$shop/datos" "$shop/datos/general.fdb" "$shop/datos/001" "$shop/datos/001/tallyvo.fdb" \
    "$shop/datos/002/tallyvo.fdb"; do
    want="firebird:firebird 660"
    [ -d "$f" ] && want="firebird:firebird 770"
    [ "$(stat -c '%U:%G %a' "$f")" = "$want" ] || fail "$f es $(stat -c '%U:%G %a' "$f"), no $want"
  done
  [ -z "$(find "$shop" -perm /o=rwx)" ] || fail "hay archivos abiertos a otros: $(find "$shop" -perm /o=rwx)"

  sql CAJERO "$TALLYVO_CLAVE_CAJERO" 001/tallyvo.fdb "select count(*) from articulo;" | grep -qw 20 ||
    fail "CAJERO no lee los artículos por el servidor: $(sql CAJERO "$TALLYVO_CLAVE_CAJERO" 001/tallyvo.fdb 'select count(*) from articulo;')"
  sql ADMIN "$TALLYVO_CLAVE_ADMIN" general.fdb "select usua_admin from usuario where usua_cod = 'ADMIN';" | grep -qw S ||
    fail "ADMIN no entra a la base general con su clave $TALLYVO_CLAVE_ADMIN (locale $locale)"
  for wrong in Aejo-1 admin; do
    sql ADMIN "$wrong" general.fdb "select 1 from rdb\$database;" | grep -q "user name and password are not defined" ||
      fail "ADMIN entra con la clave $wrong (locale $locale)"
  done
  sql CAJERO cajero general.fdb "select 1 from rdb\$database;" | grep -q "user name and password are not defined" ||
    fail "la clave publicada de CAJERO entra"

  # The guide's cashier through the server: her user and rows keep their ñ.
  env -u ISC_USER -u ISC_PASSWORD $(locale_env "$locale") \
    bash -c "set -e; ${server_cashier//\/var\/lib\/firebird\/3.0\/data\/tallyvo/$shop}" >"$tmp/cajera.log" 2>&1 ||
    { cat "$tmp/cajera.log"; fail "la cajera de docs/administration.md no se agregó por el servidor (locale $locale)"; }
  for db in general.fdb:usua 001/tallyvo.fdb:user; do
    said=$(sql MUÑOZ Añejo-1 "${db%:*}" "select ${db#*:}_nombre from usuario where ${db#*:}_cod = current_user;")
    grep -qF "Ana Muñoz" <<<"$said" ||
      fail "MUÑOZ no entra a ${db%:*} con su clave o su nombre perdió la ñ (locale $locale): $said"
  done
done
shop=$tmp/tienda-${locales[0]}

status=0
bash "$root/scripts/server-mode.sh" --carpeta "$shop" --servidor "$host" --articulos 20 </dev/null >"$tmp/log2" 2>&1 ||
  status=$?
[ "$status" -ne 0 ] && grep -q "no se reemplazan" "$tmp/log2" || { cat "$tmp/log2"; fail "la segunda vez no se negó"; }
# Backups through the server while a cashier is connected, as docs/administration.md says.
backups=$tmp/copias
install -d -m 0700 "$backups"
export ISC_USER=SYSDBA
# A cashier connected until release: hold returns once the connection stands.
printf 'touch "%s/conectado"\nwhile [ -e "%s/sostener" ]; do sleep 0.1; done\n' "$tmp" "$tmp" >"$tmp/sostener.sh"
hold() {
  rm -f "$tmp/conectado"
  touch "$tmp/sostener"
  echo "connect '$host:$shop/datos/001/tallyvo.fdb' user 'CAJERO' password '$TALLYVO_CLAVE_CAJERO'; shell sh $tmp/sostener.sh;" |
    isql-fb -q -bail &
  wait_until "la conexión del cajero" test -e "$tmp/conectado" || fail "el cajero no se conectó"
}
release() { rm -f "$tmp/sostener"; wait; }
hold
(
  umask 077
  cd "$shop"
  for db in datos/general.fdb datos/*/tallyvo.fdb; do
    gbak -b "$host:$PWD/$db" "$backups/$(echo "$db" | tr / _)-copia.fbk"
  done
) || fail "gbak no copió con un cajero conectado"
release
ls "$backups" | sort | tr '\n' ' ' | grep -qx "datos_001_tallyvo.fdb-copia.fbk datos_002_tallyvo.fdb-copia.fbk datos_general.fdb-copia.fbk " ||
  fail "faltan copias: $(ls "$backups")"
[ -z "$(find "$backups" -type f ! -perm 0600)" ] || fail "copias abiertas a otros: $(ls -l "$backups")"

# The guide's nightly line as cron runs it, with this test's server, folders
# and password file, keeping three copies: after five nights only the three
# newest of each database remain. `date` tells it the night, which names the
# night's copies.
line=$(grep '^30 23 \* \* \* root ' "$root/docs/administration.md" | cut -d' ' -f7-)
[ -n "$line" ] || fail "docs/administration.md no tiene la línea de cron de las copias"
line=${line//\\%/%}
line=${line//\/etc\/firebird\/3.0\/SYSDBA.password/$tmp/SYSDBA.password}
line=${line//\/var\/lib\/firebird\/3.0\/data\/tallyvo/$shop}
line=${line//\/var\/backups\/tallyvo/$tmp/noches}
line=${line//localhost:/$host:}
line=${line//GUARDAR=14;/GUARDAR=3;}
[[ $line == *"GUARDAR=3;"* ]] || fail "la línea de cron no guarda un número de copias (GUARDAR=14): $line"
install -d -m 0700 "$tmp/noches" "$tmp/bin"
printf '#!/bin/sh\n[ "$1" = +%%F ] && exec echo "$NOCHE"\nexec /bin/date "$@"\n' >"$tmp/bin/date"
chmod +x "$tmp/bin/date"
for night in 01 02 03 04 05; do
  env -u ISC_USER -u ISC_PASSWORD PATH="$tmp/bin:$PATH" NOCHE=2026-03-$night sh -c "$line" ||
    fail "la copia de la noche $night falló"
done
want=""
for name in datos_001_tallyvo.fdb datos_002_tallyvo.fdb datos_general.fdb; do
  for night in 03 04 05; do want="$want $name-2026-03-$night.fbk"; done
done
[ "$(ls "$tmp/noches" | sort | xargs)" = "${want# }" ] ||
  fail "tras cinco noches, guardando tres, quedan: $(ls "$tmp/noches" | xargs)"
[ -z "$(find "$tmp/noches" -type f \( ! -perm 0600 -o -empty \))" ] ||
  fail "copias nocturnas vacías o abiertas a otros: $(ls -l "$tmp/noches")"

# A restore into a new file through the server: the account's, and it reads.
gbak -c "$backups/datos_001_tallyvo.fdb-copia.fbk" "$host:$shop/datos/001/tallyvo-restaurada.fdb" ||
  fail "gbak no restauró"
[ "$(stat -c '%U:%G %a' "$shop/datos/001/tallyvo-restaurada.fdb")" = "firebird:firebird 660" ] ||
  fail "la restaurada es $(stat -c '%U:%G %a' "$shop/datos/001/tallyvo-restaurada.fdb")"
sql CAJERO "$TALLYVO_CLAVE_CAJERO" 001/tallyvo-restaurada.fdb "select count(*) from articulo;" | grep -qw 20 ||
  fail "la base restaurada no se lee"
# Replacing in place is refused while a station is connected, and works once it left.
hold
gbak -rep "$backups/datos_001_tallyvo.fdb-copia.fbk" "$host:$shop/datos/001/tallyvo.fdb" >"$tmp/rep.log" 2>&1 &&
  fail "gbak -rep reemplazó una base en uso"
grep -q "might be in use" "$tmp/rep.log" || { cat "$tmp/rep.log"; fail "gbak -rep no dijo que la base está en uso"; }
release
gbak -rep "$backups/datos_001_tallyvo.fdb-copia.fbk" "$host:$shop/datos/001/tallyvo.fdb" || fail "gbak -rep falló sin estaciones"
sql CAJERO "$TALLYVO_CLAVE_CAJERO" 001/tallyvo.fdb "select count(*) from articulo;" | grep -qw 20 ||
  fail "la base reemplazada no se lee"

# On the embedded engine, as a user of the machine who is not the server's
# account, with the commands of docs/administration.md on make run's demo: the
# cashier added in a shell with no locale and in a UTF-8 one, every database
# of the folder copied, the newest copies of each kept, a copy restored.
casa=$tmp/casa
demo=$casa/.local/share/tallyvo/demo
install -d -o nobody -g nogroup -m 0700 "$casa" "$casa/.local" "$casa/.local/share" "$casa/.local/share/tallyvo" "$demo" \
  "$demo/datos" "$demo/datos/001" "$casa/tmp" "$casa/run" "$casa/run/tallyvo" "$casa/run/tallyvo/firebird" \
  "$casa/copias-tallyvo"
as_user() {
  setpriv --reuid=nobody --regid=nogroup --clear-groups env -u FIREBIRD_LOCK HOME="$casa" TMPDIR="$casa/tmp" \
    XDG_RUNTIME_DIR="$casa/run" "$@"
}
embedded_cashier=$(cashier_block 1)
[[ $embedded_cashier == *FIREBIRD_LOCK*"cd ~/.local/share/tallyvo/demo"*"Ana Muñoz"* ]] ||
  fail "docs/administration.md no da la cajera en la demostración de make run: $embedded_cashier"
embedded_sql() { # database statement, as the demo's user, in UTF-8
  echo "set heading off; $2" | as_user env LC_ALL=C.UTF-8 FIREBIRD_LOCK="$casa/run/tallyvo/firebird" \
    isql-fb -q -ch UTF8 -user SYSDBA "$demo/datos/$1" 2>&1 || true
}
for locale in "${locales[@]}"; do
  # The shop's copies, without the cashier the server's statements added.
  install -o nobody -g nogroup -m 0600 "$shop/datos/general.fdb" "$demo/datos/general.fdb"
  install -o nobody -g nogroup -m 0600 "$shop/datos/001/tallyvo.fdb" "$demo/datos/001/tallyvo.fdb"
  said=$(embedded_sql general.fdb "delete from usuario_compania where usua_cod = 'MUÑOZ';
    delete from usuario where usua_cod = 'MUÑOZ'; commit;")
  said=$said$(embedded_sql 001/tallyvo.fdb "delete from usuario where user_cod = 'MUÑOZ'; commit;")
  [ -z "$said" ] || fail "no se quitó la cajera de las copias: $said"
  as_user env $(locale_env "$locale") bash -c "set -e; $embedded_cashier" >"$tmp/embebido.log" 2>&1 ||
    { cat "$tmp/embebido.log"; fail "la cajera de docs/administration.md no se agregó con el motor embebido (locale $locale)"; }
  for db in general.fdb:usua 001/tallyvo.fdb:user; do
    said=$(embedded_sql "${db%:*}" "select ${db#*:}_nombre from usuario where ${db#*:}_cod = 'MUÑOZ';")
    grep -qF "Ana Muñoz" <<<"$said" || fail "MUÑOZ no quedó en ${db%:*} con su ñ (locale $locale): $said"
  done
done
# Older copies of earlier days: with three kept, the oldest goes.
for day in 01 02 03; do
  for name in datos_general.fdb datos_001_tallyvo.fdb; do
    install -o nobody -g nogroup -m 0600 /dev/null "$casa/copias-tallyvo/$name-2026-01-$day.fbk"
  done
done
as_user bash -c 'set -e
  DEMO=~/.local/share/tallyvo/demo COPIAS=~/copias-tallyvo GUARDAR=3
  export FIREBIRD_LOCK=${XDG_RUNTIME_DIR:-$HOME/.local/share}/tallyvo/firebird
  mkdir -p -m 0700 "$FIREBIRD_LOCK" "$COPIAS"
  (umask 077; cd "$DEMO" && for db in datos/general.fdb datos/*/tallyvo.fdb; do
    name=$(echo "$db" | tr / _)
    gbak -b -user SYSDBA "$db" "$COPIAS/$name-$(date +%F).fbk" || exit 1
    ls -1 "$COPIAS/$name"-*.fbk | sort -r | tail -n +$((GUARDAR + 1)) | xargs -r rm -f --
  done)
  gbak -c -user SYSDBA ~/copias-tallyvo/datos_general.fdb-$(date +%F).fbk ~/.local/share/tallyvo/demo/datos/general-restaurada.fdb' \
  >"$tmp/embebido.log" 2>&1 || { cat "$tmp/embebido.log"; fail "la copia con el motor embebido falló"; }
today=$(date +%F)
want="datos_001_tallyvo.fdb-2026-01-02.fbk datos_001_tallyvo.fdb-2026-01-03.fbk datos_001_tallyvo.fdb-$today.fbk"
want="$want datos_general.fdb-2026-01-02.fbk datos_general.fdb-2026-01-03.fbk datos_general.fdb-$today.fbk"
[ "$(ls "$casa/copias-tallyvo" | sort | xargs)" = "$want" ] || fail "copias embebidas: $(ls "$casa/copias-tallyvo" | xargs)"
for f in "$casa/copias-tallyvo/datos_general.fdb-$today.fbk" "$casa/copias-tallyvo/datos_001_tallyvo.fdb-$today.fbk"; do
  [ "$(stat -c '%U %a' "$f")" = "nobody 600" ] && [ -s "$f" ] || fail "la copia embebida $f es $(stat -c '%U %a %s' "$f")"
done
said=$(echo "set heading off; select count(*) from usuario where usua_cod = 'CAJERO';" |
  as_user env FIREBIRD_LOCK="$casa/run/tallyvo/firebird" isql-fb -q -user SYSDBA \
    "$demo/datos/general-restaurada.fdb" 2>&1 || true)
grep -qw 1 <<<"$said" || fail "la base restaurada con el motor embebido no se lee: $said"
echo "el modo servidor deja las bases de la cuenta del servidor, entra con las claves elegidas y se respalda"
