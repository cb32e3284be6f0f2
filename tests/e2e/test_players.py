"""Who is playing and what comes next: resting the pointer on a server row, or the keyboard
focus on its PRIPOJIŤ, shows a card with the server's players (A2S_PLAYER) and, under its
header, the next map and the time left (A2S_RULES), both asked for then and only then; a reader
hears it; Esc puts it away. At 96 and 144 DPI."""

import json
import time

import harness
from harness import BLUE, CARD, PANEL, Session, start_a2s
from test_dpi import DPI_KEYS

# Twelve players on the first server: the card shows ten, highest score first, then "Ďalší
# hráči: 2"; its rules, in reversed Source split packets, name the next map and the time left.
# The second server sends its list in GoldSource split packets and no rules at all; the third
# no list, and rules with neither a next map nor a time left.
ROSTER = ";".join([
    "Ďurko:31:754", "zed:31:3661", "Zuzka ♥:25:1200.7", "‮gnp.exe:20:60",
] + [f"hráč{i}:{10 - i}:{30 * i}" for i in range(8)])
RULES = "amx_nextmap=de_nuke;amx_timeleft=12:34;mp_timelimit=30;sv_gravity=800"
COMMUNITY = [
    f'27015 source map=de_dust2 players=12 max=32 name="Kavrin Public" roster="{ROSTER}" '
    f'rules=source-split-reversed chunk=24 "ruleset={RULES}"',
    "27016 goldsource map=de_nuke players=3 max=20 playerlist=goldsource-split chunk=24 rules=silent",
    "27017 source map=awp_map players=4 max=16 playerlist=silent",
    "27018 silent",
] + [f"{port} source map=de_x players=1 max=8" for port in range(27019, 27023)]

FSI, PDI = "\u2068", "\u2069"  # a server's text set apart in what a reader hears


def apart(text):
    return FSI + text + PDI


# The rules line after the count; highest score first, then the longest time; the
# right-to-left override is removed, each name set apart.
RULES_READ = f"Ďalšia mapa: {apart('de_nuke')} · Zostáva: {apart('12:34')}"
EXPECTED_READ = (f"HRÁČI NA SERVERI, Kavrin Public, 12 / 32, {RULES_READ}, "
                 f"{apart('zed')}, skóre 31, čas 1:01:01, {apart('Ďurko')}, skóre 31, čas 12:34, "
                 f"{apart('Zuzka ♥')}, skóre 25, čas 20:00, {apart('gnp.exe')}, skóre 20, čas 1:00, ")
# The first row's card does not fit below it and opens above: layout units. With the rules
# line it is 20 taller, upwards: its list stays where it was.
CARD_INSIDE = (700, 380)      # over the second statistics card
FIRST_NAME = (574, 208, 800, 230)
CARD_TOP_WITH_RULES = 130
RULES_LINE = (574, 182, 926, 202)
# The second quick row's card opens below it; no rules line: its list right under the header.
SECOND_CARD_TOP = 576
SECOND_FIRST_NAME = (574, 634, 800, 656)


def detail_traffic(log, direction, kind):
    """(port, bytes) of every datagram of one direction ("in", "out") whose A2S kind byte is
    kind (b"U" player request, b"V" rules request, b"E" rules reply), in order."""
    out = []
    for line in log.read_text().splitlines() if log.exists() else []:
        d = json.loads(line)
        data = bytes.fromhex(d["hex"])
        if d["dir"] == direction and data[:5] == b"\xff\xff\xff\xff" + kind:
            out.append((d["port"], data))
    return out


def player_requests(log):
    return detail_traffic(log, "in", b"U")


def rules_requests(log):
    return detail_traffic(log, "in", b"V")


def card_of(session, name):
    """The player card's name as a reader hears it; None when there is no card."""
    code, rows = harness.read_children(session, name=name)
    assert code == 0, rows
    cards = [label for role, label, _, _ in rows if label.startswith("HRÁČI NA SERVERI, ")]
    assert len(cards) <= 1, cards
    return cards[0] if cards else None


