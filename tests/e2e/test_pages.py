"""The whole window as a user sees it: pages for both games, pixel checks at the layout's
coordinates, clicks that switch games and pages and press the refresh button."""

from harness import (BG, BLUE, BORDER, CARD, CARD_CS16, CARD_CS2, CARD_HI, FILL_OVERVIEW,
                     FILL_SERVERS, FILL_TOOLS, FILL_WEB, GREEN, HEADER, MENU_SERVERS, MENU_TOOLS,
                     ORANGE, PANEL, RED, REFRESH, Session, footer_is, quick_row_top, requests_seen,
                     server_row_top, start_a2s, status_dot)

# One mode per catalogue port (positions 0-7).
COMMUNITY = [
    '27015 source map=de_dust2 players=10 max=32 name="Kavrin Public"',
    '27016 challenge-then-goldsource map=de_&x players=255 max=255',
    "27017 silent",
    "27018 source map=de_this_map_name_is_far_too_long_for_it players=3 max=16",
    "27019 garbage",
    '27020 goldsource map="  35hp_2  " players=0 max=20',
    "27021 delayed delay=400 map=surf_ski players=7 max=24",
    "27022 source map=de_mirage players=64 max=64",
]


def check_frame(shot, game):
    assert shot.pixel(500, 50) == HEADER, "header band"
    assert shot.pixel(500, 101) == ORANGE and shot.pixel(500, 99) == HEADER, "header rule"
    assert shot.pixel(10, 400) == BG and shot.pixel(300, 400) == BG, "background around sidebar"
    assert shot.pixel(25, 600) == PANEL, "sidebar panel"
    # Game cards: the selected one is filled light and bordered in its accent.
    cs16_selected = game == "cs16"
    assert shot.pixel(31, 196) == (BLUE if cs16_selected else BORDER), "CS 1.6 card border"
    assert shot.pixel(200, 170) == (CARD_HI if cs16_selected else CARD), "CS 1.6 card fill"
    assert shot.pixel(31, 266) == (BORDER if cs16_selected else ORANGE), "CS2 card border"
    assert shot.pixel(200, 240) == (CARD if cs16_selected else CARD_HI), "CS2 card fill"
    # The tools button exists only for Counter-Strike 1.6, inactive on the overview.
    assert shot.pixel(*FILL_TOOLS) == (CARD if cs16_selected else PANEL), "tools slot"
    assert shot.pixel(*FILL_WEB) == CARD, "web button inactive"
    assert shot.pixel(40, 700) == CARD, "update button inactive"


def test_pages_for_both_games_and_clicks():
    with Session("pages") as s:
        log = start_a2s(s, *COMMUNITY)
        app = s.launch()
        shot = app.wait_for(footer_is(GREEN), "overview-cs16", timeout=8)
        check_frame(shot, "cs16")
        assert shot.pixel(*FILL_OVERVIEW) == BLUE, "overview menu button active"
        assert shot.pixel(*FILL_SERVERS) == CARD, "servers menu button inactive"
        assert shot.pixel(875, 273) == BLUE, "launch button"
        # Quick connect: the first four servers, online or not.
        expected = [GREEN, GREEN, RED, GREEN]
        for row, colour in enumerate(expected):
            top = quick_row_top(row)
            assert shot.pixel(*status_dot(top)) == colour, f"quick row {row} dot"
            assert shot.pixel(975, top + 26) == BLUE, f"quick row {row} connect button"
        assert shot.pixel(*status_dot(quick_row_top(4))) == BG, "no fifth quick row"
        # Statistics cards exist with panel fill.
        for k in range(3):
            assert shot.pixel(324 + 270 * k + 250, 340) == PANEL, f"stat card {k}"

        # Servers page, Counter-Strike 1.6: seven rows.
        app.click(*MENU_SERVERS)
        shot = app.wait_for(lambda sh: sh.pixel(*FILL_SERVERS) == BLUE, "servers-cs16", what="servers active")
        assert shot.pixel(*FILL_OVERVIEW) == CARD, "overview inactive"
        rows = [GREEN, GREEN, RED, GREEN, RED, GREEN, GREEN]
        for k, colour in enumerate(rows):
            top = server_row_top(k)
            assert shot.pixel(*status_dot(top)) == colour, f"server row {k} dot"
            assert shot.pixel(975, top + 26) == BLUE, f"server row {k} connect button"
        assert shot.pixel(935, 163) == CARD, "refresh button is drawn inactive"

        # Refresh: the click starts a query round; a repaint during it shows the orange notice.
        before = requests_seen(log)
        # The silent server holds the round for the query's 900 ms deadline.
        app.catch(lambda: app.click(*REFRESH, settle=0), footer_is(ORANGE), "servers-cs16-refreshing",
                  what="the footer while refreshing")
        app.wait_for(footer_is(GREEN), "servers-cs16-refreshed", timeout=5,
                     what="the footer after the refresh")
        assert requests_seen(log) >= before + 8, "refresh button queried every server"

        # Tools page: four cards with blue buttons.
        app.click(*MENU_TOOLS)
        shot = app.wait_for(lambda sh: sh.pixel(*FILL_TOOLS) == BLUE, "tools-cs16", what="tools menu button active")
        for top in (242, 342, 442, 542):
            assert shot.pixel(324, top + 40) == BORDER, f"tool card at {top}"
            assert shot.pixel(865, top + 41) == BLUE, f"tool button at {top}"

        # Counter-Strike 2: selecting it always shows its overview.
        app.click(*CARD_CS2)
        shot = app.wait_for(lambda sh: sh.pixel(*FILL_OVERVIEW) == ORANGE, "overview-cs2",
                            what="the CS2 overview in its accent")
        check_frame(shot, "cs2")
        assert shot.pixel(*FILL_OVERVIEW) == ORANGE, "overview active in orange"
        assert shot.pixel(*status_dot(quick_row_top(0))) == GREEN, "the one CS2 quick row"
        assert shot.pixel(975, 490) == ORANGE, "CS2 connect button in orange"
        assert shot.pixel(324, 580) == BORDER, "CS2 information card"
        assert shot.pixel(*status_dot(quick_row_top(1))) == PANEL, "no second quick row: a card"

        app.click(100, 470, settle=0.4)  # where the tools button would be: nothing happens
        assert app.screenshot("overview-cs2-after-empty-slot").pixel(*FILL_OVERVIEW) == ORANGE

        app.click(*MENU_SERVERS)
        shot = app.wait_for(lambda sh: sh.pixel(*FILL_SERVERS) == ORANGE, "servers-cs2", what="CS2 servers active")
        assert shot.pixel(*status_dot(server_row_top(0))) == GREEN
        assert shot.pixel(975, 262) == ORANGE
        assert shot.pixel(324, 364) == BORDER, "CS2 information card on the servers page"
        assert shot.pixel(*status_dot(server_row_top(1))) == PANEL, "only one CS2 row: a card"

        app.click(*CARD_CS16)  # back to Counter-Strike 1.6: overview again
        shot = app.wait_for(lambda sh: sh.pixel(*FILL_OVERVIEW) == BLUE, "overview-cs16-again",
                            what="the CS 1.6 overview again")
        check_frame(shot, "cs16")
        assert shot.pixel(*FILL_OVERVIEW) == BLUE
        app.close()
