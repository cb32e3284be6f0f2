"""The launcher from the keyboard alone and through a screen reader's eyes: Tab / Shift+Tab move a
focus ring that only keyboard use shows, Enter and Space act as a click does (a hand-over reaches
the steam:// recorder, a page switches), F5 refreshes, a click hides the ring again; a reader
process of our own hears the focus move, lists the client area's children over MSAA (hearing
what the screen shows: an offline row's line, a tool card's description, the Counter-Strike 2
information cards) and invokes default actions."""

import harness
from harness import (BLUE, FILL_OVERVIEW, FILL_SERVERS, GREEN, ORANGE, PANEL, TEXT, Session,
                     footer_is, read_children, requests_seen, start_a2s)

COMMUNITY = [
    '27015 source map=de_dust2 players=10 max=32 name="Kavrin Public"',
    "27016 garbage",
    "27017 silent",  # holds every refresh round long enough to see the footer change
    "27018 source map=awp_map players=3 max=16",
    "27019 source map=jail_xmf players=12 max=32",
    "27020 source map=35hp_2 players=0 max=20",
    "27021 source map=surf_ski players=7 max=24",
    "27022 source map=de_mirage players=64 max=64",
]

RING = TEXT  # the focus mark's colour

OFFLINE_QUICK_ROW = "Kavrin Dust2 Only, localhost:27016, Server je momentálne offline"
REPAIR_CARD = ("Opraviť Kavrin TAB, Znovu aktivuje našu HOLD konfiguráciu TAB bez prepisovania "
               "tvojich ostatných bindov.")
CS2_OVERVIEW_CARD = ("CS2 VETVA JE PRIPRAVENÁ NA ROZŠÍRENIE, Ďalšie CS2 servery sa budú zobrazovať "
                     "v tejto kategórii bez miešania s Counter-Strike 1.6.")
CS2_SERVERS_CARD = ("SAMOSTATNÁ CS2 KATEGÓRIA, CS2 už nie je iba tlačidlo pri CS 1.6. Má vlastný "
                    "prehľad, vlastné servery a vlastné rozšírenia.")


def ring_left_of(shot, x, y):
    """The ring's two columns left of a target whose left edge is x, and the gap beside it."""
    return shot.pixel(x - 3, y) == RING and shot.pixel(x - 2, y) == RING and \
        shot.pixel(x - 1, y) != RING


def reader_hears(session, name, shot, invoke=None):
    """Waits until the reader lists a child of this name and returns its role. With invoke, a
    reader first performs that child's default action: the page it shows comes after the
    reader's own questions, hence the wait."""
    if invoke:
        code, rows = read_children(session, "--invoke", invoke, name=f"{shot}-invoke")
        assert code == 0, rows

    def find():
        code, rows = read_children(session, name=shot)
        assert code == 0, rows
        return next((role for role, child, _, _ in rows[1:] if child == name), None)
    return harness.poll_until(find, 5, f"the reader hears {name!r}", interval=0.2)


