#!/usr/bin/env python3
"""standins/make-test-ca.sh makes certificates that Wine's chain check accepts every time: the
server certificate lies within its CA's validity, so that no second boundary between the two
openssl calls makes the server outlive its issuer, and the CA signs with RSA, since Wine 8
refuses an ECDSA signature whose r or s is short (about one in 128). Either fault made an update
check fail its TLS handshake now and then."""

import subprocess
import tempfile
import unittest
from datetime import datetime
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def signature_algorithm(pem):
    out = subprocess.run(["openssl", "x509", "-in", str(pem), "-noout", "-text"], check=True,
                         capture_output=True, text=True).stdout
    return next(line.split(":", 1)[1].strip() for line in out.splitlines()
                if line.strip().startswith("Signature Algorithm:"))


def validity(pem):
    out = subprocess.run(["openssl", "x509", "-in", str(pem), "-noout", "-startdate", "-enddate"],
                         check=True, capture_output=True, text=True).stdout
    dates = dict(line.split("=", 1) for line in out.splitlines())
    parse = lambda text: datetime.strptime(text, "%b %d %H:%M:%S %Y %Z")  # noqa: E731
    return parse(dates["notBefore"]), parse(dates["notAfter"])


class TestCA(unittest.TestCase):
    def test_the_server_certificate_nests_inside_its_ca_with_a_margin(self):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([str(ROOT / "standins" / "make-test-ca.sh"), folder], check=True)
            ca_from, ca_until = validity(Path(folder) / "ca.pem")
            server_from, server_until = validity(Path(folder) / "server.pem")
            self.assertGreaterEqual(server_from, ca_from)
            # A margin far beyond the seconds the two certificates are made apart.
            self.assertGreaterEqual((ca_until - server_until).total_seconds(), 3600)

    def test_both_certificates_carry_a_signature_of_fixed_length(self):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([str(ROOT / "standins" / "make-test-ca.sh"), folder], check=True)
            for name in ("ca.pem", "server.pem"):
                self.assertEqual(signature_algorithm(Path(folder) / name),
                                 "sha256WithRSAEncryption", name)


if __name__ == "__main__":
    unittest.main()
