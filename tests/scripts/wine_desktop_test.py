#!/usr/bin/env python3
"""No Wine prefix of ours touches the user's desktop. Wine's desktop integration
(winemenubuilder) would add menu folders, mime types and https:// or steam:// handlers under
$HOME; making a prefix (scripts/wine-prefix) and registering a steam:// handler in it, as the
tests do, writes nothing there, and the prefix itself keeps winemenubuilder off for a process
whose own WINEDLLOVERRIDES leaves it out."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))
from wine_env import make_prefix, wine_env  # noqa: E402


def everything_under(folder):
    return sorted(str(p.relative_to(folder)) for p in folder.rglob("*"))


class WineDesktop(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.home = Path(cls.tmp.name) / "home"
        cls.home.mkdir()
        cls.prefix = Path(cls.tmp.name) / "prefix"
        cls.saved_home = os.environ["HOME"]
        os.environ["HOME"] = str(cls.home)  # Wine writes its desktop entries under $HOME
        make_prefix(cls.prefix)

    @classmethod
    def tearDownClass(cls):
        env = wine_env(cls.prefix)
        subprocess.run(["wineserver", "-k"], env=env, capture_output=True)
        subprocess.run(["wineserver", "-w"], env=env, capture_output=True)
        os.environ["HOME"] = cls.saved_home
        cls.tmp.cleanup()

    def wine(self, *args, **env):
        return subprocess.run(["wine", *args], env=dict(wine_env(self.prefix), **env),
                              capture_output=True, text=True, timeout=60)

    def test_making_a_prefix_and_registering_a_handler_leaves_home_as_it_was(self):
        for value in (["/ve", "/d", "URL:steam"], ["/v", "URL Protocol", "/d", ""]):
            self.wine("reg", "add", "HKCR\\steam", *value, "/f")
        self.wine("reg", "add", "HKCR\\steam\\shell\\open\\command", "/ve", "/d",
                  "C:\\recorder.exe \"%1\"", "/f")
        subprocess.run(["wineserver", "-w"], env=wine_env(self.prefix), timeout=60)
        self.assertEqual(everything_under(self.home), [])

    def test_the_prefix_keeps_it_off_for_overrides_of_a_tests_own(self):
        ran = self.wine("winemenubuilder", "-a", "-r", WINEDLLOVERRIDES="mscoree,mshtml=")
        subprocess.run(["wineserver", "-w"], env=wine_env(self.prefix), timeout=60)
        self.assertEqual(everything_under(self.home), [], ran.stderr)


if __name__ == "__main__":
    unittest.main()
