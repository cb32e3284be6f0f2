#!/usr/bin/env python3
"""standins/make-test-ca.sh: the server certificate it makes lies within its CA's validity, so
that no second boundary between the two openssl calls makes the server outlive its issuer
(Wine's chain check then rejects the server, and an update check fails now and then)."""

import subprocess
import tempfile
import unittest
from datetime import datetime
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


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


if __name__ == "__main__":
    unittest.main()
