#!/usr/bin/env python3
"""Other programs of the X clipboard, of the tests' own making, written on the X
library itself (ctypes) to do what xclip and Tk do not.

  xclipboard_programs.py owner MODE FILE    takes the clipboard and serves the
                                            text of FILE as MODE says
  xclipboard_programs.py requestor vanish   asks for the clipboard and goes
                                            away after the first chunk

Owners say "listo" once they own the clipboard. MODE:
  string    the text only as STRING (Latin-1), UTF8_STRING refused, as owners
            of before UTF-8 may
  stall     UTF8_STRING as INCR; the first chunk once asked for, "primer trozo",
            then nothing more
  silent    answers nothing at all; says "pedido" when asked
  trickle   UTF8_STRING as INCR, a chunk of 1 KB every half second without
            end; says "pedido" when asked
  endless   UTF8_STRING as INCR announcing 1 KB, then chunks of 1 MB as fast
            as they are taken, without end; says "pedido" when asked
  announced UTF8_STRING as INCR announcing 300 MB, and chunks of 1 MB up to it
  property  UTF8_STRING as one property of 40 MB, put in appended pieces
  count     the text as UTF8_STRING at once, and says "pedido TARGET" for
            every request it gets
The requestor says "ventana N" (its window) and "primer trozo N" once it has
read the first chunk (N bytes) of an INCR answer; it stands still there until
its input ends, and ends, its window with it.
"""
import ctypes
import ctypes.util
import sys
import time
from ctypes import POINTER, Structure, Union, byref, c_char_p, c_int, c_long, c_ulong, c_void_p


class Request(Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int), ("display", c_void_p),
                ("owner", c_ulong), ("requestor", c_ulong), ("selection", c_ulong), ("target", c_ulong),
                ("property", c_ulong), ("time", c_ulong)]


class Notify(Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int), ("display", c_void_p),
                ("requestor", c_ulong), ("selection", c_ulong), ("target", c_ulong), ("property", c_ulong),
                ("time", c_ulong)]


class Property(Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int), ("display", c_void_p),
                ("window", c_ulong), ("atom", c_ulong), ("time", c_ulong), ("state", c_int)]


class Event(Union):
    _fields_ = [("type", c_int), ("request", Request), ("notify", Notify), ("property", Property),
                ("pad", c_long * 24)]


PROPERTY_NOTIFY, SELECTION_REQUEST, SELECTION_NOTIFY = 28, 30, 31
PROPERTY_CHANGE_MASK, PROPERTY_NEW_VALUE, PROPERTY_DELETE = 1 << 22, 0, 1
XA_ATOM, XA_STRING = 4, 31
REPLACE, APPEND = 0, 2

x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x.XOpenDisplay.restype = c_void_p
x.XOpenDisplay.argtypes = [c_char_p]
x.XInternAtom.restype = c_ulong
x.XInternAtom.argtypes = [c_void_p, c_char_p, c_int]
x.XGetAtomName.restype = c_void_p
x.XGetAtomName.argtypes = [c_void_p, c_ulong]
x.XDefaultRootWindow.restype = c_ulong
x.XDefaultRootWindow.argtypes = [c_void_p]
x.XCreateSimpleWindow.restype = c_ulong
x.XCreateSimpleWindow.argtypes = [c_void_p, c_ulong, c_int, c_int, c_int, c_int, c_int, c_ulong, c_ulong]
x.XSetSelectionOwner.argtypes = [c_void_p, c_ulong, c_ulong, c_ulong]
x.XConvertSelection.argtypes = [c_void_p, c_ulong, c_ulong, c_ulong, c_ulong, c_ulong]
x.XSelectInput.argtypes = [c_void_p, c_ulong, c_long]
x.XChangeProperty.argtypes = [c_void_p, c_ulong, c_ulong, c_ulong, c_int, c_int, c_void_p, c_int]
x.XGetWindowProperty.argtypes = [c_void_p, c_ulong, c_ulong, c_long, c_long, c_int, c_ulong, POINTER(c_ulong),
                                 POINTER(c_int), POINTER(c_ulong), POINTER(c_ulong), POINTER(c_void_p)]
x.XFree.argtypes = [c_void_p]
x.XSendEvent.argtypes = [c_void_p, c_ulong, c_int, c_long, POINTER(Event)]
x.XNextEvent.argtypes = [c_void_p, POINTER(Event)]
x.XFlush.argtypes = [c_void_p]

d = x.XOpenDisplay(None)
if not d:
    sys.exit("sin pantalla")


def atom(name):
    return x.XInternAtom(d, name.encode(), 0)


CLIPBOARD, TARGETS, UTF8, INCR = atom("CLIPBOARD"), atom("TARGETS"), atom("UTF8_STRING"), atom("INCR")
MB = 1 << 20


def say(line):
    print(line, flush=True)


def put(w, prop, kind, bits, data, count, mode=REPLACE):
    x.XChangeProperty(d, w, prop, kind, bits, mode, data, count)


def next_event(e, kind, test=lambda e: True):
    while True:
        x.XNextEvent(d, byref(e))
        if e.type == kind and test(e):
            return e


