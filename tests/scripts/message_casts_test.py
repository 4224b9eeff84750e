#!/usr/bin/env python3
"""The message-cast check catches what it is for: each case copies the tree's
sources into a temporary folder, breaks the rule there in one way (or writes
what the rule allows) and expects message_casts.py to fail naming the file and
line (or to pass); the copy as it stands passes.

Usage: message_casts_test.py [REPOSITORY]
"""
import os
import sys
import tempfile

from brokencopies import copy_sources, judged, report, run_check

HERE = os.path.dirname(os.path.abspath(__file__))
KEPT = (".h", ".cpp")


def run(tree):
    return run_check(os.path.join(HERE, "message_casts.py"), tree)


def write(path, text):
    """A new source in the tree; a failure names it at the line of `@`."""

    def change(tree):
        with open(os.path.join(tree, path), "w", encoding="utf-8") as f:
            f.write(text.replace("@", ""))
        return text[:text.index("@")].count("\n") + 1 if "@" in text else None

    return path, change


def replace(path, old, new):
    """A source of the tree broken in place; a failure names the line of `new`."""

    def change(tree):
        full = os.path.join(tree, path)
        with open(full, encoding="utf-8") as f:
            text = f.read()
        if text.count(old) != 1:
            raise AssertionError(f"{path} no longer holds {old!r} once: the case needs a new fixture")
        with open(full, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new))
        return text[:text.index(old)].count("\n") + 1

    return path, change


HEAD = '#include "framework/ui/controls.h"\n\nnamespace tv {\nusing namespace tv::win;\n'
TAIL = "} // namespace tv\n"

