#!/usr/bin/env python3
"""Checks the real release that tests/release/real_release.py made (run that first) as a
community admin's release is checked: SHA256SUMS as a player checks it, every entry of the
zip, the exe's own version, settings and manifest, and the notices against the release
build's real link map, where a library the notices do not cover still stops the release."""

import hashlib
import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from real_release import CHECKOUT, SETTINGS  # noqa: E402
from release_fixtures import (ENTRIES, ROOT, VERSION, installed_version, release_pack,  # noqa: E402
                              text_entry)

sys.path.insert(0, str(ROOT / "scripts"))
import pe_file  # noqa: E402

BUILD = CHECKOUT / "build" / "release"
DIST = CHECKOUT / "dist" / VERSION
ZIP = DIST / f"KavrinGameLauncher-{VERSION}-win64.zip"
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def setUpModule():
    if not ZIP.exists():  # a failure, not a skip: nothing was checked
        raise AssertionError(f"no release to check: {ZIP} is missing; "
                             "run tests/release/real_release.py first")


def git(*args):
    return subprocess.run(["git", *args], cwd=CHECKOUT, check=True, capture_output=True,
                          text=True).stdout.strip()


def pack_again(out, *extra):
    """scripts/release-pack of the release's checkout run again on the release's exe and map,
    with the same version, commit and settings, into out."""
    return subprocess.run(
        ["python3", str(CHECKOUT / "scripts" / "release-pack"),
         "--exe", str(BUILD / "KavrinGameLauncher.exe"), "--link-map", str(BUILD / "KavrinGameLauncher.map"),
         "--out", str(out), "--version", VERSION, "--commit", git("rev-parse", "HEAD"),
         "--server-ip", SETTINGS["KAVRIN_SERVER_IP"], "--server-host", SETTINGS["KAVRIN_SERVER_HOST"],
         "--site-url", SETTINGS["KAVRIN_SITE_URL"], "--build", str(BUILD), *extra],
        env=dict(os.environ, SOURCE_DATE_EPOCH=git("log", "-1", "--format=%ct")),
        capture_output=True, text=True)


