#!/usr/bin/env python3
"""The release packer refuses an exe that would make a release differ from build to build or
that links in a library without a notice, packs the same exe into the same zip whatever the
files' times, the umask and the folder, says in the zip which commit and toolchain made it, and
signs the exe when a certificate is given."""

import hashlib
import os
import struct
import subprocess
import runpy
import tempfile
import time
import unittest
import zipfile
from pathlib import Path
from types import SimpleNamespace

ROOT = Path(__file__).resolve().parents[2]
PACK = ROOT / "scripts" / "release-pack"
# The script has no .py suffix: run its file for its functions, its main() left uncalled.
release_pack = SimpleNamespace(**runpy.run_path(str(PACK)))

EPOCH = 1797415200  # 2026-12-16 10:00:00 UTC
COMMIT = "0123456789abcdef0123456789abcdef01234567"
ENTRIES = ["KavrinGameLauncher.exe", "README.txt", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt",
           "BUILD-INFO.txt"]
GCC_LIB = "/usr/lib/gcc/x86_64-w64-mingw32/12-posix"
MINGW_LIB = "/usr/lib/gcc/x86_64-w64-mingw32/12-posix/../../../../x86_64-w64-mingw32/lib"
# An excerpt of ld's map of the launcher, as the release build writes it: what each archive
# gave (a long name puts its reason on the next line) and the object files loaded.
LINK_MAP = f"""\
Archive member included to satisfy reference by file (symbol)

launcher/libkavrin.a(shell.cpp.obj)
                              launcher/CMakeFiles/KavrinGameLauncher.dir/app/main_win.cpp.obj (msgBox())
{GCC_LIB}/libstdc++.a(new_op.o)
                              launcher/libkavrin.a(shell.cpp.obj) (operator new(unsigned long long))
{GCC_LIB}/libgcc.a(_chkstk_ms.o)  launcher/libkavrin.a(shell.cpp.obj) (___chkstk_ms)
{MINGW_LIB}/libpthread.a(libwinpthread_la-thread.o)
                              {GCC_LIB}/libstdc++.a(thread.o) (pthread_create)
{MINGW_LIB}/libmingwex.a(lib64_libmingwex_a-gdtoa.o)
                              {MINGW_LIB}/libmingwex.a(lib64_libmingwex_a-strtodg.o) (__rshift_D2A)
{MINGW_LIB}/libuser32.a(dlwbs00123.o)
                              launcher/libkavrin.a(shell.cpp.obj) (MessageBoxW)

Discarded input sections

 .text          0x0000000000000000        0x0 {MINGW_LIB}/crt2u.o

Memory Configuration

Linker script and memory map

LOAD {MINGW_LIB}/crt2u.o
LOAD {GCC_LIB}/crtbegin.o
LOAD launcher/CMakeFiles/KavrinGameLauncher.dir/app/main_win.cpp.obj
LOAD launcher/CMakeFiles/KavrinGameLauncher.dir/assets/launcher.rc.res
LOAD launcher/libkavrin.a
LOAD {MINGW_LIB}/libcomdlg32.a
LOAD {GCC_LIB}/libstdc++.a
LOAD dll stuff
LOAD {GCC_LIB}/crtend.o
"""
NOTICES = (ROOT / "THIRD-PARTY-NOTICES.txt").read_text(encoding="utf-8")


def fake_exe(stamp=0, body=b""):
    """The bytes the packer reads of a PE file: the MZ header's pointer, the signature, the
    COFF header with its time stamp; then whatever the body holds."""
    head = bytearray(0x100)
    head[0:2] = b"MZ"
    struct.pack_into("<I", head, 0x3C, 0x80)
    head[0x80:0x84] = b"PE\0\0"
    struct.pack_into("<HHI", head, 0x84, 0x8664, 3, stamp)
    return bytes(head) + body


