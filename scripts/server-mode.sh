#!/usr/bin/env bash
# The demo for server mode: the demo databases placed where the machine's
# Firebird server (Debian's firebird3.0-server, running as the account
# "firebird") can open them, owned by that account and closed to everyone
# else, and the station's users ADMIN and CAJERO made on that server with
# passwords the administrator chooses. Run by root on the server's machine:
#   sudo bash scripts/server-mode.sh [--carpeta DIR] [--servidor HOST] [--cuenta CUENTA] [--articulos N]
# (--help tells the options and the environment: ISC_PASSWORD for SYSDBA, else
# the package's /etc/firebird/3.0/SYSDBA.password; TALLYVO_CLAVE_ADMIN and
# TALLYVO_CLAVE_CAJERO for the users, else asked on the terminal).
# Existing databases in DIR are never replaced. The stations then list the
# entry "<server's host>:DIR" in their SERVIDORES.cfg (docs/administration.md).
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
FOLDER=/var/lib/firebird/3.0/data/tallyvo
SERVER=localhost
ACCOUNT=firebird
ARTICLES=${TALLYVO_ARTICULOS:-50000}
usage() {
  cat <<'USO'
uso: sudo server-mode.sh [--carpeta DIR] [--servidor HOST] [--cuenta CUENTA] [--articulos N]

Crea las bases de datos de demostración para el servidor Firebird de este equipo
(firebird3.0-server), de la cuenta del servidor y cerradas a los demás, y crea en
el servidor los usuarios ADMIN y CAJERO con las claves que usted elija.

  --carpeta DIR     dónde quedan (DIR/datos/general.fdb y DIR/datos/<compañía>/tallyvo.fdb);
                    por omisión /var/lib/firebird/3.0/data/tallyvo
  --servidor HOST   cómo llegar al servidor desde aquí (por omisión localhost)
  --cuenta CUENTA   la cuenta con que corre el servidor (por omisión firebird)
  --articulos N     artículos del supermercado (por omisión 50000)
  -h, --help        muestra esta ayuda

Variables de entorno:
  ISC_PASSWORD           clave de SYSDBA (si no, la de /etc/firebird/3.0/SYSDBA.password)
  TALLYVO_CLAVE_ADMIN    clave de ADMIN  } si faltan, se preguntan en la terminal;
  TALLYVO_CLAVE_CAJERO   clave de CAJERO } sin terminal, el programa termina sin crear nada

Nunca reemplaza bases de datos existentes. Luego, en cada estación, la entrada
"<equipo del servidor>:DIR" en SERVIDORES.cfg (vea /usr/share/doc/tallyvo/administration.md).
USO
}
while [ $# -gt 0 ]; do
  case "$1" in
    --carpeta | --servidor | --cuenta | --articulos)
      [ $# -ge 2 ] && [ -n "$2" ] || { echo "falta el valor de $1 (vea --help)" >&2; exit 2; }
      case "$1" in
        --carpeta) FOLDER=$2 ;;
        --servidor) SERVER=$2 ;;
        --cuenta) ACCOUNT=$2 ;;
        --articulos) ARTICLES=$2 ;;
      esac
      shift 2
      ;;
    -h | --help) usage; exit 0 ;;
    *) echo "opción desconocida: $1 (vea --help)" >&2; exit 2 ;;
  esac
done
fail() { echo "$*" >&2; exit 1; }
# Without a terminal nobody can type a password: say which are missing now,
# before anything is made.
if [ ! -t 0 ]; then
  missing=""
  [ -n "${TALLYVO_CLAVE_ADMIN:-}" ] || missing="$missing TALLYVO_CLAVE_ADMIN"
  [ -n "${TALLYVO_CLAVE_CAJERO:-}" ] || missing="$missing TALLYVO_CLAVE_CAJERO"
  [ -z "$missing" ] || fail "Faltan las claves de los usuarios y no hay una terminal para preguntarlas: ponga${missing} en el entorno o corra el programa en una terminal."
fi
[ "$(id -u)" -eq 0 ] || fail "Corra este programa como root (sudo): los archivos deben quedar de la cuenta $ACCOUNT."
id "$ACCOUNT" >/dev/null 2>&1 || fail "No existe la cuenta $ACCOUNT (¿está instalado firebird3.0-server?)."
FOLDER=$(realpath -m "$FOLDER")
[ -e "$FOLDER/datos/general.fdb" ] && fail "Ya hay bases de datos en $FOLDER/datos; no se reemplazan."

# The demo generator and the schema: the installed ones beside this script, or a checkout's.
if [ -x "$HERE/create_demo_db" ]; then
  GENERATOR=$HERE/create_demo_db SOURCE=$(realpath "$HERE/../../share/tallyvo")
