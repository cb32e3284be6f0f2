"""The window shell: class, title, fixed client size, icon, and closing at any moment: the
process ends after the posted WM_CLOSE with exit code 0, without waiting for the work it has in
flight (its time from the post to the end is printed; bench-start measures the start)."""

import re
import time

import harness
from harness import BG, Session

CHECKING = "AKTUALIZÁCIE · KONTROLUJEM…"
FAILED = "v1.8.1 · SKONTROLOVAŤ UPDATE"


def test_window_is_fixed_size_with_class_title_and_icon():
    with Session("window") as s:
        app = s.launch()
        info = app.info()
        assert info["found"] == "1", "no window of class KavrinGameLauncherWindow"
        assert info["title"] == "Kavrin Game Launcher", info
        assert info["client"] == "1180x760", info
        assert info["thickframe"] == "0" and info["maximizebox"] == "0", info
        assert info["menu_maximize_enabled"] == "0" and info["menu_size_enabled"] == "0", info
        # Wine cannot read another process's class icon, but it hands the class icon to X as
        # the window's icon pixmap.
        assert "bitmap id # to use for icon" in app.xprop("WM_HINTS")
        shot = app.screenshot("window")
        assert (shot.width, shot.height) == (harness.WIDTH, harness.HEIGHT)
        assert shot.pixel(1179, 759) == BG  # bottom-right client pixel: painted, not erased
        _, seconds = app.close()
        print(f"  ended {seconds:.2f} s after WM_CLOSE", flush=True)


# A verdict of an update check, as the launcher says it when the check's fetch has returned.
VERDICT = re.compile(r"^kavrin: update: (failed|up to date|available) after \d+ ms: ")


def test_closing_during_background_work_ends_cleanly():
    # Silent servers hold each refresh for the query's 900 ms, a mute web server holds each update
    # check for 5 s, and the service script sleeps: each is seen in flight right before the close.
    with Session("close-busy") as s:
        harness.start_a2s(s, *(f"{port} silent" for port in range(27015, 27023)))
        connections = harness.start_manifest_server(s, "--mute")
        harness.install_steam(s)
        ps_log = harness.install_powershell(s, "sleep 60")
        app = s.launch()
        # The launch's own check: the label while checking (the screenshot is no later than the
        # reader, and a check only ever leaves that state).
        checking = harness.update_button_pixels(app.screenshot("close-busy-checking"))
        assert harness.update_button_name(s, "close-busy-checking") == CHECKING

        app.wait_for(lambda shot: shot.pixel(*harness.STEAM_DOT) == harness.GREEN, "close-busy")
        app.click(*harness.MENU_TOOLS)
        app.click(*harness.REPAIR)  # the script starts and sleeps
        assert harness.read_log(ps_log, lines=12)[-1] == "----", "the script did not start"
        harness.poll_until(lambda: harness.update_button_name(s, "close-busy-failed") == FAILED,
                           10, "the first update check failing", interval=0.3)

        closer = app.prepare_close()
        # A refresh of silent servers lasts about a second, and a loaded machine's screenshots
        # can take as long: whichever of the two has ended by the screenshot is started again,
        # until one screenshot shows both in flight.
        refreshing = harness.footer_is(harness.ORANGE)
        shot = None
        end = time.monotonic() + 15
        while True:
            if shot is None or harness.update_button_pixels(shot) != checking:
                app.click(*harness.UPDATE_BUTTON, settle=0)  # checks again
            if shot is None or not refreshing(shot):
                app.keys("F5", settle=0)
            shot = app.screenshot("close-busy-in-flight")
            if refreshing(shot) and harness.update_button_pixels(shot) == checking:
                break
            assert time.monotonic() < end, "no screenshot showed a refresh and an update check in flight"
        assert harness.log_lines(ps_log)[-1] == "----", "the script sleeps on"
        _, seconds = app.close(closer=closer)
        print(f"  ended {seconds:.2f} s after WM_CLOSE", flush=True)
        # Every check but the one in flight said its verdict: the launcher ended without
        # waiting for that one (its fetch would have returned at its 5 s deadline, and said so).
        checks = len(harness.log_lines(connections))
        verdicts = [line for line in s.diagnostics() if VERDICT.match(line)]
        assert len(verdicts) == checks - 1, f"{checks} checks, and the verdicts said: {verdicts}"
