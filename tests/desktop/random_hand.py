#!/usr/bin/env python3
"""A random hand at the station: the real program on the desktop backend under
the virtual X display logs in as the cashier, then takes random actions drawn
from a seed (first a few mistakes at the login: an unknown user, a wrong
password, an unknown company, the server list; then scans of known, unknown,
long and quoted codes, clicks, typed text,
keys, the clipboard, minimise and restore, resizes, lists opened and closed,
another program asking for the clipboard the station holds and going away
before the answer, drags that end outside the window or the control they
started in, a stop request or the window's close while a paste waits for
another program, after which the station is started again) and after each
one checks what must always hold:

  - the station lives and its output carries no sanitizer report;
  - after the login's mistakes the right user still logs in;
  - every line added to ERRORES.TXT is a Spanish text the station means to show
    (its texts: the string literals of app/ and the Spanish catalogs), or a
    driver's message its central handler turns into one of them;
  - no X window lies outside the screen, and the station's own windows as seen
    on the screen: the maximised price query fills the station's window with
    its caption at the top left and its caption buttons at the top right, and
    an error box shows its caption inside the window;
  - after a scan of a known code its description stands on the screen, drawn
    in the price query's font (tools/screen_text finds the text's shape in the
    screen's pixels); after an unknown code the last one is gone.

  random_hand.py DEMO STATION TOOLS [--seed N] [--seconds S | --actions N]
                 [--without KIND,...] [--log FILE] [--wm]

With neither --seconds nor --actions it takes 300 actions. A failure prints the
seed, the actions that led to it and the one command that replays them; the
same seed always draws the same actions. --without leaves kinds of action out
(e.g. a known fault's trigger, to look past it): login (the mistakes made at
the login before the right one), resize, minimise, unmap, long, quoted, burst,
longtext, clipboard, requestor, drag, list, click, key, text, pastestop, sample (the
windows sample's moves: its article list printed with keys, clicks and a
second print coming meanwhile, and a stop request while its new-account
window's chart waits; each in a sample program of its own beside the station).
"""
import argparse
import glob
import os
import random
import re
import select
import shlex
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import journeys as j  # noqa: E402
import stop_timing  # noqa: E402  (journeys put tests/support on the path)

SANITIZER = re.compile(r"ERROR: (Address|Leak|Thread|Memory)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")
# Engine and driver texts a Spanish message must not carry as its variable part.
ENGINE = ("SQL Server Error", "dbExpress", "Firebird error", "Dynamic SQL Error")
# Where the price query's bar-code box is in its maximised window (its
# design place is anchored to the top left, whatever the window's size).
EDIT1 = (330, 73)
# Where the login's boxes stand: centred on the login window, itself centred
# on the station's window at its first size.
def boxes():
    """Where the login's boxes stand in the station's window."""
    return (j.W // 2 - 320, j.H // 2 - 200, 640, 400)
# Seconds without the station using the processor that end an action's wait.
QUIET = 0.3
# How long a check waits for the screen to show what it must: the suite's
# bound for a wait (tests/support/waits.h says why a minute).
SHOW = 60.0
# The windows sample's article list: long enough that its print still makes
# pages when the hand's next input comes.
SAMPLE_ARTICLES = 3000
# Below this size the description's label is cut off by the window.
DESC_MIN = (700, 200)
KEYS = ["F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Escape", "Return", "Tab",
        "shift+Tab", "BackSpace", "Delete", "Home", "End", "Left", "Right", "Up", "Down", "Prior", "Next", "Insert",
        "shift+F12", "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+z", "shift+Insert", "ctrl+Insert", "shift+Delete",
        "alt+Down", "alt+a", "alt+c", "alt+v", "alt+r", "alt+i", "alt+d", "alt+y", "ctrl+Tab", "ctrl+F6", "ctrl+Return",
        "ctrl+Escape", "shift+F10", "Menu", "KP_Enter", "ctrl+BackSpace", "shift+Home", "shift+End"]
# Keys that close the price query on purpose, and so end the program: a
# person's way out, not a fault, so the hand does not press them.
CLOSERS = {"alt+F4", "ctrl+F4", "alt+space", "alt+minus"}
assert not CLOSERS & set(KEYS)
WEIGHTS = {"scan_known": 12, "scan_unknown": 5, "scan_long": 3, "scan_quoted": 3, "click": 10, "text": 6, "key": 12,
           "clipboard": 3, "requestor": 2, "drag": 4, "minimise": 2, "unmap": 2, "resize": 5, "list": 3,
           "longtext": 1, "paste_stop": 1, "sample_print": 1, "sample_modal_stop": 1}
# Which --without kind leaves out which action (a scan in a burst is drawn
# within the scans).
KIND = {"scan_long": "long", "scan_quoted": "quoted", "minimise": "minimise", "unmap": "unmap", "resize": "resize",
        "list": "list", "longtext": "longtext", "clipboard": "clipboard", "requestor": "requestor", "drag": "drag",
        "click": "click", "key": "key", "text": "text", "paste_stop": "pastestop", "sample_print": "sample",
        "sample_modal_stop": "sample"}


class Found(Exception):
    pass


# --- what the station means to show ---------------------------------------------------

def station_texts():
    """The station's texts: the string literals of app/ (its messages are composed
    of them) and the Spanish catalogs' translations."""
    texts = set()
    literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
    for path in glob.glob(os.path.join(j.ROOT, "app", "**", "*.cpp"), recursive=True) + \
            glob.glob(os.path.join(j.ROOT, "app", "**", "*.h"), recursive=True):
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.lstrip().startswith(("#include", "//")):
                    continue
                for m in literal.finditer(line):
                    try:
                        texts.add(m.group(1).encode().decode("unicode_escape").encode("latin-1").decode("utf-8"))
                    except UnicodeError:
                        texts.add(m.group(1))
    for path in glob.glob(os.path.join(j.ROOT, "i18n", "po", "es", "*.po")):
        with open(path, encoding="utf-8") as f:
            body = f.read()
        for m in re.finditer(r'^msgstr((?:\s*"(?:[^"\\]|\\.)*")+)', body, re.M):
            text = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(1)))
            texts.add(text.replace('\\"', '"').replace("\\n", "\n").replace("\\\\", "\\"))
    return {t for t in texts if len(t.strip()) >= 4 and re.search(r"[a-záéíóúñ]{3}", t, re.I)}


