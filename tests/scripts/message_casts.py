#!/usr/bin/env python3
"""Above the window system, a message's arguments are packed and unpacked by
typed calls (docs/ui-layer.md, "How a message travels"): a pointer, a handle or a record
becomes a wParam or an lParam only in a typed-call header, and only a
message's own handler reads its arguments back, through a header's reader
where one exists. This check reads every source of the folders above the
window system and fails, naming file and line, on

- a pointer or handle cast into a wParam or lParam (`reinterpret_cast<LPARAM>`,
  `LPARAM(ptr)`, `(WPARAM)dc`), anywhere: a handler that sends another
  message packs it through a typed call too;
- a pointer or handle cast into a result (`msg.Result = LRESULT(this)`)
  outside the handler of the message it answers;
- a message's argument or result cast to a pointer or handle (`msg.LParam`,
  `msg.WParam`, `m.Result`, `lp`, `wp`) outside a handler, or inside one to a
  record a header has a reader for (`HintInfoOf`, `NotifyRecord`);
- a result cast to a pointer or handle straight from the send
  (`reinterpret_cast<HWND>(SendMessage(...))`).

A handler is a function or lambda given the message: a `Message&` parameter,
or a window procedure's `HWND, UINT, WPARAM, LPARAM`. A typed-call header is a
header named `*messages.h`, `*message.h` or `*messagecalls.h`, and the grid's
wrappers of the window system's calls (`grid/platformwrappers.cpp`).

Whether a functional cast (`WPARAM(x)`) converts a pointer or a number cannot
be told from the text alone: the check takes it for a pointer when `x` is
taken with `&`, is `this`, ends in a call that gives one (`.get()`,
`Handle()`, `c_str()`, `data()`), or is a name the file (or its header)
declares as a pointer or a handle (`T* x`, `HDC x`, `auto x = GetDC(...)`).

Usage: message_casts.py [REPOSITORY]   (default: the repository this script is in)
"""
import os
import re
import sys

# Every folder above the window system; core/ and platform/ are under it.
FOLDERS = ("app", "framework", "grid", "editors", "gridservices", "skin", "serial", "i18n", "tools")
SOURCE_SUFFIXES = (".h", ".cpp")
TYPED_CALL_HEADER = re.compile(r"(?:messages|message|messagecalls)\.h$")
# The grid's thin wrappers of the window system's calls are typed calls of
# their own: passing a string or a pointer in a message is what they are for.
TYPED_CALL_SOURCES = {"grid/platformwrappers.cpp"}

ARGUMENT_TYPE = r"(?:win::)?(WPARAM|LPARAM)"
HANDLE_TYPE = r"(?:win::)?H[A-Z][A-Z0-9]*"
# A message's argument or result as a handler is given it.
ARGUMENT = r"(?:\w+(?:\.|->))?(?:LParam|WParam|Result|lParam|wParam)|lp|wp|lparam|wparam"
SEND = r"(?:(?:win::)?(?:SendMessage|PostMessage|CallWindowProc|DefWindowProc)|(?:\w+(?:\.|->))*Perform)"

PACK = re.compile(r"reinterpret_cast\s*<\s*" + ARGUMENT_TYPE + r"\s*>")
RESULT_PACK = re.compile(r"reinterpret_cast\s*<\s*(?:win::)?LRESULT\s*>")
FUNCTIONAL = re.compile(r"(?<![\w:.>])(?:win::)?(WPARAM|LPARAM|LRESULT)\s*\(")
C_STYLE = re.compile(r"\(\s*(?:win::)?(WPARAM|LPARAM|LRESULT)\s*\)\s*(?=[\w&(])")
UNPACK = re.compile(r"reinterpret_cast\s*<\s*([^<>;]*?)\s*>\s*\(\s*(" + ARGUMENT + r")\s*\)")
C_UNPACK = re.compile(r"\(\s*((?:const\s+)?[\w:]+\s*\*|" + HANDLE_TYPE + r")\s*\)\s*(" + ARGUMENT + r")\b")
RESULT_UNPACK = re.compile(r"reinterpret_cast\s*<\s*([^<>;]*?)\s*>\s*\(\s*" + SEND + r"\s*\(")
# Every cast the check looks for holds one of these; a file without any is not read further.
CANDIDATE = re.compile(r"reinterpret_cast|[WL]PARAM|LRESULT|\)\s*(?:\w+(?:\.|->))?(?:" + ARGUMENT + r")\b")
HANDLER_HEAD = re.compile(r"\(([^()]*)\)\s*(?:(?:const|override|final|noexcept|mutable)\s*|->\s*[\w:]+\s*)*\{")
GIVEN_MESSAGE = re.compile(r"\b(?:win::)?T?Message\s*&|\bHWND\s+\w+\s*,\s*(?:win::)?UINT\s+\w+\s*,\s*"
                           r"(?:win::)?WPARAM\s+\w+\s*,\s*(?:win::)?LPARAM\s+\w+")
