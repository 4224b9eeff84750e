#!/usr/bin/env python3
"""A person at the station: the real program on the desktop backend under a
virtual X display, driven with real X input (xdotool), checked by what the
person would check: the login's audit row, ERRORES.TXT, the port ini files,
and what the screen shows.

  journeys.py prepare DEMO                 builds the small demo databases once
  journeys.py JOURNEY DEMO STATION TOOLS [--wm] [--screen WxH] [--fullscreen]
                                           runs one journey on a copy of them

The station reaches its databases through the suite's own Firebird server on
loopback (scripts/services/firebird.sh), so the test can read them while it runs. The
display is the one scripts/services/xvfb.sh started (TALLYVO_DESKTOP_DISPLAY
names another), or with --wm the one with a window manager that
scripts/services/openbox.sh started; without one the journey starts it and
stops it again. --screen WxH runs it on a display of its own of that size
(with a window manager of its own with --wm), started and stopped here;
--fullscreen starts the station with --fullscreen. Places on the screen are
given in the station's window, wherever the window (or its manager) put it.
Each run works in a folder of its own beside the demo (run-JOURNEY-*), kept when it fails.
Every wait is on a condition (the window, a row, a file, the station going
idle, the screen changing), bounded in time.
"""
import ctypes
import ctypes.util
import functools
import glob
import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
import stop_timing  # noqa: E402
# The size the station asks for; on a smaller screen its window is smaller,
# and place() sets the places below for the window it got.
ASKED = (1024, 768)
W, H = ASKED
TIMEOUT = float(os.environ.get("TALLYVO_DESKTOP_TIMEOUT", "120"))


class Failure(Exception):
    pass


def wait_for(what, condition, timeout=TIMEOUT, step=0.2):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(step)
    raise Failure("no llegó a tiempo: " + what)


# --- the display -----------------------------------------------------------------

