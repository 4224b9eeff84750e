# Sourced by the shell tests that wait for another process. WAIT_BOUND is how
# long a wait for a condition lasts before the test calls it lost: a minute,
# as in tests/support/waits.h, which says why.
WAIT_BOUND=${WAIT_BOUND:-60}

# wait_until WHAT COMMAND...: runs COMMAND until it succeeds; fails, saying
# what it waited for, once WAIT_BOUND seconds went by without it.
wait_until() {
  local what=$1 end=$((SECONDS + WAIT_BOUND))
  shift
  until "$@"; do
    if [ "$SECONDS" -ge "$end" ]; then
      echo "FALLO: en ${WAIT_BOUND} s no llegó: $what" >&2
      return 1
    fi
    sleep 0.2
  done
}

# settled PID: waits until the process has used no processor time for a
# second, so it has done what its input asked and waits for more (or it
# ended); fails once WAIT_BOUND seconds went by without that.
settled() {
  local pid=$1 last="" now quiet=0 end=$((SECONDS + WAIT_BOUND))
  while [ "$SECONDS" -lt "$end" ]; do
    now=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null) || return 0
    if [ "$now" = "$last" ]; then
      quiet=$((quiet + 1))
      [ "$quiet" -ge 10 ] && return 0
    else
      last=$now quiet=0
    fi
    sleep 0.1
  done
  echo "FALLO: en ${WAIT_BOUND} s el proceso $pid no quedó en reposo" >&2
  return 1
}

# busy PID: how much of half a second, in hundredths, the process's main
# thread spent running or ready to run (/proc/PID/schedstat): a thread at
# work nearly all of it, a waiting one none, however busy the machine is.
busy() {
  local c1 q1 c2 q2 n t1 t2
  read -r c1 q1 n <"/proc/$1/schedstat"
  t1=${EPOCHREALTIME//[.,]/}
  sleep 0.5
  read -r c2 q2 n <"/proc/$1/schedstat"
  t2=${EPOCHREALTIME//[.,]/}
  echo $(((c2 + q2 - c1 - q1) / ((t2 - t1) * 10)))
}

# gone PID: the process has ended (for wait_until).
gone() { ! kill -0 "$1" 2>/dev/null; }

# sanitizer_report LOG: the program's log holds a sanitizer's report.
sanitizer_report() { grep -qE "ERROR: AddressSanitizer|runtime error" "$1"; }

# stopped_cleanly WHAT PID LOG: asks the process, a child of the caller, to
# stop (SIGTERM) and waits for its end; fails, saying why and showing its log,
# when it ended with another status than 0 or its log holds a sanitizer's
# report.
stopped_cleanly() {
  local what=$1 pid=$2 log=$3 status=0 clean=0
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "FALLO ($what): estado $status"; clean=1; }
  sanitizer_report "$log" && { echo "FALLO ($what): informe del sanitizador"; clean=1; }
  [ "$clean" -eq 0 ] || cat "$log"
  return "$clean"
}
