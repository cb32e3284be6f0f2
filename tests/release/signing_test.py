#!/usr/bin/env python3
"""The release exe signed for real, offline: with a throw-away certificate in a PKCS#12 file,
with a key on a SoftHSM2 token through its PKCS#11 module (as every code-signing key issued
today lives on a token or HSM), and timestamped by a local RFC 3161 server (openssl ts), each
verified with osslsigncode; another certificate, a changed byte, a wrong PIN, a missing
timestamp server and an untrusted timestamp each fail. The password or PIN never appears on
a command line."""

import hashlib
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path
from types import SimpleNamespace

sys.path.insert(0, str(Path(__file__).resolve().parent))
from release_fixtures import (ROOT, exe_of, installed_version, pack, text_entry,  # noqa: E402
                              tiny_exe)
from release_check_test import GOOD, Checkout, said  # noqa: E402

sys.path.insert(0, str(ROOT / "scripts"))
import release_sign  # noqa: E402

SOFTHSM_MODULE = "/usr/lib/softhsm/libsofthsm2.so"
PIN = "4711 kavrin"
PASSWORD = "tajne heslo 1"
KEY_URI = "pkcs11:token=kavrin-test;object=signer;type=private"
# The certificates are valid for two days; a signature checked ten days on needs a timestamp.
LATER = int(time.time()) + 10 * 86400


def openssl(*args):
    subprocess.run(["openssl", *map(str, args)], check=True, capture_output=True)


def certificate(d, name, usage, key="rsa:2048"):
    """A self-signed certificate and its key, valid for two days, for one extended key usage."""
    openssl("req", "-x509", "-newkey", key, "-nodes", "-days", "2", "-keyout",
            d / f"{name}.key", "-out", d / f"{name}.pem", "-subj", f"/CN=Kavrin {name}",
            "-addext", f"extendedKeyUsage={usage}", "-addext", "keyUsage=digitalSignature")


def osslsigncode(*args):
    return subprocess.run(["osslsigncode", *map(str, args)], capture_output=True, text=True,
                          stdin=subprocess.DEVNULL)


