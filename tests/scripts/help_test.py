#!/usr/bin/env python3
"""Every script under scripts/ explains itself and starts nothing when asked to: --help and -h
print its usage (what it does, its arguments, the variables it reads) and exit 0; an unknown
argument prints the usage and exits 2. Either way no build folder is made, no lock taken, no
package, build or Wine program run. Run in a fresh copy of the checkout, as a newcomer's clone
is, with the programs a script would start replaced by ones that log their calls."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "release"))
import real_release  # noqa: E402

# What a script that went on past its usage would start.
STARTED = ("apt-get", "sudo", "dpkg-query", "cmake", "ctest", "ninja", "wine", "wineserver",
           "wineboot", "xvfb-run", "Xvfb", "flock", "osslsigncode", "npm", "clang++",
           "x86_64-w64-mingw32-gcc-posix", "x86_64-w64-mingw32-g++-posix")
# Files of scripts/ that are sourced or imported, not run: they take no arguments.
LIBRARIES = {"progress.sh", "stand-in-ports.sh", "wine-env.sh", "pe_file.py", "wine_env.py"}
# Variables a script reads for its own plumbing, not for the person who runs it.
INTERNAL = {"KAVRIN_PROGRESS_START", "KAVRIN_STAND_IN_PORTS_HELD"}


def scripts():
    """The scripts under scripts/: the executable files and the Python files that run on their
    own. scripts/wine-bin/wine is Wine itself, started without address space randomization:
    its arguments, --help included, are Wine's."""
    found = []
    for path in sorted((ROOT / "scripts").iterdir()):
        if not path.is_file():
            continue
        runs_alone = path.suffix == ".py" and '__name__ == "__main__"' in path.read_text()
        if os.access(path, os.X_OK) or runs_alone:
            found.append(path.name)
    return found


def variables_read(name):
    """The KAVRIN_ variables a script reads from its environment, as its source shows."""
    text = (ROOT / "scripts" / name).read_text()
    read = set(re.findall(r"\$\{?!?(KAVRIN_[A-Z0-9_]+)", text))
    read |= set(re.findall(r"environ(?:\.get\(|\[)\"(KAVRIN_[A-Z0-9_]+)", text))
    if "holdStandInPorts" in text:
        read.add("KAVRIN_STAND_IN_LOCK")  # through scripts/stand-in-ports.sh
    return read - INTERNAL


class Scene:
    """A fresh copy of the checkout, and a PATH whose programs of STARTED only log."""

    def __init__(self):
        self.tmp = tempfile.TemporaryDirectory()
        top = Path(self.tmp.name)
        self.checkout = top / "checkout"
        self.checkout.mkdir()
        real_release.copy_checkout(self.checkout)
        real_release.commit_copy(self.checkout)
        self.calls = top / "calls.log"
        fake = top / "bin"
        fake.mkdir()
        for program in STARTED:
            (fake / program).write_text(f'#!/bin/sh\necho "{program} $*" >>"{self.calls}"\n')
            (fake / program).chmod(0o755)
        self.runtime = top / "runtime"
        self.lock = top / "lock" / "kavrin-stand-ins.lock"
        self.env = {"PATH": f"{fake}:/usr/bin:/bin", "HOME": str(top), "LANG": "C.UTF-8",
                    "XDG_RUNTIME_DIR": str(self.runtime), "KAVRIN_STAND_IN_LOCK": str(self.lock)}

    def run(self, name, *args):
        path = self.checkout / "scripts" / name
        argv = [str(path)] if os.access(path, os.X_OK) else [sys.executable, str(path)]
        return subprocess.run(argv + list(args), cwd=self.checkout, env=self.env, timeout=30,
                              capture_output=True, text=True, stdin=subprocess.DEVNULL)

    def what_started(self):
        """What the runs so far made or started, in words; empty when nothing."""
        made = [str(p.relative_to(self.checkout)) for p in
                (self.checkout / "build", self.checkout / "dist") if p.exists()]
        changed = real_release.git("-C", self.checkout, "status", "--porcelain",
                                   "--untracked-files=all", "--ignored").split("\n")
        made += [line for line in changed if line.strip() and "__pycache__" not in line]
        if self.lock.exists() or self.lock.parent.exists():
            made.append("the stand-ins' lock")
        if self.calls.exists():
            made += self.calls.read_text().splitlines()
        return made


def setUpModule():
    global scene
    scene = Scene()


def tearDownModule():
    scene.tmp.cleanup()


class Help(unittest.TestCase):
    def test_every_file_of_scripts_is_a_script_or_a_library(self):
        files = {p.name for p in (ROOT / "scripts").iterdir() if p.is_file()}
        self.assertEqual(files - set(scripts()), LIBRARIES)
        self.assertGreaterEqual(len(scripts()), 20)

    def test_help_prints_the_usage_and_starts_nothing(self):
        for name in scripts():
            for flag in ("--help", "-h"):
                with self.subTest(name, flag=flag):
                    result = scene.run(name, flag)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertIn("usage:", result.stdout)
                    self.assertIn(Path(name).stem if name.endswith(".py") else name, result.stdout)
                    self.assertGreaterEqual(len(result.stdout.split()), 15, "says what it does")
                    self.assertEqual(scene.what_started(), [])

    def test_help_names_every_variable_the_script_reads(self):
        for name in scripts():
            for variable in sorted(variables_read(name)):
                with self.subTest(name, variable=variable):
                    self.assertIn(variable, scene.run(name, "--help").stdout)

    def test_an_unknown_argument_gives_the_usage_and_exit_2(self):
        for name in scripts():
            with self.subTest(name):
                result = scene.run(name, "--no-such-option")
                self.assertEqual(result.returncode, 2, result.stdout + result.stderr)
                self.assertIn("usage:", result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertEqual(scene.what_started(), [])


if __name__ == "__main__":
    unittest.main()
