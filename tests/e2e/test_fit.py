"""The window fits its screen: on a screen too small for the layout at the monitor's scale, the
launcher draws at the largest scale that fits (caption included), keeps the layout's proportion
and still answers clicks at their scaled places; where it fits, nothing changes."""

import harness
from harness import BLUE, CARD, GREEN, Session
from test_dpi import DPI_KEYS


def scaled(v, client_height):
    """The launcher's rounding rule at the scale client_height / 760, halves up."""
    return (v * client_height + 380) // 760


def check_fits(name, screen, dpi, expect_client=None):
    with Session(name, screen=screen) as s:
        for key in DPI_KEYS:
            s.reg_add(key, "LogPixels", str(dpi), "REG_DWORD")
        harness.start_a2s(s, '27015 source map=de_dust2 players=10 max=32 name="Kavrin"')
        app = s.launch()
        info = app.info()
        width, height = (int(v) for v in info["client"].split("x"))
        left, top, right, bottom = (int(v) for v in info["window"].split())
        work = [int(v) for v in info["work"].split()]
        assert work == [0, 0, screen[0], screen[1]], info  # no taskbar under Xvfb
        assert left >= 0 and top >= 0 and right <= screen[0] and bottom <= screen[1], \
            f"the window, caption included, lies inside the screen: {info}"
        if expect_client:
            assert (width, height) == expect_client, info
        assert abs(width * 760 - height * 1180) <= 1180, f"proportion within a pixel: {info}"

        def at(shot, x, y):
            return shot.pixel(scaled(x, height), scaled(y, height))

        footer = (scaled(324, height), scaled(700, height), scaled(340, height), scaled(720, height))
        shot = app.wait_for(lambda sh: sh.count(GREEN, *footer) > 0, f"{name}-overview", timeout=10)
        assert (shot.width, shot.height) == (width, height)
        assert shot.count(GREEN, *footer) > 0, "the footer is drawn"
        assert at(shot, 40, 700) == CARD, "the update button is drawn"
        assert at(shot, 40, 350) == BLUE and at(shot, 40, 403) == CARD, "overview shown"
        app.click(scaled(150, height), scaled(418, height))  # the servers button, scaled
        shot = app.wait_for(lambda sh: at(sh, 40, 403) == BLUE, f"{name}-servers", what="the servers page")
        assert at(shot, 40, 350) == CARD, "servers page shown"
        code, _ = app.close()
        assert code == 0, f"exit code {code}"
        return width, height


def test_a_1080p_laptop_at_150_percent():
    width, height = check_fits("fit-1920x1080-144", (1920, 1080), 144)
    assert height < 1140, "drawn smaller than 150 %"


def test_a_1366x768_screen_at_100_percent():
    width, height = check_fits("fit-1366x768-96", (1366, 768), 96)
    assert height < 760, "drawn below 100 %"


def test_a_screen_that_holds_150_percent():
    check_fits("fit-2400x1600-144", (2400, 1600), 144, expect_client=(1770, 1140))


def test_a_netbook_screen():
    # 1024 × 600 (a netbook, the smallest screen Windows 10 supports): about 71 %, the smallest
    # scale a player is likely to see.
    width, height = check_fits("fit-1024x600-96", (1024, 600), 96)
    assert height < 600
