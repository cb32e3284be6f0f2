"""The update check against the local HTTPS stand-in (test CA trusted only in the prefix):
the button's label through its states, read as a screen reader reads it, and what a click does
in each."""

import json
import re
import time

import harness
from harness import Session

UPDATE_BUTTON = (155, 704)
CHECKING = "AKTUALIZÁCIE · KONTROLUJEM…"
FAILED = "v1.8.1 · SKONTROLOVAŤ UPDATE"
UP_TO_DATE = "v1.8.1 · AKTUÁLNA VERZIA"
AVAILABLE = "NOVÁ VERZIA v\u20681.9.0\u2069"  # the manifest's version set apart from ours
# The launch's check, against a server that never speaks TLS: cut by its own 5 s deadline (a
# check whose phases' limits added up would end after 8 s or more, with a time-out of
# WinHTTP's own), as the launcher says with the milliseconds it took.
CUT_AT_DEADLINE = re.compile(r"^kavrin: update: failed after (\d+) ms: the deadline \(5000 ms\) cut it ")


def wait_for_requests(log, count, timeout=8.0):
    deadline = time.monotonic() + timeout
    while len(harness.manifest_requests(log)) < count:
        if time.monotonic() > deadline:
            seen = harness.manifest_requests(log)
            raise AssertionError(f"{len(seen)} requests, not {count}: {seen}")
        time.sleep(0.1)
    return harness.manifest_requests(log)


def test_checking_failed_then_available_and_download():
    with Session("update") as s:
        handed = harness.register_recorder(s, "https")
        # First a server that accepts and never speaks: "checking" for 5 s, then "failed".
        harness.start_manifest_server(s, "--mute")
        mute = s.procs[-1]
        app = s.launch()
        assert harness.update_button_name(s, "update-checking") == CHECKING
        app.screenshot("update-checking")
        harness.wait_for_update_label(s, [FAILED], "update-failed", timeout=30)
        said = s.wait_for_diagnostic(CUT_AT_DEADLINE.pattern)
        assert int(CUT_AT_DEADLINE.match(said).group(1)) >= 5000, said
        app.screenshot("update-failed")
        mute.terminate()
        mute.wait()

        # A click after a failure checks again; this time a newer version is announced.
        log = harness.start_manifest_server(s, "--latest", "1.9.0", "--download-url",
                                            "https://localhost:8443/na-stiahnutie")
        app.click(*UPDATE_BUTTON)
        harness.wait_for_update_label(s, [AVAILABLE], "update-available", timeout=8)
        app.screenshot("update-available")
        seen = harness.manifest_requests(log)
        assert seen == ["GET /api/launcher-update.php HTTP/1.1"], seen
        headers = dict(json.loads(log.read_text().splitlines()[0])["headers"])
        assert headers["User-Agent"] == "Kavrin-GameLauncher/1.8.1"
        assert headers["Accept"] == "application/json"
        assert headers["Cache-Control"] == "no-cache"

        # In "available" a click opens the download page and checks nothing.
        app.click(*UPDATE_BUTTON)
        assert harness.read_log(handed) == ["https://localhost:8443/na-stiahnutie"]
        time.sleep(1)
        assert len(harness.manifest_requests(log)) == 1
        assert harness.update_button_name(s, "update-available-after-click") == AVAILABLE
        code, _ = app.close()
        assert code == 0


def test_up_to_date():
    with Session("update-current") as s:
        log = harness.start_manifest_server(s, "--latest", "1.8.1")
        app = s.launch()
        harness.wait_for_update_label(s, [UP_TO_DATE], "update-up-to-date", timeout=10)
        app.screenshot("update-up-to-date")
        assert len(harness.manifest_requests(log)) == 1, harness.manifest_requests(log)
        # A click in "up to date" checks again, and the second answer is up to date too.
        app.click(*UPDATE_BUTTON, settle=0)
        wait_for_requests(log, 2)
        harness.wait_for_update_label(s, [UP_TO_DATE], "update-up-to-date-again")
        app.screenshot("update-up-to-date-again")
        code, _ = app.close()
        assert code == 0
