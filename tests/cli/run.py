#!/usr/bin/env python3
"""Runs autodump's command-line cases, or remakes what they expect.

Each case is a file NAME.sh under this folder: a bash script, run in an
empty folder of its own with `autodump` and `chart2auto` (the build's) on
PATH, LC_ALL=C.UTF-8, standard input /dev/null, and these in the
environment: SAMPLE (the bundled chart file) and DATA (tests/data). It runs
one autodump command, after whatever files it makes for it. What it must
give, byte for byte, sits beside it:

  NAME.exit    the exit status, when it is not 0
  NAME.stdout  standard output, when there is any
  NAME.stderr  standard error, when there is any

@PROJECT_VERSION@ in them stands for the build's version.

  run.py --autodump PROGRAM --chart2auto PROGRAM --version VERSION
         [--emulator COMMAND] [--update] [CASE...]

CASE names a case as NAME (its path under this folder, without .sh); with
none, every case runs. --update writes what each case gives into its files
(as `make golden` does); `git diff` shows what changed.
"""

import argparse
import os
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

CASES = Path(__file__).resolve().parent
SOURCE = CASES.parent.parent
VERSION_MARK = b"@PROJECT_VERSION@"


def wrapper(bin_dir, name, program, emulator):
    """A command `name` on PATH that starts the build's program, through the
    emulator of a cross build."""
    path = bin_dir / name
    command = shlex.join(emulator + [str(Path(program).resolve())])
    path.write_text(f'#!/bin/sh\nexec {command} "$@"\n')
    path.chmod(0o755)


def run_case(script, bin_dir):
    with tempfile.TemporaryDirectory(prefix="autodump-cli-") as work:
        env = dict(os.environ)
        env.update(PATH=f"{bin_dir}{os.pathsep}{env.get('PATH', '')}", LC_ALL="C.UTF-8",
                   SAMPLE=str(SOURCE / "examples/sample-charts.dat"),
                   DATA=str(SOURCE / "tests/data"))
        done = subprocess.run(["bash", str(script)], cwd=work, env=env,
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    return {"exit": str(done.returncode).encode() + b"\n", "stdout": done.stdout,
            "stderr": done.stderr}


def expected(script, part, version):
    path = script.with_suffix("." + part)
    if not path.exists():
        return b"0\n" if part == "exit" else b""
    return path.read_bytes().replace(VERSION_MARK, version)


def update(script, given, version):
    for part, text in given.items():
        path = script.with_suffix("." + part)
        if path.exists():
            old = path.read_bytes()
            if VERSION_MARK in old:
                text = text.replace(version, VERSION_MARK)
        if text == (b"0\n" if part == "exit" else b""):
            path.unlink(missing_ok=True)
        else:
            path.write_bytes(text)


def differences(script, given, version):
    told = []
    for part, text in given.items():
        want = expected(script, part, version)
        if text != want:
            told.append(f"{part}: expected\n{want.decode(errors='backslashreplace')}"
                        f"but got\n{text.decode(errors='backslashreplace')}")
    return told


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--autodump", required=True)
    parser.add_argument("--chart2auto", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--emulator", default="")
    parser.add_argument("--update", action="store_true")
    parser.add_argument("cases", nargs="*")
    args = parser.parse_args()
    version = args.version.encode()
    if args.cases:
        scripts = [CASES / (name + ".sh") for name in args.cases]
    else:
        scripts = sorted(CASES.rglob("*.sh"))
    failed = 0
    with tempfile.TemporaryDirectory(prefix="autodump-cli-bin-") as bin_dir:
        bin_dir = Path(bin_dir)
        emulator = shlex.split(args.emulator)
        wrapper(bin_dir, "autodump", args.autodump, emulator)
        wrapper(bin_dir, "chart2auto", args.chart2auto, emulator)
        for script in scripts:
            name = script.relative_to(CASES).with_suffix("")
            if not script.exists():
                print(f"{name}: no such case")
                failed += 1
                continue
            given = run_case(script, bin_dir)
            if args.update:
                update(script, given, version)
                continue
            told = differences(script, given, version)
            if told:
                failed += 1
                print(f"FAILED {name} ({shlex.join(['bash', str(script)])})")
                print("\n".join(told))
    if args.update:
        print(f"Remade what {len(scripts)} cases expect in {CASES}; git diff shows the changes")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
