"""What a player does to the launcher that its pages alone do not show: a double click and a
dragged press on a button, the footer while a refresh runs, the version label of a manifest that
writes its own "v", and closing the launcher while the service script runs."""

import time

import harness
from harness import (GAME_STATUS_DOT, GREEN, MENU_SERVERS, MENU_TOOLS, MENU_WEB, ORANGE, REFRESH,
                     REPAIR, Session, footer_is, start_a2s)

EMPTY = (600, 150)


def test_a_double_click_acts_once_and_a_dragged_press_not_at_all():
    with Session("clicks") as s:
        handed = harness.register_recorder(s, "https")
        app = s.launch()
        w = app.window
        app.xdotool("mousemove", "--window", w, *MENU_WEB, "click", "--repeat", 2, "--delay", 80, 1)
        time.sleep(1.5)
        assert harness.read_log(handed, timeout=1) == ["https://localhost:8443/"], "double click"
        # Pressed on the button, released off it; pressed off it, released on it.
        app.xdotool("mousemove", "--window", w, *MENU_WEB, "mousedown", 1,
                    "mousemove", "--window", w, *EMPTY, "mouseup", 1)
        app.xdotool("mousemove", "--window", w, *EMPTY, "mousedown", 1,
                    "mousemove", "--window", w, *MENU_WEB, "mouseup", 1)
        time.sleep(1.5)
        assert harness.read_log(handed, timeout=1) == ["https://localhost:8443/"], "dragged"
        app.click(*MENU_WEB)
        assert len(harness.read_log(handed, lines=2)) == 2, "a plain click after them acts"
        code, _ = app.close()
        assert code == 0


def test_the_footer_shows_a_refresh_while_it_runs():
    with Session("refresh-footer") as s:
        # Silent servers hold every refresh open for the whole query deadline (900 ms).
        start_a2s(s, *[f"127.0.0.1:{27015 + i} silent" for i in range(8)])
        app = s.launch()
        app.wait_for(footer_is(GREEN), "footer-idle", timeout=6)
        app.click(*MENU_SERVERS, settle=0.1)
        app.click(*REFRESH, settle=0.2)
        running = app.screenshot("footer-refreshing")
        assert footer_is(ORANGE)(running), "the footer shows the refresh at once"
        app.wait_for(footer_is(GREEN), "footer-refreshed", timeout=4)
        code, _ = app.close()
        assert code == 0


def update_label_pixels(s, latest, name):
    server = harness.start_manifest_server(s, "--latest", latest, "--download-url",
                                           "https://localhost:8443/na-stiahnutie")
    app = s.launch()
    # The label is final once the check has its answer; a second later it has been drawn.
    assert harness.read_log(server, timeout=8) != [], "the check asked for the manifest"
    time.sleep(1.0)
    shot = app.screenshot(name)
    code, _ = app.close()
    assert code == 0
    s.procs[-2].terminate()  # the manifest server of this launch
    s.procs[-2].wait()
    return harness.update_button_pixels(shot)


def test_a_leading_v_in_the_manifest_is_not_doubled():
    with Session("version-label") as s:
        with_v = update_label_pixels(s, "v1.9.0", "label-v1.9.0")
        without_v = update_label_pixels(s, "1.9.0", "label-1.9.0")
        assert with_v == without_v, "NOVÁ VERZIA vv1.9.0 is drawn for a manifest with a v"


def test_closing_the_launcher_does_not_end_a_running_script():
    with Session("close-during-tool") as s:
        harness.install_steam(s)
        ps_log = harness.install_powershell(s, "sleep 3", "note reached its end")
        app = s.launch()
        app.wait_for(lambda sh: sh.pixel(*GAME_STATUS_DOT) == GREEN, "tool-ready", timeout=8)
        app.click(*MENU_TOOLS)
        app.click(*REPAIR, settle=0.5)
        assert len(harness.read_log(ps_log, lines=12)) >= 12, "the script started"
        code, seconds = app.close()
        assert code == 0 and seconds < 3, (code, seconds)
        lines = harness.read_log(ps_log, lines=13, timeout=8)
        assert lines[-1] == "reached its end", lines
