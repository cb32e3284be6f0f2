#!/usr/bin/env python3
"""The end-to-end sessions' X server keeps its state when its last client leaves. An X server
resets then, and a client that connects during the reset cannot open the display: a Wine
desktop starting while xdotool came and went (polling for the launcher's window) had no display
driver, and the launcher no window. A reset also clears the root window's properties, which is
how this test sees one."""

import os
import subprocess
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
import harness  # noqa: E402


def xprop(display, *args):
    return subprocess.run(["xprop", "-root", *args], env=dict(os.environ, DISPLAY=display),
                          capture_output=True, text=True, timeout=20)


class SessionDisplay(unittest.TestCase):
    def test_a_root_property_outlives_the_last_client(self):
        """The session's X server and a control without -noreset, side by side: each gets the
        property from a client that then leaves. Once the control has lost it (it has seen its
        last client leave and reset), the session's server must still hold it."""
        servers = [harness.start_xvfb(), harness.start_xvfb(noreset=False)]
        try:
            (_, display), (_, control) = servers
            for shown in (display, control):
                set_it = xprop(shown, "-f", "_KAVRIN_MARK", "8s", "-set", "_KAVRIN_MARK", "kept")
                self.assertEqual(set_it.returncode, 0, set_it.stderr)
            harness.poll_until(lambda: '"kept"' not in xprop(control, "_KAVRIN_MARK").stdout, 20,
                               "the control X server resetting once its last client left")
            read = xprop(display, "_KAVRIN_MARK")
            self.assertIn('"kept"', read.stdout, f"the X server reset: {read.stdout}{read.stderr}")
        finally:
            for proc, _ in servers:
                proc.terminate()
                proc.wait()


if __name__ == "__main__":
    unittest.main()
