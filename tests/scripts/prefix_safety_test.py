#!/usr/bin/env python3
"""No script that takes a Wine prefix uses or removes a folder it did not make: a folder that
already exists with a file in it survives each of them, and $WINEPREFIX from outside is not
read. Wine itself is replaced by stand-ins that only log their calls, so nothing here boots a
prefix and a script that went on past the check would show in the log."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FAKE_WINE = ("wine", "wineboot", "wineserver")
PRECIOUS = "someone's own prefix\n"


class Scene:
    """A temporary folder with a foreign 'prefix' holding one file, and fake Wine programs."""

    def __init__(self, tmp):
        self.tmp = Path(tmp)
        self.victim = self.foreign(self.tmp / "victim")
        self.calls = self.tmp / "wine-calls.log"
        bin_dir = self.tmp / "bin"
        bin_dir.mkdir()
        for name in FAKE_WINE:
            fake = bin_dir / name
            fake.write_text(f'#!/bin/sh\necho "{name} $*" >>"{self.calls}"\n')
            fake.chmod(0o755)
        self.env = dict(os.environ, PATH=f"{bin_dir}:{os.environ['PATH']}")

    def foreign(self, folder):
        folder.mkdir(parents=True)
        (folder / "system.reg").write_text(PRECIOUS)
        return folder

    def run(self, argv, **env):
        return subprocess.run([str(a) for a in argv], env=dict(self.env, **env),
                              capture_output=True, text=True, stdin=subprocess.DEVNULL, timeout=60)

    def wine_calls(self):
        return self.calls.read_text().splitlines() if self.calls.exists() else []


class PrefixSafety(unittest.TestCase):
    def assertUntouched(self, folder):
        self.assertEqual(sorted(p.name for p in folder.iterdir()), ["system.reg"], folder)
        self.assertEqual((folder / "system.reg").read_text(), PRECIOUS, folder)

    def test_every_script_refuses_a_folder_it_did_not_make(self):
        scripts = {
            "wine-prefix": lambda v: [ROOT / "scripts" / "wine-prefix", v],
            "wine-prefix --from, the copy": lambda v: [ROOT / "scripts" / "wine-prefix", "--from",
                                                      v.parent / "template", v],
            "wine-prefix --from, the template": lambda v: [ROOT / "scripts" / "wine-prefix", "--from",
                                                          v, v.parent / "copy"],
            "wine-services start": lambda v: [ROOT / "scripts" / "wine-services", "start", v],
            "wine-run --prefix": lambda v: [ROOT / "scripts" / "wine-run", "--prefix", v, "x.exe"],
            "steam-prefix.sh": lambda v: [ROOT / "standins" / "steam-prefix.sh", v],
            "run_bench.py --wine": lambda v: [sys.executable, ROOT / "bench" / "servers" / "run_bench.py",
                                              "bench_servers", "node_modules", "--wine",
                                              "refresh_bench.exe", v],
            # The soak run's prefix is BUILD/wineprefix.
            "run_soak.py": lambda v: [sys.executable, ROOT / "bench" / "soak" / "run_soak.py",
                                      v.parent],
        }
        for name, argv in scripts.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                scene = Scene(tmp)
                victim = scene.foreign(scene.tmp / "wineprefix")
                done = scene.run(argv(victim))
                self.assertNotEqual(done.returncode, 0, done)
                self.assertIn(f"{victim} exists and was not made by these scripts", done.stderr)
                self.assertUntouched(victim)
                self.assertEqual(scene.wine_calls(), [])

    def test_wine_run_never_reads_WINEPREFIX(self):
        # A copy of the scripts, so their own default prefix lies in a temporary checkout.
        with tempfile.TemporaryDirectory() as tmp:
            scene = Scene(tmp)
            checkout = scene.tmp / "checkout"
            (checkout / "scripts").mkdir(parents=True)
            for name in ("wine-run", "wine-prefix", "wine-env.sh"):
                shutil.copy2(ROOT / "scripts" / name, checkout / "scripts" / name)
            done = scene.run([checkout / "scripts" / "wine-run", "x.exe"], WINEPREFIX=scene.victim)
            self.assertEqual(done.returncode, 0, done)
            self.assertUntouched(scene.victim)
            own = checkout / "build" / "wineprefix"
            self.assertTrue((own / ".kavrin-ready").is_file(), done)
            self.assertIn(f"wine x.exe", scene.wine_calls())
            # Its own default, when someone else's folder sits there, is refused like any other.
            shutil.rmtree(own)
            scene.foreign(own)
            done = scene.run([checkout / "scripts" / "wine-run", "x.exe"], WINEPREFIX=scene.victim)
            self.assertNotEqual(done.returncode, 0, done)
            self.assertIn(f"{own} exists and was not made by these scripts", done.stderr)
            self.assertUntouched(own)
            self.assertUntouched(scene.victim)

    def test_a_prefix_of_its_own_is_made_remade_when_half_made_and_kept_when_ready(self):
        with tempfile.TemporaryDirectory() as tmp:
            scene = Scene(tmp)
            prefix = scene.tmp / "new" / "prefix"
            done = scene.run([ROOT / "scripts" / "wine-prefix", prefix])
            self.assertEqual(done.returncode, 0, done)
            self.assertEqual(sorted(p.name for p in prefix.iterdir()),
                             [".kavrin-boot-home", ".kavrin-prefix", ".kavrin-ready"])
            self.assertEqual((prefix / ".kavrin-boot-home").read_text(), "")
            self.assertIn("wineboot -i", scene.wine_calls())

            # Half made (a boot that failed): marked as ours, so it is removed and made again.
            (prefix / ".kavrin-ready").unlink()
            (prefix / "leftover").write_text("from a failed boot")
            done = scene.run([ROOT / "scripts" / "wine-prefix", prefix])
            self.assertEqual(done.returncode, 0, done)
            self.assertFalse((prefix / "leftover").exists())
            self.assertTrue((prefix / ".kavrin-ready").is_file())

            # Ready: used as it is, nothing booted again.
            (prefix / "drive_c").mkdir()
            boots = scene.wine_calls().count("wineboot -i")
            done = scene.run([ROOT / "scripts" / "wine-prefix", prefix])
            self.assertEqual(done.returncode, 0, done)
            self.assertTrue((prefix / "drive_c").is_dir())
            self.assertEqual(scene.wine_calls().count("wineboot -i"), boots)


    def test_a_copy_comes_from_the_one_boot_and_is_made_again_for_other_scripts(self):
        with tempfile.TemporaryDirectory() as tmp:
            scene = Scene(tmp)
            template, copy = scene.tmp / "template", scene.tmp / "copy"
            done = scene.run([ROOT / "scripts" / "wine-prefix", "--from", template, copy])
            self.assertEqual(done.returncode, 0, done)
            (template / "drive_c").mkdir()
            (template / "drive_c" / "from-the-boot").write_text("x")
            shutil.rmtree(copy)
            done = scene.run([ROOT / "scripts" / "wine-prefix", "--from", template, copy])
            self.assertEqual(done.returncode, 0, done)
            self.assertEqual(scene.wine_calls().count("wineboot -i"), 1, "booted once: the template")
            self.assertEqual((copy / "drive_c" / "from-the-boot").read_text(), "x")
            self.assertEqual((copy / ".kavrin-ready").read_text(), (template / ".kavrin-ready").read_text())

            # Made by other versions of the scripts (another stamp): both are made again.
            for prefix in (template, copy):
                (prefix / ".kavrin-ready").write_text("another stamp\n")
            done = scene.run([ROOT / "scripts" / "wine-prefix", "--from", template, copy])
            self.assertEqual(done.returncode, 0, done)
            self.assertEqual(scene.wine_calls().count("wineboot -i"), 2)
            self.assertFalse((copy / "drive_c" / "from-the-boot").exists())


if __name__ == "__main__":
    unittest.main()
