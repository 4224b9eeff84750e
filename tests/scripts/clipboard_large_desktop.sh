#!/usr/bin/env bash
# Large texts copied in another program (xclip) pasted into the price query's
# code field with Ctrl+V, copied back there (Ctrl+C) and read by xclip: 100 KB,
# 1 MB and 4 MB, and "Peña ½ € " repeated over 2 MB, each must come back byte
# for byte. Past its chunk size xclip hands a text over in chunks (X's
# incremental transfer, INCR), which the station did not read: it pasted
# nothing. The station's copies of 1 MB and 4 MB are read by Tk too, which
# takes no single property past about 400 KB: the station hands them over in
# chunks, and requestors that go away mid-transfer leave it answering the
# next one whole. Also a text of a program that only has it as STRING
# (Latin-1), and owners that stop answering, before the answer (xclip
# stopped) and after the first chunk: the paste gives up, pastes nothing, and
# the next scan shows its article. First of all, at the login, texts past the
# station's limit (sent without end, announced as 300 MB, one 40 MB
# property) are refused with an error box, the station's memory flat (a paste
# without end used to take in gigabytes), the user's name kept.
#   clipboard_large_desktop.sh DEMO STATION TOOLS
# DEMO is the journeys' demo (journeys.py prepare); the station runs on a
# display of its own, as the journeys' --screen runs do.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
exec python3 - "$root" "$@" <<'EOF'
import os, re, select, signal, subprocess, sys, time

root, demo, station, tools = sys.argv[1:5]
sys.path.insert(0, os.path.join(root, "tests", "desktop"))
import journeys as j

# The bound of what waits for another program or the station on a loaded
# machine: an xclip run, the station's paste, a scan's article.
BOUND = 60

# Other programs of the clipboard of the test's own (owners that only have
# STRING, stall, send without end...; a requestor that goes away).
PROGRAMS = os.path.join(root, "tests", "desktop", "xclipboard_programs.py")


