"""What a player does to the launcher that its pages alone do not show: a double click and a
dragged press on a button, the footer while a refresh runs, the version label of a manifest that
writes its own "v", and closing the launcher while the service script runs."""

import time

import harness
from harness import (BLUE, FILL_SERVERS, GAME_STATUS_DOT, GREEN, MENU_SERVERS, MENU_TOOLS, MENU_WEB,
                     ORANGE, REFRESH, REPAIR, Session, footer_is, start_a2s)

EMPTY = (600, 150)


def test_a_double_click_acts_once_and_a_dragged_press_not_at_all():
    with Session("clicks") as s:
        handed = harness.register_recorder(s, "https")
        app = s.launch()
        w = app.window
        app.xdotool("mousemove", "--window", w, *MENU_WEB, "click", "--repeat", 2, "--delay", 80, 1)
        handed_over = harness.read_log_settled(handed, pause=1.5)
        assert handed_over == ["https://localhost:8443/"], f"double click: {handed_over}"
        # Pressed on the button, released off it; pressed off it, released on it.
        app.xdotool("mousemove", "--window", w, *MENU_WEB, "mousedown", 1,
                    "mousemove", "--window", w, *EMPTY, "mouseup", 1)
        app.xdotool("mousemove", "--window", w, *EMPTY, "mousedown", 1,
                    "mousemove", "--window", w, *MENU_WEB, "mouseup", 1)
        time.sleep(1.5)
        handed_over = harness.read_log(handed, timeout=1)
        assert handed_over == ["https://localhost:8443/"], f"dragged: {handed_over}"
        app.click(*MENU_WEB)
        assert len(harness.read_log(handed, lines=2)) == 2, "a plain click after them acts"
        app.close()


def test_the_footer_shows_a_refresh_while_it_runs():
    with Session("refresh-footer") as s:
        # Silent servers hold every refresh open for the whole query deadline (900 ms).
        start_a2s(s, *[f"127.0.0.1:{27015 + i} silent" for i in range(8)])
        app = s.launch()
        app.wait_for(footer_is(GREEN), "footer-idle", timeout=6)
        app.click(*MENU_SERVERS)
        app.wait_for(lambda sh: sh.pixel(*FILL_SERVERS) == BLUE, "footer-servers")
        app.catch(lambda: app.click(*REFRESH, settle=0), footer_is(ORANGE), "footer-refreshing",
                  what="the footer showing the refresh while it runs")
        app.wait_for(footer_is(GREEN), "footer-refreshed", timeout=4)
        app.close()


CHECKING = "AKTUALIZÁCIE · KONTROLUJEM…"
IDLE = "v1.8.1 · AKTUALIZÁCIE"


def update_label(s, latest, name):
    """The update button's label once the check against a manifest announcing latest has its
    verdict, as the reader hears it and as drawn (its pixels)."""
    harness.start_manifest_server(s, "--latest", latest, "--download-url",
                                  "https://localhost:8443/na-stiahnutie")
    server = s.procs[-1]  # the port is free for the next one once this one has ended
    app = s.launch()
    label = harness.poll_until(
        lambda: (got := harness.update_button_name(s, name)) not in (CHECKING, IDLE) and got,
        10, "the update check's verdict", interval=0.2)
    pixels = harness.update_button_pixels(app.screenshot(name))
    app.close()
    server.terminate()
    server.wait()
    return label, pixels


def test_a_leading_v_in_the_manifest_is_not_doubled():
    with Session("version-label") as s:
        with_v, with_v_drawn = update_label(s, "v1.9.0", "label-v1.9.0")
        without_v, without_v_drawn = update_label(s, "1.9.0", "label-1.9.0")
        # The manifest's version is set apart from our text in what a reader hears.
        assert with_v == "NOVÁ VERZIA v\u20681.9.0\u2069", with_v
        assert without_v == "NOVÁ VERZIA v\u20681.9.0\u2069", without_v
        assert with_v_drawn == without_v_drawn, "the two labels are drawn alike"


def test_closing_the_launcher_does_not_end_a_running_script():
    with Session("close-during-tool") as s:
        harness.install_steam(s)
        # Long enough to be caught running when the launcher has ended, on a busy machine too.
        ps_log = harness.install_powershell(s, "sleep 8", "note reached its end")
        app = s.launch()
        app.wait_for(lambda sh: sh.pixel(*GAME_STATUS_DOT) == GREEN, "tool-ready", timeout=8)
        app.click(*MENU_TOOLS)
        closer = app.prepare_close()
        app.click(*REPAIR, settle=0)
        started = harness.read_log(ps_log, lines=12)
        assert started[-1] == "----", started
        app.close(closer=closer, timeout=20)
        assert harness.log_lines(ps_log) == started, "the script was still running at the close"
        lines = harness.read_log(ps_log, lines=13, timeout=15)
        assert lines[-1] == "reached its end", lines
