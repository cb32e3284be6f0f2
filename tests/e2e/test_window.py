"""The window shell: class, title, fixed client size, icon, and closing at any moment."""

import harness
from harness import BG, Session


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
        code, seconds = app.close()
        assert code == 0, f"exit code {code}"
        assert seconds < 1.0, f"took {seconds:.2f} s to end"


def test_closing_during_background_work_ends_cleanly():
    # Silent servers keep the refresh running, a mute web server holds the update check, and
    # the service script sleeps: the window closes while all three are in flight.
    with Session("close-busy") as s:
        harness.start_a2s(s, *(f"{port} silent" for port in range(27015, 27023)))
        harness.start_manifest_server(s, "--mute")
        harness.install_steam(s)
        ps_log = harness.install_powershell(s, "sleep 60")
        app = s.launch()
        app.wait_for(lambda shot: shot.pixel(*harness.STEAM_DOT) == harness.GREEN, "close-busy")
        app.click(*harness.MENU_TOOLS)
        app.click(*harness.REPAIR)  # the script starts and sleeps
        assert harness.read_log(ps_log, lines=12), "the script did not start"
        code, seconds = app.close()
        assert code == 0, f"exit code {code}"
        assert seconds < 1.0, f"took {seconds:.2f} s to end"