def recognised_phrases():
    """The driver's and the server's phrases that the central handler turns
    into a Spanish text of its own (it logs the raw message and shows that)."""
    phrases = set()
    for path in glob.glob(os.path.join(j.ROOT, "app", "**", "*.cpp"), recursive=True):
        with open(path, encoding="utf-8") as f:
            body = f.read()
        phrases.update(re.findall(r'contiene\("([^"]+)"\)', body))
        phrases.update(re.findall(r'palabras == "([^"]+)"', body))
    return phrases


def templates(texts):
    """A pattern per text: a catalog's placeholders and the tail a literal is
    joined to (a literal that ends in a space or a colon has more after it)
    match anything; everything else must stand as written."""
    pats = []
    for t in texts:
        pat = re.sub(r"%(?:\d+\$)?[-+ #0]*\d*(?:\.\d+)?[sdiuxXf]", "\x00", t)
        pat = re.escape(pat).replace("\x00", "(.*)")
        if t.endswith((" ", ":", "(", '"')):
            pat += "(.*)"
        pats.append(re.compile(pat + r"\Z", re.S))
    return pats


def meant(message, pats, phrases):
    if any(p in message for p in phrases):
        return True
    for p in pats:
        m = p.match(message)
        if m and not any(e in part for part in m.groups() for e in ENGINE):
            return True
    return False


def log_messages(text):
    """The messages of an error log: date, time, user and message per line; a
    message that holds line ends goes on on the next lines."""
    out = []
    for line in text.splitlines():
        parts = line.split(",", 3)
        if len(parts) == 4 and re.match(r"\d{4}/\d{2}/\d{2}\Z", parts[0]) and re.match(r"[\d:]+\Z", parts[1]):
            out.append(parts[3])
        elif out:
            out[-1] += "\n" + line
        else:
            out.append(line)
    return out


# --- the screen ------------------------------------------------------------------------

