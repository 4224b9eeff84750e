#!/usr/bin/env python3
"""The sample programs of tools/ speak the station's language: the article
list of station_windows_sample, on the desktop backend under the virtual X
display, opens its skinned window menu (a right click on its caption) and the
screen shows the catalogs' Spanish texts, not the English ones they translate.

  sample_texts.py DEMO TOOLS

DEMO is the folder journeys.py prepare built; the sample reads its databases
with the embedded engine, in a copy of its own.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import journeys as j  # noqa: E402

MENU_FONT = ["--font", "Sans", "--height", "11"]
SPANISH = ["Apariencias disponibles", "Mover", "Minimizar"]
ENGLISH = ["Available skins", "Minimize", "Restore"]


class Screen:
    """What find_text needs: the display's environment and the tools."""

    def __init__(self, env, tools):
        self.env, self.tools = env, tools


def display():
    if os.environ.get("TALLYVO_DESKTOP_DISPLAY"):
        return os.environ["TALLYVO_DESKTOP_DISPLAY"]
    out = subprocess.run(["bash", os.path.join(j.ROOT, "scripts", "services", "xvfb.sh"), "display"],
                         capture_output=True, text=True)
    if out.returncode != 0:
        raise j.Failure("sin pantalla (scripts/services/xvfb.sh start)")
    return out.stdout.strip()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    demo, tools = sys.argv[1:]
    work = tempfile.mkdtemp(prefix="run-sample-texts-", dir=os.path.dirname(os.path.abspath(demo)))
    shutil.copytree(os.path.join(demo, "app"), os.path.join(work, "app"))
    env = dict(os.environ, DISPLAY=display(), TALLYVO_REGISTRY_DIR=os.path.join(work, "registry"),
               ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "detect_leaks=0"))
    log = open(os.path.join(work, "sample.log"), "w")
    proc = subprocess.Popen([os.path.join(tools, "station_windows_sample"), "articulos", os.path.join(work, "app")],
                            env=env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
    st = Screen(env, tools)
    ok = False
    try:
        def shown():
            if proc.poll() is not None:
                raise j.Failure("el programa terminó; vea " + log.name)
            return j.find_text(st, j.CONTROL_FONT + ["--bold"], ["Artículos del inventario"])[0]
        at = j.wait_for("la lista de artículos", shown)
        # A right click on the list's caption.
        subprocess.run(["xdotool", "mousemove", "--sync", str(at[0] + 200), str(at[1] + 5), "click", "3"], env=env,
                       check=True)
        english = []

        def spanish():
            english[:] = [t for t, p in zip(ENGLISH, j.find_text(st, MENU_FONT, ENGLISH)) if p]
            return not english and all(j.find_text(st, MENU_FONT, SPANISH))
        try:
            j.wait_for("el menú de la ventana en español", spanish)
        except j.Failure:
            raise j.Failure("el menú de la ventana no muestra %s%s" %
                            (SPANISH, " sino %s" % english if english else ""))
        ok = True
        print("sample_texts: 1 passed, 0 failed")
    except j.Failure as e:
        subprocess.run([os.path.join(tools, "x11_screenshot"), os.path.join(work, "failure.png")], env=env,
                       capture_output=True)
        print("sample_texts: %s\n(captura y registro en %s)" % (e, work), file=sys.stderr)
    finally:
        if proc.poll() is None:
            os.killpg(proc.pid, signal.SIGTERM)
            try:
                proc.wait(20)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
        if ok:
            shutil.rmtree(work, ignore_errors=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