def pack(exe_bytes, folder, epoch=EPOCH, umask=0o022, mtime=0, extra=(), env=None,
         link_map_text=LINK_MAP):
    """Runs scripts/release-pack as scripts/release does; returns (zip path, its output)."""
    folder.mkdir(parents=True, exist_ok=True)
    exe = folder / "KavrinGameLauncher.exe"
    exe.write_bytes(exe_bytes)
    os.utime(exe, (mtime, mtime))
    link_map = folder / "KavrinGameLauncher.map"
    link_map.write_text(link_map_text)
    out = folder / "dist"
    result = subprocess.run(
        ["python3", str(PACK), "--exe", str(exe), "--link-map", str(link_map), "--out", str(out),
         "--version", "1.8.1", "--commit", COMMIT, "--server-ip", "203.0.113.7",
         "--server-host", "cs.kavrin.sk", "--site-url", "https://www.kavrin.sk/",
         "--forbid", str(folder / "checkout"), *extra],
        env=dict(os.environ, SOURCE_DATE_EPOCH=str(epoch), **(env or {})), capture_output=True,
        text=True, preexec_fn=lambda: os.umask(umask))
    return out / "KavrinGameLauncher-1.8.1-win64.zip", result


def text_entry(zip_path, name):
    """A text file of the zip as Windows reads it: a byte order mark, CRLF line ends only."""
    with zipfile.ZipFile(zip_path) as z:
        data = z.read(name)
    assert data.startswith(b"\xef\xbb\xbf"), name
    text = data[3:].decode("utf-8")
    assert "\n" not in text.replace("\r\n", ""), name
    return text.replace("\r\n", "\n")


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
            self.assertEqual([i.filename for i in infos], ENTRIES)
            self.assertEqual([i.date_time for i in infos], [(2026, 12, 16, 10, 0, 0)] * 5)
            self.assertEqual([i.external_attr >> 16 for i in infos], [0o100755] + [0o100644] * 4)
            self.assertEqual(z.read("KavrinGameLauncher.exe"), self.exe)
        sums = (path.parent / "SHA256SUMS").read_text()
        self.assertEqual(sums, f"{hashlib.sha256(path.read_bytes()).hexdigest()}  {path.name}\n")
        self.assertEqual(sorted(p.name for p in path.parent.iterdir()), sorted([path.name, "SHA256SUMS"]))
        self.assertEqual(text_entry(path, "LICENSE.txt"), (ROOT / "LICENSE").read_text())
        self.assertEqual(text_entry(path, "THIRD-PARTY-NOTICES.txt"), NOTICES)

    def test_readme_names_the_exe_commit_and_settings_and_how_to_check_the_download(self):
        path, result = pack(self.exe, self.dir / "a")
        self.assertEqual(result.returncode, 0, result.stderr)
        text = text_entry(path, "README.txt")
        for expected in [f"SHA-256 of KavrinGameLauncher.exe: {hashlib.sha256(self.exe).hexdigest()}",
                         f"Commit: {COMMIT}", "Servery / Servers: cs.kavrin.sk (203.0.113.7)",
                         "Web: https://www.kavrin.sk/", "Verzia / Version: 1.8.1",
                         "    " + release_pack.CHECK, "is not digitally signed",
                         "nie je digitálne podpísaný", "does not show who made it"]:
            with self.subTest(expected):
                self.assertIn(expected, text)

    def test_build_info_names_the_commit_settings_and_the_toolchain_installed_here(self):
        path, result = pack(self.exe, self.dir / "a")
        self.assertEqual(result.returncode, 0, result.stderr)
        text = text_entry(path, "BUILD-INFO.txt")
        compiler = subprocess.run(["x86_64-w64-mingw32-g++-posix", "--version"], capture_output=True,
                                  text=True).stdout.splitlines()[0]
        expected = [f"Commit: {COMMIT}", f"Build time (SOURCE_DATE_EPOCH): {EPOCH} (2026-12-16 10:00:00 UTC)",
                    "KAVRIN_SERVER_IP=203.0.113.7 KAVRIN_SERVER_HOST=cs.kavrin.sk "
                    "KAVRIN_SITE_URL=https://www.kavrin.sk/", f"Compiler: {compiler}", "Signed: no"]
        for package in ["g++-mingw-w64-x86-64-posix", "mingw-w64-x86-64-dev", "nlohmann-json3-dev",
                        "binutils-mingw-w64-x86-64", "unicode-data"]:
            version = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package],
                                     capture_output=True, text=True).stdout
            expected.append(f"  {package} {version}\n")
        for line in expected:
            with self.subTest(line):
                self.assertIn(line, text)

    def test_an_exe_with_a_link_time_is_refused_and_nothing_is_written(self):
        path, result = pack(fake_exe(stamp=5), self.dir / "a")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("PE time stamp", result.stderr)
        self.assertFalse(path.parent.exists())

    def test_a_library_without_a_notice_is_refused_and_nothing_is_written(self):
        more = LINK_MAP.replace("LOAD dll stuff", f"LOAD dll stuff\nLOAD {MINGW_LIB}/libfoo.o")
        path, result = pack(self.exe, self.dir / "a", link_map_text=more)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn(f"links {MINGW_LIB}/libfoo.o in, which no notice covers", result.stderr)
        self.assertFalse(path.parent.exists())


