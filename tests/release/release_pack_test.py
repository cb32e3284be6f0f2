#!/usr/bin/env python3
"""The release packer refuses an exe that would make a release differ from build to build, an
exe whose version block names another version or other settings, a library without a notice
and a version without a changelog; it packs the same exe into the same zip whatever the files'
times, the umask and the folder, into a folder of the version that it never overwrites, and
says in the zip which commit and toolchain made it. (Signing: signing_test.py.)"""

import hashlib
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from release_fixtures import (COMMIT, ENTRIES, EPOCH, GCC_LIB, LINK_MAP, MINGW_LIB,  # noqa: E402
                              NOTICES, ROOT, SETTINGS, VERSION, installed_version, pack,
                              release_pack, text_entry, tiny_exe)

sys.path.insert(0, str(ROOT / "scripts"))
import pe_file  # noqa: E402


def fake_exe(stamp=0, body=b""):
    """The bytes the packer reads of a PE file: the MZ header's pointer, the signature, the
    COFF header with its time stamp; then whatever the body holds."""
    head = bytearray(0x100)
    head[0:2] = b"MZ"
    struct.pack_into("<I", head, 0x3C, 0x80)
    head[0x80:0x84] = b"PE\0\0"
    struct.pack_into("<HHI", head, 0x84, 0x8664, 3, stamp)
    return bytes(head) + body


class CheckExe(unittest.TestCase):
    def test_a_clean_exe_passes(self):
        self.assertEqual(release_pack.check_exe(fake_exe(body=b"GDI32.dll\0"), ["/tmp/relA/x"]), [])

    def test_each_fault_is_found(self):
        cases = {
            "link time in the PE header": (fake_exe(stamp=1797415208), "PE time stamp"),
            "checkout path, UTF-8": (fake_exe(body=b"/tmp/relA/x/launcher/app/main.cpp"),
                                     "/tmp/relA/x"),
            "checkout path, UTF-16": (fake_exe(body="/tmp/relA/x".encode("utf-16-le")),
                                      "/tmp/relA/x"),
            "winpthread DLL": (fake_exe(body=b"LIBWINPTHREAD-1.DLL"), "libwinpthread-1.dll"),
            "libstdc++ DLL": (fake_exe(body=b"libstdc++-6.dll"), "libstdc++-6.dll"),
            "test framework": (fake_exe(body=b"testing::internal gtest"), "gtest"),
            "not an exe at all": (b"PK\3\4" + bytes(100), "is not a Windows exe"),
        }
        for name, (exe, expected) in cases.items():
            with self.subTest(name):
                problems = release_pack.check_exe(exe, ["/tmp/relA/x"])
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])

    def test_folder_names_too_short_to_mean_anything_are_not_searched(self):
        self.assertEqual(release_pack.check_exe(fake_exe(body=b"/x/"), ["/x"]), [])

    def test_zip_time_is_utc_and_never_before_1980(self):
        cases = [(EPOCH, (2026, 12, 16, 10, 0, 0)), (0, (1980, 1, 1, 0, 0, 0)),
                 (315532800, (1980, 1, 1, 0, 0, 0))]
        for epoch, expected in cases:
            with self.subTest(epoch=epoch):
                self.assertEqual(release_pack.zip_time(epoch), expected)


class Identity(unittest.TestCase):
    """The exe's own version block (launcher/assets/launcher.rc.in) against the release's."""

    def identity(self, exe, version=VERSION, **settings):
        s = dict(SETTINGS, **settings)
        return release_pack.check_identity(exe, version, s["ip"], s["host"], s["site"])

    def test_an_exe_of_this_version_and_these_settings_passes(self):
        self.assertEqual(self.identity(tiny_exe()), [])

    def test_each_difference_is_named(self):
        cases = {
            "another version": (tiny_exe(version="1.7.9"),
                                ["ProductVersion '1.7.9'", "FileVersion '1.7.9.0'"]),
            "the loopback defaults": (tiny_exe(ip="127.0.0.1", host="localhost",
                                               site="https://localhost:8443/"),
                                      ["Comments 'Servers localhost (127.0.0.1), web https://localhost:8443/'"]),
            "another server address": (tiny_exe(ip="203.0.113.8"), ["(203.0.113.8)"]),
            "another site": (tiny_exe(site="https://kavrin.sk/"), ["web https://kavrin.sk/'"]),
            "no version block at all": (fake_exe(), ["has no readable version block"]),
        }
        for name, (exe, expected) in cases.items():
            with self.subTest(name):
                problems = self.identity(exe)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, text in zip(problems, expected):
                    self.assertIn(text, problem)

    def test_the_version_block_carries_the_licences_copyright(self):
        texts = pe_file.version_texts(tiny_exe())
        self.assertEqual(texts["LegalCopyright"],
                         "Copyright (c) 2026 the Kavrin Game Launcher authors")
        self.assertIn(texts["LegalCopyright"], (ROOT / "LICENSE").read_text())


