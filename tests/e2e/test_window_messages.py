"""Window messages that Wine never sends by itself, sent to the real window: a per-monitor DPI
change (WM_GETDPISCALEDSIZE, then WM_DPICHANGED with its suggested rectangle: the window goes
there, is drawn natively at the new scale and gets icons of the new DPI's sizes); a new work area
at run time; WM_CAPTURECHANGED in the middle of a press; and WM_CLOSE while a message box or the
full server's question is open.

"Always show keyboard cues" changed at run time cannot be shown here: Wine 8 keeps the value a
process read first (a process started after the change reads the new one), so the launcher's
answer to WM_SETTINGCHANGE reads the old value again."""

import re
import time

import harness
from harness import GREEN, Session, WindowControl
from test_dpi import DPI_KEYS, scaled

SCREEN = (2600, 1600)  # holds the window at 150 %


def icon_sizes(app):
    """The icons Wine hands X for the window (_NET_WM_ICON), as (width, height) pairs."""
    return [tuple(map(int, size)) for size in
            re.findall(r"Icon \((\d+) x (\d+)\)", app.xprop("_NET_WM_ICON"))]


def settled(s, app, dpi, name, launch):
    """A screenshot once the refresh (every server offline: no stand-in) and the update check
    (no manifest server) of launch number `launch` have ended: the same picture at every start."""
    s.wait_for_diagnostic(r"^kavrin: update: failed", timeout=15, launch=launch)
    footer = tuple(scaled(v, dpi) for v in harness.FOOTER_DOT_AREA)
    return app.wait_for(lambda shot: shot.count(GREEN, *footer) > 0, name, timeout=15,
                        what="the refresh's end (the footer's green dot)")


def test_a_dpi_change_moves_sizes_and_draws_the_window_anew():
    with Session("dpi-change", screen=SCREEN) as s:
        app = s.launch()
        control = WindowControl(s)
        assert icon_sizes(app) == [(32, 32), (16, 16)], icon_sizes(app)
        start = control.window()
        assert start["client"] == (1180, 760), start

        # The size asked for 150 % before the change: the layout at 150 % and its frame.
        width, height = (int(v) for v in control.do("dpi-scaled-size 144 1779 1177")[1:3])
        frame = (width - 1770, height - 1140)
        assert 0 <= frame[0] <= 40 and 20 <= frame[1] <= 90, (width, height)
        # At 250 % the window would not fit the screen: the largest size that does.
        big = [int(v) for v in control.do("dpi-scaled-size 240 2949 1962")[1:3]]
        assert big[0] <= SCREEN[0] and big[1] <= SCREEN[1] and big[1] < 1900 + frame[1], big

        # The suggested rectangle, over the screen's left edge as while the window is dragged to
        # a monitor on that side: the window goes exactly there, not pulled inside.
        suggested = (-300, 200, -300 + width, 200 + height)
        control.do("dpi-changed 144 " + " ".join(map(str, suggested)))
        moved = control.window()
        assert moved["rect"] == suggested, moved
        # Wine keeps the window's own DPI (and so its frame) at 96 for a DPI change it did not
        # make: the client is the suggested rectangle less that frame, its layout at 150 %.
        wine_frame = (start["rect"][2] - start["rect"][0] - 1180, start["rect"][3] - start["rect"][1] - 760)
        assert moved["client"] == (width - wine_frame[0], height - wine_frame[1]), (moved, wine_frame)
        assert icon_sizes(app) == [(48, 48), (24, 24)], icon_sizes(app)

        # Back on the screen at 150 %: drawn as a launcher started at 150 % draws itself.
        control.do(f"dpi-changed 144 100 100 {100 + width} {100 + height}")
        assert control.window()["rect"] == (100, 100, 100 + width, 100 + height)
        changed = settled(s, app, 144, "dpi-change-to-144", launch=1)
        app.close()

        for key in DPI_KEYS:
            s.reg_add(key, "LogPixels", "144", "REG_DWORD")
        app = s.launch()
        native = settled(s, app, 144, "dpi-change-started-at-144", launch=2)
        assert (native.width, native.height) == (1770, 1140), (native.width, native.height)
        assert changed.width == 1770 and changed.height >= 1140, (changed.width, changed.height)
        layout = 1770 * 1140 * 3  # the layout's rows; below them, Wine's frame difference
        differ = sum(1 for a, b in zip(changed.data[:layout], native.data) if a != b)
        assert differ == 0, f"{differ} bytes differ from a start at 150 % (see both screenshots)"
        app.close()




