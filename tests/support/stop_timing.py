#!/usr/bin/env python3
"""How long a program takes to end on one stop request (SIGTERM): its own part.

  stop_timing.py OUT PROGRAM [ARGS...]

starts PROGRAM (with this one's input and output), writes its process number to
OUT and waits for SIGUSR1; then it sends PROGRAM one SIGTERM, waits for its end
and writes to OUT the line "ended WALL_MS WAITED_MS", or "running WALL_MS" when
the end did not come within the suite's bound for a wait (WAIT_BOUND, 60 s;
it is then killed). It exits with PROGRAM's status (124 when it was killed, 125
when it ended before the signal).

WALL_MS runs from the request to the end as the kernel reports it (the
process's descriptor turns readable), not to a look that found it gone. Of it,
WAITED_MS the program's main thread spent ready to run but waiting for a
processor (/proc/PID/schedstat, read before the end is collected): on a machine
busy with the whole suite and other builds that is the machine's part, not the
program's. A promise "ends within a second" holds WALL_MS - WAITED_MS to it.
"""
import os
import select
import signal
import subprocess
import sys
import time

# The suite's bound for a wait (tests/support/waits.h, waits.sh).
BOUND = float(os.environ.get("WAIT_BOUND", "60"))


def waiting(pid):
    """Seconds the process's main thread has waited for a processor."""
    with open("/proc/%d/schedstat" % pid) as f:
        return int(f.read().split()[1]) / 1e9


def stop_and_time(proc, bound=BOUND, ask=None):
    """Sends the child `proc` (a Popen, not yet waited for) one SIGTERM, or
    asks it to stop by calling `ask` (a window manager's close), and waits up
    to `bound` seconds for its end: (ended, wall, waited) in seconds."""
    ending = os.pidfd_open(proc.pid)
    try:
        before = waiting(proc.pid)
        start = time.monotonic()
        if ask:
            ask()
        else:
            os.kill(proc.pid, signal.SIGTERM)
        ended = bool(select.select([ending], [], [], bound)[0])
        wall = time.monotonic() - start
        # The ended process's figures stay readable until its parent collects it.
        waited = waiting(proc.pid) - before
    finally:
        os.close(ending)
    return ended, wall, waited


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    out = sys.argv[1]
    signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGUSR1})
    proc = subprocess.Popen(sys.argv[2:])
    with open(out, "w") as f:
        f.write("%d\n" % proc.pid)
    while not signal.sigtimedwait([signal.SIGUSR1], 0.2):
        if os.waitid(os.P_PID, proc.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT):
            proc.wait()
            return 125
    ended, wall, waited = stop_and_time(proc)
    if not ended:
        proc.kill()
        proc.wait()
        with open(out, "w") as f:
            f.write("running %d\n" % (wall * 1000))
        return 124
    status = proc.wait()
    with open(out, "w") as f:
        f.write("ended %d %d\n" % (wall * 1000, waited * 1000))
    return status if status >= 0 else 128 - status


if __name__ == "__main__":
    sys.exit(main())
