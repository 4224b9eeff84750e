#!/usr/bin/env python3
"""Checks the include lines of every source against the layer table of
docs/architecture.md: a folder includes only its own headers and those of the
folders its row says it stands on ("all of the above": every row before it),
whether it names them from the root ("core/x.h", <core/x.h>) or from its own
place ("../core/x.h"). Each folder's library links, in the CMakeLists.txt of
the table's folders, exactly the libraries of the folders its row stands on.

Usage: layers.py [REPOSITORY]   (default: the repository this script is in)
Exits 1 and lists file:line, the include and the two folders on a violation.
The drawing and display libraries (Cairo, Pango, SDL2) are the platform's own:
a folder above it that includes their headers is a violation too.
"""
import os
import re
import sys

ROW = re.compile(r"^\| `([^`]+/)` \| ([^|]*) \| ([^|]*) \|")
INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]')
LIBRARY = re.compile(r"tallyvo_\w+")
CMAKE_CALL = re.compile(r"\b(tallyvo_library|target_link_libraries)\s*\(")
PLATFORM_LIBRARY = re.compile(r'^\s*#\s*include\s*<((?:cairo|pango|SDL)[^>]*)>')
PLATFORM = "platform/"
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c")


def read_table(doc):
    """The folders in table order, each with the folders it may include, and
    the library of each folder that has one."""
    folders, allowed, libraries = [], {}, {}
    with open(doc, encoding="utf-8") as f:
        for line in f:
            # The layer table is the document's first; later tables are not rows of it.
            if folders and not line.startswith("|"):
                break
            m = ROW.match(line)
            if not m:
                continue
            folder, stands = m.group(1), m.group(3).strip()
            library = re.search(r"`(tallyvo_\w+)`", m.group(2))
            if library:
                libraries[folder] = library.group(1)
            if stands == "all of the above":
                names = set(folders)
            else:
                names = set(re.findall(r"`([^`]+/)`", stands))
            folders.append(folder)
            allowed[folder] = names
    return folders, allowed, libraries


def open_rows(allowed):
    """Rows whose folders stand on more than the row does: a folder's include
    closure must stay within its own row."""
    found = []
    for folder, names in allowed.items():
        for under in sorted(names):
            beyond = allowed.get(under, set()) - names - {folder}
            if beyond:
                found.append(f"docs/architecture.md: {folder} stands on {under}, which stands on "
                             f"{', '.join(sorted(beyond))} that {folder} does not")
    return found


def owner(path, folders):
    """The deepest folder of the table that holds `path`, or None."""
    best = None
    for folder in folders:
        if path.startswith(folder) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def violations(root, folders, allowed):
    found = []
    # Only folders that carry code of their own are checked (not db/, resources/...).
    checked = [f for f in folders if allowed[f] or f == folders[0]]
    for folder in checked:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                mine = owner(rel, folders)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        lib = PLATFORM_LIBRARY.match(line)
                        if lib and mine != PLATFORM:
                            found.append(f"{rel}:{number}: includes <{lib.group(1)}>: only {PLATFORM} "
                                         f"draws with it; {mine} goes through the platform's calls")
                            continue
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = included(root, rel, m.group(1), m.group(2))
                        theirs = owner(target, folders) if target else None
                        if theirs and theirs != mine and theirs not in allowed[mine]:
                            shown = f"\"{m.group(2)}\"" if m.group(1) == '"' else f"<{m.group(2)}>"
                            found.append(f"{rel}:{number}: includes {shown}: {mine} does not stand on {theirs}")
    return found


def included(root, rel, quote, name):
    """The path from the root of what an include names, as the compiler finds
    it: a quoted name beside the including file first, then from the root (the
    project's include folder); None when it leaves the tree."""
    if quote == '"':
        beside = os.path.normpath(os.path.join(os.path.dirname(rel), name)).replace(os.sep, "/")
        if name.startswith(("./", "../")) or os.path.exists(os.path.join(root, beside)):
            return None if beside.startswith("../") else beside
    return os.path.normpath(name).replace(os.sep, "/")


def cmake_calls(text):
    """(command, arguments) of each tallyvo_library and target_link_libraries call."""
    text = re.sub(r"#[^\n]*", "", text)
    for m in CMAKE_CALL.finditer(text):
        depth, end = 1, m.end()
        while end < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[end], 0)
            end += 1
        yield m.group(1), text[m.end():end - 1].split()


def link_mismatches(root, folders, allowed, libraries):
    """Libraries whose CMake dependencies on the project's libraries differ
    from their rows."""
    folder_of = {lib: folder for folder, lib in libraries.items()}
    links, where = {}, {}
    for folder in folders:
        path = os.path.join(root, folder, "CMakeLists.txt")
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            for command, args in cmake_calls(f.read()):
                if not args or args[0] not in folder_of:
                    continue
                deps = args[args.index("DEPS") + 1:] if command == "tallyvo_library" and "DEPS" in args else args[1:]
                links.setdefault(args[0], set()).update(d for d in deps if LIBRARY.fullmatch(d))
                where[args[0]] = f"{folder}CMakeLists.txt"
    found = []
    for lib, linked in sorted(links.items()):
        folder = folder_of[lib]
        row = {libraries[f] for f in allowed[folder] if f in libraries}
        for extra in sorted(linked - row - {lib}):
            found.append(f"{where[lib]}: {lib} links {extra}: {folder} does not stand on {folder_of.get(extra, extra)}")
        for missing in sorted(row - linked):
            found.append(f"{where[lib]}: {lib} does not link {missing}, though {folder} stands on {folder_of[missing]}")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))))
    folders, allowed, libraries = read_table(os.path.join(root, "docs", "architecture.md"))
    if len(folders) < 2:
        print("docs/architecture.md: no layer table found", file=sys.stderr)
        return 1
    found = open_rows(allowed) + violations(root, folders, allowed) + link_mismatches(root, folders, allowed, libraries)
    for v in found:
        print(v, file=sys.stderr)
    if found:
        print(f"{len(found)} include(s) or link(s) against the layer table of docs/architecture.md", file=sys.stderr)
        return 1
    print(f"layers: {len(folders)} folders, every include and link stands on its table row")
    return 0


if __name__ == "__main__":
    sys.exit(main())