def test_a_new_work_area_fits_the_window_again_from_its_place():
    # Wine 8 keeps a monitor's work area whatever SPI_SETWORKAREA sets (and reads no
    # _NET_WORKAREA without a window manager), so the message is sent as Windows sends it when
    # the taskbar changes: the window is fitted again from the player's placement.
    with Session("work-area-change", screen=(1400, 900)) as s:
        s.launch()
        control = WindowControl(s)
        control.do("move 100 60")
        before = control.window()
        control.do("setting workarea")
        assert control.window()["rect"] == before["rect"], "a window that fits stays put"
        control.do("move 600 60")  # another program puts it over the right edge
        control.do("setting workarea")
        inside = control.window()
        assert inside["rect"] == (214, 60, 1400, 845), inside
        assert inside["client"] == (1180, 760), inside


def test_a_press_whose_capture_is_taken_does_nothing():
    with Session("capture-changed") as s:
        app = s.launch()
        control = WindowControl(s)
        app.xdotool("mousemove", "--window", app.window, *harness.MENU_SERVERS)
        app.xdotool("mousedown", "1")
        time.sleep(0.3)
        control.do("capture-changed")
        app.xdotool("mouseup", "1")
        time.sleep(0.4)
        shot = app.screenshot("capture-changed")
        assert shot.pixel(*harness.FILL_OVERVIEW) == harness.BLUE, "the overview still shown"
        assert shot.pixel(*harness.FILL_SERVERS) == harness.CARD, "the press did not switch pages"
        app.click(*harness.MENU_SERVERS)  # a press of its own still works
        app.wait_for(lambda shot: shot.pixel(*harness.FILL_SERVERS) == harness.BLUE, "capture-changed-after",
                     what="the servers page after a press of its own")
        app.close()


def test_closing_while_a_message_box_is_open_ends_at_once():
    with Session("close-message-box") as s:
        harness.install_steam(s)
        harness.install_powershell(s, "exit 0")
        app = s.launch()
        app.wait_for(lambda shot: shot.pixel(*harness.STEAM_DOT) == GREEN, "close-box-steam")
        app.click(*harness.MENU_TOOLS)
        app.click(*harness.CHECK)  # the script's outcome comes in a message box
        boxes = harness.wait_for_box(s)
        assert len(boxes) == 1, boxes
        code, seconds = app.close()
        assert code == 0 and seconds < 1.0, f"ended with {code} after {seconds:.2f} s"


def test_closing_while_the_full_servers_question_is_open_joins_nothing():
    with Session("close-question") as s:
        harness.start_a2s(s, '27015 source map=de_dust2 players=32 max=32 name="Kavrin"')
        handed = harness.register_recorder(s, "steam")
        app = s.launch()
        app.wait_for(harness.footer_is(GREEN), "close-question-refreshed")
        app.click(975, harness.quick_row_top(0) + 26)  # PRIPOJIŤ of the full server
        asked = harness.poll_until(lambda: harness.dialogs(s), 10, "the full server's question")
        assert len(asked) == 1 and "plný (32/32)" in asked[0][1], asked
        code, seconds = app.close()
        assert code == 0 and seconds < 1.0, f"ended with {code} after {seconds:.2f} s"
        time.sleep(1.0)  # a hand-over would have come by now
        assert harness.log_lines(handed) == [], "the closing window handed the server over"
        said = [line for line in s.diagnostics() if "kavrin: slots:" in line]
        assert said == [], f"a wait was started as the window closed: {said}"
