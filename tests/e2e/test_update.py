"""The update check against the local HTTPS stand-in (test CA trusted only in the prefix):
the button's label through its states, and what a click does in each."""

import json
import time

import harness
from harness import Session

UPDATE_BUTTON = (155, 704)
BUTTON_AREA = (32, 688, 278, 720)


def button_pixels(shot):
    left, top, right, bottom = BUTTON_AREA
    return tuple(shot.pixel(x, y) for y in range(top, bottom) for x in range(left, right))


def requests(log):
    if not log.exists():
        return []
    return [json.loads(line)["line"] for line in log.read_text().splitlines()]


def test_checking_failed_then_available_and_download():
    with Session("update") as s:
        handed = harness.register_recorder(s, "https")
        # First a server that accepts and never speaks: "checking" for 5 s, then "failed".
        harness.start_manifest_server(s, "--mute")
        mute = s.procs[-1]
        app = s.launch()
        started = time.monotonic()
        checking = app.screenshot("update-checking")
        failed = app.wait_for(lambda sh: button_pixels(sh) != button_pixels(checking),
                              "update-failed", timeout=9)
        took = time.monotonic() - started
        assert button_pixels(failed) != button_pixels(checking), "label left checking"
        assert 3.5 < took < 7.5, f"failed after {took:.1f} s"
        mute.terminate()
        mute.wait()

        # A click after a failure checks again; this time a newer version is announced.
        log = harness.start_manifest_server(s, "--latest", "1.9.0", "--download-url",
                                            "https://localhost:8443/na-stiahnutie")
        app.click(*UPDATE_BUTTON)
        available = app.wait_for(
            lambda sh: button_pixels(sh) not in (button_pixels(checking), button_pixels(failed)),
            "update-available", timeout=8)
        assert requests(log) == ["GET /api/launcher-update.php HTTP/1.1"], requests(log)
        headers = dict(json.loads(log.read_text().splitlines()[0])["headers"])
        assert headers["User-Agent"] == "Kavrin-GameLauncher/1.8.1"
        assert headers["Accept"] == "application/json"
        assert headers["Cache-Control"] == "no-cache"
        assert button_pixels(available) not in (button_pixels(checking), button_pixels(failed))

        # In "available" a click opens the download page and checks nothing.
        app.click(*UPDATE_BUTTON)
        assert harness.read_log(handed) == ["https://localhost:8443/na-stiahnutie"]
        time.sleep(1)
        assert len(requests(log)) == 1
        assert button_pixels(app.screenshot("update-available-after-click")) == \
            button_pixels(available)
        code, _ = app.close()
        assert code == 0


def test_up_to_date():
    with Session("update-current") as s:
        log = harness.start_manifest_server(s, "--latest", "1.8.1")
        app = s.launch()
        time.sleep(2)
        current = app.screenshot("update-up-to-date")
        app.click(*UPDATE_BUTTON, settle=2)  # checks again
        assert len(requests(log)) == 2, requests(log)
        assert button_pixels(app.screenshot("update-up-to-date-again")) == button_pixels(current)
        code, _ = app.close()
        assert code == 0