class Changelog(unittest.TestCase):
    def test_a_version_needs_its_own_section(self):
        text = ("# Changes\n\n## 1.8.10\n\n- x\n\n## 1.8 (2025-01-01)\n- y\n\n"
                "## 1.7.2 (not published yet)\n- z\n\n## 1.7.1 2025-01-01\n- w\n")
        cases = [("1.8.10", None), ("1.8", None), ("1.8.1", "no section for 1.8.1"),
                 ("1.8.0", "no section for 1.8.0"), ("1.9.0", "no section for 1.9.0"),
                 ("1.7.2", 'heading "## 1.7.2 (not published yet)" says more than the version'),
                 ("1.7.1", 'heading "## 1.7.1 2025-01-01" says more than the version')]
        for version, expected in cases:
            with self.subTest(version):
                problems = release_pack.check_changelog(text, version)
                if expected is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertIn(expected, problems[0])

    def test_the_changelog_has_this_version(self):
        changelog = (ROOT / "CHANGELOG.md").read_text(encoding="utf-8")
        self.assertEqual(release_pack.check_changelog(changelog, VERSION), [])


class Pack(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = Path(self.tmp.name)
        # The same program with different bytes after its image, so each test packs its own.
        self.exe = tiny_exe() + os.urandom(4096)

    def tearDown(self):
        self.tmp.cleanup()

    def test_same_exe_gives_same_zip_in_any_folder_with_any_times_and_umask(self):
        first, r1 = pack(self.exe, self.dir / "a", umask=0o022, mtime=1000000000)
        second, r2 = pack(self.exe, self.dir / "b" / "deeper", umask=0o077, mtime=1700000000)
        self.assertEqual(r1.returncode, 0, r1.stderr)
        self.assertEqual(r2.returncode, 0, r2.stderr)
        self.assertEqual(first.read_bytes(), second.read_bytes())

    def test_the_commit_time_is_what_the_entries_carry(self):
        one, _ = pack(self.exe, self.dir / "a", epoch=EPOCH)
        other, _ = pack(self.exe, self.dir / "b", epoch=EPOCH + 86400)
        self.assertNotEqual(one.read_bytes(), other.read_bytes())

    def test_entries_order_times_permissions_and_sums(self):
        path, result = pack(self.exe, self.dir / "a")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(path.parent, self.dir / "a" / "dist" / VERSION)
        with zipfile.ZipFile(path) as z:
            infos = z.infolist()
            self.assertEqual([i.filename for i in infos], ENTRIES)
            self.assertEqual([i.date_time for i in infos], [(2026, 12, 16, 10, 0, 0)] * 6)
            self.assertEqual([i.external_attr >> 16 for i in infos], [0o100755] + [0o100644] * 5)
            self.assertEqual(z.read("KavrinGameLauncher.exe"), self.exe)
        sums = (path.parent / "SHA256SUMS").read_text()
        self.assertEqual(sums, f"{hashlib.sha256(path.read_bytes()).hexdigest()}  {path.name}\n")
        self.assertEqual(sorted(p.name for p in path.parent.iterdir()), sorted([path.name, "SHA256SUMS"]))
        self.assertEqual(os.listdir(path.parent.parent), [VERSION])  # no half-made folder beside it
        self.assertEqual(text_entry(path, "LICENSE.txt"), (ROOT / "LICENSE").read_text())
        self.assertEqual(text_entry(path, "THIRD-PARTY-NOTICES.txt"), NOTICES)
        self.assertEqual(text_entry(path, "CHANGELOG.txt"), (ROOT / "CHANGELOG.md").read_text())

    def test_readme_names_the_exe_commit_settings_systems_and_how_to_check_the_download(self):
        path, result = pack(self.exe, self.dir / "a")
        self.assertEqual(result.returncode, 0, result.stderr)
        text = text_entry(path, "README.txt")
        for expected in [f"SHA-256 of KavrinGameLauncher.exe: {hashlib.sha256(self.exe).hexdigest()}",
                         f"Commit: {COMMIT}", "Servery / Servers: cs.kavrin.sk (203.0.113.7)",
                         "Web: https://www.kavrin.sk/", f"Verzia / Version: {VERSION}",
                         "is not digitally signed",
                         "nie je digitálne podpísaný", "does not show who made it",
                         "Windows 10 (version 1809 or later) or Windows 11",
                         "Windows 10 (verzia 1809 alebo novšia) alebo Windows 11",
                         "Steam ended their support on 1 January 2024", "CHANGELOG.txt"]:
            with self.subTest(expected):
                self.assertIn(expected, " ".join(text.split()))
        self.assertIn("\n    " + release_pack.CHECK + "\n", text)  # whole, to copy and paste

    def test_build_info_names_the_commit_settings_and_the_toolchain_installed_here(self):
        path, result = pack(self.exe, self.dir / "a")
        self.assertEqual(result.returncode, 0, result.stderr)
        text = text_entry(path, "BUILD-INFO.txt")
        compiler = subprocess.run(["x86_64-w64-mingw32-g++-posix", "--version"], capture_output=True,
                                  text=True).stdout.splitlines()[0]
        expected = [f"Commit: {COMMIT}", f"Build time (SOURCE_DATE_EPOCH): {EPOCH} (2026-12-16 10:00:00 UTC)",
                    "KAVRIN_SERVER_IP=203.0.113.7 KAVRIN_SERVER_HOST=cs.kavrin.sk "
                    "KAVRIN_SITE_URL=https://www.kavrin.sk/", f"Compiler: {compiler}", "Signed: no",
                    f"dist/{VERSION}/SHA256SUMS then holds the same sum."]
        for package in ["g++-mingw-w64-x86-64-posix", "mingw-w64-x86-64-dev", "nlohmann-json3-dev",
                        "binutils-mingw-w64-x86-64", "unicode-data", "osslsigncode", "openssl"]:
            version = installed_version(package)
            self.assertTrue(version, package)
            expected.append(f"  {package} {version}\n")
        for line in expected:
            with self.subTest(line):
                self.assertIn(line, text)

    def test_an_earlier_release_is_never_overwritten(self):
        earlier, result = pack(self.exe, self.dir / "a")
        self.assertEqual(result.returncode, 0, result.stderr)
        before = {p.name: p.read_bytes() for p in earlier.parent.iterdir()}
        again, result = pack(tiny_exe() + b"another build", self.dir / "a")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn(f"{earlier.parent} exists: {VERSION} was released before", result.stderr)
        self.assertEqual({p.name: p.read_bytes() for p in earlier.parent.iterdir()}, before)
        self.assertEqual(os.listdir(earlier.parent.parent), [VERSION])

    def test_another_version_goes_beside_the_earlier_one(self):
        earlier = self.dir / "a" / "dist" / "1.7.0"
        earlier.mkdir(parents=True)
        (earlier / "SHA256SUMS").write_text("kept\n")
        path, result = pack(self.exe, self.dir / "a")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(sorted(os.listdir(self.dir / "a" / "dist")), sorted(["1.7.0", VERSION]))
        self.assertEqual((earlier / "SHA256SUMS").read_text(), "kept\n")

    def test_what_stops_a_release_writes_nothing(self):
        no_notice = LINK_MAP.replace("LOAD dll stuff", f"LOAD dll stuff\nLOAD {MINGW_LIB}/libfoo.o")
        cases = {
            "a link time": (dict(exe_bytes=fake_exe(stamp=5)), "PE time stamp"),
            "a library without a notice": (dict(link_map_text=no_notice),
                                           f"links {MINGW_LIB}/libfoo.o in, which no notice covers"),
            "an exe of another version": (dict(exe_bytes=tiny_exe(version="1.7.9")),
                                          "says ProductVersion '1.7.9'"),
            "an exe with other settings": (dict(exe_bytes=tiny_exe(host="localhost")),
                                           "says Comments 'Servers localhost"),
            "a version the changelog does not name": (
                dict(exe_bytes=tiny_exe(version="99.0.0"), version="99.0.0"),
                "CHANGELOG.md has no section for 99.0.0"),
        }
        for name, (changes, expected) in cases.items():
            with self.subTest(name):
                folder = self.dir / name.replace(" ", "-")
                path, result = pack(**{"exe_bytes": self.exe, "folder": folder, **changes})
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(expected, result.stderr)
                dist = folder / "dist"
                self.assertEqual(os.listdir(dist) if dist.exists() else [], [])


class Notices(unittest.TestCase):
    def test_the_libraries_ld_took_code_from(self):
        self.assertEqual(release_pack.linked_inputs(LINK_MAP), {
            "launcher/libkavrin.a", f"{GCC_LIB}/libstdc++.a", f"{GCC_LIB}/libgcc.a",
            f"{MINGW_LIB}/libpthread.a", f"{MINGW_LIB}/libmingwex.a", f"{MINGW_LIB}/libuser32.a",
            "delay/libshell32_delay.a",
            f"{MINGW_LIB}/crt2u.o", f"{GCC_LIB}/crtbegin.o", f"{GCC_LIB}/crtend.o",
            "launcher/CMakeFiles/KavrinGameLauncher.dir/app/main_win.cpp.obj",
            "launcher/CMakeFiles/KavrinGameLauncher.dir/assets/launcher.rc.res"})

    def test_every_library_of_the_launcher_has_its_notice(self):
        self.assertEqual(release_pack.check_notices(LINK_MAP, NOTICES, "/b/release"), [])

    def test_what_stops_a_release(self):
        extra_member = f"{MINGW_LIB}/libz.a(deflate.o)\n      launcher/libkavrin.a(shell.cpp.obj) (deflate)\n"
        at = LINK_MAP.index("\nDiscarded")
        cases = {
            "an archive member of an unknown library":
                (LINK_MAP[:at] + "\n" + extra_member + LINK_MAP[at:], NOTICES,
                 [f"links {MINGW_LIB}/libz.a in, which no notice covers"]),
            "an object of a library of our name outside the build":
                (LINK_MAP + "LOAD /opt/libkavrin_extra.obj\n", NOTICES,
                 ["links /opt/libkavrin_extra.obj in, which no notice covers"]),
            "a delay-import library of a DLL not known":
                (LINK_MAP[:at] + "\ndelay/libcrypt32_delay.a(x_s00001.o)\n      x.obj (f)\n"
                 + LINK_MAP[at:], NOTICES,
                 ["links delay/libcrypt32_delay.a in, which no notice covers"]),
            "winpthreads' notice missing":
                (LINK_MAP, NOTICES.replace("== winpthreads ==", ""),
                 ["THIRD-PARTY-NOTICES.txt has no section 'winpthreads'"]),
            "nlohmann/json's notice missing, though no map shows it":
                (LINK_MAP, NOTICES.replace("== nlohmann/json ==", ""),
                 ["THIRD-PARTY-NOTICES.txt has no section 'nlohmann/json'"]),
            "the Unicode data's notice missing, though no map shows it":
                (LINK_MAP, NOTICES.replace("== Unicode Character Database ==", ""),
                 ["THIRD-PARTY-NOTICES.txt has no section 'Unicode Character Database'"]),
        }
        for name, (link_map, notices, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(release_pack.check_notices(link_map, notices, "/b/release"), expected)

    def test_own_files_are_those_inside_the_build_folder(self):
        cases = [("launcher/libkavrin.a", True), ("/b/release/launcher/libkavrin.a", True),
                 ("/b/release/x.obj", True), ("/b/releases/x.obj", False),
                 ("/usr/lib/libkavrin.a", False), ("launcher/libother.a", False)]
        for path, own in cases:
            with self.subTest(path):
                self.assertEqual(bool(release_pack.is_own(path, "/b/release")), own)

    def test_the_unicode_notice_names_every_data_file_the_build_reads(self):
        build = (ROOT / "launcher" / "base" / "CMakeLists.txt").read_text(encoding="utf-8")
        files = sorted(set(re.findall(r"/usr/share/unicode/\S*?([A-Za-z-]+\.txt)", build)))
        section = NOTICES.split("== Unicode Character Database ==", 1)[1].split("\n== ", 1)[0]
        self.assertEqual(len(files), 3, files)  # the three tables generated today
        for name in files:
            with self.subTest(name):
                self.assertIn(name, section)

    def test_the_notices_carry_each_licence_and_the_trademarks(self):
        for text in ["Apache License", "Version 2.0, January 2004", "The Abseil Authors",
                     "UNICODE, INC. LICENSE AGREEMENT - DATA FILES AND SOFTWARE",
                     "Counter-Strike and Steam are trademarks", "Valve Corporation"]:
            with self.subTest(text):
                self.assertIn(text, NOTICES)


if __name__ == "__main__":
    unittest.main()