class Notices(unittest.TestCase):
    def test_the_libraries_ld_took_code_from(self):
        self.assertEqual(release_pack.linked_inputs(LINK_MAP), {
            "launcher/libkavrin.a", f"{GCC_LIB}/libstdc++.a", f"{GCC_LIB}/libgcc.a",
            f"{MINGW_LIB}/libpthread.a", f"{MINGW_LIB}/libmingwex.a", f"{MINGW_LIB}/libuser32.a",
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
                (LINK_MAP[:at] + "\n" + extra_member + LINK_MAP[at:], NOTICES, "/b/release",
                 [f"links {MINGW_LIB}/libz.a in, which no notice covers"]),
            "an object of a library of our name outside the build":
                (LINK_MAP + "LOAD /opt/libkavrin_extra.obj\n", NOTICES, "/b/release",
                 ["links /opt/libkavrin_extra.obj in, which no notice covers"]),
            "winpthreads' notice missing":
                (LINK_MAP, NOTICES.replace("== winpthreads ==", ""), "/b/release",
                 ["THIRD-PARTY-NOTICES.txt has no section 'winpthreads'"]),
            "nlohmann/json's notice missing, though no map shows it":
                (LINK_MAP, NOTICES.replace("== nlohmann/json ==", ""), "/b/release",
                 ["THIRD-PARTY-NOTICES.txt has no section 'nlohmann/json'"]),
        }
        for name, (link_map, notices, build, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(release_pack.check_notices(link_map, notices, build), expected)

    def test_own_files_are_those_inside_the_build_folder(self):
        cases = [("launcher/libkavrin.a", True), ("/b/release/launcher/libkavrin.a", True),
                 ("/b/release/x.obj", True), ("/b/releases/x.obj", False),
                 ("/usr/lib/libkavrin.a", False), ("launcher/libother.a", False)]
        for path, own in cases:
            with self.subTest(path):
                self.assertEqual(bool(release_pack.is_own(path, "/b/release")), own)


def osslsigncode(*args):
    return subprocess.run(["osslsigncode", *map(str, args)], capture_output=True, text=True)


class Sign(unittest.TestCase):
    """A throw-away code-signing certificate made here signs a real (tiny) Windows program."""

    PASSWORD = "tajne heslo 1"

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        d = cls.dir = Path(cls.tmp.name)
        (d / "tiny.c").write_text("int main(void) { return 0; }\n")
        subprocess.run(["x86_64-w64-mingw32-gcc", "-s", "-Wl,--no-insert-timestamp", "-o",
                        d / "tiny.exe", d / "tiny.c"], check=True)
        cls.exe = (d / "tiny.exe").read_bytes()
        for name in ("signer", "stranger"):
            subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                            "-keyout", d / f"{name}.key", "-out", d / f"{name}.pem",
                            "-subj", f"/CN=Kavrin {name}", "-addext", "extendedKeyUsage=codeSigning",
                            "-addext", "keyUsage=digitalSignature"], check=True, capture_output=True)
        subprocess.run(["openssl", "pkcs12", "-export", "-inkey", d / "signer.key", "-in",
                        d / "signer.pem", "-out", d / "signer.p12", "-passout", f"pass:{cls.PASSWORD}"],
                       check=True)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def signed_pack(self, folder, password=PASSWORD):
        return pack(self.exe, self.dir / folder, extra=["--sign-pkcs12", self.dir / "signer.p12"],
                    env={"KAVRIN_SIGN_PASSWORD": password})

    def exe_of(self, zip_path, name):
        with zipfile.ZipFile(zip_path) as z:
            (self.dir / name).write_bytes(z.read("KavrinGameLauncher.exe"))
        return self.dir / name

    def test_the_signed_exe_verifies_and_the_zip_says_it_is_signed(self):
        path, result = self.signed_pack("a")
        self.assertEqual(result.returncode, 0, result.stderr)
        signed = self.exe_of(path, "signed.exe")
        verified = osslsigncode("verify", "-CAfile", self.dir / "signer.pem", "-in", signed)
        self.assertEqual(verified.returncode, 0, verified.stdout + verified.stderr)
        self.assertIn("Signature verification: ok", verified.stdout)
        self.assertIn("Subject: /CN=Kavrin signer", verified.stdout)
        self.assertIn(f"SHA-256 of KavrinGameLauncher.exe: {hashlib.sha256(signed.read_bytes()).hexdigest()}",
                      text_entry(path, "README.txt"))
        self.assertIn("je podpísaný certifikátom komunity", text_entry(path, "README.txt"))
        self.assertIn("Signed: yes", text_entry(path, "BUILD-INFO.txt"))
        # What a checker does who cannot sign: take the signature off and compare with an own build.
        osslsigncode("remove-signature", "-in", signed, "-out", self.dir / "bare.exe")
        self.assertEqual((self.dir / "bare.exe").read_bytes(), self.exe)

    def test_verification_fails_for_another_certificate_a_changed_byte_and_no_signature(self):
        path, result = self.signed_pack("b")
        self.assertEqual(result.returncode, 0, result.stderr)
        signed = self.exe_of(path, "signed-b.exe")
        data = bytearray(signed.read_bytes())
        data[0x400] ^= 0xFF  # the first byte of the code section
        (self.dir / "changed.exe").write_bytes(data)
        cases = {"another certificate": (self.dir / "stranger.pem", signed),
                 "a changed byte": (self.dir / "signer.pem", self.dir / "changed.exe"),
                 "no signature": (self.dir / "signer.pem", self.dir / "tiny.exe")}
        for name, (ca, exe) in cases.items():
            with self.subTest(name):
                self.assertNotEqual(osslsigncode("verify", "-CAfile", ca, "-in", exe).returncode, 0)

    def test_the_same_certificate_signs_into_the_same_zip(self):
        first, r1 = self.signed_pack("c")
        time.sleep(1.1)  # a signing time taken from the clock would differ now
        second, r2 = self.signed_pack("d")
        self.assertEqual((r1.returncode, r2.returncode), (0, 0), r1.stderr + r2.stderr)
        self.assertEqual(first.read_bytes(), second.read_bytes())

    def test_a_wrong_password_stops_the_release_and_nothing_is_written(self):
        path, result = self.signed_pack("e", password="wrong")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("signing failed", result.stderr)
        self.assertFalse(path.parent.exists())


if __name__ == "__main__":
    unittest.main()
