#!/usr/bin/env bash
# A text copied in the station (Ctrl+C in the price query's code field) asked
# for by other programs in every form X programs ask for it: xclip with the
# targets TARGETS, UTF8_STRING, STRING, TEXT and one nobody knows, and a Tk
# program with its default (STRING) and with UTF8_STRING. Each gets the text,
# or a refusal, at once: a clipboard owner that leaves a requestor without a
# proper answer makes Tk wait 5 s for nothing. STRING is Latin-1: "Peña 1/2 ½"
# fits it, "Peña 1/2 ½ €" does not and is refused as STRING.
#   clipboard_targets_desktop.sh DEMO STATION TOOLS
# DEMO is the journeys' demo (journeys.py prepare); the station runs on a
# display of its own, as the journeys' --screen runs do.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
exec python3 - "$root" "$@" <<'EOF'
import os, subprocess, sys, time

root, demo, station, tools = sys.argv[1:5]
sys.path.insert(0, os.path.join(root, "tests", "desktop"))
import journeys as j

# Seconds another program may wait for the station's answer: the station is
# idle and answers at once; Tk gives up after 5.
AT_ONCE = 1.0
# The bound of a whole xclip run, its start on a loaded machine included.
RUN = 30

ASK_TK = r"""
import sys, time, tkinter
root = tkinter.Tk()
root.withdraw()
t = time.monotonic()
try:
    out = "texto:" + root.tk.call("selection", "get", "-selection", "CLIPBOARD", *sys.argv[1:])
except tkinter.TclError as e:
    out = "error:" + str(e)
sys.stdout.write("%.3f\n%s" % (time.monotonic() - t, out))
"""


def xclip(st, target):
    """What xclip gets for the target (bytes), None for a refusal, and how long it took."""
    t = time.monotonic()
    out = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", target], env=st.env, capture_output=True,
                         timeout=RUN)
    return (out.stdout if out.returncode == 0 else None), time.monotonic() - t


def tk(st, *args):
    out = subprocess.run([sys.executable, "-c", ASK_TK] + list(args), env=st.env, capture_output=True, text=True,
                         timeout=RUN)
    took, _, answer = out.stdout.partition("\n")
    if not took:
        raise j.Failure("el programa Tk no respondió: " + out.stderr)
    return answer, float(took)


def copy_in_station(st, text):
    """The text pasted from another program into the code field, and copied there."""
    other = j.desktop_clipboard(st, text)
    try:
        st.click(*j.QUERY_EDIT)
        st.key("Home", "shift+End", "ctrl+v")
    finally:
        other.terminate()
        other.wait(10)
    st.key("Home", "shift+End", "ctrl+c")


def check(st, text):
    copy_in_station(st, text)
    try:
        latin1 = text.encode("latin-1")
    except UnicodeEncodeError:
        latin1 = None
    utf8 = text.encode("utf-8")
    failures = []
    got, took = xclip(st, "UTF8_STRING")
    print("  UTF8_STRING %.2f s: %r" % (took, got))
    if got != utf8:
        failures.append("UTF8_STRING dio %r y no %r (¿copió la estación el texto?)" % (got, utf8))
    got, took = xclip(st, "TARGETS")
    print("  TARGETS %.2f s: %r" % (took, got))
    targets = set((got or b"").decode("ascii", "replace").split())
    for need in ("TARGETS", "UTF8_STRING", "TEXT"):
        if need not in targets:
            failures.append("TARGETS no nombra %s: %r" % (need, got))
    if ("STRING" in targets) != (latin1 is not None):
        failures.append("TARGETS %s STRING para %r: %r" % ("nombra" if latin1 is None else "no nombra", text, got))
    for target, want in (("STRING", latin1), ("TEXT", latin1 if latin1 is not None else utf8),
                         ("TALLYVO_NO_EXISTE", None)):
        got, took = xclip(st, target)
        print("  %s %.2f s: %r" % (target, took, got))
        if got != want:
            failures.append("%s dio %r y no %r" % (target, got, want if want is not None else "un rechazo"))
    for args, want in (((), text if latin1 is not None else None), (("-type", "UTF8_STRING"), text)):
        answer, took = tk(st, *args)
        asked = "Tk " + (" ".join(args) or "(STRING)")
        print("  %s %.2f s: %r" % (asked, took, answer))
        if took > AT_ONCE:
            failures.append("%s esperó %.1f s la respuesta" % (asked, took))
        if want is not None and answer != "texto:" + want:
            failures.append("%s recibió %r y no %r" % (asked, answer, want))
        if want is None and not answer.startswith("error:"):
            failures.append("%s recibió %r de un texto que no es Latin-1" % (asked, answer))
    if failures:
        raise j.Failure("con %r copiado en la estación:\n  " % text + "\n  ".join(failures))


def journey(st):
    j.into_price_query(st)
    for text in ("Peña 1/2 ½", "Peña 1/2 ½ €"):
        print("%r:" % text)
        check(st, text)
    if not st.running():
        raise j.Failure("la estación terminó")


sys.exit(j.run(j.Station("clipboard_targets", demo, station, tools, screen="1280x1024"), journey))
EOF
