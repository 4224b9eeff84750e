#!/usr/bin/env python3
"""Moves the hand-written components of app/'s windows and data modules onto
the members the build makes from their stored forms (cmake/FormMembers.cmake).

For every class of app/ with a Publish and a stored form (or a class two forms
share, as app/CMakeLists.txt's SHARED names it), it
  - drops each p.Field("Name", &Class::Name) line of a component of its form
    and calls <Class>Components::PublishComponents<Class>(p) in their place;
  - drops the header's pointer members of those components (and a comment
    standing only over dropped members), derives the class from
    <Class>Components and includes "forms/<Class>.h".
Rerunning it changes nothing on converted code; it converts members and
fields added by hand since. Run from anywhere; clang-format runs on what changed.

Usage: convert_form_members.py [REPOSITORY]
"""
import glob
import os
import re
import subprocess
import sys

OBJECT = re.compile(r"^\s*(object|inline|inherited)\s+(\w+)\s*:\s*(\w+)", re.I)
PUBLISH = re.compile(r"^void (\w+)::Publish\(TPublisher& p\)")
FIELD = re.compile(r'p\.Field\(\s*"(\w+)",\s*&(\w+)::(\w+)\s*\);')
DECL_START = re.compile(r"^\s+(?:const\s+)?(\w+)\s*\*\s*\w+\s*=\s*nullptr")


def components(path):
    """Named objects the reader binds to the root's fields."""
    names, stack = {}, []
    lines = open(path, encoding="utf-8", errors="replace").read().splitlines()
    for line in lines:
        m = OBJECT.match(line)
        if m:
            kind = m.group(1).lower()
            in_frame = any(k == "inline" for k in stack[1:])
            root_inherited = bool(stack) and stack[0] == "inherited"
            if stack and not in_frame and (kind == "object" or (kind == "inline" and not root_inherited)):
                names[m.group(2)] = m.group(3)
            stack.append(kind)
        elif re.match(r"^\s*item\b", line, re.I):
            stack.append("item")
        elif re.match(r"^\s*end\b", line, re.I) and stack:
            stack.pop()
    return names


def shared_groups(root):
    text = open(os.path.join(root, "app", "CMakeLists.txt"), encoding="utf-8").read()
    m = re.search(r"SHARED([^)]*)\)", text)
    groups = {}
    for g in (m.group(1).split() if m else []):
        cls, forms = g.split("=")
        groups[cls] = forms.split("+")
    return groups


def component_names(root, cls, groups):
    """What <cls>Components will hold, as far as removing members goes."""
    folder = os.path.join(root, "resources", "forms")
    if cls in groups:
        sets = [components(os.path.join(folder, f + ".dfm")) for f in groups[cls]]
        common = {n: c for n, c in sets[0].items() if all(s.get(n) == c for s in sets[1:])}
        return common
    path = os.path.join(folder, cls + ".dfm")
    return components(path) if os.path.exists(path) else None


def convert_cpp(path, cls, names):
    lines = open(path, encoding="utf-8").read().split("\n")
    call = f"{cls}Components::PublishComponents<{cls}>(p);"
    out, i, changed, inserted = [], 0, False, any(call in l for l in lines)
    while i < len(lines):
        line = lines[i]
        m = PUBLISH.match(line)
        if not m or m.group(1) != cls:
            out.append(line)
            i += 1
            continue
        # A one-line Publish is opened up first.
        one = re.match(r"^(void \w+::Publish\(TPublisher& p\) \{)\s*(.*)\}\s*$", line)
        if one and ("p.Field(" in one.group(2) or not inserted):
            body = [one.group(1)] + ([f"    {one.group(2).strip()}"] if one.group(2).strip() else []) + ["}"]
            lines[i:i + 1] = body
            line = lines[i]
            changed = True
        out.append(line)
        i += 1
        while i < len(lines) and lines[i] != "}":
            text = lines[i]
            # clang-format may have wrapped a long one over two lines.
            if "p.Field(" in text and not text.rstrip().endswith(";") and i + 1 < len(lines):
                text = text + " " + lines[i + 1].strip()
                span = 2
            else:
                span = 1
            f = FIELD.search(text)
            if f and f.group(2) == cls and f.group(1) == f.group(3) and f.group(1) in names:
                if not inserted:
                    out.append("    " + call)
                    inserted = True
                i += span
                changed = True
                continue
            out.append(lines[i])
            i += 1
        if not inserted:
            out.append("    " + call)
            inserted = True
            changed = True
    if changed:
        open(path, "w", encoding="utf-8").write("\n".join(out))
    return changed


def declarators(statement):
    code = re.sub(r"//[^\n]*", "", statement)
    code = code.strip().rstrip(";")
    m = re.match(r"^(?:const\s+)?\w+\s*(.*)$", code, re.S)
    return [re.match(r"^\*\s*(\w+)", d.strip()).group(1) for d in m.group(1).split(",")]


