#!/usr/bin/env python3
"""The community's settings are checked when the build is configured: a wrong server address,
host name or site address stops it with a message naming the setting; the loopback defaults
and real-looking values pass."""

import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECK = ROOT / "cmake" / "settings.cmake"
GOOD = {"KAVRIN_SERVER_IP": "127.0.0.1", "KAVRIN_SERVER_HOST": "localhost",
        "KAVRIN_SITE_URL": "https://localhost:8443/"}


def check(**settings):
    """Runs the check alone (cmake -P) with GOOD changed by settings; returns the result."""
    values = dict(GOOD, **settings)
    return subprocess.run(["cmake", *(f"-D{k}={v}" for k, v in values.items()), "-P", str(CHECK)],
                          capture_output=True, text=True)


class Settings(unittest.TestCase):
    def test_values_that_pass(self):
        cases = [
            {},  # the loopback defaults of the demo and the tests
            {"KAVRIN_SERVER_IP": "203.0.113.7"},
            {"KAVRIN_SERVER_IP": "0.0.0.0"},
            {"KAVRIN_SERVER_IP": "255.255.255.255"},
            {"KAVRIN_SERVER_HOST": "cs.kavrin.sk"},
            {"KAVRIN_SERVER_HOST": "a-1.B2"},
            {"KAVRIN_SERVER_HOST": "x" * 63 + ".sk"},
            {"KAVRIN_SERVER_HOST": ".".join(["a" * 63] * 3 + ["b" * 61])},  # 253 characters
            {"KAVRIN_SITE_URL": "https://www.kavrin.sk/"},
            {"KAVRIN_SITE_URL": "https://kavrin.sk:65535/"},
            {"KAVRIN_SITE_URL": "https://kavrin.sk/~hry/launcher-1.8_x/"},
        ]
        for settings in cases:
            with self.subTest(settings):
                result = check(**settings)
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_each_wrong_value_stops_with_its_name(self):
        cases = {
            "KAVRIN_SERVER_IP": ["", "localhost", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1.2.3.04",
                                 " 1.2.3.4", "1.2.3.1000", "::1", "1.2.3.4/24",
                                 "1.2.3.4\";x", "0x7f.0.0.1"],
            "KAVRIN_SERVER_HOST": ["", "-cs.kavrin.sk", "cs-.kavrin.sk", "cs..kavrin.sk",
                                   ".kavrin.sk", "kavrin.sk.", "cs_1.kavrin.sk", "cs kavrin",
                                   "cs.kavrin.sk:27015", "x" * 64 + ".sk",
                                   ".".join(["a" * 63] * 3 + ["b" * 62]), "kavrín.sk",
                                   "a\"b"],
            "KAVRIN_SITE_URL": ["", "https://kavrin.sk", "https://kavrin.sk/hry", "http://kavrin.sk/",
                                "HTTPS://kavrin.sk/",
                                "https:///", "https://kavrin.sk:0/", "https://kavrin.sk:65536/",
                                "https://kavrin.sk:08443/", "https://kavrin.sk:/",
                                "https://user@kavrin.sk/", "https://kavrin.sk/a b/",
                                "https://kavrin.sk/?q=/", "https://kavrin.sk/#/",
                                "https://kavrin.sk//", "https://kavrin.sk/a\"b/",
                                "https://kavrin.sk/a\\b/", "https://-kavrin.sk/",
                                "https://[::1]:8443/"],
        }
        for name, values in cases.items():
            for value in values:
                with self.subTest(name=name, value=value):
                    result = check(**{name: value})
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(f'{name} "{value}"', " ".join(result.stderr.split()))

    def test_the_build_runs_the_check_when_it_configures(self):
        with tempfile.TemporaryDirectory() as tmp:
            result = subprocess.run(
                ["cmake", "--preset", "host", "-B", tmp, "-DKAVRIN_SERVER_IP=10.0.0.256"],
                cwd=ROOT, capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('KAVRIN_SERVER_IP "10.0.0.256"', " ".join(result.stderr.split()))


if __name__ == "__main__":
    unittest.main()