class Hand:
    def __init__(self, st, seed, without, log):
        self.st, self.seed, self.without = st, seed, without
        self.rng = random.Random(seed)
        self.log = log
        self.actions = []
        self.pats = templates(station_texts())
        self.phrases = recognised_phrases()
        # The message boxes' captions, as the framework's dialogs name them.
        with open(os.path.join(j.ROOT, "framework", "ui", "dialogs.cpp"), encoding="utf-8") as f:
            self.box_captions = re.findall(r'TV_RESOURCESTRING\(SMsgDlg\w+, "([^"]+)"\)', f.read())
        self.error_caption = "Error"
        if self.error_caption not in self.box_captions:
            raise j.Failure("framework/ui/dialogs.cpp no nombra la caja de error")
        self.win = None
        self.screen_w, self.screen_h = self.root_size()
        self.size = (j.W, j.H)
        self.last_desc = None
        self.errors_seen = 0
        self.log_seen = 0
        self.scans = 0
        self.checked = 0
        self.logins = 0  # the station's logins so far: each start logs in once
        self.corner = None

    def root_size(self):
        out = subprocess.run(["xwininfo", "-root"], env=self.st.env, capture_output=True, text=True, check=True).stdout
        return int(re.search(r"Width: (\d+)", out).group(1)), int(re.search(r"Height: (\d+)", out).group(1))

    def find(self, font, texts, region=None):
        return j.find_text(self.st, font, texts, region)

    def geometry(self, win):
        out = subprocess.run(["xwininfo", "-id", win], env=self.st.env, capture_output=True, text=True)
        if out.returncode != 0:
            return None
        g = {k: int(v) for k, v in re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", out.stdout)}
        state = re.search(r"Map State: (\w+)", out.stdout)
        return (g["Absolute upper-left X"], g["Absolute upper-left Y"], g["Width"], g["Height"],
                state.group(1) if state else "")

    # --- checks ---------------------------------------------------------------------------

    def check_alive(self):
        with open(self.st.log.name, encoding="utf-8", errors="replace") as f:
            f.seek(self.log_seen)
            added = f.read()
        m = SANITIZER.search(added)
        if m:
            raise Found("informe del sanitizador:\n" + added[max(0, m.start() - 200):m.start() + 3000])
        if not self.st.running():
            raise Found("la estación terminó (estado %s)" % self.st.proc.returncode)

    def check_errors(self):
        """New lines of ERRORES.TXT; each is one error box the station opened."""
        msgs = log_messages(self.st.errors())
        new = msgs[self.errors_seen:]
        self.errors_seen = len(msgs)
        for m in new:
            if not meant(m, self.pats, self.phrases):
                raise Found("ERRORES.TXT recibió un texto que la estación no quiere mostrar:\n  " + m)
        return len(new)

    def check_windows(self):
        """Every mapped window of the display lies inside the screen."""
        out = subprocess.run(["xwininfo", "-root", "-children"], env=self.st.env, capture_output=True, text=True)
        for win in re.findall(r"^\s+(0x[0-9a-f]+)", out.stdout, re.M):
            g = self.geometry(win)
            if not g or g[4] != "IsViewable":
                continue
            x, y, w, h, _ = g
            if self.st.wm and w <= 1 and h <= 1:
                continue  # the window manager's own mark of its presence, off screen on purpose
            if x < 0 or y < 0 or x + w > self.screen_w or y + h > self.screen_h:
                raise Found("la ventana X %s está fuera de la pantalla: %dx%d en %d,%d (pantalla %dx%d)" %
                            (win, w, h, x, y, self.screen_w, self.screen_h))
        g = self.geometry(self.win)
        if g and (g[2], g[3]) != self.size:
            raise Found("la ventana de la estación mide %dx%d en lugar de %dx%d" % (g[2], g[3], *self.size))

    def check_query(self, what):
        """The maximised price query fills the station's window, as the screen
        shows it (its caption buttons as they were after the login)."""
        problem = []

        def fills():
            problem[:] = [j.query_problem(self.st, self.size, self.corner)]
            return problem[0] is None

        if not self.shows(fills):
            raise Found("%s: %s" % (what, problem[0]))

    def shows(self, condition):
        """Whether the condition holds within SHOW seconds: the station may
        still be drawing what the action asked for. An error box it opens
        meanwhile ends the wait: the box covers what the condition looks for,
        and the callers look at the boxes."""
        end = time.monotonic() + SHOW
        while True:
            if condition():
                return True
            if time.monotonic() >= end or len(log_messages(self.st.errors())) > self.errors_seen:
                return False
            time.sleep(0.2)

    def check_box(self, what):
        """An error box the station opened shows its caption inside the window."""
        w, h = self.size
        if not self.find(j.CAPTION_FONT, [self.error_caption], (0, 0, w, h))[0]:
            raise Found("%s: la caja de error no se ve en la ventana (%dx%d)" % (what, w, h))

    def description_visible(self):
        return self.size[0] >= DESC_MIN[0] and self.size[1] >= DESC_MIN[1]

    def check_description(self, code, desc):
        if not self.description_visible():
            return
        self.checked += 1
        if not self.shows(lambda: j.description_shown(self.st, self.size, desc)):
            raise Found("tras leer %s no se ve su descripción \"%s\"" % (code, desc))

    def check_blank(self, code):
        if not self.last_desc or not self.description_visible():
            return
        self.checked += 1
        if not self.shows(lambda: not j.description_shown(self.st, self.size, self.last_desc)):
            raise Found("tras leer el código desconocido %s sigue la descripción \"%s\"" % (code, self.last_desc))

    # --- the hand ---------------------------------------------------------------------------

    def do(self, text, *xdo):
        self.actions.append(text)
        if self.log:
            print("%4d %s" % (len(self.actions), text), file=self.log, flush=True)
        for step in xdo:
            self.st.xdo(*step)

    def rest(self):
        """The station has done what the action asked (X delivers input in
        order, so one wait at the end of an action is enough)."""
        self.st.idle(QUIET)
        if self.st.wm:
            # A window manager may have moved the window (mapped again, resized).
            self.st.geometry()

    # Each action is one xdotool run where it can be: starting one takes
    # longer than most actions.
    def settling(self):
        """Escape twice closes a menu or a box that an action before left open."""
        return ["mousemove", "--sync", self.size[0] // 2, self.size[1] - 2, "key", "--delay", 20, "Escape", "Escape"]

    def settle(self):
        self.st.xdo(*self.settling())

    def into_edit(self):
        return self.settling() + ["mousemove", "--sync", *EDIT1, "click", 1, "key", "--delay", 20, "Home", "shift+End"]

    def scan(self, code, delay):
        """Into the bar-code box, the code typed and the Enter a scanner ends it with
        (xdotool types a line end as no key the station takes for Enter)."""
        self.st.xdo(*self.into_edit(), "type", "--delay", delay, "--", code)
        self.st.xdo("key", "Return")

    def after_errors(self, what):
        n = self.check_errors()
        if n:
            self.check_box(what)
        return n

    def scan_known(self):
        code, desc = self.rng.choice(self.known)
        delay = 1 if "burst" not in self.without and self.rng.random() < 0.3 else 12
        self.do("leer %s (conocido%s)" % (code, ", en ráfaga" if delay == 1 else ""))
        self.scan(code, delay)
        self.rest()
        self.scans += 1
        self.after_errors("tras leer " + code)
        self.check_query("tras leer " + code)
        self.check_description(code, desc)
        self.last_desc = desc

    def scan_other(self, kind):
        r = self.rng
        if kind == "unknown":
            code = "".join(r.choice("0123456789") for _ in range(r.randint(6, 14)))
            if code in self.codes:
                code = "9" + code[:12]
        elif kind == "long":
            code = "".join(r.choice("0123456789ABCXYZ") for _ in range(r.randint(21, 60)))
        else:
            pieces = ["'", "''", "\"", "' OR '1'='1", "');--", "O'Brien", "\\", ";", "%", "_"]
            code = "".join(r.choice(["", "77"]) + r.choice(pieces) for _ in range(r.randint(1, 3)))[:20]
        self.do("leer %r (%s)" % (code, {"unknown": "desconocido", "long": "largo", "quoted": "con comillas"}[kind]))
        self.scan(code, 12)
        self.rest()
        self.scans += 1
        boxes = self.after_errors("tras leer %r" % code)
        if not boxes:
            try:
                self.check_query("tras leer %r" % code)
            except Found:
                # The look-up waits on the server without using the
                # processor: on a loaded machine its box may come after the
                # hand looked.
                boxes = self.after_errors("tras leer %r" % code)
                if not boxes:
                    raise
        if kind != "long" and boxes:
            raise Found("el código %r abrió una caja de error" % code)
        if not boxes:
            self.check_blank(code)
        self.last_desc = None

    def click(self):
        w, h = self.size
        x, y = self.rng.randrange(0, w), self.rng.randrange(22, h)  # not on the caption: its buttons close
        button = self.rng.choice([1, 1, 1, 3])
        self.do("clic %d en %d,%d" % (button, x, y), ("mousemove", "--sync", x, y, "click", button))
        self.rest()
        self.after_errors("tras el clic")

    def text(self, n=None):
        alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,-+*/'\"ñáéíóúÑ"
        n = n or self.rng.randint(1, 30)
        t = "".join(self.rng.choice(alphabet) for _ in range(n))
        self.do("escribir %d caracteres %r" % (n, t[:40]), ("type", "--delay", 1 if n > 100 else 12, "--", t))
        self.rest()
        self.after_errors("tras escribir")

    def key(self):
        k = self.rng.choice(KEYS)
        self.do("tecla " + k, ("key", k))
        self.rest()
        self.after_errors("tras la tecla " + k)

    def clipboard(self):
        code, desc = self.rng.choice(self.known)
        self.do("copiar y pegar %s" % code)
        self.st.xdo(*self.into_edit(), "type", "--delay", 12, code)
        self.st.xdo("key", "--delay", 20, "Home", "shift+End", "ctrl+c", "BackSpace", "type", "--delay", 12, "xyz")
        self.st.xdo("key", "--delay", 20, "Home", "shift+End", "ctrl+v", "Return")
        self.rest()
        self.scans += 1
        self.after_errors("tras pegar " + code)
        self.check_query("tras pegar " + code)
        self.check_description(code + " (pegado)", desc)
        self.last_desc = desc

    def requestor(self):
        """A code copied (the station then holds the clipboard); another
        program asks for it while the station is busy and goes away before
        the answer. The station lives and takes the next scan."""
        code, desc = self.rng.choice(self.known)
        wait = self.rng.choice([0.2, 0.5])
        self.do("copiar %s; otro programa pide el portapapeles y se va a los %.1f s" % (code, wait))
        self.st.xdo(*self.into_edit(), "type", "--delay", 12, code)
        self.st.xdo("key", "--delay", 20, "Home", "shift+End", "ctrl+c")
        self.rest()
        # Busy: stopped for as long as the other program waits.
        os.kill(self.st.proc.pid, signal.SIGSTOP)
        try:
            j.xclip_out(self.st, wait)
        finally:
            os.kill(self.st.proc.pid, signal.SIGCONT)
        self.rest()
        self.check_alive()
        other, other_desc = self.rng.choice(self.known)
        self.scan(other, 12)
        self.rest()
        self.scans += 1
        self.after_errors("tras el programa que pidió el portapapeles y se fue")
        self.check_query("tras el programa que pidió el portapapeles y se fue")
        self.check_description(other, other_desc)
        self.last_desc = other_desc

    def paste_stop(self):
        """Ctrl+V while the clipboard's owner, another program, answers
        nothing or trickles its text, and then a stop request (SIGTERM) or
        the window's close: the paste ends at once and the station within a
        second of its own time, status 0. It is started again and logged in."""
        mode, how = self.rng.choice(["silent", "trickle"]), self.rng.choice(["SIGTERM", "cierre"])
        self.do("pegar de otro programa que %s; %s mientras espera" %
                ("no responde" if mode == "silent" else "lo da a gotas",
                 "SIGTERM" if how == "SIGTERM" else "cerrar la ventana"))
        path = os.path.join(self.st.dir, "texto-otro-programa.txt")
        with open(path, "w") as f:
            f.write("x")
        other = subprocess.Popen([sys.executable, os.path.join(j.ROOT, "tests", "desktop", "xclipboard_programs.py"),
                                  "owner", mode, path], env=self.st.env, stdout=subprocess.PIPE, text=True)
        try:
            def said(line):
                ready = select.select([other.stdout], [], [], SHOW)[0]
                return bool(ready) and other.stdout.readline().strip() == line

            if not said("listo"):
                raise j.Failure("el otro programa no tomó el portapapeles")
            self.st.xdo(*self.into_edit(), "key", "ctrl+v")
            if not said("pedido"):
                raise Found("la estación no pidió el portapapeles al otro programa")
            ask = (lambda: j.close_as_manager(self.st)) if how == "cierre" else None
            ended, wall, waited = stop_timing.stop_and_time(self.st.proc, SHOW, ask)
        finally:
            other.kill()
            other.wait()
        if not ended:
            raise Found("la estación siguió abierta %.0f s tras la petición de cierre con una pegada en espera" % SHOW)
        self.st.proc.wait()
        took = wall - waited
        # Its output to the end: the ended station's sanitizer reports too.
        with open(self.st.log.name, encoding="utf-8", errors="replace") as f:
            m = SANITIZER.search(f.read())
        if m:
            raise Found("informe del sanitizador al terminar; vea " + self.st.log.name)
        if took > 1.0:
            raise Found("la estación tardó %.2f s en terminar con una pegada en espera" % took)
        if self.st.proc.returncode != 0:
            raise Found("la estación terminó con el estado %s con una pegada en espera" % self.st.proc.returncode)
        self.st.log.close()
        os.rename(self.st.log.name, os.path.join(self.st.dir, "station-%d.log" % self.logins))
        self.restart()

    def restart(self):
        """The station started again where it was, logged in as the cashier."""
        st = self.st
        st.start()
        self.win = st.win
        self.size = (j.W, j.H)
        self.last_desc = None
        self.log_in()
        self.check_alive()
        self.check_errors()
        self.check_query("tras arrancar de nuevo")
        self.corner = j.query_corner(st, self.size)

    def drag(self):
        """A press inside the window (on the bar-code box, the notes, or
        anywhere), the mouse dragged out of the control, and released outside
        the window where the screen has room, or else at the screen's edge."""
        r, (w, h) = self.rng, self.size
        start = r.choice([EDIT1, (120, 500), (r.randrange(0, w), r.randrange(22, h))])
        start = (min(start[0], w - 1), min(start[1], h - 1))
        ox, oy = self.st.screen.origin
        sides = []
        if ox + w < self.screen_w - 4:
            sides.append((r.randrange(w + 2, self.screen_w - ox), r.randrange(0, min(h, self.screen_h - oy))))
        if oy + h < self.screen_h - 4:
            sides.append((r.randrange(0, min(w, self.screen_w - ox)), r.randrange(h + 2, self.screen_h - oy)))
        if not sides:
            sides = [(r.choice([-ox, self.screen_w - ox - 1]), r.randrange(0, h)),
                     (r.randrange(0, w), self.screen_h - oy - 1)]
        end = r.choice(sides)
        mid = ((start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
        hold = r.choice([0, 1]) if "burst" not in self.without else 0
        self.do("arrastrar de %d,%d a %d,%d%s" % (start + end + (" y esperar fuera" if hold else "",)),
                (*self.settling(), "mousemove", "--sync", *start, "mousedown", 1, "mousemove", "--sync", *mid,
                 "mousemove", "--sync", *end, "sleep", hold, "mouseup", 1))
        self.rest()
        # A box an action before left open is closed first (its caption would
        # not be the query's). The press leaves the bar-code box, which looks
        # its text up, and a long text there brings its box: then the query
        # is not looked at.
        boxes = self.after_errors("tras arrastrar")
        self.check_alive()
        if not boxes:
            try:
                self.check_query("tras arrastrar fuera")
            except Found:
                # The look-up waits on the server without using the
                # processor, so its box may come after the hand looked.
                if not self.after_errors("tras arrastrar"):
                    raise

    def minimise(self):
        w, h = self.size
        self.do("minimizar y restaurar la consulta")
        self.st.xdo(*self.settling(), "mousemove", "--sync", w - 45, 8, "click", 1, "mousemove", "--sync", 112, h - 12,
                    "click", 1)
        self.rest()
        # Restored, it takes the size it had before it was maximised, at the
        # top left; a double click on its caption maximises it again.
        found = self.find(j.CAPTION_FONT, ["Consulta de precios"], (0, 0, min(w, 400), 40))[0]
        if not found or found[0] > 40:
            raise Found("tras minimizar y restaurar: no se ve el título de la consulta de precios")
        self.st.xdo("mousemove", "--sync", 300, found[1] + 4, "click", "--repeat", 2, "--delay", 80, 1)
        self.rest()
        self.check_query("tras minimizar, restaurar y maximizar")

    def unmap(self):
        # A window manager gives the restored window the keyboard again; here
        # nobody does, so the hand does it as the manager would.
        self.do("ocultar y mostrar la ventana X", ("windowunmap", "--sync", self.win, "windowmap", "--sync", self.win,
                                                   "windowfocus", "--sync", self.win, *self.settling()))
        self.rest()
        self.check_windows()
        self.check_query("tras ocultar y mostrar")

    def resize(self):
        r = self.rng
        # Under a window manager the frame too must fit the work area, from
        # where the manager placed it: a size asked by a program keeps the
        # frame's corner, so a larger one would run off the screen.
        room_w, room_h = self.screen_w, self.screen_h
        if self.st.wm:
            (_, _, cw, ch), (fx, fy, fw, fh) = self.st.geometry()
            ax, ay, aw, ah = self.st.work_area()
            room_w, room_h = ax + aw - max(fx, ax) - (fw - cw), ay + ah - max(fy, ay) - (fh - ch)
        if r.random() < 0.25:
            w, h = min(j.W, room_w), min(j.H, room_h)
        elif r.random() < 0.15:
            w, h = room_w, room_h
        else:
            w, h = r.randint(min(420, room_w), room_w), r.randint(min(320, room_h), room_h)
        self.size = (w, h)
        self.do("cambiar el tamaño a %dx%d" % (w, h), ("windowsize", "--sync", self.win, w, h, *self.settling()))
        self.rest()
        self.check_windows()
        self.check_query("tras cambiar el tamaño a %dx%d" % (w, h))

    def list(self):
        """A list opened and closed: the bar-code box's menu or the window's
        own menu, then Escape."""
        if self.rng.random() < 0.5:
            self.do("abrir y cerrar el menú del código", ("mousemove", "--sync", *EDIT1, "click", 3, "key", "--delay", 20,
                                                          self.rng.choice(["Down", "Up", "Right"]), "Escape",
                                                          *self.settling()))
        else:
            self.do("abrir y cerrar el menú de la ventana", ("mousemove", "--sync", 8, 8, "click", 1, "key", "--delay",
                                                             20, "Down", "Escape", *self.settling()))
        self.rest()
        self.after_errors("tras el menú")
        self.check_query("tras abrir y cerrar un menú")

    # --- the windows sample: prints and modal windows ---------------------------------------
    # The article list and the new-account window are not on the cashier's
    # road: the hand plays them in tools/station_windows_sample, a program of
    # its own on the same display, over a demo of its own with a list long
    # enough that a print is still making its pages when the next input comes.

    def sample_demo(self):
        if getattr(self, "sample_dir", None):
            return self.sample_dir
        d = os.path.join(self.st.dir, "muestra")
        env = dict(self.st.env, TALLYVO_REGISTRY_DIR=os.path.join(d, "registro"))
        subprocess.run([os.path.join(self.st.tools, "create_demo_db"), os.path.join(d, "demo"), "--fuente", j.ROOT,
                        "--articulos", str(SAMPLE_ARTICLES)], env=env, check=True, capture_output=True,
                       timeout=900)
        self.sample_dir = d
        return d

    def sample_start(self, window):
        d = self.sample_demo()
        self.sample_log = os.path.join(d, "muestra-%d.log" % len(self.actions))
        out = open(self.sample_log, "w")
        proc = subprocess.Popen([os.path.join(self.st.tools, "station_windows_sample"), window,
                                 os.path.join(d, "demo"), "--size", "1024x700"], env=self.st.env, stdout=out,
                                stderr=subprocess.STDOUT, cwd=d, start_new_session=True)
        out.close()
        self.sample = proc

        def shown():
            self.sample_check()
            # Both programs' windows carry the station's title: the sample's is
            # the one of its process (xdotool takes any condition unless --all).
            found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(proc.pid), "--name",
                                    "POS - Tallyvo 2009"], env=self.st.env, capture_output=True, text=True)
            wins = [w for w in found.stdout.split() if int(w) != int(self.win)]
            return wins[0] if wins else None

        win = j.wait_for("la ventana de la muestra", shown)
        self.st.xdo("windowmove", "--sync", win, 0, 0, "windowraise", win, "mousemove", "--sync", 500, 690)
        self.sample_idle()
        return win

    def sample_check(self):
        with open(self.sample_log, encoding="utf-8", errors="replace") as f:
            out = f.read()
        m = SANITIZER.search(out)
        if m:
            raise Found("informe del sanitizador en la muestra:\n" + out[max(0, m.start() - 200):m.start() + 3000])
        if self.sample.poll() is not None:
            raise Found("la muestra terminó sola (estado %s):\n%s" % (self.sample.returncode, out[-2000:]))

    def sample_idle(self, quiet=0.5):
        last, since, end = None, time.monotonic(), time.monotonic() + SHOW
        while time.monotonic() < end:
            self.sample_check()
            with open("/proc/%d/stat" % self.sample.pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            now = int(fields[11]) + int(fields[12])
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.05)

    def sample_stop(self, win, how):
        """A stop request (SIGTERM) or the window manager's close ends the
        sample with status 0 and no sanitizer report, whatever it was doing."""
        self.sample_check()
        if how == "cierre" and self.st.wm:
            self.st.xdo("windowactivate", "--sync", win, "key", "alt+F4")
        else:
            self.sample.send_signal(signal.SIGTERM)
        try:
            status = self.sample.wait(SHOW)
        except subprocess.TimeoutExpired:
            self.sample.kill()
            self.sample.wait()
            raise Found("la muestra no terminó tras la petición de cierre")
        with open(self.sample_log, encoding="utf-8", errors="replace") as f:
            out = f.read()
        m = SANITIZER.search(out)
        if m:
            raise Found("informe del sanitizador en la muestra:\n" + out[max(0, m.start() - 200):m.start() + 3000])
        if status != 0:
            raise Found("la muestra terminó con el estado %d:\n%s" % (status, out[-2000:]))
        # The display drops the sample's window after the program's end; then
        # the station's window comes back over its place, with the keyboard,
        # which the sample's window took (as a manager gives it).
        j.wait_for("el cierre de la ventana de la muestra", lambda: subprocess.run(
            ["xwininfo", "-id", win], env=self.st.env, capture_output=True).returncode != 0, SHOW)
        self.st.xdo("windowactivate" if self.st.wm else "windowfocus", "--sync", self.win, "windowraise", self.win)
        focused = subprocess.run(["xdotool", "getwindowfocus"], env=self.st.env, capture_output=True,
                                 text=True).stdout.strip()
        if focused and int(focused) != int(self.win):
            raise Found("tras la muestra el teclado no volvió a la estación (lo tiene la ventana X %s)" % focused)
        self.st.xdo(*self.settling())
        self.rest()

    def sample_left(self):
        """A move that failed leaves no sample behind on the display."""
        sample = getattr(self, "sample", None)
        if sample and sample.poll() is None:
            sample.kill()
            sample.wait()

    def sample_print(self):
        try:
            self.sample_print_move()
        finally:
            self.sample_left()

    def sample_modal_stop(self):
        try:
            self.sample_modal_move()
        finally:
            self.sample_left()

    def sample_print_move(self):
        """The article list printed from its menu, and right after: Esc or
        Enter, clicks and keys on the list, or a second "Imprimir"."""
        r = self.rng
        kind = r.choice(["esc", "enter", "clics", "otra"])
        how = r.choice(["pedido", "cierre"])
        self.do("muestra: imprimir la lista y %s; luego %s" % (
            {"esc": "Esc", "enter": "Enter", "clics": "clics y teclas en la lista",
             "otra": "otra impresión"}[kind], "una petición de cierre" if how == "pedido" else "cerrarla"))
        win = self.sample_start("articulos")
        found = subprocess.run([os.path.join(self.st.tools, "screen_text"), "--region", "0", "0", "1024", "700",
                                "Descripción"], env=self.st.env, capture_output=True, text=True).stdout.split()
        if len(found) < 2:
            self.sample_stop(win, "pedido")
            raise Found("la lista de la muestra no muestra \"Descripción\"")
        x, y = int(found[0]), int(found[1])
        self.st.xdo("mousemove", "--sync", x, y + 30, "click", 1)
        self.sample_idle()
        menu = ["mousemove", "--sync", x, y + 40, "click", 3, "sleep", 0.3, "key", "i"]
        if kind in ("esc", "enter"):
            self.st.xdo(*menu, "key", "Escape" if kind == "esc" else "Return")
        elif kind == "clics":
            self.st.xdo(*menu, "mousemove", "--sync", x, y + 70, "click", 1, "key", "--delay", 30, "Next", "F3",
                        "Down", "mousemove", "--sync", x, y + 100, "click", 1, "key", "Escape")
        else:
            self.st.xdo(*menu, "sleep", r.choice([0, 0.3]), "mousemove", "--sync", x, y + 40, "click", 3, "sleep", 0.3,
                        "key", "i")
        time.sleep(r.choice([0.2, 1.0]))
        self.sample_check()
        self.sample_stop(win, how)

    def sample_modal_move(self):
        """The new-account window's chart of accounts (F5) shown modally, then
        a stop request or the window manager's close."""
        how = self.rng.choice(["pedido", "cierre"])
        self.do("muestra: el plan de cuentas de la cuenta nueva y %s" % (
            "una petición de cierre" if how == "pedido" else "cerrarla"))
        win = self.sample_start("cuentas")
        self.st.xdo("key", "F5")
        self.sample_idle()
        self.sample_stop(win, how)

    def step(self):
        names = [n for n in WEIGHTS if KIND.get(n) not in self.without]
        name = self.rng.choices(names, [WEIGHTS[n] for n in names])[0]
        {"scan_known": self.scan_known, "scan_unknown": lambda: self.scan_other("unknown"),
         "scan_long": lambda: self.scan_other("long"), "scan_quoted": lambda: self.scan_other("quoted"),
         "click": self.click, "text": self.text, "key": self.key, "clipboard": self.clipboard,
         "requestor": self.requestor, "drag": self.drag,
         "minimise": self.minimise, "unmap": self.unmap, "resize": self.resize, "list": self.list,
         "paste_stop": self.paste_stop,
         "longtext": lambda: self.text(self.rng.randint(300, 2500)),
         "sample_print": self.sample_print, "sample_modal_stop": self.sample_modal_stop}[name]()
        self.check_alive()

    # --- the login ---------------------------------------------------------------------------

    def fill(self, field, text):
        """Clicks a field, looks (leaving the field before may connect, or bring
        a box, which is closed), then replaces its text, as a person does."""
        self.st.xdo("mousemove", "--sync", *field, "click", 1)
        self.rest()
        if self.close_boxes():
            self.st.xdo("mousemove", "--sync", *field, "click", 1)
            self.rest()
        self.st.xdo("key", "--delay", 20, "Home", "shift+End", "BackSpace")
        if text:
            self.st.xdo("type", "--delay", 12, text)

    def login_try(self):
        """A mistake a person makes at the login; the error box it brings is
        closed with Enter. Esc is never pressed here: it leaves the login."""
        r = self.rng
        kind = r.choice(["unknown_user", "wrong_password", "unknown_company", "server_list", "early_keys"])
        if kind == "unknown_user":
            user = "".join(r.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ") for _ in range(r.randint(3, 10)))
            self.do("ingreso: usuario desconocido %s" % user)
            self.fill(j.USUARIO, user)
            self.fill(j.CLAVE, "nada")
            self.st.xdo("mousemove", "--sync", *j.CIA, "click", 1)
        elif kind == "wrong_password":
            self.do("ingreso: CAJERO con una clave errada")
            self.fill(j.USUARIO, "CAJERO")
            self.fill(j.CLAVE, "errada%d" % r.randint(0, 99))
            self.st.xdo("mousemove", "--sync", *j.CIA, "click", 1)
        elif kind == "unknown_company":
            # The box says so and leaves the company box empty, where the
            # person types the right one.
            self.do("ingreso: la compañía 999, luego 001")
            self.fill(j.USUARIO, "CAJERO")
            self.fill(j.CLAVE, "cajero")
            self.fill(j.CIA, "999")
            self.st.xdo("mousemove", "--sync", *j.FECHA, "click", 1)
            self.rest()
            self.close_boxes()
            self.st.xdo("type", "--delay", 12, "001")
            self.st.xdo("mousemove", "--sync", *j.FECHA, "click", 1)
        elif kind == "server_list":
            self.do("ingreso: abrir y cerrar la lista de servidores",
                    ("mousemove", "--sync", *j.SERVIDOR_ARROW), ("click", 1), ("click", 1))
        else:
            self.do("ingreso: F2 y F9 antes de tiempo", ("key", "--delay", 20, "F2", "F9"))
        self.rest()
        self.close_boxes()
        self.check_alive()

    def close_boxes(self):
        """Closes with Enter the boxes the login brought (an error or a
        message), as a person who read them; how many there were."""
        n = 0
        self.after_login_errors()
        while n < 5 and any(self.find(j.CAPTION_FONT, self.login_boxes, boxes())):
            self.st.xdo("key", "Return")
            self.rest()
            self.after_login_errors()
            n += 1
        return n

    def after_login_errors(self):
        n = self.check_errors()
        if n:
            if not self.find(j.CAPTION_FONT, [self.error_caption], boxes())[0]:
                raise Found("la caja de error del ingreso no se ve")
        return n

    def log_in(self):
        """The right user, password and company over whatever the mistakes left;
        a person who mistyped can always still log in."""
        # The user's code as a person may type it: the company knows it in upper case.
        user = self.rng.choice(["CAJERO", "cajero"]) if "login" not in self.without else "CAJERO"
        self.do("ingreso: %s, cajero, 001, F2" % user)
        # The station counts as at rest when it uses no processor time, which
        # is also how it waits for the database server: on a loaded machine a
        # look-up's box may come after the hand looked. A person who then sees
        # a box closes it and logs in again; a second failure is the station's.
        for attempt in (1, 2):
            boxes = 0
            for field, text in ((j.USUARIO, user), (j.CLAVE, "cajero"), (j.CIA, "001"), (j.FECHA, None)):
                if text is None:
                    self.st.xdo("mousemove", "--sync", *field, "click", 1)
                else:
                    self.fill(field, text)
                self.rest()
                boxes += self.close_boxes()
            if boxes:
                print("  (el ingreso correcto trajo %d cajas)" % boxes, file=self.log or sys.stdout)
            self.st.xdo("key", "F2")
            # The login's row, or a box that came late in its place.
            try:
                j.wait_for("la fila de auditoría del ingreso o una caja",
                           lambda: j.audit_rows(self.st, "CAJERO") == self.logins + 1 or
                           len(log_messages(self.st.errors())) > self.errors_seen, SHOW)
            except j.Failure:
                pass
            if j.audit_rows(self.st, "CAJERO") == self.logins + 1:
                break
            if attempt == 2 or not self.close_boxes():
                raise Found("tras los errores del ingreso, el ingreso correcto no entra a la consulta de precios")
            print("  (una caja llegó tarde; el ingreso se repite)", file=self.log or sys.stdout)
        self.logins += 1
        self.rest()

    def begin(self):
        st = self.st
        st.start()
        self.win = st.win
        self.size = (j.W, j.H)
        # A box of no kind takes the application's title, which the X window carries.
        title = subprocess.run(["xdotool", "getwindowname", self.win], env=st.env, capture_output=True,
                               text=True).stdout.strip()
        if title:
            self.box_captions.append(title)
        # The login brings the central handler's error boxes and the
        # station's messages, which carry the application's title.
        self.login_boxes = [self.error_caption] + ([title] if title else [])
        for _ in range(self.rng.randint(0, 2) if "login" not in self.without else 0):
            self.login_try()
        self.log_in()
        self.known = j.known_articles(st)
        self.codes = {c for c, _ in self.known} | set(j.isql(st.company, "select arti_cod from articulo;"))
        if not self.known:
            raise j.Failure("la base de demostración no tiene códigos de barras")
        self.check_alive()
        self.check_errors()
        self.check_query("tras el ingreso")
        self.corner = j.query_corner(st, self.size)


def command(args, seed, count):
    cmd = [sys.executable, os.path.abspath(__file__), args.demo, args.station, args.tools, "--seed", str(seed),
           "--actions", str(count)]
    if args.without:
        cmd += ["--without", args.without]
    if args.wm:
        cmd += ["--wm"]
    return " ".join(shlex.quote(c) for c in cmd)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("demo")
    p.add_argument("station")
    p.add_argument("tools")
    p.add_argument("--seed", type=int)
    p.add_argument("--seconds", type=float)
    p.add_argument("--actions", type=int)
    p.add_argument("--without", default="")
    p.add_argument("--log")
    p.add_argument("--wm", action="store_true", help="on the display with a window manager (openbox.sh)")
    args = p.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1, 2 ** 31)
    without = {w.strip() for w in args.without.split(",") if w.strip()}
    limit = args.actions if args.actions else (None if args.seconds else 300)
    print("mano al azar: semilla %d" % seed, flush=True)
    st = j.Station("hand", args.demo, args.station, args.tools, wm=args.wm)
    log = open(args.log, "a") if args.log else None
    hand = Hand(st, seed, without, log)
    ok = False
    start = time.monotonic()
    try:
        hand.begin()
        while True:
            if limit is not None and len(hand.actions) >= limit:
                break
            if limit is None and time.monotonic() - start >= args.seconds:
                break
            hand.step()
        ok = True
        print("mano al azar: %d acciones (%d lecturas, %d descripciones comprobadas) en %.0f s; semilla %d" %
              (len(hand.actions), hand.scans, hand.checked, time.monotonic() - start, seed))
        print("random_hand: 1 passed, 0 failed")
    except (Found, j.Failure) as e:
        try:
            st.shot("failure")
        except Exception:
            pass
        print("FALLO tras %d acciones, semilla %d: %s" % (len(hand.actions), seed, e), file=sys.stderr)
        print("acciones:", file=sys.stderr)
        for i, a in enumerate(hand.actions, 1):
            print("  %4d %s" % (i, a), file=sys.stderr)
        print("repetir: " + command(args, seed, len(hand.actions)), file=sys.stderr)
        print("(capturas y registro en %s)" % st.dir, file=sys.stderr)
        print("random_hand: 0 passed, 1 failed")
    finally:
        st.stop(keep=not ok or bool(os.environ.get("TALLYVO_KEEP_SHOTS")))
        if log:
            log.close()
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