class RealRelease(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with zipfile.ZipFile(ZIP) as z:
            cls.names = z.namelist()
            cls.exe = z.read("KavrinGameLauncher.exe")
        cls.link_map = (BUILD / "KavrinGameLauncher.map").read_text(errors="replace")

    def test_sha256sums_checks_the_zip_as_a_player_checks_it(self):
        checked = subprocess.run(["sha256sum", "-c", "--ignore-missing", "SHA256SUMS"], cwd=DIST,
                                 capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        self.assertEqual(checked.stdout, f"{ZIP.name}: OK\n")
        self.assertEqual(sorted(os.listdir(DIST)), sorted([ZIP.name, "SHA256SUMS"]))

    def test_the_zip_holds_every_entry_in_order(self):
        self.assertEqual(self.names, ENTRIES)
        self.assertEqual(text_entry(ZIP, "LICENSE.txt"), (CHECKOUT / "LICENSE").read_text())
        self.assertEqual(text_entry(ZIP, "THIRD-PARTY-NOTICES.txt"),
                         (CHECKOUT / "THIRD-PARTY-NOTICES.txt").read_text())
        self.assertEqual(text_entry(ZIP, "CHANGELOG.txt"), (CHECKOUT / "CHANGELOG.md").read_text())

    def test_readme_names_this_exe_commit_and_settings(self):
        text = text_entry(ZIP, "README.txt")
        for expected in [f"Verzia / Version: {VERSION}", f"Commit: {git('rev-parse', 'HEAD')}",
                         f"SHA-256 of KavrinGameLauncher.exe: {hashlib.sha256(self.exe).hexdigest()}",
                         f"Servery / Servers: {SETTINGS['KAVRIN_SERVER_HOST']} "
                         f"({SETTINGS['KAVRIN_SERVER_IP']})", f"Web: {SETTINGS['KAVRIN_SITE_URL']}",
                         "is not digitally signed", "Windows 10 (version 1809 or later)"]:
            with self.subTest(expected):
                self.assertIn(expected, " ".join(text.split()))

    def test_build_info_names_the_commit_its_time_the_settings_and_the_packages(self):
        text = text_entry(ZIP, "BUILD-INFO.txt")
        settings = " ".join(f"{k}={v}" for k, v in SETTINGS.items())
        expected = [f"Commit: {git('rev-parse', 'HEAD')}",
                    f"Build time (SOURCE_DATE_EPOCH): {git('log', '-1', '--format=%ct')} (",
                    f"Settings: {settings}", "Signed: no", f"  {settings} scripts/release"]
        for package in release_pack.PACKAGES:
            expected.append(f"  {package} {installed_version(package)}\n")
        for line in expected:
            with self.subTest(line):
                self.assertIn(line, text)

    def test_the_exe_names_its_version_settings_and_copyright(self):
        texts = pe_file.version_texts(self.exe)
        self.assertEqual(texts["ProductVersion"], VERSION)
        self.assertEqual(texts["FileVersion"], f"{VERSION}.0")
        self.assertEqual(texts["Comments"], f"Servers {SETTINGS['KAVRIN_SERVER_HOST']} "
                         f"({SETTINGS['KAVRIN_SERVER_IP']}), web {SETTINGS['KAVRIN_SITE_URL']}")
        self.assertRegex(texts["LegalCopyright"], r"^Copyright \(c\) \d{4} ")
        self.assertIn(texts["LegalCopyright"], (CHECKOUT / "LICENSE").read_text())
        self.assertEqual(pe_file.time_stamp(self.exe), 0)
        for folder in (CHECKOUT, BUILD):
            self.assertNotIn(str(folder).encode(), self.exe)

    def test_the_manifest_names_windows_10_and_11_and_common_controls_6(self):
        manifest = pe_file.manifest(self.exe)
        self.assertEqual(re.findall(r'<supportedOS Id="([^"]+)"', manifest), [WINDOWS_10_AND_11])
        self.assertRegex(manifest, r'(?s)<dependentAssembly>\s*<assemblyIdentity type="win32" '
                                   r'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"')
        self.assertIn(f'name="Kavrin.GameLauncher" version="{VERSION}.0"', manifest)
        self.assertIn("PerMonitorV2", manifest)

    def test_the_real_link_map_has_a_notice_for_every_library(self):
        notices = (CHECKOUT / "THIRD-PARTY-NOTICES.txt").read_text(encoding="utf-8")
        inputs = release_pack.linked_inputs(self.link_map)
        names = {os.path.basename(p) for p in inputs}
        # The map is read, not merely parsed empty: the launcher's own library, the C++
        # runtime and the delay-import libraries made in the build are all there.
        for name in ["libkavrin.a", "libstdc++.a", "libshell32_delay.a", "libwinhttp_delay.a",
                     "libws2_32_delay.a"]:
            self.assertIn(name, names)
        self.assertEqual(release_pack.check_notices(self.link_map, notices, str(BUILD)), [])

    def test_a_library_the_notices_table_loses_stops_the_release(self):
        notices = (CHECKOUT / "THIRD-PARTY-NOTICES.txt").read_text(encoding="utf-8")
        table = dict(release_pack.STATIC_PARTS)
        used = sorted({os.path.basename(p) for p in release_pack.linked_inputs(self.link_map)} & set(table))
        self.assertGreater(len(used), 10, used)
        try:
            for name in used:
                with self.subTest(name):
                    del release_pack.STATIC_PARTS[name]
                    problems = release_pack.check_notices(self.link_map, notices, str(BUILD))
                    release_pack.STATIC_PARTS[name] = table[name]
                    self.assertTrue(problems)
                    self.assertTrue(all(re.match(rf"links \S*/{re.escape(name)} in, which no notice covers$", p)
                                        for p in problems), problems)
        finally:
            release_pack.STATIC_PARTS.clear()
            release_pack.STATIC_PARTS.update(table)

    def test_the_same_version_is_not_released_twice(self):
        before = {p.name: p.read_bytes() for p in DIST.iterdir()}
        again = pack_again(CHECKOUT / "dist")
        self.assertNotEqual(again.returncode, 0)
        self.assertIn(f"{DIST} exists", again.stderr)
        self.assertEqual({p.name: p.read_bytes() for p in DIST.iterdir()}, before)

    def test_the_same_inputs_pass_the_same_checks_into_the_same_zip(self):
        with tempfile.TemporaryDirectory() as tmp:
            packed = pack_again(Path(tmp) / "dist", "--forbid", str(CHECKOUT))
            self.assertEqual(packed.returncode, 0, packed.stderr)
            self.assertEqual((Path(tmp) / "dist" / VERSION / ZIP.name).read_bytes(), ZIP.read_bytes())


if __name__ == "__main__":
    unittest.main()
