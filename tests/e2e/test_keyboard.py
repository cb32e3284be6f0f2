"""The launcher from the keyboard alone and through a screen reader's eyes: Tab / Shift+Tab move a
focus ring that only keyboard use shows, Enter and Space act as a click does (a hand-over reaches
the steam:// recorder, a page switches), F5 refreshes, a click hides the ring again; a reader
process of our own hears the focus move, lists the client area's children over MSAA (hearing
what the screen shows: an offline row's line, a tool card's description, the Counter-Strike 2
information cards) and invokes default actions. The same session waits for a slot on a full
server: the question, the wait's checks, its row button and footer as seen and heard, the
hand-over when a slot opens, cancel, and closing while a wait runs."""

import json
import re
import time

import harness
from harness import (BLUE, CARD_CS16, CARD_CS2, FILL_OVERVIEW, FILL_SERVERS, GREEN, MENU_OVERVIEW,
                     MENU_SERVERS, ORANGE, PANEL, TEXT, Session, footer_is, read_children,
                     requests_seen, start_a2s)

COMMUNITY = [
    '27015 source map=de_dust2 players=10 max=32 name="Kavrin Public"',
    "27016 garbage",
    "27017 silent",  # holds every refresh round long enough to see the footer change
    "27018 source map=awp_map players=3 max=16",
    "27019 source map=jail_xmf players=32 max=32",  # full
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


INFO_REQUEST = "ffffffff54"
SLOT_PERIOD = 5  # seconds between the slot wait's checks of its server
CASUAL, JAILBREAK, KNIFE = 27022, 27019, 27020  # full, full, never waited for
ROW_0_CONNECT, ROW_4_CONNECT = (1000, 262), (1000, 510)  # servers page
QUICK_ROW_0_CONNECT = (1045, 490)  # overview


def info_queries(log, port, since):
    """When the A2S stand-in received a status query of port, from since (Unix time) on."""
    records = (json.loads(line) for line in harness.log_lines(log))
    return [r["t"] for r in records if r["dir"] == "in" and r["port"] == port and
            r["hex"].startswith(INFO_REQUEST) and r["t"] >= since]


def outside_refreshes(log, port, since):
    """The status queries of port from since on that no refresh round made: a round asks every
    server at once, the never-waited-for KNIFE among them, so the query of port nearest each of
    KNIFE's is the round's (a check at the same moment is still counted)."""
    queries = info_queries(log, port, since - 2)
    for round_at in info_queries(log, KNIFE, since - 2):
        nearest = min(queries, key=lambda t: abs(t - round_at), default=None)
        if nearest is not None and abs(nearest - round_at) < 1.5:
            queries.remove(nearest)
    return [t for t in queries if t >= since]


def ask_full_server(session, app, where, question, answer):
    """PRIPOJIŤ at where on a full server: the question as a task dialog with the three Slovak
    answers, answered with button number answer; returns the Unix times just before the answer
    and once the dialog has gone."""
    app.click(*where)
    shown = harness.poll_until(lambda: harness.dialogs(session), 10, "the full server's question",
                               interval=0.2)
    assert shown == [(harness.WINDOW_TITLE, question,
                      ["Počkať na miesto", "Pripojiť aj tak", "Zrušiť"])], shown
    pressed = time.time()
    harness.dialogs(session, press=answer)
    harness.poll_until(lambda: not harness.dialogs(session), 5, "the question answered",
                       interval=0.2)
    return pressed, time.time()


def reader_names(session, name):
    code, rows = read_children(session, name=name)
    assert code == 0, rows
    return {child: role for role, child, _, _ in rows[1:]}


def heard_footer(session, name, starts, timeout=5):
    """Waits until the reader hears the footer begin with starts."""
    return harness.poll_until(
        lambda: next((n for n in reader_names(session, name) if n.startswith(starts)), None),
        timeout,
        f"the reader hears the footer {starts!r}", interval=0.2)


def wait_for_a_slot(s, app, log, handed, control):
    """On the Counter-Strike 2 servers page, whose one server is full (64/64)."""
    # "Pripojiť aj tak" hands the full server over at once, as PRIPOJIŤ does.
    ask_full_server(s, app, ROW_0_CONNECT, "Server Kavrin CS2 Casual je plný (64/64).", 2)
    assert harness.read_log_settled(handed, lines=2)[1:] == [f"steam://connect/localhost:{CASUAL}"]

    # "Počkať na miesto": the row's button cancels the wait, the footer tells of it, and the
    # server alone is checked, at once and then every 5 s; it stays full: no hand-over.
    started, answered = ask_full_server(s, app, ROW_0_CONNECT,
                                        "Server Kavrin CS2 Casual je plný (64/64).", 1)
    names = reader_names(s, "reader-slot-waiting")
    assert names.get("ZRUŠIŤ ČAKANIE, Kavrin CS2 Casual") == "button", names
    assert "PRIPOJIŤ, Kavrin CS2 Casual" not in names, names
    heard_footer(s, "reader-slot-footer", "Čakám na voľné miesto: Kavrin CS2 Casual (64/64)…")
    # Within two periods (a hang guard): the second check comes a period after the first.
    checks = harness.poll_until(
        lambda: (lambda c: c if len(c) >= 2 else None)(outside_refreshes(log, CASUAL, started)),
        2 * SLOT_PERIOD + 5, "two checks of the waited server")
    # At once, not a period later: sooner after the answer than the period that follows it (the
    # dialog's window goes before the launcher's code runs on, and here Wine's X11 driver, with
    # no window manager on Xvfb, then waits up to 2 s for the unmapped dialog).
    assert checks[0] - answered < checks[1] - checks[0], \
        f"first check {checks[0] - answered:.1f} s after the answer, the next {checks[1] - checks[0]:.1f} s later"
    assert checks[1] - checks[0] > SLOT_PERIOD - 1, f"checks {checks[1] - checks[0]:.1f} s apart"
    others = [p for p in range(27015, 27023) if p not in (CASUAL, KNIFE)]
    assert all(outside_refreshes(log, p, started) == [] for p in others), "a check of another server"
    assert len(harness.read_log(handed, lines=2)) == 2, "a hand-over while full"

    # ZRUŠIŤ ČAKANIE, at the same place: PRIPOJIŤ again, and the checks stop.
    app.click(*ROW_0_CONNECT)
    cancelled = time.time()
    harness.poll_until(lambda: reader_names(s, "reader-slot-cancelled").get("PRIPOJIŤ, Kavrin CS2 Casual") == "button",
                       10, "the reader hearing PRIPOJIŤ again", interval=0.2)

    # Another full server, on the other game's page: its button turns the accent's orange, and
    # the wait shows on every page; a check with room hands it over exactly once.
    app.click(*CARD_CS16)
    app.click(*MENU_SERVERS)
    started, _ = ask_full_server(s, app, ROW_4_CONNECT, "Server Kavrin JailBreak je plný (32/32).", 1)
    app.xdotool("mousemove", "--window", app.window, 700, 150)  # no player card over the rows
    shot = app.wait_for(lambda sh: sh.pixel(975, ROW_4_CONNECT[1]) == ORANGE, "slot-waiting",
                        what="ZRUŠIŤ ČAKANIE in the accent")
    assert shot.pixel(975, ROW_0_CONNECT[1]) == BLUE, "the other rows keep PRIPOJIŤ"
    app.click(*MENU_OVERVIEW)
    app.wait_for(footer_is(ORANGE), "slot-waiting-overview", what="the wait's footer on the overview")
    heard_footer(s, "reader-slot-overview", "Čakám na voľné miesto: Kavrin JailBreak (32/32)…")
    harness.poll_until(lambda: outside_refreshes(log, JAILBREAK, started), 3, "the first check")
    harness.set_a2s(control, f"{JAILBREAK} players=31")
    freed = time.time()
    # The joining notice shows for 5 s from the hand-over: heard first, then the hand-over.
    heard_footer(s, "reader-slot-joining", "Voľné miesto na Kavrin JailBreak — pripájam…", 8)
    handed_over = harness.read_log_settled(handed, lines=3)
    assert handed_over[2:] == [f"steam://connect/localhost:{JAILBREAK}"], handed_over
    joined = outside_refreshes(log, JAILBREAK, freed)
    assert len(joined) == 1, f"checks after the slot opened: {joined}"

    # Nothing is checked any more: not the cancelled wait's server, not the joined one.
    time.sleep(max(0.0, joined[0] + 6.0 - time.time()))
    assert outside_refreshes(log, CASUAL, cancelled + 0.5) == [], "checks after ZRUŠIŤ ČAKANIE"
    assert outside_refreshes(log, JAILBREAK, joined[0] + 0.5) == [], "checks after the hand-over"
    assert len(harness.read_log(handed, lines=3)) == 3, "one hand-over"

    # A wait runs when the window closes (the caller's close).
    app.click(*CARD_CS2)
    ask_full_server(s, app, QUICK_ROW_0_CONNECT, "Server Kavrin CS2 Casual je plný (64/64).", 1)


def test_keyboard_alone_and_a_reader():
    with Session("keyboard") as s:
        control = s.dir / "a2s-control"
        log = start_a2s(s, *COMMUNITY, control=control)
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
        shot = app.wait_for(lambda sh: ring_left_of(sh, 31, 196), "kbd-tab", what="the ring around the CS 1.6 card")
        assert shot.pixel(31, 196) == BLUE, "the card itself is unchanged"

        # Shift+Tab wraps to the last target, the fourth quick row's PRIPOJIŤ; Tab wraps back to
        # the first, three more reach HERNÉ SERVERY; Space shows its page and the focus stays.
        app.keys("shift+Tab")
        app.wait_for(lambda sh: ring_left_of(sh, 968, 658), "kbd-shift-tab", what="the ring on quick row 3")
        heard = [line for line in s.output(watcher, timeout=30) if line.startswith("focus")]
        assert heard == ["focus\tCounter-Strike 1.6, 7 Kavrin serverov",
                         "focus\tPRIPOJIŤ, Kavrin AWP"], heard
        app.keys("Tab", "Tab", "Tab", "Tab")
        app.keys("space")
        shot = app.wait_for(lambda sh: sh.pixel(*FILL_SERVERS) == BLUE, "kbd-servers", what="the servers page")
        assert ring_left_of(shot, 31, 418), "focus kept on HERNÉ SERVERY"

        before = requests_seen(log)
        app.catch(lambda: app.keys("F5", settle=0), footer_is(ORANGE), "kbd-f5-refreshing",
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
        app.wait_for(lambda sh: ring_left_of(sh, 968, 262), "kbd-connect", what="the ring on row 0")
        app.keys("Return")
        handed_over = harness.read_log_settled(handed)
        assert handed_over == ["steam://connect/localhost:27015"], handed_over

        app.click(700, 150)  # the page title: no target
        app.wait_for(lambda sh: sh.pixel(965, 262) == PANEL, "kbd-clicked", what="a click hiding the mark")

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
        wait_for_a_slot(s, app, log, handed, control)
        app.close()  # during a wait: nothing of it keeps the launcher running
        said = [re.sub(r"\([0-9.]+:", "(ADDR:", line[len("kavrin: slots: "):])
                for line in s.diagnostics() if line.startswith("kavrin: slots: ")]
        casual, jailbreak = "Kavrin CS2 Casual (ADDR:27022)", "Kavrin JailBreak (ADDR:27019)"
        period = ": a check every 5 s, for 30 minutes at most"
        assert said == [f"waiting for a slot on {casual}, full at 64/64{period}",
                        f"the wait for {casual} ended: cancelled by the player",
                        f"waiting for a slot on {jailbreak}, full at 32/32{period}",
                        f"a slot opened on {jailbreak} at 31/32: joining it",
                        f"waiting for a slot on {casual}, full at 64/64{period}",
                        f"the wait for {casual} ended: the window closes"], said



def test_the_systems_always_show_keyboard_cues():
    # Windows' "always underline access keys / show focus" (SPI_SETKEYBOARDCUES): the mark of
    # the focused button stays after a mouse click, as every control's focus does.
    with Session("keyboard-cues-always") as s:
        s.reg_add(r"HKCU\Control Panel\Desktop", "UserPreferencesMask", "be1e078012000000",
                  "REG_BINARY")
        app = s.launch()
        app.keys("Tab")
        app.wait_for(lambda sh: ring_left_of(sh, 31, 196), "kbd-always-tab", what="the ring on the CS 1.6 card")
        app.click(700, 150, settle=0.4)  # the page title: no target, and nothing to wait for
        assert ring_left_of(app.screenshot("kbd-always-clicked"), 31, 196), \
            "the ring stays after a click"
        app.close()
