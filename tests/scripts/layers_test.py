#!/usr/bin/env python3
"""The layer check catches what it is for: each case copies the tree's
sources, table and CMake files into a temporary folder, breaks one layer there
and expects layers.py to fail naming it; the copy as it stands passes.

Usage: layers_test.py [REPOSITORY]
"""
import os
import shutil
import sys
import tempfile

from brokencopies import copy_sources, judged, report, run_check

HERE = os.path.dirname(os.path.abspath(__file__))
KEPT = (".h", ".hpp", ".cpp", ".cc", ".c", "CMakeLists.txt")


def copy_tree(root, to):
    copy_sources(root, to, KEPT)
    os.makedirs(os.path.join(to, "docs"))
    shutil.copy(os.path.join(root, "docs", "architecture.md"), os.path.join(to, "docs"))


def run(tree):
    return run_check(os.path.join(HERE, "layers.py"), tree)


def add_line(tree, path, line):
    full = os.path.join(tree, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "a", encoding="utf-8") as f:
        f.write(line + "\n")


def replace(tree, path, old, new):
    full = os.path.join(tree, path)
    with open(full, encoding="utf-8") as f:
        text = f.read()
    if old not in text:
        raise AssertionError(f"{path} no longer holds {old!r}: the case needs a new fixture")
    with open(full, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new))


# (what breaks, how, the text the failure must hold; None: the copy still passes)
CASES = [
    ("an include from the root", lambda t: add_line(t, "grid/zz_bad.cpp", '#include "app/data/dm.h"'),
     'grid/zz_bad.cpp:1: includes "app/data/dm.h": grid/ does not stand on app/'),
    ("an angle include", lambda t: add_line(t, "grid/zz_bad.cpp", "#include <app/data/dm.h>"),
     "grid/zz_bad.cpp:1: includes <app/data/dm.h>: grid/ does not stand on app/"),
    ("an include from its own place", lambda t: add_line(t, "grid/zz_bad.cpp", '#include "../app/data/dm.h"'),
     'grid/zz_bad.cpp:1: includes "../app/data/dm.h": grid/ does not stand on app/'),
    ("one from a nested folder", lambda t: add_line(t, "framework/ui/grids/zz_bad.cpp", '#include "../../../skin/blending.h"'),
     "framework/ui/ does not stand on skin/"),
    ("a relative include the row allows", lambda t: add_line(t, "grid/zz_ok.cpp", '#include "../core/strutils.h"'), None),
    ("a neighbour's header by its bare name", lambda t: add_line(t, "grid/zz_ok.cpp", '#include "gridtypes.h"'), None),
    ("a library the row does not allow",
     lambda t: replace(t, "grid/CMakeLists.txt", "DEPS tallyvo_editors", "DEPS tallyvo_skin tallyvo_editors"),
     "grid/CMakeLists.txt: tallyvo_grid links tallyvo_skin: grid/ does not stand on skin/"),
    ("one linked after the library is made",
     lambda t: add_line(t, "editors/CMakeLists.txt", "target_link_libraries(tallyvo_editors PUBLIC\n  tallyvo_app)"),
     "editors/CMakeLists.txt: tallyvo_editors links tallyvo_app: editors/ does not stand on app/"),
    ("a library the row stands on left out",
     lambda t: replace(t, "gridservices/CMakeLists.txt", "tallyvo_editors ", ""),
     "gridservices/CMakeLists.txt: tallyvo_gridservices does not link tallyvo_editors, though gridservices/ "
     "stands on editors/"),
]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(HERE))
    failures = []
    with tempfile.TemporaryDirectory(prefix="tallyvo-layers-") as tmp:
        clean = os.path.join(tmp, "clean")
        copy_tree(root, clean)
        rc, err = run(clean)
        if rc != 0:
            failures.append(f"the copy as it stands fails:\n{err}")
        for n, (what, breaks, expected) in enumerate(CASES):
            tree = os.path.join(tmp, f"case{n}")
            shutil.copytree(clean, tree)
            breaks(tree)
            failure = judged(what, expected, *run(tree))
            if failure:
                failures.append(failure)
            shutil.rmtree(tree)
    return report("layers_test", failures, len(CASES))


if __name__ == "__main__":
    sys.exit(main())
