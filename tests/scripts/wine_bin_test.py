#!/usr/bin/env python3
"""scripts/wine-bin/wine, which every script and test runs as `wine` (and wineboot as
`wine-stable`), starts the real one without address space randomization: Debian's Wine 8 has no
preloader, and a randomized loader heap now and then took the user shared data page, so a Wine
program ended at start with exit code 1. The real program gets the arguments as given and a
PATH without the wrapper's folder (or it would start itself for ever). A stand-in for Wine,
next on PATH, reports what it was given."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))
from wine_env import wine_env  # noqa: E402

ADDR_NO_RANDOMIZE = 0x0040000
STAND_IN = """#!/bin/sh
printf 'personality=%s\n' "$(cat /proc/self/personality)"
printf 'path=%s\n' "$PATH"
for a in "$@"; do printf 'arg=%s\n' "$a"; done
"""


class WineBin(unittest.TestCase):
    def run_as(self, name, *args):
        with tempfile.TemporaryDirectory() as folder:
            stand_in = Path(folder) / name
            stand_in.write_text(STAND_IN)
            stand_in.chmod(0o755)
            env = wine_env(Path(folder) / "prefix")
            first, _, rest = env["PATH"].partition(os.pathsep)
            self.assertEqual(first, str(ROOT / "scripts" / "wine-bin"))
            env["PATH"] = os.pathsep.join((first, folder, rest))  # the stand-in before Debian's
            out = subprocess.run([name, *args], env=env, capture_output=True, text=True,
                                 check=True, timeout=10).stdout.splitlines()
        said = {}
        for line in out:
            key, _, value = line.partition("=")
            said.setdefault(key, []).append(value)
        return said

    def test_wine_and_wine_stable_start_without_randomization(self):
        for name in ("wine", "wine-stable"):
            with self.subTest(name=name):
                said = self.run_as(name, "C:\\kavrin\\a b.exe", "--flag", "")
                self.assertTrue(int(said["personality"][0], 16) & ADDR_NO_RANDOMIZE, said)
                self.assertEqual(said["arg"], ["C:\\kavrin\\a b.exe", "--flag", ""])
                self.assertNotIn(str(ROOT / "scripts" / "wine-bin"),
                                 said["path"][0].split(os.pathsep))


if __name__ == "__main__":
    unittest.main()