def check_card(dpi):
    def s_(v):
        return (v * dpi + 48) // 96

    with Session(f"players-{dpi}", screen=(2000, 1300)) as s:
        for key in DPI_KEYS:
            s.reg_add(key, "LogPixels", str(dpi), "REG_DWORD")
        log = start_a2s(s, *COMMUNITY)
        app = s.launch()
        def footer(colour):
            return lambda sh: sh.count(colour, s_(324), s_(700), s_(340), s_(720)) > 0

        def listed(sh):  # the card drawn, its first name written
            x0, y0, x1, y1 = FIRST_NAME
            return sh.pixel(s_(CARD_INSIDE[0]), s_(CARD_INSIDE[1])) == CARD and \
                sh.count(harness.TEXT, s_(x0), s_(y0), s_(x1), s_(y1)) > 0

        def ruled(sh):  # the card grown by the rules line, the line written
            x0, y0, x1, y1 = RULES_LINE
            return listed(sh) and sh.pixel(s_(700), s_(CARD_TOP_WITH_RULES + 2)) == CARD and \
                sh.count(CARD, s_(x0), s_(y0), s_(x1), s_(y1)) < (s_(x1) - s_(x0)) * (s_(y1) - s_(y0))

        def second_listed(sh):  # the second row's card, below it, its first name written
            x0, y0, x1, y1 = SECOND_FIRST_NAME
            return sh.pixel(s_(700), s_(SECOND_CARD_TOP + 2)) == CARD and \
                sh.count(harness.TEXT, s_(x0), s_(y0), s_(x1), s_(y1)) > 0

        app.wait_for(footer(harness.GREEN), f"players-{dpi}-start", timeout=10)
        assert player_requests(log) == [], "the refresh asks for no player list"
        assert rules_requests(log) == [], "nor for rules"

        # Rest the pointer on the first quick row: its card opens with the list and, under its
        # header, the next map and the time left.
        started = time.monotonic()
        app.xdotool("mousemove", "--window", app.window, s_(500), s_(480))
        shot = app.wait_for(ruled, f"players-{dpi}-card", timeout=10, interval=0.05,
                            what="the card with its list and rules line")
        print(f"  {dpi} DPI: from the pointer's rest to the list and the rules line on screen "
              f"{time.monotonic() - started:.2f} s, the hover time included")
        assert shot.pixel(s_(560), s_(300)) == BLUE, "bordered in Counter-Strike 1.6's colour"
        heard = card_of(s, f"players-{dpi}-reader")
        assert heard.startswith(EXPECTED_READ), heard
        assert heard.endswith(", Ďalší hráči: 2"), heard
        requests = player_requests(log)
        assert requests[0] == (27015, b"\xff\xff\xff\xffU\xff\xff\xff\xff"), requests
        assert {port for port, _ in requests} == {27015}, "only the hovered server is asked"
        asked = rules_requests(log)
        assert asked[0] == (27015, b"\xff\xff\xff\xffV\xff\xff\xff\xff"), asked
        assert {port for port, _ in asked} == {27015}, "only the hovered server's rules"

        # Off the row and the card: it goes. A refresh asks no server for players or rules.
        app.xdotool("mousemove", "--window", app.window, s_(1050), s_(200))
        harness.poll_until(lambda: card_of(s, f"players-{dpi}-gone") is None, 5, "the card gone")
        before = len(player_requests(log)), len(rules_requests(log))
        app.catch(lambda: app.keys("F5", settle=0), footer(harness.ORANGE), f"players-{dpi}-refreshing")
        time.sleep(1.5)
        assert len(player_requests(log)) == before[0], "the refresh sent no A2S_PLAYER"
        assert len(rules_requests(log)) == before[1], "the refresh sent no A2S_RULES"

        # The second server's GoldSource split list, by the keyboard: Tab to its PRIPOJIŤ. It
        # sends no rules: the list comes all the same, and the card has no rules line.
        app.keys(*["Tab"] * 9, settle=0.5)  # sidebar (7), launch, quick row 0, quick row 1
        tabbed = time.monotonic()
        app.keys("Tab", settle=0)
        app.wait_for(second_listed, f"players-{dpi}-keyboard", timeout=5, interval=0.05,
                     what="the second server's card with its list")
        print(f"  {dpi} DPI: a server silent to A2S_RULES: its list on screen "
              f"{time.monotonic() - tabbed:.2f} s after the Tab (the rules query gives up at 0.9 s)")
        heard = harness.poll_until(lambda: card_of(s, f"players-{dpi}-keyboard"), 5,
                                   "the card for the focused PRIPOJIŤ")
        assert heard.startswith("HRÁČI NA SERVERI, Kavrin Dust2 Only, 3 / 20, "
                                f"{apart('Hráč 3')}, skóre 14"), heard
        assert (27016, b"\xff\xff\xff\xffV\xff\xff\xff\xff") in rules_requests(log), "its rules were asked"
        assert not any(port == 27016 for port, _ in detail_traffic(log, "out", b"E")), "and never came"
        app.keys("Escape")
        harness.poll_until(lambda: card_of(s, f"players-{dpi}-esc") is None, 5, "Esc putting the card away")
        app.wait_for(lambda sh: sh.pixel(s_(CARD_INSIDE[0]), s_(CARD_INSIDE[1])) == PANEL, f"players-{dpi}-esc",
                     what="the card no longer drawn")

        # A server that sends no list says so; its rules, which name neither a next map nor a
        # time left (sent long before its list's 900 ms are over), give no line.
        app.keys("Tab")
        heard = harness.poll_until(lambda: card_of(s, f"players-{dpi}-silent")
                                   if "neposiela" in (card_of(s, f"players-{dpi}-silent") or "") else None,
                                   5, "the silent server's card")
        assert any(port == 27017 for port, _ in detail_traffic(log, "out", b"E")), "its rules were sent"
        assert heard == "HRÁČI NA SERVERI, Kavrin DeathMatch, 4 / 16, Server zoznam hráčov neposiela.", heard

        # Each rules query said how it ended: a server's outcome is one diagnostic line.
        for outcome in (r"Kavrin Public \(127\.0\.0\.1:27015\): rules answered, next map "
                        r"\"de_nuke\", time left \"12:34\"$",
                        r"Kavrin Dust2 Only \(127\.0\.0\.1:27016\): no rules: ",
                        r"Kavrin DeathMatch \(127\.0\.0\.1:27017\): rules answered, neither a next map "
                        r"nor a time left"):
            s.wait_for_diagnostic("^kavrin: rules: " + outcome, timeout=2)
        app.close()


def test_the_player_card_at_96_dpi():
    check_card(96)


def test_the_player_card_at_144_dpi():
    check_card(144)