def deleted(e, w, prop):
    """Waits until the requestor has deleted (taken) the property."""
    next_event(e, PROPERTY_NOTIFY, lambda e: e.property.window == w and e.property.atom == prop and
               e.property.state == PROPERTY_DELETE)


def incr(e, w, prop, announced, chunks):
    """Hands the chunks over incrementally: the INCR notice first, then each
    chunk once the last one is taken."""
    x.XSelectInput(d, w, PROPERTY_CHANGE_MASK)
    put(w, prop, INCR, 32, (c_ulong * 1)(announced), 1)
    reply(w, prop)
    for chunk in chunks:
        deleted(e, w, prop)
        put(w, prop, UTF8, 8, chunk, len(chunk))
        x.XFlush(d)


def reply(w, prop):
    r = current
    answer = Event()
    answer.notify.type = SELECTION_NOTIFY
    answer.notify.requestor, answer.notify.selection, answer.notify.target = r.requestor, r.selection, r.target
    answer.notify.property, answer.notify.time = prop, r.time
    x.XSendEvent(d, w, 0, 0, byref(answer))
    x.XFlush(d)


def owner(mode, text):
    global current
    win = x.XCreateSimpleWindow(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
    x.XSetSelectionOwner(d, CLIPBOARD, win, 0)
    x.XFlush(d)
    say("listo")
    e = Event()
    while True:
        next_event(e, SELECTION_REQUEST)
        # Copied: the next event overwrites it.
        current = r = Request.from_buffer_copy(e.request)
        prop = r.property or r.target
        w = r.requestor
        if mode in ("silent", "trickle", "endless"):
            say("pedido")
        if mode == "count":
            name = x.XGetAtomName(d, r.target)
            say("pedido " + ctypes.string_at(name).decode())
            x.XFree(name)
        if mode == "silent":
            continue
        if r.target == TARGETS:
            put(w, prop, XA_ATOM, 32, (c_ulong * 2)(TARGETS, XA_STRING if mode == "string" else UTF8), 2)
            reply(w, prop)
        elif mode == "string" and r.target == XA_STRING:
            data = text.encode("latin-1")
            put(w, prop, XA_STRING, 8, data, len(data))
            reply(w, prop)
        elif mode == "count" and r.target == UTF8:
            data = text.encode("utf-8")
            put(w, prop, UTF8, 8, data, len(data))
            reply(w, prop)
        elif mode == "stall" and r.target == UTF8:
            data = text.encode("utf-8")
            x.XSelectInput(d, w, PROPERTY_CHANGE_MASK)
            put(w, prop, INCR, 32, (c_ulong * 1)(len(data)), 1)
            reply(w, prop)
            deleted(e, w, prop)
            put(w, prop, UTF8, 8, data[:65536], 65536)
            x.XFlush(d)
            say("primer trozo")
            time.sleep(3600)
        elif mode == "trickle" and r.target == UTF8:
            def slowly():
                while True:
                    time.sleep(0.5)
                    yield b"t" * 1024
            incr(e, w, prop, 1024, slowly())
        elif mode == "endless" and r.target == UTF8:
            chunk = b"e" * MB
            incr(e, w, prop, 1024, iter(lambda: chunk, None))
        elif mode == "announced" and r.target == UTF8:
            chunk = b"a" * MB
            incr(e, w, prop, 300 * MB, [chunk] * 300 + [b""])
        elif mode == "property" and r.target == UTF8:
            piece = b"p" * (4 * MB)
            put(w, prop, UTF8, 8, piece, len(piece))
            for _ in range(9):
                put(w, prop, UTF8, 8, piece, len(piece), APPEND)
            reply(w, prop)
        else:
            reply(w, 0)


def requestor_vanishing():
    """Asks for the clipboard as UTF8_STRING, takes the INCR notice and the
    first chunk, and ends."""
    win = x.XCreateSimpleWindow(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
    x.XSelectInput(d, win, PROPERTY_CHANGE_MASK)
    prop = atom("PRUEBA_PEDIDO")
    say("ventana %d" % win)
    x.XConvertSelection(d, CLIPBOARD, UTF8, prop, win, 0)
    x.XFlush(d)
    e = Event()
    next_event(e, SELECTION_NOTIFY)
    if not e.notify.property:
        sys.exit("rechazado")

    def take():
        kind, fmt, count, after, data = c_ulong(), c_int(), c_ulong(), c_ulong(), c_void_p()
        x.XGetWindowProperty(d, win, prop, 0, 1 << 20, 1, 0, byref(kind), byref(fmt), byref(count), byref(after),
                             byref(data))
        if data:
            x.XFree(data)
        return kind.value, count.value

    kind, _ = take()
    if kind != INCR:
        sys.exit("sin INCR")
    next_event(e, PROPERTY_NOTIFY, lambda e: e.property.atom == prop and e.property.state == PROPERTY_NEW_VALUE)
    _, count = take()
    say("primer trozo %d" % count)
    # Stands still mid-transfer until told to go.
    sys.stdin.readline()


if __name__ == "__main__":
    if sys.argv[1:3] == ["requestor", "vanish"]:
        requestor_vanishing()
    elif len(sys.argv) == 4 and sys.argv[1] == "owner":
        with open(sys.argv[3], encoding="utf-8") as f:
            owner(sys.argv[2], f.read())
    else:
        sys.exit(__doc__)