class Screen:
    """Pixels of the X display, read through libX11."""

    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                    ("bits_per_pixel", ctypes.c_int)]

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(Screen.XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.dpy = self.x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise Failure("no se pudo abrir la pantalla " + display)
        self.root = self.x.XDefaultRootWindow(self.dpy)
        # Where the station's window stands on the screen: places are given in it.
        self.origin = (0, 0)

    def region(self, x, y, w, h):
        """A digest of the pixels of a rectangle of the station's window."""
        img = self.x.XGetImage(self.dpy, self.root, x + self.origin[0], y + self.origin[1], w, h, 0xFFFFFFFF, 2)
        if not img:
            raise Failure("no se pudo leer la pantalla")
        data = ctypes.string_at(img.contents.data, img.contents.bytes_per_line * h)
        # What XDestroyImage does for an image of the server's.
        self.x.XFree(img.contents.data)
        self.x.XFree(img)
        return hashlib.sha1(data).hexdigest()

    def close(self):
        if self.dpy:
            self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
            self.x.XCloseDisplay(self.dpy)
            self.dpy = None

    def steady(self, x, y, w, h, timeout=TIMEOUT):
        """The digest once the rectangle stops changing (the station has drawn)."""
        last, since = None, time.monotonic()
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            now = self.region(x, y, w, h)
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= 1.0:
                return now
            time.sleep(0.2)
        raise Failure("la pantalla no se quedó quieta")


# --- the station -----------------------------------------------------------------

@functools.lru_cache(maxsize=None)
def suite_server(what):
    """The suite's Firebird server: its host part ("localhost/<port>") or SYSDBA's password."""
    out = subprocess.run(["bash", os.path.join(ROOT, "scripts", "services", "firebird.sh"), what],
                         capture_output=True, text=True)
    if out.returncode != 0:
        raise Failure("sin el servidor Firebird de las pruebas (scripts/services/firebird.sh start)")
    return out.stdout.strip()


def isql(db, sql, user=None):
    user = user or ("SYSDBA", suite_server("sysdba"))
    out = subprocess.run(["isql-fb", "-q", "-user", user[0], "-password", user[1], suite_server("entry") + ":" + db],
                         input="SET HEADING OFF;\n" + sql + "\n", capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        raise Failure("isql: " + out.stderr)
    return out.stdout.split()


class Station:
    def __init__(self, name, demo, program, tools, wm=False, screen=None, fullscreen=False):
        self.name, self.program, self.tools = name, program, tools
        self.wm, self.own_screen, self.fullscreen = wm, screen, fullscreen
        # Beside the demo, under the build folder.
        self.dir = tempfile.mkdtemp(prefix="run-%s-" % name, dir=os.path.dirname(os.path.abspath(demo)))
        self.app = os.path.join(self.dir, "app")
        shutil.copytree(os.path.join(demo, "app"), self.app)
        # The server entry goes through the server on loopback.
        with open(os.path.join(self.app, "SERVIDORES.cfg"), "w", newline="") as f:
            f.write("%s:%s\r\n" % (suite_server("entry"), self.app))
        self.registry = os.path.join(self.dir, "registry")
        os.makedirs(self.registry)
        with open(os.path.join(demo, "registry", "HKEY_LOCAL_MACHINE.reg")) as f:
            text = f.read().replace(os.path.join(demo, "app"), self.app)
        with open(os.path.join(self.registry, "HKEY_LOCAL_MACHINE.reg"), "w") as f:
            f.write(text)
        self.company = os.path.join(self.app, "datos", "001", "tallyvo.fdb")
        self.proc = None
        self.started_display = None
        self.display = self._display()
        # What the station prints on the file printer stays in the run's folder.
        self.documents = os.path.join(self.dir, "documentos")
        os.makedirs(self.documents)
        self.env = dict(os.environ, DISPLAY=self.display, TALLYVO_REGISTRY_DIR=self.registry,
                        XDG_DOCUMENTS_DIR=self.documents,
                        ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "detect_leaks=0"))
        self.screen = Screen(self.display)
        self.shots = 0
        self.finder = None
        self.pointer = None

    def _service(self, *args):
        """Runs the display's service script: the window manager's with --wm,
        the bare display's without; a screen of this run's own has a name of
        its own."""
        script = os.path.join(ROOT, "scripts", "services", "openbox.sh" if self.wm else "xvfb.sh")
        env = dict(os.environ)
        env.pop("TALLYVO_DISPLAY_NAME", None)
        if self.own_screen:
            env.update(TALLYVO_DISPLAY_NAME="run%d" % os.getpid(), TALLYVO_XVFB_SIZE=self.own_screen)
        return subprocess.run(["bash", script] + list(args), env=env, capture_output=True, text=True, timeout=60)

    def _display(self):
        # A display of the caller's own (make soak starts one, so a soak and
        # the suite do not share the screen).
        if os.environ.get("TALLYVO_DESKTOP_DISPLAY") and not self.own_screen:
            return os.environ["TALLYVO_DESKTOP_DISPLAY"]
        out = self._service("display")
        if out.returncode != 0:
            out = self._service("start")
            if out.returncode != 0:
                raise Failure("sin pantalla: " + out.stderr)
            self.started_display = True
        return out.stdout.strip().splitlines()[-1]

    def geometry(self):
        """The station's window: its place on the screen, its size, and its
        frame's outer place and size (the same without a window manager)."""
        out = subprocess.run(["xwininfo", "-id", self.win], env=self.env, capture_output=True, text=True,
                             check=True).stdout
        g = {k: int(v) for k, v in re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", out)}
        x, y, w, h = g["Absolute upper-left X"], g["Absolute upper-left Y"], g["Width"], g["Height"]
        frame = (x, y, w, h)
        if self.wm:
            ext = subprocess.run(["xprop", "-id", self.win, "_NET_FRAME_EXTENTS"], env=self.env,
                                 capture_output=True, text=True).stdout
            m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", ext)
            if m:
                left, right, top, bottom = map(int, m.groups())
                frame = (x - left, y - top, w + left + right, h + top + bottom)
        self.screen.origin = (x, y)
        return (x, y, w, h), frame

    def root_size(self):
        out = subprocess.run(["xwininfo", "-root"], env=self.env, capture_output=True, text=True, check=True).stdout
        return int(re.search(r"Width: (\d+)", out).group(1)), int(re.search(r"Height: (\d+)", out).group(1))

    def work_area(self):
        """The screen less what a window manager keeps for its panels."""
        out = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], env=self.env, capture_output=True, text=True).stdout
        m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", out)
        return tuple(map(int, m.groups())) if m else (0, 0) + self.root_size()

    def start(self):
        self.log = open(os.path.join(self.dir, "station.log"), "w")
        args = [self.program, "--size", "%dx%d" % ASKED] + (["--fullscreen"] if self.fullscreen else [])
        self.proc = subprocess.Popen(args, env=self.env, stdout=self.log, stderr=subprocess.STDOUT, cwd=self.dir,
                                     start_new_session=True)
        self.win = wait_for("la ventana de la estación", self._window)
        self.idle()
        # Where the station put its window (and a window manager its frame).
        self.placed = self.geometry()
        if not self.wm and not self.fullscreen:
            # Nobody moves it but the hand: at the top left of the screen, as
            # much of a smaller screen's window as can be is inside it.
            self.xdo("windowmove", "--sync", self.win, 0, 0)
        place(*self.geometry()[0][2:])
        # The login is centred on the window the station first drew; a window
        # manager that then maximised the window did not move it.
        at = find_text(self, CAPTION_FONT, ["Tallyvo - Punto de venta"], (0, 0, W, H))[0]
        if at:
            place_login(at[0] + LOGIN_CAPTION[0], at[1] + LOGIN_CAPTION[1])
        # Without a window manager the keyboard follows the pointer: keep it
        # over the station.
        self.xdo("mousemove", "--sync", W // 2, H - 2)
        self.idle()

    def _window(self):
        if self.proc.poll() is not None:
            raise Failure("la estación terminó al arrancar; vea " + self.log.name)
        # This station's window: another program's on the display is not it.
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid), "--name",
                              "POS - Tallyvo 2009"], env=self.env, capture_output=True, text=True)
        return out.stdout.split()[0] if out.stdout.split() else None

    def _cpu(self):
        with open("/proc/%d/stat" % self.proc.pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])

    def idle(self, quiet=0.8):
        """Waits until the station has used no processor time for a while:
        whatever the input before asked for is done."""
        last, since = None, time.monotonic()
        end = time.monotonic() + TIMEOUT
        while time.monotonic() < end:
            if self.proc.poll() is not None:
                return
            now = self._cpu()
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.05)
        raise Failure("la estación no quedó en reposo")

    def xdo(self, *args):
        args = [str(a) for a in args]
        # xdotool's "mousemove --sync" to where the pointer already is waits
        # for a move that never comes (some 15 s): there it goes without it.
        # A place to move to is in the station's window.
        i = 0
        while i < len(args) and args[i] != "type":
            if args[i] == "mousemove":
                at = i + 2 if args[i + 1:i + 2] == ["--sync"] else i + 1
                if len(args) > at + 1 and re.fullmatch(r"-?\d+", args[at]) and re.fullmatch(r"-?\d+", args[at + 1]):
                    args[at] = str(int(args[at]) + self.screen.origin[0])
                    args[at + 1] = str(int(args[at + 1]) + self.screen.origin[1])
            if args[i] == "mousemove" and args[i + 1:i + 2] == ["--sync"] and len(args) > i + 3:
                to = (args[i + 2], args[i + 3])
                if self.pointer is None:
                    out = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.env,
                                         capture_output=True, text=True, timeout=60).stdout
                    self.pointer = tuple(re.findall(r"^[XY]=(-?\d+)", out, re.M))
                if to == self.pointer:
                    del args[i + 1]
                self.pointer = to
            i += 1
        subprocess.run(["xdotool"] + args, env=self.env, check=True, timeout=60)

    def click(self, x, y):
        self.xdo("mousemove", "--sync", x, y, "click", 1)
        self.idle()

    def type(self, text):
        self.xdo("type", "--delay", 40, text)
        self.idle()

    def key(self, *keys):
        self.xdo("key", "--delay", 40, *keys)
        self.idle()

    def shot(self, label):
        """A screenshot kept beside the journey's log, for a person to look at."""
        self.shots += 1
        path = os.path.join(self.dir, "%02d-%s.png" % (self.shots, label))
        subprocess.run([os.path.join(self.tools, "x11_screenshot"), path], env=self.env, capture_output=True)
        return path

    def errors(self):
        path = os.path.join(self.app, "ERRORES.TXT")
        return open(path, encoding="utf-8", errors="replace").read() if os.path.exists(path) else ""

    def running(self):
        return self.proc.poll() is None

    def wait_exit(self):
        wait_for("el fin de la estación", lambda: not self.running())

    def stop(self, keep):
        if getattr(self, "finder", None):
            self.finder.close()
            self.finder = None
        if self.proc and self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGTERM)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait()
        if self.started_display:
            self.screen.close()
            self._service("stop")
        if not keep:
            shutil.rmtree(self.dir, ignore_errors=True)


