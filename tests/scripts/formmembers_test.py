#!/usr/bin/env python3
"""The build's components generator (tools/formmembers) on small stored forms:
what becomes a member, what two forms share, the errors that stop the build,
and that a component renamed in a stored form stops the class's code from
compiling.

Usage: formmembers_test.py GENERATOR BUILD_FOLDER
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

GENERATOR, BUILD = sys.argv[1], sys.argv[2]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def generate(tmp, forms, cls="TfPrueba", except_=()):
    paths = []
    for n, text in enumerate(forms):
        p = os.path.join(tmp, f"form{n}.dfm")
        with open(p, "w", encoding="utf-8") as f:
            f.write(text)
        paths.append(p)
    out = os.path.join(tmp, "out.h")
    if os.path.exists(out):
        os.remove(out)
    args = [GENERATOR, "--class", cls, "--namespace", "tv::app", "--out", out] + paths[:len(forms) - len(except_)]
    if except_:
        args += ["--except"] + [paths[forms.index(e)] for e in except_]
    r = subprocess.run(args, capture_output=True, text=True)
    text = open(out, encoding="utf-8").read() if os.path.exists(out) else ""
    return r.returncode, r.stderr, text


def members(header):
    return re.findall(r"^    (\w+)\* (\w+) = nullptr;$", header, re.M)


WINDOW = """object fPrueba: TfPrueba
  Caption = 'Prueba'
  object Panel1: TPanel
    object Label1: TLabel
      Caption = 'end'
    end
  end
  object CLista: TClientDataSet
    Params = <
      item
        Name = 'ID'
      end>
    object CListaID: TIntegerField
      FieldName = 'ID'
    end
  end
  object TLabel
  end
  inline Marco1: TMarco
    object Interior: TButton
    end
  end
end
"""

with tempfile.TemporaryDirectory(prefix="tallyvo-formmembers-") as tmp:
    # Every named object the reader binds, nested ones and persistent fields
    # included; an unnamed one has no field, a frame's insides are the frame's.
    rc, err, h = generate(tmp, [WINDOW])
    check(rc == 0, f"a plain window: exit {rc}: {err}")
    check(members(h) == [("TPanel", "Panel1"), ("TLabel", "Label1"), ("TClientDataSet", "CLista"),
                         ("TIntegerField", "CListaID"), ("TMarco", "Marco1")], f"members of a window: {members(h)}")
    check('p.Field<C, TIntegerField>("CListaID", &C::CListaID);' in h, "a persistent field registered")
    check("struct TfPruebaComponents {" in h and "class TMarco;" in h, "the struct and its declarations")

    # An inherited form: the ancestor's objects are not members again, new ones are.
    rc, err, h = generate(tmp, ["inherited fHija: TfHija\n  inherited Panel1: TPanel\n"
                                "    object Nuevo: TEdit\n    end\n  end\nend\n"], cls="TfHija")
    check(rc == 0 and members(h) == [("TEdit", "Nuevo")], f"inherited form: {members(h)} {err}")

    # Two forms: the shared class gets what both create under the same name
    # and class; each window the rest of its own.
    a = "object A: TfA\n  object Comun: TPanel\n  end\n  object Distinto: TEdit\n  end\n  object SoloA: TLabel\n  end\nend\n"
    b = "object B: TfB\n  object Comun: TPanel\n  end\n  object Distinto: TMemo\n  end\nend\n"
    rc, err, h = generate(tmp, [a, b], cls="TBase")
    check(rc == 0 and members(h) == [("TPanel", "Comun")], f"shared: {members(h)} {err}")
    rc, err, h = generate(tmp, [a, a, b], cls="TfA", except_=(a, b))
    check(rc == 0 and members(h) == [("TEdit", "Distinto"), ("TLabel", "SoloA")], f"less shared: {members(h)} {err}")

    # What stops the build, with the form and line.
    for text, message in [
        ("object A: TfA\n  object Uno: TPanel\n  end\n  object uno: TEdit\n  end\nend\n",
         ":4: a second component named uno"),
        ("object A: TfA\n  object Uno: TPanel\n", "'end' expected on line 3"),
        ("object A: TfA\n  object Ñandú: TPanel\n  end\nend\n", ":2: Ñandú: TPanel is not a C++ member name"),
    ]:
        rc, err, h = generate(tmp, [text], cls="TfA")
        check(rc == 1 and message in err and h == "", f"error {message!r}: exit {rc}, {err!r}")

    # An unchanged header is not written again, so nothing that includes it rebuilds.
    out = os.path.join(tmp, "same.h")
    form = os.path.join(tmp, "same.dfm")
    with open(form, "w", encoding="utf-8") as f:
        f.write(WINDOW)
    args = [GENERATOR, "--class", "TfPrueba", "--namespace", "tv::app", "--out", out, form]
    subprocess.run(args, check=True)
    before = os.stat(out).st_mtime_ns
    time.sleep(0.05)
    subprocess.run(args, check=True)
    check(os.stat(out).st_mtime_ns == before, "an unchanged header was written again")

    # A component renamed in the station's stored form: the class's code no
    # longer compiles, as the build compiles it.
    commands = json.load(open(os.path.join(BUILD, "compile_commands.json"), encoding="utf-8"))
    entry = next(c for c in commands if c["file"].endswith("app/windows/clave.cpp"))
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(entry["file"]))))
    renamed = open(os.path.join(source, "resources/forms/Tfclave.dfm"), encoding="utf-8").read()
    check("object TClave: TEdit" in renamed, "Tfclave's form no longer has TClave: the case needs a new fixture")
    forms_dir = os.path.join(tmp, "generated", "forms")
    os.makedirs(forms_dir)
    for name, text in [("good", renamed), ("bad", renamed.replace("object TClave: TEdit", "object TClave2: TEdit"))]:
        dfm = os.path.join(tmp, "Tfclave.dfm")
        with open(dfm, "w", encoding="utf-8") as f:
            f.write(text)
        subprocess.run([GENERATOR, "--class", "Tfclave", "--namespace", "tv::app", "--out",
                        os.path.join(forms_dir, "Tfclave.h"), dfm], check=True)
        command = entry["command"].split()
        command = [a for a in command if a not in ("-o",)]
        # The temporary generated folder comes first; the object goes nowhere.
        compiler = [a for a in command if "ccache" not in a]
        compiler = compiler[:1] + ["-I" + os.path.join(tmp, "generated"), "-fsyntax-only"] + [
            a for a in compiler[1:] if not a.endswith(".o") and a != "-c"]
        r = subprocess.run(compiler, cwd=entry["directory"], capture_output=True, text=True)
        if name == "good":
            check(r.returncode == 0, f"Tfclave does not compile with its own form:\n{r.stderr[-2000:]}")
        else:
            check(r.returncode != 0 and "TClave" in r.stderr, "a renamed component still compiled")

for f in failures:
    print(f, file=sys.stderr)
if failures:
    sys.exit(1)
print("formmembers_test: the generator's cases behave")
