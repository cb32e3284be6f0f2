#!/usr/bin/env python3
"""The build takes nlohmann/json only in the version it was tested with: another version, or
none, stops the configure with a message that says which it found and what to do."""

import re
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECK = ROOT / "cmake" / "nlohmann_json.cmake"
TESTED = re.search(r'set\(KAVRIN_NLOHMANN_JSON_VERSION "([0-9.]+)"\)', CHECK.read_text()).group(1)


def check(include):
    return subprocess.run(["cmake", f"-DNLOHMANN_JSON_INCLUDE={include}", "-P", str(CHECK)],
                          capture_output=True, text=True)


def headers(folder, version, where="nlohmann/detail/abi_macros.hpp"):
    """A folder with nlohmann/json's version macros, as its headers write them."""
    major, minor, patch = version.split(".")
    path = Path(folder) / where
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f"#pragma once\n#define NLOHMANN_JSON_VERSION_MAJOR {major}   // NOLINT\n"
                    f"#define NLOHMANN_JSON_VERSION_MINOR {minor}  // NOLINT\n"
                    f"#define NLOHMANN_JSON_VERSION_PATCH {patch}   // NOLINT\n")
    return folder


class NlohmannJsonVersion(unittest.TestCase):
    def test_the_tested_version_passes_wherever_its_macros_are(self):
        for where in ["nlohmann/detail/abi_macros.hpp", "nlohmann/json.hpp"]:
            with self.subTest(where), tempfile.TemporaryDirectory() as tmp:
                result = check(headers(tmp, TESTED, where))
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_the_machines_own_headers_are_the_tested_version(self):
        result = check("/usr/include")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_another_version_stops_the_configure(self):
        major, minor, patch = map(int, TESTED.split("."))
        for other in [f"{major}.{minor}.{patch + 1}", f"{major}.{minor - 1}.{patch}",
                      f"{major + 1}.{minor}.{patch}", f"{major}.{minor}.{patch}0"]:
            with self.subTest(other), tempfile.TemporaryDirectory() as tmp:
                result = check(headers(tmp, other))
                self.assertNotEqual(result.returncode, 0)
                message = " ".join(result.stderr.split())
                self.assertIn(f"nlohmann/json {other} in {tmp}", message)
                self.assertIn(f"built and tested with {TESTED}", message)

    def test_no_headers_stop_the_configure(self):
        with tempfile.TemporaryDirectory() as tmp:
            result = check(tmp)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("nlohmann/json is missing", result.stderr)


if __name__ == "__main__":
    unittest.main()