# (what, how the copy changes, the text the failure must hold after "file:line: "; None: the copy still passes)
CASES = [
    ("a pointer packed into an lParam",
     write("framework/ui/zz_bad.cpp", HEAD + "void F(HWND w) {\n    RECT r{};\n"
           "    @SendMessage(w, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));\n}\n" + TAIL),
     "casts a pointer or handle into a message's LPARAM: a typed call packs it"),
    ("an address packed by a functional cast",
     write("grid/zz_bad.cpp", HEAD + "void F(HWND w) {\n    RECT r{};\n"
           "    @SendMessage(w, EM_SETRECTNP, 0, LPARAM(&r));\n}\n" + TAIL),
     "casts a pointer or handle into a message's LPARAM"),
    ("a handle the file declares, packed by a functional cast",
     write("skin/zz_bad.cpp", HEAD + "void F(TControl* c, HDC dc) {\n    @c->Perform(WM_PAINT, WPARAM(dc), 0);\n}\n"
           + TAIL),
     "casts a pointer or handle into a message's WPARAM"),
    ("a handle packed by a C-style cast",
     write("editors/zz_bad.cpp", HEAD + "void F(HWND w, HDC dc) {\n    @SendMessage(w, WM_PRINTCLIENT, (WPARAM)dc, 4);\n}\n"
           + TAIL),
     "casts a pointer or handle into a message's WPARAM"),
    ("a pointer packed inside a handler, for another message",
     write("app/zz_bad.cpp", HEAD + "void F(HWND w, Message& msg) {\n    RECT r{};\n"
           "    if (msg.Msg == WM_SIZE) @SendMessage(w, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));\n}\n" + TAIL),
     "casts a pointer or handle into a message's LPARAM"),
    ("an argument unpacked outside a handler",
     write("gridservices/zz_bad.cpp", HEAD + "HWND F(LPARAM lp) {\n    return @reinterpret_cast<HWND>(lp);\n}\n" + TAIL),
     "casts the message argument lp to HWND outside the message's handler: a typed call reads it"),
    ("a record a header has a reader for, unpacked by hand",
     replace("editors/dbeditbase.cpp", "THintInfo* info = HintInfoOf(msg);",
             "auto* info = reinterpret_cast<THintInfo*>(msg.LParam);"),
     "casts the message argument msg.LParam to THintInfo*: read it with HintInfoOf"),
    ("a WM_NOTIFY record unpacked by hand",
     write("framework/ui/zz_bad.cpp", HEAD + "void F(Message& msg) {\n"
           "    auto* n = @reinterpret_cast<NMHDR*>(msg.LParam);\n    (void)n;\n}\n" + TAIL),
     "casts the message argument msg.LParam to NMHDR*: read it with NotifyRecord"),
    ("a result cast at the call",
     replace("framework/ui/forms.cpp", "HWND h = mdi::GetActive(clientHandle_);",
             "HWND h = reinterpret_cast<HWND>(SendMessage(clientHandle_, WM_MDIGETACTIVE, 0, 0));"),
     "casts a message's result to HWND at the call: a typed call reads it"),
    ("a result read from a record outside a handler",
     write("skin/zz_bad.cpp", HEAD + "TControl* F(TControl* c) {\n    Message m{0xA100, 0, 0, 0};\n"
           "    c->WindowProc(m);\n    return @reinterpret_cast<TControl*>(m.Result);\n}\n" + TAIL),
     "casts the message argument m.Result to TControl* outside the message's handler"),
    ("a pointer put into a result outside a handler",
     write("serial/zz_bad.cpp", HEAD + "LRESULT F(TControl* c) {\n    return @LRESULT(c);\n}\n" + TAIL),
     "casts a pointer or handle into a message's result outside its handler"),
    ("a typed call made a cast again",
     replace("gridservices/print/gridprintjob.cpp", "richedit::FormatRange(h, !counting_, fr)",
             "SendMessage(h, EM_FORMATRANGE, counting_ ? 0 : 1, reinterpret_cast<LPARAM>(&fr))"),
     "casts a pointer or handle into a message's LPARAM"),
    ("a handler unpacking its own message", write("framework/ui/zz_ok.cpp", HEAD + """
void TWinControl::Dispatch(Message& msg) {
    HWND to = reinterpret_cast<HWND>(msg.WParam);
    auto* sender = reinterpret_cast<TSpeedButton*>(msg.LParam);
    msg.Result = LRESULT(this);
}
""" + TAIL), None),
    ("a window procedure unpacking its own arguments", write("tools/zz_ok.cpp", HEAD + """
LRESULT Proc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto menu = reinterpret_cast<HMENU>(wp);
    return reinterpret_cast<LRESULT>(menu);
}
""" + TAIL), None),
    ("numbers converted into arguments", write("grid/zz_ok.cpp", HEAD + """
void F(HWND w, int key, Message& msg) {
    SendMessage(w, WM_KEYDOWN, WPARAM(key), 0);
    bool space = msg.WParam == WPARAM(VK_SPACE);
    SendMessage(w, WM_VSCROLL, WPARAM(key > 0 ? SB_LINEUP : SB_LINEDOWN), LPARAM((key & 0xFFFF) | (key << 16)));
}
""" + TAIL), None),
    ("casts in a typed-call header", write("editors/zz_okmessages.h", HEAD + """
inline void Set(HWND w, RECT& r) { SendMessage(w, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r)); }
inline HWND Active(HWND w) { return reinterpret_cast<HWND>(SendMessage(w, WM_MDIGETACTIVE, 0, 0)); }
""" + TAIL), None),
    ("casts in comments and strings", write("app/zz_ok.cpp", HEAD + """
// SendMessage(w, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
/* reinterpret_cast<HWND>(msg.LParam) */
const char* kText = "reinterpret_cast<LPARAM>(&r)";
""" + TAIL), None),
]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(HERE))
    failures = []
    with tempfile.TemporaryDirectory(prefix="tallyvo-message-casts-") as tree:
        copy_sources(root, tree, KEPT)
        rc, err = run(tree)
        if rc != 0:
            failures.append(f"the copy as it stands fails:\n{err}")
        for what, (path, change), expected in CASES:
            # Each case changes one file of the one copy, which is put back after it.
            full = os.path.join(tree, path)
            kept = None
            if os.path.exists(full):
                with open(full, encoding="utf-8") as f:
                    kept = f.read()
            else:
                os.makedirs(os.path.dirname(full), exist_ok=True)
            try:
                line = change(tree)
                rc, err = run(tree)
            except AssertionError as e:
                failures.append(f"{what}: {e}")
                continue
            finally:
                if kept is None:
                    os.remove(full) if os.path.exists(full) else None
                else:
                    with open(full, "w", encoding="utf-8") as f:
                        f.write(kept)
            failure = judged(what, None if expected is None else f"{path}:{line}: {expected}", rc, err)
            if failure:
                failures.append(failure)
    return report("message_casts_test", failures, len(CASES))


if __name__ == "__main__":
    sys.exit(main())
