"""Display scaling: the real exe with the prefix at 120, 144 and 192 DPI draws the 96-DPI layout
scaled (client size, the fills of header, sidebar, cards, buttons and a status dot at their
scaled places) and a click on a scaled button's edge pixel switches the page."""

import harness
from harness import BG, BLUE, BORDER, CARD, CARD_HI, GREEN, HEADER, ORANGE, PANEL, Session

# Wine reads the scale from these two values at process start.
DPI_KEYS = [r"HKCU\Control Panel\Desktop",
            r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts"]

# Layout points (96-DPI units) and what the overview of Counter-Strike 1.6 shows there, with no
# Steam and the first server online.
OVERVIEW = [
    ((500, 50), HEADER, "header band"),
    ((500, 101), ORANGE, "header rule"),
    ((500, 99), HEADER, "header band above the rule"),
    ((10, 400), BG, "background left of the sidebar"),
    ((300, 400), BG, "background right of the sidebar"),
    ((25, 600), PANEL, "sidebar panel"),
    ((31, 196), BLUE, "selected CS 1.6 card's 1-pixel border"),
    ((200, 170), CARD_HI, "selected CS 1.6 card"),
    ((31, 266), BORDER, "CS2 card's 1-pixel border"),
    ((200, 240), CARD, "CS2 card"),
    ((40, 350), BLUE, "active overview button"),
    ((40, 403), CARD, "inactive servers button"),
    ((875, 273), BLUE, "launch button"),
    ((574, 340), PANEL, "first statistics card"),
    ((341, 490), GREEN, "first quick row's status dot"),
    ((975, 490), BLUE, "first quick row's connect button"),
    ((925, 52), ORANGE, "Steam status dot (not found)"),
]


def scaled(v, dpi):
    """The launcher's rounding rule: v * dpi / 96, halves up."""
    return (v * dpi + 48) // 96


def at(shot, point, dpi):
    # The first device pixel of the layout pixel.
    return shot.pixel(scaled(point[0], dpi), scaled(point[1], dpi))


def check_scaled(dpi):
    with Session(f"dpi-{dpi}", screen=(2600, 1600)) as s:
        for key in DPI_KEYS:
            s.reg_add(key, "LogPixels", str(dpi), "REG_DWORD")
        harness.start_a2s(s, '27015 source map=de_dust2 players=10 max=32 name="Kavrin"')
        app = s.launch()
        width, height = scaled(1180, dpi), scaled(760, dpi)
        assert app.info()["client"] == f"{width}x{height}", app.info()
        # The footer's "●" turns green once the refresh is done.
        footer = (scaled(324, dpi), scaled(700, dpi), scaled(340, dpi), scaled(720, dpi))
        shot = app.wait_for(lambda sh: sh.count(GREEN, *footer) > 0, f"dpi-{dpi}-overview",
                            timeout=10, what="the footer's green dot")
        assert (shot.width, shot.height) == (width, height)
        assert shot.pixel(width - 1, height - 1) == BG, "last client pixel painted"
        wrong = [(what, at(shot, p, dpi), colour) for p, colour, what in OVERVIEW
                 if at(shot, p, dpi) != colour]
        assert not wrong, wrong
        # The servers button's leftmost drawn pixel column, half-way down.
        app.click(scaled(31, dpi), scaled(418, dpi))
        shot = app.wait_for(lambda sh: at(sh, (40, 403), dpi) == BLUE, f"dpi-{dpi}-servers",
                            what="the servers button active after the click")
        assert at(shot, (40, 350), dpi) == CARD, "overview button inactive"
        assert at(shot, (1000, 147), dpi) == CARD, "refresh button, above its label"
        assert at(shot, (341, 262), dpi) == GREEN, "first server row's status dot"
        app.close()


def test_scaled_at_120_dpi():
    check_scaled(120)


def test_scaled_at_144_dpi():
    check_scaled(144)


def test_scaled_at_192_dpi():
    check_scaled(192)
