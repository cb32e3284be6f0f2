#!/usr/bin/env python3
"""scripts/diagnostic_lines.py makes Wine's output of the launcher's diagnostic lines readable:
each line once, as the launcher said it. The lines below are what Wine 8 printed here, with
WINEDEBUG=-all,warn+seh, for a program's OutputDebugStringW."""

import subprocess
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))

import diagnostic_lines  # noqa: E402

SAID = r'0024:warn:seh:OutputDebugStringA "kavrin: steam: Steam looked for in 2 folders: C:\\Program Files (x86)\\Steam; C:\\Program Files\\Steam\n"'
AGAIN = r'0024:warn:seh:dispatch_exception "kavrin: steam: Steam looked for in 2 folders: C:\\Program Files (x86)\\Steam; C:\\Program Files\\Steam\n"'
NOISE = "007c:warn:seh:dispatch_exception unknown exception (code=6ba) raised"
# "Ján ščťž € \ "q" 😀" in Windows-1252 (č and ť by their base letters) and in Windows-1250.
IN_1252 = r'0024:warn:seh:OutputDebugStringA "kavrin: test: J\xe1n \x9act\x9e \x80 \\ \"q\" ??\n"'
IN_1250 = r'0024:warn:seh:OutputDebugStringA "kavrin: test: J\xe1n \x9a\xe8\x9d\x9e \x80 \\ \"q\" ??\n"'
CUT = '0024:warn:seh:OutputDebugStringA "' + "abcdefghij" * 29 + '"...'


class DiagnosticText(unittest.TestCase):
    def test_what_a_line_of_wine_output_carries(self):
        cases = [
            ("escapes undone", SAID, "cp1252",
             r"kavrin: steam: Steam looked for in 2 folders: C:\Program Files (x86)\Steam; C:\Program Files\Steam"),
            ("Windows-1252 bytes", IN_1252, "cp1252", 'kavrin: test: Ján šctž € \\ "q" ??'),
            ("Windows-1250 bytes", IN_1250, "cp1250", 'kavrin: test: Ján ščťž € \\ "q" ??'),
            ("a line Wine cut short", CUT, "cp1252", "abcdefghij" * 29 + "…"),
            ("Wine's second report of the line", AGAIN, "cp1252", None),
            ("another seh warning", NOISE, "cp1252", None),
        ]
        for name, line, page, expected in cases:
            with self.subTest(name):
                self.assertEqual(diagnostic_lines.diagnostic_text(line, page), expected)


class Filter(unittest.TestCase):
    def test_each_line_is_shown_once_and_other_output_goes_through(self):
        wine_said = "\n".join([NOISE, SAID, AGAIN, "wine: failed to open \"x.exe\": c0000135",
                               IN_1252, IN_1252.replace("OutputDebugStringA", "dispatch_exception")])
        result = subprocess.run([sys.executable, str(ROOT / "scripts" / "diagnostic_lines.py")],
                                input=wine_said + "\n", capture_output=True, text=True,
                                env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.splitlines(), [
            r"kavrin: steam: Steam looked for in 2 folders: C:\Program Files (x86)\Steam; C:\Program Files\Steam",
            'wine: failed to open "x.exe": c0000135',
            'kavrin: test: Ján šctž € \\ "q" ??'])

    def test_the_code_page_follows_the_locale_as_wine_does(self):
        # A locale the system lacks still names Wine's code page through LC_ALL (measured).
        cases = [({"LC_ALL": "C.UTF-8"}, "cp1252"), ({"LC_ALL": "sk_SK.UTF-8"}, "cp1250"),
                 ({"LC_ALL": "ru_RU.UTF-8"}, "cp1251"), ({"LC_ALL": "de_DE.UTF-8"}, "cp1252"),
                 ({"LANG": "C.UTF-8"}, "cp1252")]
        for env, expected in cases:
            with self.subTest(env):
                got = subprocess.run(
                    [sys.executable, "-c", "import diagnostic_lines; print(diagnostic_lines.code_page())"],
                    cwd=ROOT / "scripts", env={"PATH": "/usr/bin:/bin", **env},
                    capture_output=True, text=True, check=True).stdout.strip()
                self.assertEqual(got, expected)


if __name__ == "__main__":
    unittest.main()
