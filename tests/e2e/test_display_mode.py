"""A game's display mode: a fullscreen game switches the display to its own mode (800 × 600,
1024 × 768) and back when it ends. While the screen is too small the window fits it; when the
mode returns the window is where the player had it, at the scale it had, also when it was
minimised all along. In a Wine virtual desktop, whose size a program's
ChangeDisplaySettingsExW(..., CDS_FULLSCREEN) changes as a game's mode change does on Windows."""

import harness
from harness import Session, WindowControl

DESKTOP = (1400, 900)
PLACED = (100, 60)  # where the player put the window: all of it on the screen


def drag_caption(session, control, rect, by):
    """The player drags the window by its caption (which Wine draws in a virtual desktop): a
    press on the caption, the pointer moved in steps, the release; returns once the window's
    move loop has ended (the release taken, WM_EXITSIZEMOVE sent)."""
    desktop = session.windows("Default - Wine desktop")[-1]
    x, y = rect[0] + 300, rect[1] + 12
    harness.x_client(session.env, ["xdotool", "mousemove", "--window", desktop, x, y, "mousedown", "1"],
                     check=True)
    harness.poll_until(lambda: control.do("moving") == ["moving", "1"], 10,
                       "the caption drag's move loop", interval=0.1)
    for step in range(1, 11):
        harness.x_client(session.env, ["xdotool", "mousemove", "--window", desktop,
                                       x + by[0] * step // 10, y + by[1] * step // 10], check=True)
    harness.x_client(session.env, ["xdotool", "mouseup", "1"], check=True)
    harness.poll_until(lambda: control.do("moving") == ["moving", "0"], 10,
                       "the end of the caption drag's move loop", interval=0.1)


def inside(rect, width, height):
    left, top, right, bottom = rect
    return left >= 0 and top >= 0 and right <= width and bottom <= height


def settled(control, check, what, timeout=10.0):
    """The window's facts once check(facts) holds; fails with the last facts seen."""
    seen = []

    def look():
        seen[:] = [control.window()]
        return check(seen[0]) and seen[0]
    try:
        return harness.poll_until(look, timeout, what, interval=0.2)
    except TimeoutError as e:
        raise AssertionError(f"{e}; the window: {seen[-1] if seen else None}") from None


def test_the_window_returns_to_its_place_after_a_games_display_mode():
    with Session("display-mode", screen=(1600, 1000), desktop=DESKTOP) as s:
        s.launch()
        control = WindowControl(s)
        control.do(f"move {PLACED[0]} {PLACED[1]}")  # as another program (or Windows) places it
        before = settled(control, lambda w: w["rect"][:2] == PLACED, "the window at its place")
        assert before["client"] == (1180, 760), before
        record = {"before": before["rect"]}

        # A game at 800 × 600: the window fits the small screen, then returns.
        control.do("mode 800 600")
        during = settled(control, lambda w: inside(w["rect"], 800, 600),
                         "the window inside the 800 × 600 screen")
        assert during["client"][1] < 760, during
        record["800x600"] = during["rect"]
        control.do("mode-back")
        after = settled(control, lambda w: w["rect"] == before["rect"],
                        "the window back at its place after 800 × 600")
        assert after["client"] == before["client"], after
        record["after 800x600"] = after["rect"]

        # Minimised while a game runs at 1024 × 768 and ends: restored where it was.
        control.do("minimise")
        settled(control, lambda w: w["show"] == 2, "the window minimised")
        control.do("mode 1024 768")
        control.do("mode-back")
        control.do("restore")
        restored = settled(control, lambda w: w["show"] == 1 and w["rect"] == before["rect"],
                           "the restored window back at its place")
        record["restored after 1024x768"] = restored["rect"]

        # Restored while the game's mode lasts: it fits that screen, and returns after it.
        control.do("minimise")
        control.do("mode 1024 768")
        control.do("restore")
        small = settled(control, lambda w: w["show"] == 1 and inside(w["rect"], 1024, 768),
                        "the window restored during 1024 × 768 inside that screen")
        record["restored during 1024x768"] = small["rect"]
        control.do("mode-back")
        settled(control, lambda w: w["rect"] == before["rect"],
                "the window back at its place after 1024 × 768")

        # The player's own drag is the placement the window keeps from then on (wherever Wine's
        # move loop put it: the drag is by about 80 × 20).
        drag_caption(s, control, before["rect"], (80, 20))
        moved = control.window()["rect"]
        assert moved != before["rect"] and inside(moved, *DESKTOP), moved
        control.do("mode 800 600")
        settled(control, lambda w: inside(w["rect"], 800, 600), "the dragged window fitted")
        control.do("mode-back")
        settled(control, lambda w: w["rect"] == moved, "the window back where the player dragged it")
        record["dragged, after 800x600"] = moved
        print(f"display-mode rectangles: {record}")
