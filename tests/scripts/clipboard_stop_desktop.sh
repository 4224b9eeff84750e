#!/usr/bin/env bash
# A stop request while a paste waits for another program: Ctrl+V in the price
# query's code field while the clipboard's owner (a program of the test's own)
# answers nothing, or trickles its text a kilobyte at a time, then SIGTERM or
# the window's close as a window manager asks it. The paste ends at once,
# pasting nothing, and the station ends in order within a second of its own
# time (tests/support/stop_timing.py), status 0. It used to end only when the
# paste gave up, 3 s or 20 s later, with its databases open all that time.
# While the trickling paste waits, another window covers part of the station
# and goes: the station shows that part again before the paste is over.
#   clipboard_stop_desktop.sh DEMO STATION TOOLS
# DEMO is the journeys' demo (journeys.py prepare); each case runs a station
# of its own on a display of its own, as the journeys' --screen runs do.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
exec python3 - "$root" "$@" <<'EOF'
import os, select, subprocess, sys, time

root, demo, station, tools = sys.argv[1:5]
sys.path.insert(0, os.path.join(root, "tests", "desktop"))
sys.path.insert(0, os.path.join(root, "tests", "support"))
import journeys as j
import stop_timing

PROGRAMS = os.path.join(root, "tests", "desktop", "xclipboard_programs.py")
# The bound of what waits for another program or the station on a loaded machine.
BOUND = 60
# The station's own part of the time from the stop request to its end.
PROMISE = 1.0
# How long a paste waits for a trickling owner before it gives up: the window
# must show again well within it.
WHOLE_PASTE = 20
# Where the other window covers the station, in the station's window.
COVER = (100, 140, 300, 200)

COVERING = r"""
import sys, tkinter
root = tkinter.Tk()
root.overrideredirect(True)
root.geometry("%dx%d+%d+%d" % tuple(int(a) for a in sys.argv[1:5]))
root.configure(background="#ff00ff")
root.update()
print("tapando", flush=True)
sys.stdin.readline()
"""


def said(proc, line):
    ready, _, _ = select.select([proc.stdout], [], [], BOUND)
    return bool(ready) and proc.stdout.readline().strip() == line


def owner(st, mode):
    path = os.path.join(st.dir, "texto.txt")
    with open(path, "w") as f:
        f.write("x")
    proc = subprocess.Popen([sys.executable, PROGRAMS, "owner", mode, path], env=st.env, stdout=subprocess.PIPE,
                            text=True)
    if not said(proc, "listo"):
        proc.kill()
        raise j.Failure("el programa de prueba no tomó el portapapeles")
    return proc


def covered_and_shown(st, began):
    """Another window covers part of the station and goes away: the station
    shows that part again while its paste still waits."""
    x, y, w, h = COVER
    before = st.screen.region(x, y, w, h)
    ox, oy = st.screen.origin
    cover = subprocess.Popen([sys.executable, "-c", COVERING, str(w), str(h), str(x + ox), str(y + oy)], env=st.env,
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        if not said(cover, "tapando"):
            raise j.Failure("la ventana que tapa la estación no apareció")
        j.wait_for("la estación tapada", lambda: st.screen.region(x, y, w, h) != before, BOUND)
    finally:
        cover.stdin.close()
        cover.wait(BOUND)
    end = began + WHOLE_PASTE - 5
    while time.monotonic() < end:
        if st.screen.region(x, y, w, h) == before:
            print("  la estación se mostró de nuevo a los %.1f s de Ctrl+V, con la pegada esperando" %
                  (time.monotonic() - began))
            return
        time.sleep(0.2)
    st.shot("not-shown-again")
    raise j.Failure("la parte tapada de la estación no se mostró de nuevo mientras la pegada esperaba")


def case(mode, how):
    st = j.Station("clipboard_stop", demo, station, tools, screen="1280x1024")
    label = "%s, %s" % (mode, how)

    def journey(st):
        j.into_price_query(st)
        other = owner(st, mode)
        try:
            st.click(*j.QUERY_EDIT)
            began = time.monotonic()
            st.xdo("key", "ctrl+v")
            if not said(other, "pedido"):
                raise j.Failure("%s: la estación no pidió el portapapeles" % label)
            if mode == "trickle" and how == "SIGTERM":
                covered_and_shown(st, began)
            ask = (lambda: j.close_as_manager(st)) if how == "cierre" else None
            ended, wall, waited = stop_timing.stop_and_time(st.proc, BOUND, ask)
            if not ended:
                raise j.Failure("%s: la estación siguió abierta %d s tras la petición de cierre" % (label, BOUND))
            st.proc.wait()
            took = wall - waited
            print("  %s: terminó %.0f ms tras la petición (%.0f ms, %.0f de ellos a la espera de un procesador), "
                  "estado %d" % (label, took * 1000, wall * 1000, waited * 1000, st.proc.returncode))
            if took > PROMISE:
                raise j.Failure("%s: la estación tardó %.2f s en terminar tras la petición de cierre" % (label, took))
            if st.proc.returncode != 0:
                raise j.Failure("%s: la estación terminó con el estado %s" % (label, st.proc.returncode))
        finally:
            other.kill()
            other.wait(BOUND)

    return j.run(st, journey)


failed = 0
for mode in ("silent", "trickle"):
    for how in ("SIGTERM", "cierre"):
        failed += case(mode, how)
sys.exit(1 if failed else 0)
EOF