def test_keyboard_alone_and_a_reader():
    with Session("keyboard") as s:
        log = start_a2s(s, *COMMUNITY)
        handed = harness.register_recorder(s, "steam")
        app = s.launch()
        shot = app.wait_for(footer_is(GREEN), "kbd-start", timeout=8)
        assert shot.pixel(28, 196) == PANEL, "no mark before the keyboard is used"
        # The garbage server's quick row as the screen shows it, once a refresh has answered.
        assert reader_hears(s, OFFLINE_QUICK_ROW, "reader-overview-offline") == "text"

        # A reader hears each move of the focus (WinEvents from another process): two moves,
        # then it ends (30 s at most, however slow the machine).
        watcher = s.background(["wine", harness.STANDINS / "a11y_reader.exe", "--watch", 30, 2],
                               ready="watching")
        app.keys("Tab")
        shot = app.screenshot("kbd-tab")
        assert ring_left_of(shot, 31, 196), "ring around the CS 1.6 card"
        assert shot.pixel(31, 196) == BLUE, "the card itself is unchanged"

        # Shift+Tab wraps to the last target, the fourth quick row's PRIPOJIŤ; Tab wraps back to
        # the first, three more reach HERNÉ SERVERY; Space shows its page and the focus stays.
        app.keys("shift+Tab")
        assert ring_left_of(app.screenshot("kbd-shift-tab"), 968, 658), "ring on quick row 3"
        heard = [line for line in s.output(watcher, timeout=30) if line.startswith("focus")]
        assert heard == ["focus\tCounter-Strike 1.6, 7 Kavrin serverov",
                         "focus\tPRIPOJIŤ, Kavrin AWP"], heard
        app.keys("Tab", "Tab", "Tab", "Tab")
        app.keys("space")
        shot = app.screenshot("kbd-servers")
        assert shot.pixel(*FILL_SERVERS) == BLUE, "servers page shown"
        assert ring_left_of(shot, 31, 418), "focus kept on HERNÉ SERVERY"

        before = requests_seen(log)
        app.keys("F5", settle=0.1)
        app.wait_for(footer_is(ORANGE), "kbd-f5-refreshing", timeout=3, interval=0.1,
                     what="F5 started a refresh")
        app.wait_for(footer_is(GREEN), "kbd-f5-done", timeout=8)
        assert requests_seen(log) >= before + 8

        code, rows = read_children(s, name="reader-servers-cs16")
        assert code == 0, rows
        assert rows[0][0] == "client" and rows[0][1] == harness.WINDOW_TITLE, rows[0]
        children = {name: (role, focused) for role, name, _, focused in rows[1:]}
        assert children["HERNÉ SERVERY  ·  7"] == ("button", True), children
        assert children["OBNOVIŤ STAV SERVEROV"] == ("button", False)
        assert children["PRIPOJIŤ, Kavrin Public"] == ("button", False)
        assert children["Kavrin Dust2 Only, localhost:27016, offline, —, —"] == ("text", False)
        assert any(role == "text" and
                   name.startswith("Kavrin Public, localhost:27015, \u2068de_dust2\u2069, 10 / 32, ") and
                   name.endswith(" ms") for role, name, _, _ in rows), rows
        sizes = {name: location.split()[2:] for _, name, location, _ in rows[1:]}
        assert sizes["HERNÉ SERVERY  ·  7"] == ["248", "43"], sizes

        # On to the first row's PRIPOJIŤ: Enter hands it over, once (the hand-over may take the
        # foreground, so it comes last among the keys).
        app.keys("Tab", "Tab", "Tab", "Tab", "Tab")
        assert ring_left_of(app.screenshot("kbd-connect"), 968, 262), "ring on row 0"
        app.keys("Return")
        handed_over = harness.read_log_settled(handed)
        assert handed_over == ["steam://connect/localhost:27015"], handed_over

        app.click(700, 150)  # the page title: no target
        assert app.screenshot("kbd-clicked").pixel(965, 262) == PANEL, "a click hides the mark"

        # The tools page, by the reader's default action: its cards are heard as shown.
        assert reader_hears(s, REPAIR_CARD, "reader-tools", invoke="SLOVENČINA + TAB") == "text"

        code, rows = read_children(s, "--invoke", "Counter-Strike 2, CS2 server + Steam",
                                   name="reader-invoke-cs2")
        assert code == 0, rows
        app.wait_for(lambda sh: sh.pixel(*FILL_OVERVIEW) == ORANGE, "kbd-reader-cs2",
                     what="the reader's default action selected CS2")
        assert reader_hears(s, CS2_OVERVIEW_CARD, "reader-cs2-overview") == "text"
        assert reader_hears(s, CS2_SERVERS_CARD, "reader-cs2-servers",
                            invoke="HERNÉ SERVERY  ·  1") == "text"
        app.close()



def test_the_systems_always_show_keyboard_cues():
    # Windows' "always underline access keys / show focus" (SPI_SETKEYBOARDCUES): the mark of
    # the focused button stays after a mouse click, as every control's focus does.
    with Session("keyboard-cues-always") as s:
        s.reg_add(r"HKCU\Control Panel\Desktop", "UserPreferencesMask", "be1e078012000000",
                  "REG_BINARY")
        app = s.launch()
        app.keys("Tab")
        assert ring_left_of(app.screenshot("kbd-always-tab"), 31, 196), "ring on the CS 1.6 card"
        app.click(700, 150)  # the page title: no target
        assert ring_left_of(app.screenshot("kbd-always-clicked"), 31, 196), \
            "the ring stays after a click"
        app.close()
