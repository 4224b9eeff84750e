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
# namespace where the build's log folder stands in place of /var/log/firebird,
# and names the machine's folder as it was opened before. Other programs of
# the machine may write there meanwhile: what counts is that no line names a
# file of this run.
machine_log=${TALLYVO_MACHINE_FIREBIRD_LOG:-/var/log/firebird}/firebird3.0.log
own_log=$build/firebird-embedded/log/firebird3.0.log
names_this_run() { grep -qF "$tmp/" "$1" 2>/dev/null; }
unset="-u FIREBIRD -u FIREBIRD_LOCK -u FIREBIRD_TMP -u TALLYVO_FIREBIRD_LOG"
for how in "a mano" "como make test"; do
  mkdir -p "$tmp/t"
  env $unset TMPDIR="$tmp/t" \
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$program" --gtest_filter='EngineFiles.*' >"$tmp/out" 2>&1 ||
    { cat "$tmp/out"; fail "test_firebird ($how) falló"; }
  ! names_this_run "$machine_log" || fail "test_firebird ($how) escribió en el registro de Firebird del equipo"
  if [ "$(id -u)" -eq 0 ]; then
    names_this_run "$own_log" || fail "test_firebird ($how) no escribió en el registro del motor de la carpeta de compilación"
  fi
  [ -z "$(ls -A "$tmp/t")" ] || fail "test_firebird ($how) dejó en la carpeta temporal: $(ls -A "$tmp/t")"
  unset=""
  # The second round names the build's engine the way make test does.
  while IFS= read -r line; do export "${line?}"; done < <(bash "$(dirname "$0")/../../scripts/services/firebird.sh" embedded "$build/firebird-embedded")
done
grep -q "PASSED.*2 tests" "$tmp/out" || { cat "$tmp/out"; fail "test_firebird no corrió sus dos pruebas"; }
echo "el motor incluido de las pruebas no toca el registro del equipo y no deja archivos temporales"
