# Shell functions (not a service: make test starts the *.sh beside it), sourced
# by the scripts that run the embedded Firebird engine or a server of
# their own outside make test (the soak, the benchmarks, the screenshots).
# Debian's engine writes its log into the machine's /var/log/firebird whatever
# its root; run by root, such a script goes on in a mount namespace of its own
# where a folder of the build stands in that folder's place, and the engine's
# root, lock and temporary folders are the build's too.
#   own_engine_namespace "$0" "$@"     first thing in the script: re-runs it there
#   own_engine_folders DIR             lays out DIR/firebird-embedded and exports its names

own_engine_namespace() {
  if [ "$(id -u)" -eq 0 ] && [ -d /var/log/firebird ] && [ -z "${TALLYVO_ENGINE_MOUNTS:-}" ] &&
    unshare --mount --propagation private true 2>/dev/null; then
    exec unshare --mount --propagation private env TALLYVO_ENGINE_MOUNTS=1 bash "$@"
  fi
}

own_engine_folders() {
  local services line
  services=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  while IFS= read -r line; do export "${line?}"; done < <(bash "$services/firebird.sh" embedded "$1/firebird-embedded")
  [ -n "${FIREBIRD:-}" ] || { echo "No se pudo preparar el motor de Firebird en $1" >&2; exit 1; }
  if [ -n "${TALLYVO_ENGINE_MOUNTS:-}" ]; then mount --bind "$TALLYVO_FIREBIRD_LOG" /var/log/firebird; fi
}
