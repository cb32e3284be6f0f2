#!/usr/bin/env python3
"""scripts/release checks what an admin gives before it builds anything: missing settings get
the whole command to type, a wrong or mistyped variable is named, a version without its
changelog section, one released before and a checkout with changes are refused, and
`--check` checks all of it and builds nothing. Run in a clean copy of this checkout (its
changes committed there), as the admin's clone would be. Signing's checks: signing_test.py."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import real_release  # noqa: E402

GOOD = dict(real_release.SETTINGS)


class Checkout:
    """A clean copy of this checkout, committed, in a temporary folder."""

    def __init__(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = Path(self.tmp.name) / "checkout"
        self.dir.mkdir()
        real_release.copy_checkout(self.dir)
        real_release.commit_copy(self.dir)

    def release(self, *args, **settings):
        """scripts/release run there with only the given KAVRIN_ variables set."""
        env = {k: v for k, v in os.environ.items() if not k.startswith("KAVRIN_")}
        env.update(settings)
        return subprocess.run([str(self.dir / "scripts" / "release"), *args], cwd=self.dir,
                              env=env, capture_output=True, text=True, stdin=subprocess.DEVNULL)

    def built_nothing(self):
        return not (self.dir / "build" / "release").exists() and not (self.dir / "dist").exists()


def setUpModule():
    global checkout
    checkout = Checkout()


def tearDownModule():
    checkout.tmp.cleanup()


def said(result):
    """What scripts/release said, its lines joined as a terminal would wrap them."""
    return " ".join((result.stdout + result.stderr).split())


class Settings(unittest.TestCase):
    def test_good_settings_pass_the_check_and_nothing_is_built(self):
        result = checkout.release("--check", **GOOD)
        self.assertEqual(result.returncode, 0, said(result))
        self.assertIn("release: ready", result.stdout)
        self.assertTrue(checkout.built_nothing())

    def test_missing_settings_give_the_whole_command_to_type(self):
        cases = {
            "none": ({}, "KAVRIN_SERVER_IP, KAVRIN_SERVER_HOST and KAVRIN_SITE_URL are not set",
                     ["KAVRIN_SERVER_IP=<IPv4 address of the game servers> \\",
                      "KAVRIN_SERVER_HOST=<their host name> \\",
                      "KAVRIN_SITE_URL=<https://the-web-site/> scripts/release"]),
            "the site alone": ({"KAVRIN_SERVER_IP": "203.0.113.7", "KAVRIN_SERVER_HOST": "cs.kavrin.sk"},
                               "KAVRIN_SITE_URL is not set",
                               ["KAVRIN_SERVER_IP=203.0.113.7 \\", "KAVRIN_SERVER_HOST=cs.kavrin.sk \\",
                                "KAVRIN_SITE_URL=<https://the-web-site/> scripts/release"]),
        }
        for name, (settings, first, command) in cases.items():
            for args in ([], ["--check"]):
                with self.subTest(name, args=args):
                    result = checkout.release(*args, **settings)
                    self.assertEqual(result.returncode, 2, said(result))
                    self.assertTrue(result.stderr.startswith(f"release: {first}"), result.stderr)
                    lines = [line.strip() for line in result.stderr.splitlines()]
                    last = command[-1] + (" --check" if args else "")
                    self.assertEqual(lines[lines.index(command[0]):][:3], command[:2] + [last])
                    self.assertTrue(checkout.built_nothing())

    def test_each_wrong_or_mistyped_variable_is_named_before_the_build(self):
        cases = {
            "an address": ({"KAVRIN_SERVER_IP": "203.0.113.07"},
                           'release: KAVRIN_SERVER_IP "203.0.113.07" is not an IPv4 address'),
            "a host name": ({"KAVRIN_SERVER_HOST": "cs_kavrin"},
                            'release: KAVRIN_SERVER_HOST "cs_kavrin" is not a host name'),
            "a site": ({"KAVRIN_SITE_URL": "https://www.kavrin.sk"},
                       'release: KAVRIN_SITE_URL "https://www.kavrin.sk" must be https://'),
            "a mistyped signing variable": ({"KAVRIN_SIGN_CERT": "chain.pem"},
                                            "release: KAVRIN_SIGN_CERT is set, but scripts/release "
                                            "reads no such variable (did you mean KAVRIN_SIGN_CERTS?)"),
            "a mistyped setting": ({"KAVRIN_SERVER_HOSTNAME": "cs.kavrin.sk"},
                                   "release: KAVRIN_SERVER_HOSTNAME is set, but scripts/release "
                                   "reads no such variable (did you mean KAVRIN_SERVER_HOST?)"),
            "a key file that is not there": ({"KAVRIN_SIGN_PKCS12": "/nonexistent/key.p12"},
                                             "release: KAVRIN_SIGN_PKCS12 names /nonexistent/key.p12, "
                                             "which cannot be read"),
            "half a token": ({"KAVRIN_SIGN_KEY": "pkcs11:token=Kavrin;object=codesign"},
                             "release: PKCS#11 signing needs the module (KAVRIN_SIGN_PKCS11_MODULE)"),
            "a timestamp for nothing signed": ({"KAVRIN_TIMESTAMP_URL": "http://127.0.0.1:9/"},
                                               "release: a timestamp server is given "
                                               "(KAVRIN_TIMESTAMP_URL) but nothing is signed"),
        }
        for name, (changes, expected) in cases.items():
            for args in ([], ["--check"]):
                with self.subTest(name, args=args):
                    result = checkout.release(*args, **dict(GOOD, **changes))
                    self.assertEqual(result.returncode, 2, said(result))
                    self.assertIn(expected, said(result))
                    self.assertTrue(checkout.built_nothing())

    def test_every_problem_is_said_at_once(self):
        result = checkout.release("--check", KAVRIN_SERVER_IP="x", KAVRIN_SERVER_HOST="a b",
                                  KAVRIN_SITE_URL="http://x/")
        self.assertEqual(result.returncode, 2)
        for name in ("KAVRIN_SERVER_IP", "KAVRIN_SERVER_HOST", "KAVRIN_SITE_URL"):
            self.assertIn(f"release: {name} ", result.stderr)


class TheCheckout(unittest.TestCase):
    """What the checkout must be: clean, its version new and in the changelog."""

    def setUp(self):
        self.copy = Checkout()
        self.base = real_release.git("-C", self.copy.dir, "rev-parse", "HEAD").strip()

    def tearDown(self):
        self.copy.tmp.cleanup()

    def test_what_the_checkout_must_be(self):
        changelog = self.copy.dir / "CHANGELOG.md"
        version = real_release.git("-C", self.copy.dir, "show", "HEAD:CMakeLists.txt").split(
            "project(KavrinGameLauncher VERSION ", 1)[1].split()[0]
        cases = {
            "a file changed": (lambda: changelog.write_text(changelog.read_text() + "\n"),
                               "release: the checkout has changes that are not committed (CHANGELOG.md)"),
            "a heading for players to read": (
                lambda: self.commit(changelog, changelog.read_text().replace(
                    f"## {version}\n", f"## {version} (not published yet)\n", 1)),
                f'heading "## {version} (not published yet)" says more than the version'),
            "a version released before": (lambda: (self.copy.dir / "dist" / version).mkdir(parents=True),
                                          f"release: dist/{version} exists: {version} was released before"),
        }
        for name, (change, expected) in cases.items():
            with self.subTest(name):
                real_release.git("-C", self.copy.dir, "reset", "-q", "--hard", self.base)
                shutil.rmtree(self.copy.dir / "dist", ignore_errors=True)
                change()
                result = self.copy.release("--check", **GOOD)
                self.assertEqual(result.returncode, 2, said(result))
                self.assertIn(expected, said(result))
                self.assertFalse((self.copy.dir / "build" / "release").exists())

    def commit(self, path, text):
        path.write_text(text)
        real_release.git("-C", self.copy.dir, "-c", "user.name=t", "-c", "user.email=t@localhost",
                         "-c", "commit.gpgSign=false", "commit", "-qam", "heading")


if __name__ == "__main__":
    unittest.main()
