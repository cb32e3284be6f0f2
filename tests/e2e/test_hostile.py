"""Hostile peers: game servers that send garbage, oversized datagrams, floods, endless
challenges and late replies, and an update server that dribbles, sends 100 MB, huge headers,
redirects for ever or resets mid-body. All of them in one launcher session, side by side: the
window keeps answering clicks, nothing crashes, rows end offline and every update check ends
in the failed label."""

import time

import harness
from harness import (BLUE, CARD_CS2, FILL_OVERVIEW, FILL_SERVERS, GREEN, MENU_OVERVIEW,
                     MENU_SERVERS, ORANGE, RED, REFRESH, UPDATE_BUTTON, Session, server_row_top,
                     status_dot, update_button_pixels)

# One hostile mode per catalogue port (positions 0-7); the first is a well-behaved control, so
# a finished refresh is visible.
GAME_SERVERS = [
    "27015 source map=de_dust2 players=10 max=32",
    "27016 garbage",
    "27017 oversized",
    "27018 flood flood=2000",
    "27019 challenge-twice",
    "27020 delayed delay=1500",  # late: after the query's deadline
    "27021 delayed delay=950",   # late by a hair
    "27022 flood flood=500",
]
CS16_ROWS = [GREEN, RED, RED, RED, RED, RED, RED]
CS2_ROWS = [RED]

# The manifest address answers each check as the next of these paths. The first fails at once
# and shows what the failed label looks like.
UPDATE_CASES = [
    ("huge headers", "/huge-headers?size=1073741824"),
    ("dribble, one byte a second", "/dribble?every=1"),
    ("100 MB body", "/stream/104857600"),
    ("redirect loop", "/loop"),
    ("reset in the middle of the body", "/reset-mid-body"),
]

MENU = {"overview": (MENU_OVERVIEW, FILL_OVERVIEW), "servers": (MENU_SERVERS, FILL_SERVERS)}
# The update check gives up after 5 s; the bound leaves room for screenshots on a busy machine.
UPDATE_FAILS_WITHIN = 8.0


def alive(app):
    assert app.proc.poll() is None, f"launcher ended with {app.proc.returncode}"


def switch_page(app, page, name, accent=BLUE):
    """Clicks a menu entry; the entry must show active (in the game's accent) within 1.5 s."""
    (x, y), (px, py) = MENU[page]
    app.click(x, y, settle=0)
    return app.wait_for(lambda sh: sh.pixel(px, py) == accent, name, timeout=1.5, interval=0.1,
                        what=f"the click on {page} answered")


def manifest_checks(log):
    """Requests for the manifest address so far (a redirect's later requests do not count)."""
    return sum(line.startswith("GET /api/launcher-update.php ")
               for line in harness.manifest_requests(log))


def steady_label(app):
    """The update button's pixels once two screenshots 0.3 s apart agree."""
    last = update_button_pixels(app.screenshot("hostile-failed-label"))
    for _ in range(15):
        time.sleep(0.3)
        now = update_button_pixels(app.screenshot("hostile-failed-label"))
        if now == last:
            return now
        last = now
    raise AssertionError("the update button's label did not settle")


def dots(shot, count):
    return [shot.pixel(*status_dot(server_row_top(k))) for k in range(count)]


def test_hostile_game_and_update_servers_side_by_side():
    with Session("hostile") as s:
        harness.start_a2s(s, *GAME_SERVERS)
        log = harness.start_manifest_server(
            s, "--sequence", ",".join(["/notfound"] + [path for _, path in UPDATE_CASES]))
        app = s.launch()

        # The launch's own check meets a plain 404: that label is the failed one to expect.
        assert harness.read_log(log, timeout=10), "the launch checked for an update"
        failed = steady_label(app)

        # The first refresh ran through garbage, floods and late replies.
        switch_page(app, "servers", "hostile-servers")
        app.wait_for(lambda sh: dots(sh, 7) == CS16_ROWS, "hostile-servers-rows", timeout=4)

        took = {}
        seen_checking = False
        pages = ["overview", "servers"]
        for k, (name, _) in enumerate(UPDATE_CASES):
            before = manifest_checks(log)
            app.click(*UPDATE_BUTTON, settle=0)
            started = time.monotonic()
            # The slow cases show another label while they run: proof that the one taken as
            # failed is not the checking label.
            seen_checking |= update_button_pixels(app.screenshot(f"hostile-checking-{k}")) != failed
            # While the check struggles: a page switch, and on the servers page a refresh,
            # which meets the floods and late replies again.
            page = pages[k % 2]
            switch_page(app, page, f"hostile-{k}-{page}")
            if page == "servers":
                app.click(*REFRESH, settle=0)
            alive(app)
            app.wait_for(lambda sh: update_button_pixels(sh) == failed, f"hostile-failed-{k}",
                         timeout=UPDATE_FAILS_WITHIN, interval=0.2, what=f"{name}: failed label")
            took[name] = time.monotonic() - started
            print(f"  {name}: failed label after {took[name]:.1f} s", flush=True)
            assert manifest_checks(log) == before + 1, f"{name}: the click started no check"
            alive(app)

        assert seen_checking, "the failed label never changed during a check"

        # Rows after all those refreshes: still the one control online, on both games' pages.
        switch_page(app, "servers", "hostile-servers-end")
        app.wait_for(lambda sh: dots(sh, 7) == CS16_ROWS, "hostile-servers-end", timeout=4)
        app.click(*CARD_CS2)
        switch_page(app, "servers", "hostile-servers-cs2", accent=ORANGE)
        app.wait_for(lambda sh: dots(sh, 1) == CS2_ROWS, "hostile-servers-cs2", timeout=2)
        alive(app)
        app.close()