# A reader: a header's function that returns `T*` cast from a message's argument.
READER = re.compile(r"(?:template\s*<\s*class\s+(\w+)\s*(?:=\s*(\w+)\s*)?>\s*)?(?:inline\s+)?(?:const\s+)?([\w:]+)\s*\*\s*"
                    r"(\w+)\s*\([^)]*\)\s*\{\s*return\s+reinterpret_cast\s*<[^>]*>\s*\(\s*(?:" + ARGUMENT + r")\s*\)")
BUILTIN = {"void", "char", "int", "unsigned", "long", "short", "bool", "float", "double", "DWORD", "UINT", "WORD",
           "BYTE", "LONG", "char32_t"}


LEXEME = re.compile(r"//[^\n]*|/\*.*?\*/|(?<!\w)(?:u8|u|U|L)?R\"([^(\s]*)\(.*?\)\1\""
                    r"|\"(?:\\.|[^\"\\\n])*\"|(?<!\w)'(?:\\.|[^'\\\n])*'", re.DOTALL)


def strip(text):
    """The text with comments and the insides of string and character
    literals blanked out, lines kept where they were."""

    def blank(m):
        s = m.group(0)
        inside = re.sub(r"[^\n]", " ", s)
        return inside if s.startswith("/") else s[0] + inside[1:-1] + s[-1]

    return LEXEME.sub(blank, text)


def closing(text, start, open_char, close_char):
    """The index just past the bracket that closes the one at `start`."""
    depth, i = 0, start
    while i < len(text):
        if text[i] == open_char:
            depth += 1
        elif text[i] == close_char:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(text)


def handler_spans(text):
    """(start, end) of each body of a function or lambda given a message."""
    spans = []
    for m in HANDLER_HEAD.finditer(text):
        if GIVEN_MESSAGE.search(m.group(1)):
            brace = m.end() - 1
            spans.append((brace, closing(text, brace, "{", "}")))
    return spans


def declared_pointers(texts):
    """The names the texts declare as pointers or handles."""
    names = set()
    for text in texts:
        for m in re.finditer(r"(?:^|[;{(,])\s*(?:const\s+)?(?:[\w:]+(?:<[^<>;]*>)?\s*\*+|" + HANDLE_TYPE +
                             r"\s+)\s*(?:const\s+)?(\w+)\s*(?=[=;,){\[])", text, re.MULTILINE):
            names.add(m.group(1))
        for m in re.finditer(r"\bauto\s+(\w+)\s*=\s*([^;]*);", text):
            if re.search(r"\b(?:GetDC|GetWindowDC|BeginPaint|CreateCompatibleDC)\s*\(|Handle\s*\(\s*\)|\.get\s*\(|"
                         r"^\s*&|\bnew\b|\bthis\b|_cast\s*<\s*(?:[^<>]*\*|" + HANDLE_TYPE + r")\s*>", m.group(2)):
                names.add(m.group(1))
    return names


def pointer_like(arg, pointers):
    """Whether the expression a functional or C-style cast converts reads as a
    pointer or a handle; `pointers()` gives the names the file declares so."""
    arg = arg.strip()
    while arg.startswith("(") and closing(arg, 0, "(", ")") == len(arg):
        arg = arg[1:-1].strip()
    if re.match(r"&(?!&)|\"", arg) or arg == "this":
        return True
    if re.search(r"(?:\.|->)(?:get|c_str|data)\s*\(\s*\)$|\b\w*Handle\s*\(\s*\)$", arg):
        return True
    m = re.fullmatch(r"(?:[\w]+(?:\.|->))*(\w+)", arg)
    return bool(m) and m.group(1) in pointers()


def readers(root):
    """The records a header of the tree reads from a message's argument, each
    with its readers, and the template readers with their default record."""
    found, families = {}, []
    for dirpath, dirnames, names in os.walk(root):
        dirnames[:] = [d for d in dirnames if not d.startswith((".", "build"))]
        for name in names:
            if not name.endswith(".h"):
                continue
            with open(os.path.join(dirpath, name), encoding="utf-8", errors="replace") as f:
                text = f.read()
            if "reinterpret_cast" not in text:
                continue
            for m in READER.finditer(strip(text)):
                parameter, default, record, reader = m.groups()
                record = record.split("::")[-1]
                if parameter and record == parameter:
                    if default:
                        families.append((default, reader))
                elif record not in BUILTIN:
                    found.setdefault(record, set()).add(reader)
    return found, families


