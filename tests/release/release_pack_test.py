#!/usr/bin/env python3
"""The release packer refuses an exe that would make a release differ from build to build, and
packs the same exe into the same zip whatever the files' times, the umask and the folder."""

import hashlib
import os
import struct
import subprocess
import runpy
import tempfile
import unittest
import zipfile
from pathlib import Path
from types import SimpleNamespace

ROOT = Path(__file__).resolve().parents[2]
PACK = ROOT / "scripts" / "release-pack"
# The script has no .py suffix: run its file for its functions, its main() left uncalled.
release_pack = SimpleNamespace(**runpy.run_path(str(PACK)))

EPOCH = 1797415200  # 2026-12-16 10:00:00 UTC


def fake_exe(stamp=0, body=b""):
    """The bytes the packer reads of a PE file: the MZ header's pointer, the signature, the
    COFF header with its time stamp; then whatever the body holds."""
    head = bytearray(0x100)
    head[0:2] = b"MZ"
    struct.pack_into("<I", head, 0x3C, 0x80)
    head[0x80:0x84] = b"PE\0\0"
    struct.pack_into("<HHI", head, 0x84, 0x8664, 3, stamp)
    return bytes(head) + body


def pack(exe_bytes, folder, epoch=EPOCH, umask=0o022, mtime=0):
    """Runs scripts/release-pack as scripts/release does; returns (zip path, its output)."""
    folder.mkdir(parents=True, exist_ok=True)
    exe = folder / "KavrinGameLauncher.exe"
    exe.write_bytes(exe_bytes)
    os.utime(exe, (mtime, mtime))
    out = folder / "dist"
    result = subprocess.run(
        ["python3", str(PACK), "--exe", str(exe), "--out", str(out), "--version", "1.8.1",
         "--server-ip", "127.0.0.1", "--server-host", "localhost",
         "--site-url", "https://localhost:8443/", "--forbid", str(folder / "checkout")],
        env=dict(os.environ, SOURCE_DATE_EPOCH=str(epoch)), capture_output=True, text=True,
        preexec_fn=lambda: os.umask(umask))
    return out / "KavrinGameLauncher-1.8.1-win64.zip", result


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


class Pack(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = Path(self.tmp.name)
        self.exe = fake_exe(body=os.urandom(4096))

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
        with zipfile.ZipFile(path) as z:
            infos = z.infolist()
            self.assertEqual([i.filename for i in infos], ["KavrinGameLauncher.exe", "README.txt"])
            self.assertEqual([i.date_time for i in infos], [(2026, 12, 16, 10, 0, 0)] * 2)
            self.assertEqual([i.external_attr >> 16 for i in infos], [0o100755, 0o100644])
            self.assertEqual(z.read("KavrinGameLauncher.exe"), self.exe)
            readme = z.read("README.txt")
        sums = (path.parent / "SHA256SUMS").read_text()
        self.assertEqual(sums, f"{hashlib.sha256(path.read_bytes()).hexdigest()}  {path.name}\n")
        self.assertEqual(sorted(p.name for p in path.parent.iterdir()), sorted([path.name, "SHA256SUMS"]))
        self.assertTrue(readme.startswith(b"\xef\xbb\xbf"))
        text = readme[3:].decode("utf-8")
        self.assertNotIn("\n", text.replace("\r\n", ""))  # Windows line ends only
        self.assertIn(hashlib.sha256(self.exe).hexdigest(), text)
        self.assertIn(f"Get-FileHash .\\{path.name} -Algorithm SHA256", text)
        self.assertIn("1.8.1", text)

    def test_an_exe_with_a_link_time_is_refused_and_nothing_is_written(self):
        path, result = pack(fake_exe(stamp=5), self.dir / "a")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("PE time stamp", result.stderr)
        self.assertFalse(path.parent.exists())


if __name__ == "__main__":
    unittest.main()