# --- where things are on the screen -----------------------------------------------
# In the station's window. The login window (560 x 300 client, dialog frame 3,
# caption 19) is centred on it; its right panel starts 200 pixels into the
# client area.

def login_field(left, top, width, height=21):
    return LOGIN_X + left + width // 2, LOGIN_Y + top + height // 2


def place(w, h):
    """The places of the station's window of this size."""
    global W, H, QUERY_MINIMISE, MINIMISED_RESTORE, ARTICLE_AREA
    W, H = w, h
    place_login((W - 560 - 6) // 2 + 3 + 200, (H - 300 - 25) // 2 + 22)
    # The price query, maximised: its caption buttons at the top right, the
    # article's data below the bar-code panel.
    QUERY_MINIMISE = (W - 45, 8)
    MINIMISED_RESTORE = (112, H - 12)
    ARTICLE_AREA = (0, 110, W, min(460, H - 110))


# The login's caption text stands this far from its right panel's top left.
LOGIN_CAPTION = (197, 16)


def place_login(x, y):
    """The places of the login window whose right panel starts at x, y."""
    global LOGIN_X, LOGIN_Y, SERVIDOR_ARROW, USUARIO, CLAVE, CIA, FECHA, LOGIN_AREA, UNDER_SERVIDOR
    LOGIN_X, LOGIN_Y = x, y
    SERVIDOR_ARROW = (LOGIN_X + 96 + 249 - 8, LOGIN_Y + 16 + 10)
    USUARIO = login_field(96, 44, 81)
    CLAVE = login_field(96, 72, 81)
    CIA = login_field(96, 100, 49)
    FECHA = login_field(96, 156, 89)
    LOGIN_AREA = (LOGIN_X - 200, LOGIN_Y - 22, 560, 322)
    # Where the server list hangs when it is open: over the user's name, which
    # shows no caret.
    UNDER_SERVIDOR = (LOGIN_X + 190, LOGIN_Y + 40, 150, 80)


place(*ASKED)
# The bar-code box, anchored to the query's top left.
QUERY_EDIT = (330, 73)


def log_in(st, user, password, company="001"):
    """Clicks each field and types into it, as a person with a mouse does."""
    st.click(*USUARIO)
    st.type(user)
    st.click(*CLAVE)
    st.type(password)
    st.click(*CIA)  # leaving the password connects to the general database
    st.type(company)
    st.click(*FECHA)  # leaving the company connects to it


def audit_rows(st, user):
    return int(isql(st.company, "select count(*) from auditoria where tido_cod = 131 and audi_cod = '%s';" % user)[0])


def bar_codes(st, n):
    return isql(st.company, "select first %d coba_cod from barras_articulo order by coba_cod;" % n)


def into_price_query(st):
    log_in(st, "CAJERO", "cajero")
    st.key("F2")
    wait_for("la fila de auditoría del ingreso", lambda: audit_rows(st, "CAJERO") == 1)
    st.idle()
    return st.screen.steady(*ARTICLE_AREA)


# --- what the screen shows -----------------------------------------------------------
# Texts are found in the screen's pixels by tools/screen_text, which draws them
# with the station's own fonts: captions, the article's description, the
# controls' texts.
CAPTION_FONT = ["--font", "Sans", "--height", "11", "--bold"]
DESCRIPTION_FONT = ["--font", "Arial", "--height", "16", "--bold"]
CONTROL_FONT = ["--font", "MS Sans Serif", "--height", "11"]
# The caption buttons at the top right of the maximised price query.
CORNER = (60, 16)


class TextFinder:
    """One screen_text serving every look at the screen of a run: a look is a
    line to it, not a program started (which takes most of a second in the
    sanitized build)."""

    def __init__(self, env, tools):
        self.proc = subprocess.Popen([os.path.join(tools, "screen_text"), "--serve"], env=env, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True, bufsize=1)

    def find(self, args, count):
        if any("\t" in a or "\n" in a for a in args):
            raise Failure("screen_text: un texto con un tabulador o un salto de línea: %r" % args)
        try:
            self.proc.stdin.write("\t".join(args) + "\n")
            self.proc.stdin.flush()
            lines = [self.proc.stdout.readline()]
            if not lines[0].startswith("!"):
                lines += [self.proc.stdout.readline() for _ in range(count - 1)]
        except (BrokenPipeError, OSError):
            lines = [""]
        if not all(lines) or lines[0].startswith("!"):
            raise Failure("screen_text: " + (lines[0].strip() or "terminó (estado %s)" % self.proc.poll()))
        return [line.strip() for line in lines]

    def close(self):
        if self.proc.poll() is None:
            self.proc.stdin.close()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def find_text(st, font, texts, region=None):
    """Where each text stands on the screen (its top left), or None."""
    args = list(font)
    # A caller without the station's window (a sample program) gives places on the screen.
    ox, oy = st.screen.origin if getattr(st, "screen", None) else (0, 0)
    if region:
        x, y, w, h = region
        args += ["--region"] + [str(v) for v in (x + ox, y + oy, w, h)]
    finder = getattr(st, "finder", None)
    if finder is None:
        finder = st.finder = TextFinder(st.env, st.tools)
    lines = finder.find(args + list(texts), len(texts))
    found = [None if line == "-" else tuple(map(int, line.split())) for line in lines]
    return [None if f is None else (f[0] - ox, f[1] - oy) + f[2:] for f in found]


def pixels(st, x, y, w, h):
    """The raw pixels of a rectangle of the screen."""
    sc = st.screen
    img = sc.x.XGetImage(sc.dpy, sc.root, x + sc.origin[0], y + sc.origin[1], w, h, 0xFFFFFFFF, 2)
    if not img:
        raise Failure("no se pudo leer la pantalla")
    bpl = img.contents.bytes_per_line
    data = ctypes.string_at(img.contents.data, bpl * h)
    sc.x.XFree(img.contents.data)
    sc.x.XFree(img)
    return b"".join(data[r * bpl:r * bpl + w * 4] for r in range(h))


def query_corner(st, size):
    return pixels(st, size[0] - CORNER[0], 2, CORNER[0] - 2, CORNER[1])


def query_problem(st, size, corner):
    """Why the price query does not fill the station's window of this size, as
    the screen shows it (None when it does): its caption at the top left, its
    caption buttons (as `corner` holds them) at the top right."""
    w, h = size
    found = find_text(st, CAPTION_FONT, ["Consulta de precios"], (0, 0, min(w, 400), 24))[0]
    if not found or found[0] > 40:
        return "el título de la consulta de precios no está arriba a la izquierda de la ventana (%dx%d)" % (w, h)
    if corner and w >= 200:
        now = query_corner(st, size)
        if sum(1 for a, b in zip(now, corner) if abs(a - b) > 24) > len(now) // 20:
            return "los botones del título de la consulta de precios no están arriba a la derecha de la ventana " \
                   "(%dx%d)" % (w, h)
    return None


def description_shown(st, size, desc):
    w, h = size
    return find_text(st, DESCRIPTION_FONT, [desc], (0, 80, min(w, 760), min(h, 220) - 80))[0] is not None


def known_articles(st):
    """(bar code, description) of every bar code, as the price query shows them."""
    lista = isql(st.company, "select first 1 lipr_cod from lista_precios order by lipr_cod;")[0]
    out = subprocess.run(["isql-fb", "-q", "-ch", "UTF8", "-user", "SYSDBA", "-password", suite_server("sysdba"),
                          suite_server("entry") + ":" + st.company],
                         input="SET HEADING OFF;\nselect b.coba_cod || '|' || p.des || '|' from barras_articulo b, "
                               "consulta_articulos_precios(b.coba_cod, %s) p order by 1;\n" % lista,
                         capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        raise Failure("isql: " + out.stderr)
    return [tuple(line.strip().split("|")[:2]) for line in out.stdout.splitlines() if "|" in line]


def window_size(st):
    """The station's window's size (its place on the screen taken again)."""
    return st.geometry()[0][2:]


# --- the journeys ------------------------------------------------------------------

def journey_login(st):
    st.shot("login")
    log_in(st, "CAJERO", "cajero")
    shown = st.shot("login-filled")
    if audit_rows(st, "CAJERO") != 0:
        raise Failure("una fila de auditoría antes de confirmar")
    st.key("F2")
    wait_for("la fila de auditoría del ingreso", lambda: audit_rows(st, "CAJERO") == 1)
    st.idle()
    st.shot("price-query")
    if not st.running():
        raise Failure("la estación terminó tras el ingreso")
    return [shown]


def journey_scan(st):
    blank = into_price_query(st)
    known = bar_codes(st, 2)
    seen = []
    for code in known:
        st.type(code)
        st.key("Return")
        seen.append(st.screen.steady(*ARTICLE_AREA))
        st.shot("scan-" + code)
    if blank in seen or seen[0] == seen[1]:
        raise Failure("un código conocido no mostró su artículo")
    st.type("0000000000000")
    st.key("Return")
    st.shot("scan-unknown")
    if st.screen.steady(*ARTICLE_AREA) != blank:
        raise Failure("un código desconocido no dejó la consulta en blanco")
    # The same code again repeats the look-up.
    st.type(known[0])
    st.key("Return")
    if st.screen.steady(*ARTICLE_AREA) != seen[0]:
        raise Failure("el mismo código no volvió a mostrar su artículo")


def journey_minimise_restore(st):
    blank = into_price_query(st)
    code = bar_codes(st, 1)[0]
    st.click(*QUERY_MINIMISE)
    st.shot("minimised")
    st.click(*MINIMISED_RESTORE)  # one click on its restore button
    st.shot("restored")
    if st.wm:
        # The station's own window minimised by the window manager and
        # brought back as a task bar would: it takes the keyboard again.
        st.xdo("windowminimize", "--sync", st.win)
        st.idle()
        st.xdo("windowactivate", "--sync", st.win)
        st.idle()
        st.geometry()
        st.shot("wm-restored")
    # The restored window is the size it had before it was maximised: its
    # article area is in the same place, and the scan must not be lost.
    before = st.screen.steady(*ARTICLE_AREA)
    st.type(code)
    st.key("Return")
    st.shot("scan-after-restore")
    if st.screen.steady(*ARTICLE_AREA) in (before, blank):
        raise Failure("la lectura tras restaurar se perdió")


def isql_texts(db, sql):
    """The lines a query's text column gives, in UTF-8."""
    out = subprocess.run(["isql-fb", "-q", "-ch", "UTF8", "-user", "SYSDBA", "-password", suite_server("sysdba"),
                          suite_server("entry") + ":" + db], input="SET HEADING OFF;\n" + sql + "\n",
                         capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        raise Failure("isql: " + out.stderr)
    return [line.strip() for line in out.stdout.splitlines() if line.strip()]


def screen_row(st, x, y, w):
    """The colours (red, green, blue) of a row of pixels."""
    data = pixels(st, x, y, w, 1)
    return [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)]


def journey_header(st):
    """The main window's header as the cashier sees it once the price query
    is minimised: "Compañia:" and "Usuario:" with the company's and the
    user's names, each field ending on the panel's own colour before the next
    caption or the logo, and none of it on the logo's rectangle."""
    into_price_query(st)
    st.click(*QUERY_MINIMISE)
    company = isql_texts(st.company, "select conf_valor from configuracion where conf_modulo = 'GENERAL' and "
                                     "conf_categoria = 'GENERAL' and conf_propiedad = 'NOMBRE COMPAÑIA';")[0]
    user = isql_texts(os.path.join(st.app, "datos", "general.fdb"),
                      "select usua_nombre from usuario where usua_cod = 'CAJERO';")[0]
    texts = ["Compañia:", company, "Usuario:", user]
    found = wait_for("la cabecera de la ventana principal",
                     lambda: (lambda f: all(f) and f)(find_text(st, CONTROL_FONT, texts, (0, 0, W, 120))), 30)
    shot = st.shot("header")
    at = dict(zip(texts, found))
    # A caption's rows: its top and the field's height below it.
    caption = at["Usuario:"]
    band = (caption[1] - 8, caption[1] + 16)
    background = screen_row(st, caption[0] - 4, caption[1] + 6, 1)[0]
    # The logo: the colour most of its right end has, and where that colour
    # begins on the header's rows.
    corner = [c for y in range(*band) for c in screen_row(st, W - 70, y, 60) if c != background]
    if not corner:
        raise Failure("no se ve el logotipo en la cabecera (vea %s)" % shot)
    ink = max(set(corner), key=corner.count)
    logo = min((x for y in range(*band) for x, c in enumerate(screen_row(st, W // 2, y, W - W // 2), W // 2)
                if c == ink), default=W)
    for text, limit in ((company, at["Usuario:"][0]), (user, logo)):
        x, y = at[text]
        # From the text on: its field, then the panel's own colour, before
        # the next caption or the logo and with nothing of the logo between.
        row = screen_row(st, x, y + 6, W - x)
        end = next((i for i, c in enumerate(row) if c == background), None)
        if end is None or ink in row[:end] or x + end > limit:
            raise Failure("el campo de \"%s\" no termina en el panel antes de x=%d (termina en %s; vea %s)" %
                          (text, limit, "-" if end is None else x + end, shot))
    for text, (x, y) in at.items():
        if x >= logo:
            raise Failure("\"%s\" queda bajo el logotipo, que empieza en x=%d (vea %s)" % (text, logo, shot))


def journey_esc_on_list(st):
    before = st.screen.steady(*UNDER_SERVIDOR)
    st.click(*SERVIDOR_ARROW)
    st.shot("list-open")
    if st.screen.steady(*UNDER_SERVIDOR) == before:
        raise Failure("la flecha no abrió la lista de servidores")
    st.key("Escape")
    st.shot("list-closed")
    if not st.running():
        raise Failure("Esc sobre la lista abierta cerró la estación")
    if st.screen.steady(*UNDER_SERVIDOR) != before:
        raise Failure("Esc no cerró la lista")
    st.key("Escape")  # with no list open it leaves the login, and the program
    st.wait_exit()


def journey_admin_configuration(st):
    log_in(st, "ADMIN", "admin")
    ini = os.path.join(st.app, "cnfptocaj.ini")
    st.key("F9")
    st.shot("configuration")
    configuration = st.screen.steady(*LOGIN_AREA)
    # The cash drawer's port setup, confirmed: its settings are stored.
    st.key("F4")
    st.shot("port-setup")
    st.key("Return")
    wait_for("cnfptocaj.ini", lambda: os.path.exists(ini))
    stored = open(ini, encoding="utf-8", errors="replace").read()
    if "9600" not in stored:
        raise Failure("la velocidad de diseño no quedó guardada:\n" + stored)
    # Again, another baud rate chosen, and Esc: the window closes as with
    # Cancel and nothing is stored.
    st.key("F4")
    st.key("Tab", "Down")
    st.shot("port-setup-changed")
    st.key("Escape")
    st.shot("after-esc")
    if st.screen.steady(*LOGIN_AREA) != configuration:
        raise Failure("Esc no cerró la configuración del puerto")
    if open(ini, encoding="utf-8", errors="replace").read() != stored:
        raise Failure("Esc guardó la configuración del puerto")
    if not st.running():
        raise Failure("la estación terminó")


def journey_resize(st):
    """The station's X window resized: the price query stays maximised in it,
    the scanned article stays on the screen and the next scan works."""
    into_price_query(st)
    size = (W, H)
    corner = query_corner(st, size)
    known = known_articles(st)
    (code, desc), (code2, desc2) = known[0], known[1]
    st.type(code)
    st.key("Return")
    if not description_shown(st, size, desc):
        raise Failure("la lectura de %s no mostró \"%s\"" % (code, desc))
    # Two sizes that fit the screen's work area, frame and all.
    _, ww, wh = st.work_area()[:2], st.work_area()[2], st.work_area()[3]
    (_, _, cw, ch), (_, _, fw, fh) = st.geometry()
    room = (ww - (fw - cw), wh - (fh - ch))
    sizes = [t for t in [(1100, 850), (800, 600), (700, 520), (640, 480)]
             if t[0] <= room[0] and t[1] <= room[1] and t != size][:2]
    # Without a window manager nothing maximises a window: the state is asked
    # for, and when the window keeps its size the screen's size stands for it.
    sizes.append("maximizar")
    for target in sizes:
        if target == "maximizar":
            subprocess.run(["xdotool", "windowstate", "--add", "MAXIMIZED_VERT,MAXIMIZED_HORZ", st.win], env=st.env,
                           capture_output=True, timeout=60)
            st.idle()
            if window_size(st) == size and not st.wm:
                target = st.root_size()
            else:
                target = window_size(st)
        if window_size(st) != target:
            st.xdo("windowsize", "--sync", st.win, *target)
        st.xdo("mousemove", "--sync", target[0] // 2, target[1] - 2)
        st.idle()
        size = window_size(st)
        if size != target:
            raise Failure("la ventana mide %dx%d en lugar de %dx%d" % (size + target))
        st.shot("resized-%dx%d" % size)
        problem = query_problem(st, size, corner)
        if problem:
            raise Failure("tras cambiar el tamaño a %dx%d: %s" % (size + (problem,)))
        if not description_shown(st, size, desc):
            raise Failure("tras cambiar el tamaño a %dx%d no se ve \"%s\"" % (size + (desc,)))
        # The next scan replaces it.
        st.type(code2)
        st.key("Return")
        if not description_shown(st, size, desc2):
            raise Failure("tras cambiar el tamaño a %dx%d la lectura de %s no mostró \"%s\"" % (size + (code2, desc2)))
        code, desc, code2, desc2 = code2, desc2, code, desc


def serial_devices():
    return sorted(p for pat in ("/dev/ttyS*", "/dev/ttyUSB*", "/dev/ttyACM*") for p in glob.glob(pat))


def journey_port_setup_port(st):
    """The cash drawer's port setup, a speed changed and "Aceptar": the port
    stored in cnfptocaj.ini is the one the port box showed, the device's path."""
    log_in(st, "ADMIN", "admin")
    ini = os.path.join(st.app, "cnfptocaj.ini")
    st.key("F9")
    st.key("F4")
    st.key("Tab", "Down")  # the speed: one step down the list
    shot = st.shot("port-setup-changed")
    devices = serial_devices()
    candidates = devices + ["COM1"]
    seen = [c for c, at in zip(candidates, find_text(st, CONTROL_FONT, candidates, LOGIN_AREA)) if at]
    if devices and not seen:
        raise Failure("el cuadro del puerto no muestra ninguno de %s (vea %s)" % (candidates, shot))
    if not devices and seen:
        raise Failure("la máquina no tiene puertos serie y el cuadro muestra %s (vea %s)" % (seen, shot))
    # "/dev/ttyS1" is found inside "/dev/ttyS10" too. A machine without
    # serial ports shows an empty box, and that is what is stored.
    shown = max(seen, key=len) if seen else ""
    st.click(*find_text(st, CONTROL_FONT, ["Aceptar"], LOGIN_AREA)[0])
    wait_for("cnfptocaj.ini", lambda: os.path.exists(ini))
    stored = open(ini, encoding="utf-8", errors="replace").read()
    port = re.search(r"^Port=(.*?)\r?$", stored, re.M)
    port = port.group(1) if port else None
    if port != shown or (devices and not shown.startswith("/dev/")):
        raise Failure("el cuadro mostraba %s y cnfptocaj.ini guardó Port=%s:\n%s" % (shown, port, stored))


# Another program on the desktop that owns the X clipboard: it puts the text
# given and serves it until stopped, or prints what the clipboard holds.
CLIPBOARD_PROGRAM = r"""
import sys, tkinter
root = tkinter.Tk()
root.withdraw()
if sys.argv[1] == "put":
    root.clipboard_clear()
    root.clipboard_append(sys.argv[2])
    root.update()
    print("listo", flush=True)
    root.mainloop()
else:
    try:
        print(root.clipboard_get(), end="")
    except tkinter.TclError:
        pass
"""


def desktop_clipboard(st, text=None):
    """With a text: another program copies it and keeps serving it (its
    process is returned). Without: what another program pastes."""
    if text is None:
        out = subprocess.run([sys.executable, "-c", CLIPBOARD_PROGRAM, "get"], env=st.env, capture_output=True,
                             text=True, timeout=60)
        return out.stdout
    proc = subprocess.Popen([sys.executable, "-c", CLIPBOARD_PROGRAM, "put", text], env=st.env,
                            stdout=subprocess.PIPE, text=True)
    if proc.stdout.readline().strip() != "listo":
        raise Failure("el otro programa no pudo copiar al portapapeles")
    return proc


def journey_clipboard(st):
    """A code copied in another program pastes into the price query (Ctrl+V)
    and shows its article; a code copied in the price query (Ctrl+C) pastes
    in another program."""
    into_price_query(st)
    size = (W, H)
    (code, desc), (code2, _) = known_articles(st)[:2]
    other = desktop_clipboard(st, code)
    try:
        st.click(*QUERY_EDIT)
        st.key("Home", "shift+End", "ctrl+v", "Return")
        st.shot("pasted-" + code)
        if not description_shown(st, size, desc):
            raise Failure("el código %s copiado en otro programa no mostró \"%s\" al pegarlo" % (code, desc))
    finally:
        other.terminate()
        other.wait(TIMEOUT)
    st.click(*QUERY_EDIT)
    st.key("Home", "shift+End")
    st.type(code2)
    st.key("Home", "shift+End", "ctrl+c")
    pasted = desktop_clipboard(st)
    if pasted != code2:
        raise Failure("otro programa pegó %r en lugar del código %s copiado en la consulta" % (pasted, code2))


def xclip_out(st, timeout):
    """What another program (xclip) pastes from the clipboard, giving up after
    `timeout` seconds; None when it gave up."""
    try:
        out = subprocess.run(["timeout", str(timeout), "xclip", "-selection", "clipboard", "-o"], env=st.env,
                             capture_output=True, text=True, timeout=timeout + 30)
    except subprocess.TimeoutExpired:
        return None
    return out.stdout if out.returncode == 0 else None


def scan_shows(st, code, desc):
    st.click(*QUERY_EDIT)
    st.key("Home", "shift+End")
    st.type(code)
    st.key("Return")
    return description_shown(st, (W, H), desc)


def journey_clipboard_others(st):
    """Other programs on the display and the station's clipboard: one asks
    for it and gives up while the station is busy (here: stopped), and is gone
    when the station answers; another takes the clipboard from the station.
    The station takes the next scan each time and shows its article."""
    into_price_query(st)
    known = known_articles(st)
    (code, desc), (code2, desc2), (code3, desc3) = known[0], known[1], known[2]
    if not scan_shows(st, code, desc):
        raise Failure("la lectura de %s no mostró \"%s\"" % (code, desc))
    st.key("Home", "shift+End", "ctrl+c")
    if xclip_out(st, TIMEOUT) != code:
        raise Failure("otro programa no pegó el código %s copiado en la consulta" % code)
    # The requestor's question waits while the station is stopped; it gives
    # up and goes away before the station answers.
    os.kill(st.proc.pid, signal.SIGSTOP)
    try:
        gave_up = xclip_out(st, 0.5) is None
    finally:
        os.kill(st.proc.pid, signal.SIGCONT)
    if not gave_up:
        raise Failure("el otro programa recibió el portapapeles de la estación detenida")
    st.idle()
    if not st.running():
        raise Failure("la estación terminó al responder a un programa que ya no estaba (estado %s)" %
                      st.proc.returncode)
    st.shot("after-requestor-left")
    if not scan_shows(st, code2, desc2):
        raise Failure("tras el programa que pidió el portapapeles y se fue, la lectura de %s no mostró \"%s\"" %
                      (code2, desc2))
    # The station still owns the clipboard and answers the next one.
    st.click(*QUERY_EDIT)
    st.key("Home", "shift+End", "ctrl+c")
    if xclip_out(st, TIMEOUT) != code2:
        raise Failure("tras el programa que se fue, otro no pegó el código %s copiado en la consulta" % code2)
    # A second program takes the clipboard from the station: the station's
    # paste is that program's text.
    other = desktop_clipboard(st, code3)
    try:
        st.click(*QUERY_EDIT)
        st.key("Home", "shift+End", "ctrl+v", "Return")
        st.shot("pasted-from-other")
        if not description_shown(st, (W, H), desc3):
            raise Failure("el código %s que otro programa tomó en el portapapeles no mostró \"%s\" al pegarlo" %
                          (code3, desc3))
    finally:
        other.terminate()
        other.wait(TIMEOUT)
    if not st.running():
        raise Failure("la estación terminó")


def journey_focus_click(st):
    """Halfway through the login another program's window takes the focus;
    the cashier's first click back on the station, on the company's field,
    puts the caret there (were it dropped, the company's code would go on
    the end of the password), and the login then works."""
    st.click(*USUARIO)
    st.type("CAJERO")
    st.click(*CLAVE)
    st.type("cajero")
    other = subprocess.Popen([sys.executable, "-c", "import tkinter\nroot = tkinter.Tk()\n"
                              "root.title('otro programa')\nroot.geometry('200x100+0+0')\nroot.mainloop()"],
                             env=st.env)
    try:
        win = wait_for("la ventana del otro programa", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "otro programa"], env=st.env, capture_output=True,
            text=True).stdout.split())[0]
        st.xdo("windowactivate", "--sync", win)
        wait_for("el foco en el otro programa", lambda: subprocess.run(
            ["xdotool", "getwindowfocus"], env=st.env, capture_output=True, text=True).stdout.strip() == win)
        st.click(*CIA)
        st.type("001")
        st.click(*FECHA)
        st.shot("login-after-other")
        st.key("F2")
        try:
            wait_for("la fila de auditoría del ingreso", lambda: audit_rows(st, "CAJERO") == 1)
        except Failure:
            raise Failure("el primer clic tras otro programa no llevó al campo de la compañía (vea %s)" %
                          st.shot("not-logged-in"))
    finally:
        other.terminate()
        other.wait(TIMEOUT)


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


def close_as_manager(st):
    """Closes the station's window as a person does: Alt+F4 to the window
    manager where there is one; without one, the request a manager then
    sends the window (WM_DELETE_WINDOW), sent here. Either comes in whatever
    the station is doing."""
    if st.wm:
        st.xdo("key", "alt+F4")
        return
    x, dpy = st.screen.x, st.screen.dpy
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    e = ClientMessage()
    e.type, e.window, e.format = 33, int(st.win), 32  # ClientMessage
    e.message_type = x.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    e.data[0] = x.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    if not x.XSendEvent(dpy, int(st.win), 0, 0, ctypes.byref(e)):
        raise Failure("no se pudo pedir el cierre de la ventana")
    x.XFlush(dpy)


def journey_close(st):
    """Logged in, the station's window closed as a person closes it (Alt+F4:
    the window manager's close where there is one, the price query's own
    where there is none): the station ends at once with status 0."""
    into_price_query(st)
    st.key("alt+F4")
    try:
        wait_for("el fin de la estación", lambda: not st.running())
    except Failure:
        raise Failure("la estación siguió abierta tras cerrar su ventana")
    if st.proc.returncode != 0:
        raise Failure("la estación terminó con el estado %s al cerrar su ventana" % st.proc.returncode)


def journey_stop_in_box(st):
    """A stop request (SIGTERM) while a modal box is open (the login's error
    box after a wrong password): the station ends within a second, status 0."""
    log_in(st, "CAJERO", "errada")
    wait_for("la caja de error del ingreso", lambda: find_text(st, CAPTION_FONT, ["Error"], (0, 0, W, H))[0])
    st.shot("box-open")
    # The station's own part: from the request to its end, less what its main
    # thread spent waiting for a processor on a busy machine.
    ended, wall, waited = stop_timing.stop_and_time(st.proc, TIMEOUT)
    if not ended:
        st.shot("still-open")
        raise Failure("la estación siguió abierta %d s tras la petición de cierre con una caja abierta" % TIMEOUT)
    st.proc.wait()
    took = wall - waited
    print("la estación terminó %.0f ms tras la petición de cierre (%.0f ms, %.0f de ellos a la espera de un "
          "procesador)" % (took * 1000, wall * 1000, waited * 1000))
    if took > 1.0:
        raise Failure("la estación tardó %.2f s, más de un segundo, en terminar tras la petición de cierre con una "
                      "caja abierta" % took)
    if st.proc.returncode != 0:
        raise Failure("la estación terminó con el estado %s tras la petición de cierre" % st.proc.returncode)
    # The box was the login's error: ERRORES.TXT has its line, as meant.
    st.expected_errors = True


def price_texts(st, code):
    """The ways the price query may write an article's price, in any of the
    price lists (the login chose one)."""
    out = set()
    for lista in isql(st.company, "select lipr_cod from lista_precios;"):
        for total in isql(st.company, "select p.total from consulta_articulos_precios('%s', %s) p;" % (code, lista)):
            value = float(total)
            for decimals in (0, 1, 2):
                text = ("%%.%df" % decimals) % value
                if float(text) == value:
                    out.update({text, text.replace(".", ",")})
    return sorted(out, key=len, reverse=True)


def journey_placement(st):
    """Where the station's window starts on this screen: no larger than the
    screen's work area and inside it (on a screen with room, the size asked
    for, centred); in full screen exactly the screen. On it the price query's
    code field and the price read back from the screen's pixels."""
    sw, sh = st.root_size()
    (x, y, w, h), (fx, fy, fw, fh) = st.placed
    shot = st.shot("placed")
    where = "%dx%d en %d,%d (marco %dx%d en %d,%d; pantalla %dx%d)" % (w, h, x, y, fw, fh, fx, fy, sw, sh)
    if st.fullscreen:
        if (x, y, w, h) != (0, 0, sw, sh):
            raise Failure("en pantalla completa la ventana no cubre la pantalla: %s (vea %s)" % (where, shot))
    else:
        ax, ay, aw, ah = st.work_area()
        if fx < ax or fy < ay or fx + fw > ax + aw or fy + fh > ay + ah:
            raise Failure("la ventana empieza fuera del área de trabajo %dx%d en %d,%d: %s (vea %s)" %
                          (aw, ah, ax, ay, where, shot))
        if not st.wm and (w > ASKED[0] or h > ASKED[1]):
            raise Failure("la ventana empieza mayor que lo pedido: %s" % where)
        if not st.wm:
            want = (min(ASKED[0], aw), min(ASKED[1], ah))
            want = ((aw - want[0]) // 2 + ax, (ah - want[1]) // 2 + ay) + want
            if (x, y, w, h) != want:
                raise Failure("la ventana empieza en %dx%d en %d,%d y no %dx%d en %d,%d (pantalla %dx%d)" %
                              ((w, h, x, y) + want[2:] + want[:2] + (sw, sh)))
        elif fw + (ASKED[0] - w) <= aw and fh + (ASKED[1] - h) <= ah and (w, h) != ASKED:
            raise Failure("con sitio en el área de trabajo la ventana no tiene el tamaño pedido: %s" % where)
    into_price_query(st)
    size = (W, H)
    code, desc = known_articles(st)[0]
    st.click(*QUERY_EDIT)
    st.type(code)
    st.key("Return")
    shot = st.shot("scanned")
    label = find_text(st, CONTROL_FONT, ["Pase el código de barras del artículo:"], (0, 0, W, 110))[0]
    if not label:
        raise Failure("no se ve \"Pase el código de barras del artículo:\" (%s; vea %s)" % (where, shot))
    if not find_text(st, CONTROL_FONT, [code], (label[0], label[1] - 8, W - label[0], 30))[0]:
        raise Failure("el campo del código no muestra %s (%s; vea %s)" % (code, where, shot))
    if not description_shown(st, size, desc):
        raise Failure("no se ve la descripción \"%s\" (%s; vea %s)" % (desc, where, shot))
    price_font = ["--font", "Arial", "--height", "24", "--bold"]
    at = find_text(st, price_font, ["Precio:"], (0, 110, W, H - 110))[0]
    if not at:
        raise Failure("no se ve \"Precio:\" (%s; vea %s)" % (where, shot))
    prices = price_texts(st, code)
    region = (at[0], at[1] - 10, W - at[0], 50)
    if not any(find_text(st, price_font, prices, region)):
        raise Failure("no se ve el precio (%s) junto a \"Precio:\" (%s; vea %s)" % (" o ".join(prices), where, shot))


JOURNEYS = {
    "login": journey_login,
    "scan": journey_scan,
    "minimise_restore": journey_minimise_restore,
    "esc_on_list": journey_esc_on_list,
    "admin_configuration": journey_admin_configuration,
    "resize": journey_resize,
    "port_setup_port": journey_port_setup_port,
    "clipboard": journey_clipboard,
    "clipboard_others": journey_clipboard_others,
    "close": journey_close,
    "focus_click": journey_focus_click,
    "stop_in_box": journey_stop_in_box,
    "placement": journey_placement,
    "header": journey_header,
}


def prepare(demo, tools):
    """The demo databases, small, built once for every journey."""
    shutil.rmtree(demo, ignore_errors=True)
    os.makedirs(os.path.join(demo, "registry"))
    env = dict(os.environ, TALLYVO_REGISTRY_DIR=os.path.join(demo, "registry"))
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    subprocess.run([os.path.join(tools, "create_demo_db"), os.path.join(demo, "app"), "--fuente", ROOT,
                    "--articulos", "40"], env=env, check=True, timeout=900)


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "prepare":
        prepare(sys.argv[2], sys.argv[3])
        return 0
    args = sys.argv[1:]
    wm, fullscreen, screen = "--wm" in args, "--fullscreen" in args, None
    args = [a for a in args if a not in ("--wm", "--fullscreen")]
    if "--screen" in args and args.index("--screen") + 1 < len(args):
        i = args.index("--screen")
        screen = args[i + 1]
        del args[i:i + 2]
    if len(args) != 4 or args[0] not in JOURNEYS or (screen and not re.fullmatch(r"\d+x\d+", screen)):
        print(__doc__, file=sys.stderr)
        return 2
    name, demo, program, tools = args
    return run(Station(name, demo, program, tools, wm=wm, screen=screen, fullscreen=fullscreen), JOURNEYS[name])


def run(st, journey):
    """Starts the station, walks the journey and stops the station: 0 when the
    journey passed and ERRORES.TXT stayed empty, 1 with the failure told, its
    screenshot taken and the run's folder kept."""
    ok = False
    try:
        st.start()
        journey(st)
        errors = st.errors()
        if errors and not getattr(st, "expected_errors", False):
            raise Failure("ERRORES.TXT recibió:\n" + errors)
        ok = True
        print("%s: 1 passed, 0 failed" % st.name)
    except Failure as e:
        st.shot("failure")
        print("%s: %s\n(capturas y registro en %s)" % (st.name, e, st.dir), file=sys.stderr)
    finally:
        st.stop(keep=not ok or bool(os.environ.get("TALLYVO_KEEP_SHOTS")))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