def reader_of(target, found, families):
    m = re.fullmatch(r"(?:const\s+)?(?:[\w]+::)*(\w+)\s*\*", target.strip())
    if not m:
        return None
    record = m.group(1)
    if record in found:
        return ", ".join(sorted(found[record]))
    for default, reader in families:
        # Every WM_NOTIFY record starts with an NMHDR and is named NM...: the
        # reader of that one reads them all.
        if record == default or (default == "NMHDR" and re.fullmatch(r"NM[A-Z]\w*", record)):
            return reader
    return None


def argument_end(text, start):
    """The end of the operand of a C-style cast that starts at `start`."""
    i, depth = start, 0
    while i < len(text):
        c = text[i]
        if c in "([":
            depth += 1
        elif c in ")]":
            if depth == 0:
                return i
            depth -= 1
        elif depth == 0 and (c in ",;?:|" or text.startswith(("<<", ">>", "==", "!="), i) or
                             (c in "+*/" and i > start) or (c == "-" and text[i + 1:i + 2] != ">" and i > start)):
            return i
        i += 1
    return i


def check_file(path, rel, found, families):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    if not CANDIDATE.search(text):
        return []
    text = strip(text)
    stem, _ = os.path.splitext(path)
    texts = [text]
    if path.endswith(".cpp") and os.path.exists(stem + ".h"):
        with open(stem + ".h", encoding="utf-8", errors="replace") as f:
            texts.append(strip(f.read()))
    spans = handler_spans(text)
    declared = []

    def pointers():
        # Read only for a file that converts into a message's argument at all.
        if not declared:
            declared.append(declared_pointers(texts))
        return declared[0]

    def in_handler(at):
        return any(start < at < end for start, end in spans)

    problems = []

    def report(at, what):
        problems.append((text.count("\n", 0, at) + 1, what))

    for m in PACK.finditer(text):
        report(m.start(), f"casts a pointer or handle into a message's {m.group(1)}: a typed call packs it")
    for m in RESULT_PACK.finditer(text):
        if not in_handler(m.start()):
            report(m.start(), "casts a pointer or handle into a message's result outside its handler")
    for m in FUNCTIONAL.finditer(text):
        end = closing(text, m.end() - 1, "(", ")")
        if not pointer_like(text[m.end():end - 1], pointers):
            continue
        if m.group(1) != "LRESULT":
            report(m.start(), f"casts a pointer or handle into a message's {m.group(1)}: a typed call packs it")
        elif not in_handler(m.start()):
            report(m.start(), "casts a pointer or handle into a message's result outside its handler")
    for m in C_STYLE.finditer(text):
        if not pointer_like(text[m.end():argument_end(text, m.end())], pointers):
            continue
        if m.group(1) != "LRESULT":
            report(m.start(), f"casts a pointer or handle into a message's {m.group(1)}: a typed call packs it")
        elif not in_handler(m.start()):
            report(m.start(), "casts a pointer or handle into a message's result outside its handler")
    for pattern in (UNPACK, C_UNPACK):
        for m in pattern.finditer(text):
            target, argument = m.group(1), m.group(2)
            if not re.search(r"\*\s*$|^\s*" + HANDLE_TYPE + r"\s*$", target):
                continue
            if not in_handler(m.start()):
                report(m.start(), f"casts the message argument {argument} to {target} outside the message's "
                                  "handler: a typed call reads it")
            elif reader := reader_of(target, found, families):
                report(m.start(), f"casts the message argument {argument} to {target}: read it with {reader}")
    for m in RESULT_UNPACK.finditer(text):
        report(m.start(), f"casts a message's result to {m.group(1)} at the call: a typed call reads it")
    return [(line, f"{rel}:{line}: {what}") for line, what in problems]


def violations(root):
    found, families = readers(root)
    out = []
    for folder in FOLDERS:
        for dirpath, dirnames, names in os.walk(os.path.join(root, folder)):
            dirnames[:] = sorted(d for d in dirnames if not d.startswith((".", "build")))
            for name in sorted(names):
                if not name.endswith(SOURCE_SUFFIXES) or TYPED_CALL_HEADER.search(name):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                if rel in TYPED_CALL_SOURCES:
                    continue
                out.extend(what for _, what in sorted(check_file(path, rel, found, families)))
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))))
    found = violations(root)
    for v in found:
        print(v, file=sys.stderr)
    if found:
        print(f"{len(found)} cast(s) of a message's arguments outside the typed calls and the handlers "
              "(docs/ui-layer.md)", file=sys.stderr)
        return 1
    print("message_casts: every message argument above the window system goes through a typed call or its handler")
    return 0


if __name__ == "__main__":
    sys.exit(main())
