#!/usr/bin/env bash
# A test program that runs the embedded engine, started by hand (no engine
# variables in its environment) with a temporary folder of this test's own:
# it passes, the machine's Firebird log is as it was (the engine logged into
# the build folder's root instead), and its temporary folder is empty again.
# A second run, with the engine of make test named, behaves the same.
set -euo pipefail
build=${TALLYVO_BUILD:?}
program=$build/tests/test_firebird
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FALLO: $*"; exit 1; }
# The machine's log as the machine sees it: make test runs in a mount
# namespace where the build's log folder stands in place of /var/log/firebird.
machine_log=/var/log/firebird/firebird3.0.log
[ -r /proc/1/root/var/log ] && machine_log=/proc/1/root$machine_log
state() { stat -c '%s %Y' "$machine_log" 2>/dev/null || echo ninguno; }
own_log=$build/firebird-embedded/log/firebird3.0.log
size() { stat -c %s "$own_log" 2>/dev/null || echo 0; }

unset="-u FIREBIRD -u FIREBIRD_LOCK -u FIREBIRD_TMP -u TALLYVO_FIREBIRD_LOG"
for how in "a mano" "como make test"; do
  mkdir -p "$tmp/t"
  before=$(state) own=$(size)
  env $unset TMPDIR="$tmp/t" \
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$program" --gtest_filter='EngineFiles.*' >"$tmp/out" 2>&1 ||
    { cat "$tmp/out"; fail "test_firebird ($how) falló"; }
  [ "$(state)" = "$before" ] || fail "test_firebird ($how) escribió en el registro de Firebird del equipo"
  [ "$(size)" -gt "$own" ] || fail "test_firebird ($how) no escribió en el registro del motor de la carpeta de compilación"
  [ -z "$(ls -A "$tmp/t")" ] || fail "test_firebird ($how) dejó en la carpeta temporal: $(ls -A "$tmp/t")"
  unset=""
  # The second round names the build's engine the way make test does.
  while IFS= read -r line; do export "${line?}"; done < <(bash "$(dirname "$0")/../../scripts/services/firebird.sh" embedded "$build/firebird-embedded")
done
echo "el motor incluido de las pruebas no toca el registro del equipo y no deja archivos temporales"
