"""What a player does to the launcher that its pages alone do not show: a double click and a
dragged press on a button, the footer while a refresh runs, the version label of a manifest that
writes its own "v", and closing the launcher while the service script runs."""

import subprocess
import time

import harness
from harness import GREEN, ORANGE, Session, start_a2s

MENU_WEB = (150, 524)
MENU_SERVERS = (150, 418)
MENU_TOOLS = (150, 470)
EMPTY = (600, 150)
REFRESH = (1034, 163)
REPAIR = (988, 283)
UPDATE_BUTTON_AREA = (32, 688, 278, 720)


def xdotool(app, *args):
    subprocess.run(["xdotool", *map(str, args)], check=True, env=app.session.env)


def footer(shot):
    # The core of the "●" that opens the footer notice carries the notice's colour.
    for colour in (GREEN, ORANGE):
        if shot.count(colour, 324, 700, 340, 720) > 0:
            return colour
    return None


def test_a_double_click_acts_once_and_a_dragged_press_not_at_all():
    with Session("clicks") as s:
        handed = harness.register_recorder(s, "https")
        app = s.launch()
        w = app.window
        xdotool(app, "mousemove", "--window", w, *MENU_WEB, "click", "--repeat", 2, "--delay", 80, 1)
        time.sleep(1.5)
        assert harness.read_log(handed, timeout=1) == ["https://localhost:8443/"], "double click"
        # Pressed on the button, released off it; pressed off it, released on it.
        xdotool(app, "mousemove", "--window", w, *MENU_WEB, "mousedown", 1,
                "mousemove", "--window", w, *EMPTY, "mouseup", 1)
        xdotool(app, "mousemove", "--window", w, *EMPTY, "mousedown", 1,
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
        idle = app.wait_for(lambda sh: footer(sh) == GREEN, "footer-idle", timeout=6)
        assert footer(idle) == GREEN
        app.click(*MENU_SERVERS, settle=0.1)
        app.click(*REFRESH, settle=0.2)
        running = app.screenshot("footer-refreshing")
        assert footer(running) == ORANGE, "the footer shows the refresh at once"
        done = app.wait_for(lambda sh: footer(sh) == GREEN, "footer-refreshed", timeout=4)
        assert footer(done) == GREEN
        code, _ = app.close()
        assert code == 0


def update_label_pixels(s, latest, name):
    server = harness.start_manifest_server(s, "--latest", latest, "--download-url",
                                           "https://localhost:8443/na-stiahnutie")
    app = s.launch()
    left, top, right, bottom = UPDATE_BUTTON_AREA

    def pixels(shot):
        return tuple(shot.pixel(x, y) for y in range(top, bottom) for x in range(left, right))

    # The label is final once the check has its answer; a second later it has been drawn.
    assert harness.read_log(server, timeout=8) != [], "the check asked for the manifest"
    time.sleep(1.0)
    shot = app.screenshot(name)
    code, _ = app.close()
    assert code == 0
    s.procs[-2].terminate()  # the manifest server of this launch
    s.procs[-2].wait()
    return pixels(shot)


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
        app.wait_for(lambda sh: sh.pixel(39, 611) == GREEN, "tool-ready", timeout=8)
        app.click(*MENU_TOOLS)
        app.click(*REPAIR, settle=0.5)
        assert len(harness.read_log(ps_log, lines=12)) >= 12, "the script started"
        code, seconds = app.close()
        assert code == 0 and seconds < 3, (code, seconds)
        lines = harness.read_log(ps_log, lines=13, timeout=8)
        assert lines[-1] == "reached its end", lines