def convert_header(path, cls, names):
    text = open(path, encoding="utf-8").read()
    lines = text.split("\n")
    start = next((n for n, l in enumerate(lines) if re.match(rf"^class {cls}\b.*\{{\s*$", l)), None)
    if start is None:
        print(f"{path}: no class {cls}", file=sys.stderr)
        return False
    end = next(n for n in range(start, len(lines)) if lines[n] == "};")
    changed = False
    head = lines[start]
    if f"{cls}Components" not in head:
        lines[start] = re.sub(r"\s*\{\s*$", f", public {cls}Components {{", head)
        changed = True
    # Statements of the class body: which lines each covers, and whether it goes.
    drop = set()
    decl_lines = {}
    n = start + 1
    while n < end:
        if DECL_START.match(lines[n]):
            first = n
            while not re.sub(r"//.*", "", lines[n]).rstrip().endswith(";"):
                n += 1
            statement = "\n".join(lines[first:n + 1])
            declared = declarators(statement)
            keep = [d for d in declared if d not in names]
            for k in range(first, n + 1):
                decl_lines[k] = True
            if len(keep) < len(declared):
                changed = True
                if keep:
                    m = re.match(r"^(\s+(?:const\s+)?\w+)", lines[first])
                    kept = ", ".join(f"*{k} = nullptr" for k in keep)
                    lines[first] = f"{m.group(1)} {kept};"
                    for k in range(first + 1, n + 1):
                        drop.add(k)
                else:
                    for k in range(first, n + 1):
                        drop.add(k)
        n += 1
    # A comment over dropped members only goes with them.
    n = start + 1
    while n < end:
        if lines[n].strip().startswith("//"):
            first = n
            while n < end and lines[n].strip().startswith("//"):
                n += 1
            run = []
            k = n
            while k < end and k in decl_lines:
                run.append(k)
                k += 1
            if run and all(r in drop for r in run):
                drop.update(range(first, n))
            continue
        n += 1
    # The class body loses the blank lines its dropped members leave: none
    # two in a row, none right after the brace or an access label.
    cleaned = []
    for k, l in enumerate(lines):
        if k in drop:
            continue
        if start < k < end and l.strip() == "" and cleaned and (
                cleaned[-1].strip() == "" or cleaned[-1].rstrip().endswith("{") or
                re.match(r"^(public|protected|private):$", cleaned[-1].strip())):
            continue
        cleaned.append(l)
    # An access label its members all left goes too.
    for k in range(len(cleaned) - 2, -1, -1):
        if re.match(r"^(public|protected|private):$", cleaned[k]) and (
                cleaned[k + 1] == "};" or re.match(r"^(public|protected|private):$", cleaned[k + 1])):
            del cleaned[k]
            if k > 0 and cleaned[k - 1].strip() == "" and cleaned[k] == "};":
                del cleaned[k - 1]
    lines = cleaned
    include = f'#include "forms/{cls}.h"'
    if include not in lines:
        last = max(k for k, l in enumerate(lines) if l.startswith("#include"))
        lines.insert(last + 1, include)
        changed = True
    # Forward declarations of component classes the header no longer uses
    # (the generated header declares them).
    body = "\n".join(lines)
    for k in range(len(lines) - 1, -1, -1):
        m = re.match(r"^class (\w+);$", lines[k])
        if m and m.group(1) in names.values() and len(re.findall(rf"\b{m.group(1)}\b", body)) == 1:
            del lines[k]
            body = "\n".join(lines)
            changed = True
    text2 = re.sub(r"\nnamespace tv \{\n\} // namespace tv\n\n?", "\n", "\n".join(lines))
    if changed:
        open(path, "w", encoding="utf-8").write(text2)
    return changed


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    groups = shared_groups(root)
    touched = []
    for cpp in sorted(glob.glob(os.path.join(root, "app", "**", "*.cpp"), recursive=True)):
        for line in open(cpp, encoding="utf-8"):
            m = PUBLISH.match(line)
            if not m:
                continue
            cls = m.group(1)
            names = component_names(root, cls, groups)
            if names is None:
                continue
            header = next((h for h in glob.glob(os.path.join(root, "app", "**", "*.h"), recursive=True)
                           if re.search(rf"^class {cls} :", open(h, encoding="utf-8").read(), re.M)), None)
            if header is None:
                print(f"no header declares {cls}", file=sys.stderr)
                continue
            if convert_cpp(cpp, cls, names):
                touched.append(cpp)
            if convert_header(header, cls, names):
                touched.append(header)
    touched = sorted(set(touched))
    if touched:
        subprocess.run(["clang-format", "-i"] + touched, check=True)
    for t in touched:
        print(os.path.relpath(t, root))
    left = subprocess.run(["grep", "-rn", "p\\.Field(", os.path.join(root, "app")], capture_output=True, text=True)
    if left.stdout:
        print("p.Field lines left by hand:\n" + left.stdout, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
