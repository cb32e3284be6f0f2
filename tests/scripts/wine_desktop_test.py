#!/usr/bin/env python3
"""No Wine prefix of ours touches the user's desktop. Wine's desktop integration
(winemenubuilder) would add menu folders, mime types and https:// or steam:// handlers under
$HOME; the one boot of a checkout's prefixes (scripts/wine-prefix, run with a HOME of its own
that it lists afterwards) writes nothing there, a prefix made from it and a steam:// handler
registered in it, as the tests do, write nothing there either, and the prefix itself keeps
winemenubuilder off for a process whose own WINEDLLOVERRIDES leaves it out."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))
from wine_env import TEMPLATE, make_prefix, wine_env  # noqa: E402


def everything_under(folder):
    return sorted(str(p.relative_to(folder)) for p in folder.rglob("*"))


class WineDesktop(unittest.TestCase):
    def test_the_boot_writes_nothing_under_home(self):
        make_prefix(TEMPLATE)  # booted here on a fresh checkout, else as it was booted
        written = (TEMPLATE / ".kavrin-boot-home").read_text()
        self.assertEqual(written, "", f"the boot of {TEMPLATE} wrote under its HOME:\n{written}")

    def test_a_prefix_of_ours_writes_nothing_under_home(self):
        with tempfile.TemporaryDirectory() as tmp:
            home, prefix = Path(tmp) / "home", Path(tmp) / "prefix"
            home.mkdir()
            saved, os.environ["HOME"] = os.environ["HOME"], str(home)  # where Wine writes them
            try:
                self.make_and_use(prefix)
            finally:
                os.environ["HOME"] = saved
                subprocess.run(["wineserver", "-k"], env=wine_env(prefix), capture_output=True)
            self.assertEqual(everything_under(home), [])

    def make_and_use(self, prefix):
        """Makes the prefix (a copy of the template), registers a steam:// handler as the tests
        do, then runs winemenubuilder itself as a process whose own WINEDLLOVERRIDES leaves it
        out would: only the prefix's registry stops it."""
        make_prefix(prefix)
        env = wine_env(prefix)
        for value in (["/ve", "/d", "URL:steam"], ["/v", "URL Protocol", "/d", ""]):
            subprocess.run(["wine", "reg", "add", "HKCR\\steam", *value, "/f"], env=env,
                           capture_output=True, timeout=60)
        subprocess.run(["wine", "winemenubuilder", "-a", "-r"], capture_output=True, timeout=60,
                       env=dict(env, WINEDLLOVERRIDES="mscoree,mshtml="))
        subprocess.run(["wineserver", "-w"], env=env, timeout=60)  # every process has ended


if __name__ == "__main__":
    unittest.main()
