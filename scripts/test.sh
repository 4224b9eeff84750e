#!/usr/bin/env bash
# Builds the test configuration (sanitizers on) and runs the whole suite, or the
# part of it that the arguments, given to CTest, choose (-R NAME_REGEX, -L desktop).
set -euo pipefail
cd "$(dirname "$0")/.."
# Run by root, Debian's Firebird (the suite's server, the tests' embedded
# engine) writes its log into the machine's /var/log/firebird whatever its
# configuration: the run goes on in a mount namespace of its own, where the
# build's log folder stands in its place (below).
if [ "$(id -u)" -eq 0 ] && [ -d /var/log/firebird ] && [ -z "${TALLYVO_OWN_MOUNTS:-}" ] &&
  unshare --mount --propagation private true 2>/dev/null; then
  exec unshare --mount --propagation private env TALLYVO_OWN_MOUNTS=1 bash "$PWD/scripts/test.sh" "$@"
fi
BUILD=${TALLYVO_TEST_BUILD:-build/test}
# The embedded Firebird engine and fontconfig keep memory until exit on purpose;
# leak reports from them would drown real ones, so leak checking stays off.
# Set before building too: test discovery runs the test programs.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLYVO_SANITIZE=ON -DTALLYVO_WERROR=ON -DTALLYVO_TESTS=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)"

# Services the tests need, all of the suite's own and of this build folder's
# own, so that several checkouts run their suites at once: a Firebird server on
# a free loopback port with its state in the build folder (the machine's server
# is left alone), a CUPS daemon in a folder under /tmp named after the build
# folder (the machine's queues are left alone), a virtual X display. They stop
# again when the run ends.
B=$(cd "$BUILD" && pwd)
export TALLYVO_FB_STATE=$B/firebird
# The embedded engine of the tests, and every program they start, has its
# root, log, lock and temporary folders in the build folder too: Debian's
# engine otherwise logs into the machine's /var/log/firebird, and a test run by
# root that dies leaves files of root's in /tmp/firebird, the machine's
# server's, which lock that server out.
while IFS= read -r line; do export "${line?}"; done < <(bash scripts/services/firebird.sh embedded "$B/firebird-embedded")
[ -n "${FIREBIRD:-}" ] || { echo "No se pudo preparar el motor de Firebird de las pruebas" >&2; exit 1; }
if [ -n "${TALLYVO_OWN_MOUNTS:-}" ]; then
  # The machine's folder stays reachable, read through a descriptor opened
  # before, for the test that checks nothing of the run reaches it.
  exec 7</var/log/firebird
  export TALLYVO_MACHINE_FIREBIRD_LOG=/proc/$$/fd/7
  mount --bind "$TALLYVO_FIREBIRD_LOG" /var/log/firebird
fi
TALLYVO_CUPS_STATE=$(TALLYVO_CUPS_STATE='' TALLYVO_TEST_BUILD=$B bash scripts/services/cups.sh folder)
export TALLYVO_CUPS_STATE
# Every program of the run asks for its printers on a socket where no daemon
# listens, never the machine's CUPS (its queues, its default printer): the
# tests that print through CUPS name the suite's daemon's socket themselves.
export CUPS_SERVER=$B/sin-cups.sock
trap "bash '$PWD/scripts/services/openbox.sh' stop; bash '$PWD/scripts/services/xvfb.sh' stop; bash '$PWD/scripts/services/firebird.sh' stop; bash '$PWD/scripts/services/cups.sh' stop" EXIT
for s in scripts/services/*.sh; do
  [ -e "$s" ] && bash "$s" start
done

cd "$BUILD"
ctest --output-on-failure -j"$(nproc)" --timeout 600 "$@"
