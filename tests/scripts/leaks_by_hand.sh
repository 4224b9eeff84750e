#!/usr/bin/env bash
# A test program run by hand, with LeakSanitizer looking, ends 0 exactly when
# its tests pass: the memory fontconfig, the Firebird client and the embedded
# engine keep until exit is no failure, and a leak of the program's own is.
# Runs a few tests of test_station and test_app that lay out text and reach
# the suite's Firebird server (make test's services).
#   leaks_by_hand.sh BUILD_DIR
set -uo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0

# run PROGRAM FILTER [ARGS...]: its exit status; its output in $tmp/salida.
run() {
  local program=$1 filter=$2
  shift 2
  echo "== $program $filter"
  "$build/tests/$program" --gtest_filter="$filter" "$@" >"$tmp/salida" 2>&1
}
# Every test the filter names ran and passed.
all_passed() {
  local want
  want=$(ASAN_OPTIONS=detect_leaks=0 "$build/tests/$1" --gtest_list_tests --gtest_filter="$2" "${@:3}" | grep -c '^  ')
  [ "$want" -gt 0 ] && grep -Eq "^\[  PASSED  \] $want tests?\.$" "$tmp/salida"
}

for case in \
  "test_station|Consulta.AScanShowsTheProceduresRowThroughTheDataAwareControls:Ingreso.TheLoginWindowShowsItsPictures:Servidor.*" \
  "test_app|IngresoServidor.AWrongPasswordIsRefusedInSpanish:PielModulo.FetchingShowsTheSkinsGlobalColourOnTheStatusBar:Errores.AStoredProcedureFailureIsLoggedAndShown"; do
  program=${case%%|*} filter=${case#*|}
  run "$program" "$filter"
  rc=$?
  if ! all_passed "$program" "$filter"; then
    tail -n 40 "$tmp/salida"
    echo "FALLO: no pasaron todas las pruebas de $program"
    exit 1
  fi
  if [ $rc -ne 0 ]; then
    tail -n 60 "$tmp/salida"
    echo "FALLO: $program terminó con $rc con todas sus pruebas pasadas"
    exit 1
  fi
done

# The check is live: a test that passes but leaks fails its program.
filter='LeakCheck.DISABLED_*'
if run test_core "$filter" --gtest_also_run_disabled_tests; then
  cat "$tmp/salida"
  echo "FALLO: un programa con memoria sin liberar terminó bien"
  exit 1
fi
if ! all_passed test_core "$filter" --gtest_also_run_disabled_tests || ! grep -q "detected memory leaks" "$tmp/salida"; then
  cat "$tmp/salida"
  echo "FALLO: la fuga no fue la causa del error"
  exit 1
fi
echo "Los programas de prueba terminan bien exactamente cuando sus pruebas pasan."