else
  SOURCE=$(cd "$HERE/.." && pwd)
  BUILD=${TALLYVO_BUILD:-$SOURCE/build/release}
  if [ ! -x "$BUILD/tools/create_demo_db" ]; then
    cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYVO_TESTS=OFF >/dev/null
    cmake --build "$BUILD" --target create_demo_db -- -j4
  fi
  GENERATOR=$BUILD/tools/create_demo_db
fi

if [ -z "${ISC_PASSWORD:-}" ] && [ -r /etc/firebird/3.0/SYSDBA.password ]; then
  ISC_PASSWORD=$(. /etc/firebird/3.0/SYSDBA.password && echo "${ISC_PASSWORD:-}")
fi
[ -n "${ISC_PASSWORD:-}" ] || fail "No se conoce la clave de SYSDBA del servidor: póngala en ISC_PASSWORD."
ask() {
  local name=$1 value=${!2:-} again
  while [ -z "$value" ]; do
    read -rsp "Clave de $name en el servidor: " value || fail "No se leyó la clave de $name."
    echo >&2
    read -rsp "Repítala: " again || fail "No se leyó la clave de $name."
    echo >&2
    [ "$value" = "$again" ] || { echo "No coinciden." >&2; value=""; }
  done
  case "$value" in *"'"*) fail "La clave de $name no puede llevar comillas simples." ;; esac
  # The station sends a password as its letters in UTF-8, and the server
  # would refuse other bytes only once the databases are made.
  printf '%s' "$value" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1 ||
    fail "La clave de $name no es texto UTF-8: escríbala en una terminal UTF-8 o póngala así en el entorno."
  printf '%s' "$value"
}
ADMIN_PASSWORD=$(ask ADMIN TALLYVO_CLAVE_ADMIN)
CAJERO_PASSWORD=$(ask CAJERO TALLYVO_CLAVE_CAJERO)

# Made aside with the embedded engine, then put in place with their owner and modes:
# folders 0770 and files 0660 of the server's account, nothing for others.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "Creando las bases de datos de demostración ($ARTICLES artículos)..."
# The embedded engine's lock files go with them: root's in /tmp/firebird, the
# server's folder, would lock the server out if the generator died.
TALLYVO_REGISTRY_DIR=$work/registro FIREBIRD_LOCK=$work/bloqueos \
  "$GENERATOR" "$work/demo" --fuente "$SOURCE" --articulos "$ARTICLES" >/dev/null
mkdir -p "$FOLDER"
cp -r "$work/demo/datos" "$FOLDER/"
chown -R "$ACCOUNT:$ACCOUNT" "$FOLDER"
find "$FOLDER" -type d -exec chmod 0770 {} +
find "$FOLDER" -type f -exec chmod 0660 {} +
# The server's account must also be able to walk to the folder.
parent=$(dirname "$FOLDER")
while [ "$parent" != / ]; do
  if ! setpriv --reuid="$ACCOUNT" --regid="$ACCOUNT" --init-groups test -x "$parent"; then
    fail "La cuenta $ACCOUNT no puede entrar a $parent: elija otra carpeta o dele permiso de paso."
  fi
  parent=$(dirname "$parent")
done

# The users, through the server itself: this also shows it can open the files.
# isql-fb reads the statements in the locale's character set, and without a
# UTF-8 one it drops every letter past ASCII from the passwords ("Añejo-1"
# would be "Aejo-1"): it reads them as UTF-8 whatever this shell's locale.
{
  echo "connect '$SERVER:$FOLDER/datos/general.fdb' user 'SYSDBA' password '$ISC_PASSWORD';"
  echo "create or alter user \"ADMIN\" password '$ADMIN_PASSWORD' using plugin Srp;"
  echo "create or alter user \"CAJERO\" password '$CAJERO_PASSWORD' using plugin Srp;"
  echo "commit;"
} | LC_ALL=C.UTF-8 isql-fb -q -bail -ch UTF8 >/dev/null || fail "El servidor $SERVER no abrió $FOLDER/datos/general.fdb o no aceptó la clave de SYSDBA."

# The entries say the server's port when one was given ("localhost/3057").
port=""
case "$SERVER" in */*) port=/${SERVER#*/} ;; esac
echo "Listo. Las bases de datos están en $FOLDER/datos, de la cuenta $ACCOUNT."
echo "En cada estación, agregue a SERVIDORES.cfg la entrada:  <equipo del servidor>$port:$FOLDER"
echo "(desde este equipo: $SERVER:$FOLDER). Usuarios: ADMIN y CAJERO con las claves dadas."
echo "Copias de seguridad cada noche, que guardan las últimas de cada base: «Backups» en"
echo "/usr/share/doc/tallyvo/administration.md."