def numbered(size):
    """ASCII of `size` bytes whose every 8 bytes say where they stand: a
    chunk lost, doubled or out of order shows."""
    return "".join("%07d-" % i for i in range(size // 8 + 1))[:size]


def spanish(size):
    return "Peña ½ € " * (size // len("Peña ½ € ".encode("utf-8")))


def first_difference(a, b):
    for i in range(min(len(a), len(b))):
        if a[i] != b[i]:
            return i
    return min(len(a), len(b))


def xclip_out(st):
    out = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=st.env, capture_output=True,
                         timeout=BOUND)
    return out.stdout if out.returncode == 0 else None


def owned_by_other(st, offered):
    """Whether the clipboard's owner offers just these targets (the station
    offers more): the other program has taken it."""
    out = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"], env=st.env,
                         capture_output=True, text=True, timeout=BOUND)
    return out.returncode == 0 and out.stdout.split() == offered


def text_file(st, name, text):
    path = os.path.join(st.dir, name.replace(" ", "_") + ".txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


XCLIP_TARGETS = ["TARGETS", "UTF8_STRING"]


def xclip_in(st, name, text):
    """xclip serving the text, once it owns the clipboard."""
    path = text_file(st, name, text)
    proc = subprocess.Popen(["xclip", "-i", "-verbose", "-selection", "clipboard", path], env=st.env,
                            stdout=open(path + ".log", "w"), stderr=subprocess.STDOUT)
    j.wait_for("xclip con el portapapeles", lambda: owned_by_other(st, XCLIP_TARGETS), BOUND)
    return proc


def said(proc, line):
    """Whether the program says the line within the bound."""
    ready, _, _ = select.select([proc.stdout], [], [], BOUND)
    return bool(ready) and proc.stdout.readline().strip() == line


def owner(st, mode, text):
    # Its X errors (its chunks to a paste that ended) go to a log of its own.
    proc = subprocess.Popen([sys.executable, PROGRAMS, "owner", mode, text_file(st, mode, text)], env=st.env,
                            stdout=subprocess.PIPE, stderr=open(os.path.join(st.dir, mode + ".log"), "w"), text=True)
    if not said(proc, "listo"):
        end(proc)
        raise j.Failure("el programa de prueba no tomó el portapapeles")
    return proc


def end(proc):
    if proc.poll() is None:
        proc.kill()
    proc.wait(BOUND)


def field_with_marker(st):
    """The code field holding "marca", all selected: a paste that brings
    nothing leaves it there."""
    st.click(*j.QUERY_EDIT)
    st.key("Home", "shift+End", "BackSpace")
    st.type("marca")
    st.key("Home", "shift+End")


def pasted_back(st, targets):
    """Pastes into the selected field, copies the field back and returns what
    another program reads from the clipboard, and the seconds it took."""
    t = time.monotonic()
    st.key("ctrl+v")
    st.key("Home", "shift+End", "ctrl+c")
    # The station's copy takes the clipboard from the program that served the
    # paste, which offered these targets.
    j.wait_for("el portapapeles tomado por la copia de la estación", lambda: not owned_by_other(st, targets), BOUND)
    got = xclip_out(st)
    return got, time.monotonic() - t


def check(st, label, proc, targets, text):
    """The text that `proc` serves pasted into the station and back."""
    field_with_marker(st)
    try:
        got, took = pasted_back(st, targets)
    finally:
        end(proc)
    want = text.encode("utf-8")
    print("  %s: %d bytes, de vuelta %s bytes en %.1f s" % (label, len(want), "—" if got is None else len(got), took))
    if got != want:
        if got == b"marca":
            raise j.Failure("%s: Ctrl+V no pegó nada" % label)
        at = first_difference(got or b"", want)
        raise j.Failure("%s: volvieron %s bytes y no %d; difieren desde el byte %d: %r en lugar de %r" %
                        (label, "ningún" if got is None else len(got), len(want), at, (got or b"")[at:at + 24],
                         want[at:at + 24]))


def check_xclip(st, label, text):
    check(st, label, xclip_in(st, label, text), XCLIP_TARGETS, text)


def check_silent(st, label, proc, code, desc):
    """A paste from an owner that stopped answering gives up and pastes
    nothing: the code typed after it scans and shows its article."""
    st.click(*j.QUERY_EDIT)
    st.key("Home", "shift+End", "BackSpace")
    t = time.monotonic()
    try:
        st.xdo("key", "ctrl+v")
        if proc.stdout and not said(proc, "primer trozo"):
            raise j.Failure("%s: la estación no pidió el primer trozo" % label)
        st.xdo("type", "--delay", 40, code)
        st.xdo("key", "Return")
        j.wait_for("la estación tras la pegada sin respuesta (%s): \"%s\" de %s" % (label, desc, code),
                   lambda: j.description_shown(st, (j.W, j.H), desc), BOUND)
        print("  %s: la lectura de %s mostró su artículo a los %.1f s" % (label, code, time.monotonic() - t))
    finally:
        end(proc)
    st.idle()


# What the station takes of another program's clipboard at most, and the
# text of its refusal (platform/backend/clipboardlimit.h).
LIMIT_MB = 32
REFUSAL = "El texto copiado es demasiado grande para pegarlo: pasa de %d MB. No se pegó nada." % LIMIT_MB
# How much the station's memory may grow over a refused paste: what it read
# up to the limit, and a few chunks more; and how much of it may stay once
# the paste is over and its box closed (the first box's own).
GROWTH_MB = LIMIT_MB + 16
LEFT_MB = 16


def resident_mb(st):
    with open("/proc/%d/status" % st.proc.pid) as f:
        return int(re.search(r"VmRSS:\s+(\d+) kB", f.read()).group(1)) / 1024


def error_lines(st):
    return st.errors().splitlines()


def refused_at_login(st):
    """Ctrl+V in the login's user field, holding "CAJERO", of owners' texts
    past the limit: one sent without end (it used to take in gigabytes), one
    announced as 300 MB (pasted whole before), one as a single 40 MB
    property. Each is refused with an error box, and the station's memory
    stays flat; the user's name is still there, and the login goes on with
    it."""
    st.click(*j.USUARIO)
    st.type("CAJERO")
    start = resident_mb(st)
    for mode, label in (("endless", "sin fin"), ("announced", "anunciado de 300 MB"),
                        ("property", "una propiedad de 40 MB")):
        proc = owner(st, mode, "x")
        try:
            st.key("Home", "shift+End")
            lines = len(error_lines(st))
            base = peak = resident_mb(st)
            t = time.monotonic()
            st.xdo("key", "ctrl+v")
            while len(error_lines(st)) == lines:
                peak = max(peak, resident_mb(st))
                if peak - base > GROWTH_MB:
                    raise j.Failure("%s: la memoria de la estación creció %.0f MB" % (label, peak - base))
                if time.monotonic() - t > BOUND or not st.running():
                    raise j.Failure("%s: no hubo caja de error (vea %s)" % (label, st.shot("sin-caja")))
                time.sleep(0.01)
            took = time.monotonic() - t
            said = error_lines(st)[-1].split(",", 3)[-1]
            if said != REFUSAL:
                raise j.Failure("%s: ERRORES.TXT dice %r y no %r" % (label, said, REFUSAL))
            j.wait_for("la caja de error", lambda: j.find_text(st, j.CAPTION_FONT, ["Error"], (0, 0, j.W, j.H))[0],
                       BOUND)
            st.key("Return")
            left = resident_mb(st)
            print("  %s: rechazado a los %.1f s; memoria %.0f MB, a lo sumo +%.0f MB al pegar, %+.0f MB tras la "
                  "caja" % (label, took, base, peak - base, left - base))
            if left - start > LEFT_MB:
                raise j.Failure("%s: la memoria de la estación quedó %.0f MB por encima de la de antes de pegar" %
                                (label, left - start))
        finally:
            end(proc)
    st.key("End")
    # The user's name as it was typed: the login goes on without typing it again.
    st.click(*j.CLAVE)
    st.type("cajero")
    st.click(*j.CIA)
    st.type("001")
    st.click(*j.FECHA)
    st.key("F2")
    j.wait_for("la fila de auditoría del ingreso", lambda: j.audit_rows(st, "CAJERO") == 1, BOUND)
    st.idle()
    st.screen.steady(*j.ARTICLE_AREA)
    st.expected_errors = True


TK_READ = r"""
import sys, time, tkinter
root = tkinter.Tk()
root.withdraw()
t = time.monotonic()
try:
    out = "texto:" + root.tk.call("selection", "get", "-selection", "CLIPBOARD")
except tkinter.TclError as e:
    out = "error:" + str(e)
with open(sys.argv[1], "w", encoding="utf-8") as f:
    f.write(out)
print("%.3f" % (time.monotonic() - t))
"""


def read_by_tk(st, label, text):
    """A Tk program reads the station's copy as Tk does by default (STRING);
    one past about 400 KB in one property it refused ("selection property too
    large")."""
    path = os.path.join(st.dir, "tk.txt")
    out = subprocess.run([sys.executable, "-c", TK_READ, path], env=st.env, capture_output=True, text=True,
                         timeout=BOUND)
    with open(path, encoding="utf-8") as f:
        got = f.read()
    print("  Tk, %s: %d caracteres en %s s" % (label, len(got) - len("texto:"), out.stdout.strip() or "—"))
    if got != "texto:" + text:
        raise j.Failure("Tk, %s: %s" % (label, got[:200] if got.startswith("error:") else
                                          "leyó %d caracteres y no %d" % (len(got) - 6, len(text))))


def requestor_mid_transfer(st):
    """A requestor that takes the first chunk and stands still."""
    proc = subprocess.Popen([sys.executable, PROGRAMS, "requestor", "vanish"], env=st.env, stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True)
    window = proc.stdout.readline().split()[-1:]
    first = proc.stdout.readline().strip()
    if not first.startswith("primer trozo"):
        proc.kill()
        proc.wait(BOUND)
        raise j.Failure("el programa que pide no recibió el texto en trozos: %s" % (first or "terminó"))
    return proc, window


def requestors_going_away(st, text):
    """Requestors that go away mid-transfer: while one stands still, Tk reads
    the whole text; then it goes (its window with it) and the next one, whose
    window the display may number as the last one's, starts afresh. The
    station lives and answers Tk whole after them."""
    first, window = requestor_mid_transfer(st)
    read_by_tk(st, "4 MB con otro programa a medias", text)
    first.stdin.close()
    first.wait(BOUND)
    second, window2 = requestor_mid_transfer(st)
    second.stdin.close()
    second.wait(BOUND)
    print("  dos programas se fueron a medias (ventanas %s y %s)" % (window, window2))
    if not st.running():
        raise j.Failure("la estación terminó tras los programas que se fueron a medias")
    read_by_tk(st, "4 MB tras los que se fueron", text)


def refusals(st):
    refused_at_login(st)
    # The refusals' lines, and nothing else.
    lines = [line.split(",", 3)[-1] for line in error_lines(st)]
    if lines != [REFUSAL] * 3:
        raise j.Failure("ERRORES.TXT recibió:\n" + "\n".join(lines))


def journey(st):
    j.into_price_query(st)
    known = j.known_articles(st)
    code, desc = known[0]
    # Another article's, so that its description is new on the screen.
    code2, desc2 = next((c, d) for c, d in known if d != desc)
    for label, text in (("100 KB", numbered(100 * 1024)), ("1 MB", numbered(1024 * 1024)),
                        ("4 MB", numbered(4 * 1024 * 1024)), ("Peña ½ € 2 MB", spanish(2 * 1024 * 1024))):
        check_xclip(st, label, text)
        # The station's copy, read by xclip above and now by Tk, goes in chunks.
        if label in ("1 MB", "4 MB"):
            read_by_tk(st, label, text)
        if label == "4 MB":
            requestors_going_away(st, text)
    latin1 = "Peña ½ ÿ " * 1000
    check(st, "sólo STRING", owner(st, "string", latin1), ["TARGETS", "STRING"], latin1)
    stopped = xclip_in(st, "detenido", numbered(1024 * 1024))
    os.kill(stopped.pid, signal.SIGSTOP)
    check_silent(st, "xclip detenido", stopped, code, desc)
    check_silent(st, "tras el primer trozo", owner(st, "stall", numbered(1024 * 1024)), code2, desc2)
    # And the next program's text still pastes whole.
    check_xclip(st, "1 MB de nuevo", numbered(1024 * 1024))
    if not st.running():
        raise j.Failure("la estación terminó")


# The refusals in a station of their own: the sanitizer holds what a program
# frees for a while (its quarantine, up to 256 MB), which would stand for
# memory the station kept, so there it lets go at once.
st = j.Station("clipboard_large", demo, station, tools, screen="1280x1024")
st.env["ASAN_OPTIONS"] += ":quarantine_size_mb=0"
failed = j.run(st, refusals)
failed += j.run(j.Station("clipboard_large", demo, station, tools, screen="1280x1024"), journey)
sys.exit(1 if failed else 0)
EOF