class Keys:
    """Everything made once for all tests: certificates, a PKCS#12 file, a SoftHSM2 token
    holding the signer's key, the local timestamp server, and a logging osslsigncode."""

    def __init__(self):
        self.tmp = tempfile.TemporaryDirectory()
        d = self.dir = Path(self.tmp.name)
        for name in ("signer", "stranger"):
            certificate(d, name, "codeSigning")
        certificate(d, "tsa", "critical,timeStamping")
        # An ECC signer, which Windows 11's Smart App Control does not accept.
        certificate(d, "ecc", "codeSigning", key="ec:" + str(self.ec_parameters(d)))
        for name in ("signer", "ecc"):
            openssl("pkcs12", "-export", "-inkey", d / f"{name}.key", "-in", d / f"{name}.pem",
                    "-out", d / f"{name}.p12", "-passout", f"pass:{PASSWORD}")
        self.make_token()
        self.start_timestamp_server()
        self.log_command_lines()

    @staticmethod
    def ec_parameters(d):
        openssl("ecparam", "-name", "prime256v1", "-out", d / "p256.pem")
        return d / "p256.pem"

    def make_token(self):
        d = self.dir
        (d / "tokens").mkdir()
        (d / "softhsm2.conf").write_text(f"directories.tokendir = {d / 'tokens'}\n"
                                         "objectstore.backend = file\nlog.level = ERROR\n")
        self.env = {"SOFTHSM2_CONF": str(d / "softhsm2.conf")}
        env = dict(os.environ, **self.env)
        openssl("pkcs8", "-topk8", "-nocrypt", "-in", d / "signer.key", "-out", d / "signer.p8")
        # The throw-away token's own PINs: made here, known to this file only.
        for argv in (["--init-token", "--free", "--label", "kavrin-test", "--so-pin", "12345678",
                      "--pin", PIN],
                     ["--import", d / "signer.p8", "--token", "kavrin-test", "--label", "signer",
                      "--id", "01", "--pin", PIN]):
            subprocess.run(["softhsm2-util", *map(str, argv)], env=env, check=True,
                           capture_output=True)

    def start_timestamp_server(self):
        self.tsa_log = self.dir / "tsa.log"
        with open(self.tsa_log, "w") as log:
            self.tsa = subprocess.Popen(
                [sys.executable, "-u", ROOT / "standins" / "timestamp_server.py", "--cert",
                 self.dir / "tsa.pem", "--key", self.dir / "tsa.key"],
                stdout=log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 10
        while not self.tsa_lines("ready"):
            if self.tsa.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError(f"the timestamp server did not start: {self.tsa_log.read_text()}")
            time.sleep(0.05)
        self.tsa_url = f"http://127.0.0.1:{self.tsa_lines('ready')[0].split()[1]}/"

    def tsa_lines(self, start):
        """The timestamp server's lines that start with start ("ready", "answered")."""
        return [line for line in self.tsa_log.read_text().splitlines() if line.startswith(start)]

    def log_command_lines(self):
        """An osslsigncode first on PATH that writes its command line to a file, then runs
        the real one."""
        bin_dir = self.dir / "bin"
        bin_dir.mkdir()
        self.argv_log = self.dir / "osslsigncode-argv.log"
        wrapper = bin_dir / "osslsigncode"
        wrapper.write_text(f'#!/bin/sh\nprintf "%s\\n" "$*" >>"{self.argv_log}"\n'
                           f'exec {shutil.which("osslsigncode")} "$@"\n')
        wrapper.chmod(0o755)
        self.env["PATH"] = f"{bin_dir}:{os.environ['PATH']}"

    def close(self):
        self.tsa.kill()
        self.tsa.wait()
        self.tmp.cleanup()


def setUpModule():
    global keys
    keys = Keys()


def tearDownModule():
    keys.close()


def pkcs12():
    return ["--sign-pkcs12", keys.dir / "signer.p12"]


def pkcs11(key=KEY_URI):
    return ["--sign-pkcs11-module", SOFTHSM_MODULE, "--sign-key", key, "--sign-certs",
            keys.dir / "signer.pem"]


class Signing(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = Path(self.tmp.name)
        self.exe = tiny_exe()

    def tearDown(self):
        self.tmp.cleanup()

    def signed_pack(self, folder, how, secret, extra=()):
        return pack(self.exe, self.dir / folder, extra=[*how, *extra],
                    env=dict(keys.env, KAVRIN_SIGN_PASSWORD=secret))

    def verify(self, exe, ca="signer", tsa=None, at=None):
        args = ["verify", "-CAfile", keys.dir / f"{ca}.pem", "-in", exe]
        if tsa:
            args += ["-TSA-CAfile", keys.dir / f"{tsa}.pem"]
        if at:
            args += ["-time", at]
        return osslsigncode(*args)

    def assertVerified(self, result):
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("Signature verification: ok", result.stdout)


class Pkcs12(Signing):
    def test_the_signed_exe_verifies_and_the_zip_says_it_is_signed(self):
        path, result = self.signed_pack("a", pkcs12(), PASSWORD)
        self.assertEqual(result.returncode, 0, result.stderr)
        signed = exe_of(path, self.dir / "signed.exe")
        verified = self.verify(signed)
        self.assertVerified(verified)
        self.assertIn("Subject: /CN=Kavrin signer", verified.stdout)
        self.assertIn(f"SHA-256 of KavrinGameLauncher.exe: {hashlib.sha256(signed.read_bytes()).hexdigest()}",
                      text_entry(path, "README.txt"))
        self.assertIn("je podpísaný certifikátom komunity", text_entry(path, "README.txt"))
        self.assertIn("Signed: yes, Authenticode SHA-256 with a key in a PKCS#12 file, signing "
                      "time as above, no timestamp", text_entry(path, "BUILD-INFO.txt"))
        # What a checker does who cannot sign: take the signature off and compare with an own build.
        osslsigncode("remove-signature", "-in", signed, "-out", self.dir / "bare.exe")
        self.assertEqual((self.dir / "bare.exe").read_bytes(), self.exe)

    def test_verification_fails_for_another_certificate_a_changed_byte_and_no_signature(self):
        path, result = self.signed_pack("b", pkcs12(), PASSWORD)
        self.assertEqual(result.returncode, 0, result.stderr)
        signed = exe_of(path, self.dir / "signed-b.exe")
        data = bytearray(signed.read_bytes())
        data[0x400] ^= 0xFF  # the first byte of the code section
        (self.dir / "changed.exe").write_bytes(data)
        (self.dir / "unsigned.exe").write_bytes(self.exe)
        cases = {"another certificate": ("stranger", signed),
                 "a changed byte": ("signer", self.dir / "changed.exe"),
                 "no signature": ("signer", self.dir / "unsigned.exe")}
        for name, (ca, exe) in cases.items():
            with self.subTest(name):
                self.assertNotEqual(self.verify(exe, ca=ca).returncode, 0)

    def test_the_same_certificate_signs_into_the_same_zip(self):
        first, r1 = self.signed_pack("c", pkcs12(), PASSWORD)
        time.sleep(1.1)  # a signing time taken from the clock would differ now
        second, r2 = self.signed_pack("d", pkcs12(), PASSWORD)
        self.assertEqual((r1.returncode, r2.returncode), (0, 0), r1.stderr + r2.stderr)
        self.assertEqual(first.read_bytes(), second.read_bytes())

    def test_a_wrong_password_stops_the_release_and_nothing_is_written(self):
        path, result = self.signed_pack("e", pkcs12(), "wrong")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("signing failed", result.stderr)
        self.assertFalse(path.parent.exists())


class Pkcs11(Signing):
    def test_a_key_on_a_token_signs_and_the_exe_verifies(self):
        path, result = self.signed_pack("a", pkcs11(), PIN)
        self.assertEqual(result.returncode, 0, result.stderr)
        signed = exe_of(path, self.dir / "signed.exe")
        verified = self.verify(signed)
        self.assertVerified(verified)
        self.assertIn("Subject: /CN=Kavrin signer", verified.stdout)
        self.assertNotEqual(self.verify(signed, ca="stranger").returncode, 0)
        info = text_entry(path, "BUILD-INFO.txt")
        self.assertIn("Signed: yes, Authenticode SHA-256 with a key in a PKCS#11 token", info)
        engine = installed_version("libengine-pkcs11-openssl")
        self.assertIn(f"  libengine-pkcs11-openssl {engine}\n", info)
        osslsigncode("remove-signature", "-in", signed, "-out", self.dir / "bare.exe")
        self.assertEqual((self.dir / "bare.exe").read_bytes(), self.exe)

    def test_a_wrong_pin_stops_the_release_and_nothing_is_written(self):
        path, result = self.signed_pack("b", pkcs11(), "0000")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("signing failed", result.stderr)
        self.assertFalse(path.parent.exists())

    def test_the_pin_and_the_password_never_reach_a_command_line(self):
        for name, how, secret in [("token", pkcs11(), PIN), ("file", pkcs12(), PASSWORD)]:
            with self.subTest(name):
                keys.argv_log.unlink(missing_ok=True)
                path, result = self.signed_pack(name, how, secret)
                self.assertEqual(result.returncode, 0, result.stderr)
                command_line = keys.argv_log.read_text()
                self.assertIn("-readpass", command_line)
                self.assertNotIn(secret, command_line)
                self.assertNotIn(secret.split()[0], command_line)

    def test_what_is_refused_before_anything_is_signed(self):
        cases = {
            "a PIN inside the key's URI": (pkcs11(KEY_URI + ";pin-value=4711"),
                                           "the key's URI holds a PIN"),
            "a file and a token at once": (pkcs12() + pkcs11(), "not both"),
            "a token without its certificates": (pkcs11()[:4], "all three"),
            "a key without its token's module": (pkcs11()[2:], "all three"),
            "a timestamp for nothing signed": (["--timestamp-url", keys.tsa_url],
                                               "nothing is signed"),
        }
        for name, (how, expected) in cases.items():
            with self.subTest(name):
                keys.argv_log.unlink(missing_ok=True)
                path, result = self.signed_pack(name.replace(" ", "-"), how, PIN)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(expected, result.stderr)
                self.assertFalse(path.parent.exists())
                self.assertFalse(keys.argv_log.exists())  # osslsigncode never ran


class Timestamp(Signing):
    def test_a_timestamped_signature_outlives_its_certificate(self):
        answered = len(keys.tsa_lines("answered"))
        path, result = self.signed_pack("a", pkcs11(), PIN, ["--timestamp-url", keys.tsa_url])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(len(keys.tsa_lines("answered")), answered + 1)
        stamped = exe_of(path, self.dir / "stamped.exe")
        now = self.verify(stamped, tsa="tsa")
        self.assertVerified(now)
        self.assertIn("Timestamp Server Signature verification: ok", now.stdout)
        # Ten days on, the two-day certificate has expired: the signature holds by its timestamp.
        self.assertVerified(self.verify(stamped, tsa="tsa", at=LATER))
        self.assertIn("The signature is timestamped", text_entry(path, "README.txt"))
        self.assertIn(f"timestamped by {keys.tsa_url} (RFC 3161)", text_entry(path, "BUILD-INFO.txt"))

    def test_without_a_trusted_timestamp_the_expired_certificate_fails(self):
        stamped_zip, r1 = self.signed_pack("b", pkcs12(), PASSWORD, ["--timestamp-url", keys.tsa_url])
        plain_zip, r2 = self.signed_pack("c", pkcs12(), PASSWORD)
        self.assertEqual((r1.returncode, r2.returncode), (0, 0), r1.stderr + r2.stderr)
        stamped = exe_of(stamped_zip, self.dir / "stamped.exe")
        plain = exe_of(plain_zip, self.dir / "plain.exe")
        cases = {"no timestamp": (plain, "tsa"),
                 "a timestamp whose server is not trusted": (stamped, "stranger")}
        for name, (exe, tsa) in cases.items():
            with self.subTest(name):
                self.assertVerified(self.verify(exe, tsa=tsa))  # today the certificate holds
                later = self.verify(exe, tsa=tsa, at=LATER)
                self.assertNotEqual(later.returncode, 0, later.stdout)

    def test_a_timestamp_server_that_does_not_answer_stops_the_release(self):
        with socket.socket() as unheard:
            unheard.bind(("127.0.0.1", 0))  # bound, never listening: a connection is refused
            url = f"http://127.0.0.1:{unheard.getsockname()[1]}/"
            path, result = self.signed_pack("d", pkcs11(), PIN, ["--timestamp-url", url])
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("signing failed", result.stderr)
        self.assertFalse(path.parent.exists())


class BeforeTheBuild(unittest.TestCase):
    """scripts/release --check signs a tiny program on trial with what the admin gave, so a
    wrong password, PIN, key or timestamp server is found before the build, and it warns of a
    key that Smart App Control does not accept."""

    @classmethod
    def setUpClass(cls):
        cls.checkout = Checkout()

    @classmethod
    def tearDownClass(cls):
        cls.checkout.tmp.cleanup()

    def check(self, **signing):
        keys.argv_log.unlink(missing_ok=True)
        return self.checkout.release("--check", **GOOD, **keys.env, **signing)

    def file(self, name="signer", password=PASSWORD, **more):
        return dict(KAVRIN_SIGN_PKCS12=str(keys.dir / f"{name}.p12"), KAVRIN_SIGN_PASSWORD=password,
                    **more)

    def token(self, key=KEY_URI, pin=PIN, **more):
        return dict(KAVRIN_SIGN_PKCS11_MODULE=SOFTHSM_MODULE, KAVRIN_SIGN_KEY=key,
                    KAVRIN_SIGN_CERTS=str(keys.dir / "signer.pem"), KAVRIN_SIGN_PASSWORD=pin, **more)

    def test_what_passes_signs_on_trial_and_builds_nothing(self):
        cases = {"a file": self.file(), "a token": self.token(),
                 "a token and a timestamp": self.token(KAVRIN_TIMESTAMP_URL=keys.tsa_url)}
        for name, signing in cases.items():
            with self.subTest(name):
                result = self.check(**signing)
                self.assertEqual(result.returncode, 0, said(result))
                self.assertIn("release: ready", result.stdout)
                self.assertNotIn("warning", said(result))
                self.assertTrue(keys.argv_log.read_text().startswith("sign "))  # the trial
                self.assertTrue(self.checkout.built_nothing())

    def test_a_wrong_secret_key_or_server_is_found_before_the_build(self):
        with socket.socket() as unheard:
            unheard.bind(("127.0.0.1", 0))  # bound, never listening: a connection is refused
            silent = f"http://127.0.0.1:{unheard.getsockname()[1]}/"
            cases = {
                "a wrong password": (self.file(password="wrong"), "KAVRIN_SIGN_PKCS12"),
                "a wrong PIN": (self.token(pin="0000"), "KAVRIN_SIGN_KEY"),
                "a key the token does not hold": (
                    self.token(key="pkcs11:token=kavrin-test;object=nosuch;type=private"),
                    "KAVRIN_SIGN_KEY"),
                "a timestamp server that does not answer": (
                    self.file(KAVRIN_TIMESTAMP_URL=silent), "KAVRIN_TIMESTAMP_URL"),
            }
            for name, (signing, named) in cases.items():
                with self.subTest(name):
                    result = self.check(**signing)
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn("release: signing a trial program failed, before the build",
                                  said(result))
                    self.assertIn(named, said(result))
                    self.assertNotIn(signing["KAVRIN_SIGN_PASSWORD"], said(result).replace(
                        "KAVRIN_SIGN_PASSWORD", ""))
                    self.assertTrue(self.checkout.built_nothing())

    def test_a_key_smart_app_control_does_not_accept_is_warned_of(self):
        result = self.check(**self.file("ecc"))
        self.assertEqual(result.returncode, 0, said(result))  # a warning: the admin decides
        self.assertIn("release: warning: the signing certificate in KAVRIN_SIGN_PKCS12 "
                      "(CN = Kavrin ecc) has a key of kind id-ecPublicKey, not RSA", said(result))
        self.assertIn("Smart App Control", said(result))

    def test_the_signer_is_the_certificate_that_is_no_authority(self):
        # A chain file as some authorities send it: their certificate first, then the signer's.
        d = Path(self.checkout.tmp.name)
        openssl("req", "-x509", "-newkey", "ec:" + str(Keys.ec_parameters(d)), "-nodes", "-days",
                "2", "-keyout", d / "ca.key", "-out", d / "ca.pem", "-subj", "/CN=Kavrin CA",
                "-addext", "basicConstraints=critical,CA:TRUE")
        openssl("req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", d / "leaf.key",
                "-out", d / "leaf.csr", "-subj", "/CN=Kavrin leaf")
        openssl("x509", "-req", "-in", d / "leaf.csr", "-CA", d / "ca.pem", "-CAkey", d / "ca.key",
                "-days", "2", "-out", d / "leaf.pem")
        (d / "chain.pem").write_text((d / "ca.pem").read_text() + (d / "leaf.pem").read_text())
        how = SimpleNamespace(pkcs11_module="x.so", certs=str(d / "chain.pem"), pkcs12=None)
        cert, why = release_sign.signer_certificate(how, "")
        self.assertIsNone(why)
        self.assertEqual(release_sign.key_algorithm(cert), ("CN = Kavrin leaf", "rsaEncryption"))


if __name__ == "__main__":
    unittest.main()
