"""What the tests of the tree's checks share: each copies the tree's sources
into a temporary folder, runs the check over the copy as it stands and over
copies broken (or changed lawfully) in one way each, and judges the check's
answer."""
import os
import shutil
import subprocess
import sys


def copy_sources(root, to, kept):
    """Copies the files of `root` whose names end in one of `kept`, leaving
    out hidden and build folders."""
    for dirpath, dirnames, names in os.walk(root):
        dirnames[:] = [d for d in dirnames if not d.startswith((".", "build"))]
        rel = os.path.relpath(dirpath, root)
        for name in names:
            if name.endswith(kept):
                os.makedirs(os.path.join(to, rel), exist_ok=True)
                shutil.copy(os.path.join(dirpath, name), os.path.join(to, rel, name))


def run_check(script, tree):
    r = subprocess.run([sys.executable, script, tree], capture_output=True, text=True)
    return r.returncode, r.stderr


def judged(what, expected, rc, err):
    """The failure of a case, or None: `expected` None means the change is
    allowed and the check must pass; otherwise the check must fail naming it."""
    if expected is None:
        return f"{what}: failed though allowed:\n{err}" if rc != 0 else None
    if rc == 0 or expected not in err:
        return f"{what}: expected a failure naming\n  {expected}\ngot exit {rc}:\n{err}"
    return None


def report(name, failures, cases):
    for f in failures:
        print(f, file=sys.stderr)
    if failures:
        return 1
    print(f"{name}: the clean copy and {cases} cases behave")
    return 0
