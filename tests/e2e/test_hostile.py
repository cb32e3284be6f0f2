"""Hostile peers: game servers that send garbage, oversized datagrams, floods, endless
challenges and late replies, and an update server that dribbles, sends 100 MB, huge headers,
redirects for ever or resets mid-body. All of them in one launcher session, side by side: the
window keeps answering clicks, nothing crashes, rows end offline and every update check ends
in the failed label. And hostile update servers one after another (a header flood, 20 MB of
headers, headers or a body trickled a byte a second, a server that never speaks TLS): each
check's fetch ends with its failure, and nothing of it keeps running."""

import json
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
# and shows what the failed label looks like. Those that last until the check's 5 s deadline
# show the window answering clicks while the check struggles: the page switch is seen before
# the failed label.
UPDATE_CASES = [
    ("huge headers", "/huge-headers?size=1073741824", True),
    ("dribble, one byte a second", "/dribble?every=1", True),
    ("100 MB body", "/stream/104857600", False),
    ("redirect loop", "/loop", False),
    ("reset in the middle of the body", "/reset-mid-body", False),
]

MENU = {"overview": (MENU_OVERVIEW, FILL_OVERVIEW), "servers": (MENU_SERVERS, FILL_SERVERS)}
# The update check gives up after 5 s; the bound leaves room for screenshots on a busy machine.
UPDATE_FAILS_WITHIN = 8.0


def alive(app):
    assert app.proc.poll() is None, f"launcher ended with {app.proc.returncode}"


def switch_page(app, page, name, accent=BLUE):
    """Clicks a menu entry and waits until the entry shows active (in the game's accent)."""
    (x, y), (px, py) = MENU[page]
    app.click(x, y, settle=0)
    return app.wait_for(lambda sh: sh.pixel(px, py) == accent, name, timeout=10, interval=0.1,
                        what=f"the click on {page} answered")


def manifest_checks(log):
    """Requests for the manifest address so far (a redirect's later requests do not count)."""
    return sum(line.startswith("GET /api/launcher-update.php ")
               for line in harness.manifest_requests(log))


# A check runs until its fetch has let go, which may be a moment after its failed label; a
# click in that moment is dropped, as one during a check is.
LET_GO_SECONDS = 4.0


def click_until_checked(app, log, before):
    """Clicks the update button until the click starts a check (the manifest address is asked)."""
    end = time.monotonic() + LET_GO_SECONDS
    while True:
        app.click(*UPDATE_BUTTON, settle=0)
        asked = time.monotonic() + 1.0
        while manifest_checks(log) == before and time.monotonic() < asked:
            time.sleep(0.05)
        if manifest_checks(log) > before or time.monotonic() > end:
            return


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
            s, "--sequence", ",".join(["/notfound"] + [path for _, path, _ in UPDATE_CASES]))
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
        for k, (name, _, lasts) in enumerate(UPDATE_CASES):
            before = manifest_checks(log)
            click_until_checked(app, log, before)
            started = time.monotonic()
            # The slow cases show another label while they run: proof that the one taken as
            # failed is not the checking label.
            seen_checking |= update_button_pixels(app.screenshot(f"hostile-checking-{k}")) != failed
            # While the check struggles: a page switch, and on the servers page a refresh,
            # which meets the floods and late replies again.
            page = pages[k % 2]
            switched = switch_page(app, page, f"hostile-{k}-{page}")
            if lasts:
                assert update_button_pixels(switched) != failed, f"{name}: the click waited for the check"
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


# Each click on the update button meets the next of these answers. Until the check fails
# nothing is read from the launcher; then its CPU time and memory, read from /proc, must stand
# still from 1 s after the failure on, and after the last one its threads must be back where
# they were before the first click: no fetch outlives its check.
HOSTILE_UPDATES = [
    ("40,000 headers", "/many-headers?count=40000"),
    ("20 MB of headers", "/huge-headers?size=20971520"),
    ("headers, one byte a second", "/trickle-headers?every=1"),
    ("body, one byte a second", "/dribble?every=1"),
]
MUTE = "TCP accepted, no TLS"
# What an idle launcher may still use between 1 s and 3 s after a failure (a repaint; the timer
# refresh is kept out of the way). A fetch still reading burns a whole second of CPU per second.
IDLE_CPU_SECONDS = 0.3
IDLE_MEMORY_BYTES = 2 * 2**20
# Wine's thread pools let an idle worker go 5 s after its last task: the launcher's threads are
# counted once they have.
IDLE_POOL_SECONDS = 7
SETTLE_SECONDS = 30


def settled_threads(pid, seconds=2.0):
    """The least thread count over a few readings, so a refresh in flight does not count."""
    readings = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        readings.append(harness.process_figures(pid)[2])
        time.sleep(0.1)
    return min(readings)


def fail_and_measure(app, log, name, requests_before, failed, shot):
    """Clicks the update button, waits for the failed label (pixels as failed shows them) and
    returns the CPU seconds and memory the launcher gained from 1 s to 3 s after it. No screen
    reader is asked here: it would start threads of its own in the launcher."""
    app.click(*UPDATE_BUTTON, settle=0)
    # Once the server has been asked, the label no longer shows the last check's failure.
    asked = time.monotonic() + 5
    while manifest_lines(log) == requests_before and time.monotonic() < asked:
        time.sleep(0.05)
    assert manifest_lines(log) == requests_before + 1, f"{name}: the click started no check"
    if name == MUTE:  # it lasts 5 s: proof that the label taken as failed is not "checking"
        assert update_button_pixels(app.screenshot(shot + "-checking")) != failed, "the failed label is the checking one"
    done = app.wait_for(lambda sh: update_button_pixels(sh) == failed, shot, timeout=15, interval=0.1)
    assert update_button_pixels(done) == failed, f"{name}: no failed label"
    failed_at = time.monotonic()
    time.sleep(max(0.0, failed_at + 1.0 - time.monotonic()))
    cpu_1, memory_1, _ = harness.process_figures(app.proc.pid)
    time.sleep(2.0)
    cpu_3, memory_3, threads = harness.process_figures(app.proc.pid)
    print(f"  {name}: from 1 s to 3 s after the failure +{cpu_3 - cpu_1:.2f} s CPU, "
          f"{(memory_3 - memory_1) / 2**20:+.1f} MiB, {threads} threads", flush=True)
    return cpu_3 - cpu_1, memory_3 - memory_1


# The launcher refreshes the server status every 30 s, which takes threads, CPU and memory of its
# own for a moment; a case is started only when its failure and the 3 s after it hold none.
REFRESH_SECONDS = 30
CASE_SECONDS = 12


def refresh_rounds(a2s_log):
    """When each refresh round began (unix time of its first query), from the A2S stand-in's log."""
    rounds = []
    for line in a2s_log.read_text().splitlines() if a2s_log.exists() else []:
        record = json.loads(line)
        if record["dir"] == "in" and (not rounds or record["t"] - rounds[-1] > REFRESH_SECONDS / 2):
            rounds.append(record["t"])
    return rounds


def clear_of_refreshes(a2s_log):
    """Returns once the next CASE_SECONDS hold no refresh: at once, or after the next one."""
    last = refresh_rounds(a2s_log)[-1]
    if time.time() + CASE_SECONDS < last + REFRESH_SECONDS - 1:
        return
    give_up = time.monotonic() + REFRESH_SECONDS + 5
    while refresh_rounds(a2s_log)[-1] == last:
        assert time.monotonic() < give_up, "the timer refresh did not come"
        time.sleep(0.1)
    time.sleep(1.5)  # every server answers at once: the round is over


def manifest_lines(log):
    """Lines the manifest stand-in has logged: a request, or a connection a mute one accepted."""
    return len(harness.log_lines(log))


def test_hostile_update_servers_leave_nothing_running():
    with Session("hostile-update") as s:
        a2s_log = harness.start_a2s(s, *[f"{port} source" for port in range(27015, 27023)])
        harness.trusted_pki(s)  # for the servers below, started once the launcher runs
        app = s.launch()
        # The launch's own check finds no server and fails at once, leaving nothing behind (a
        # check that got an answer could leave a connection kept alive, and a thread with it):
        # the launcher's threads at rest, and the failed label.
        time.sleep(2)
        failed = steady_label(app)
        before = settled_threads(app.proc.pid, IDLE_POOL_SECONDS)

        # First a server that accepts and never speaks TLS; then the others, from one server
        # that stays up to the end, so a fetch that outlived its check would still be running.
        grown = {}
        mute_log = harness.start_manifest_server(s, "--mute")
        mute = s.procs[-1]
        clear_of_refreshes(a2s_log)
        grown[MUTE] = fail_and_measure(app, mute_log, MUTE, 0, failed, "hostile-update-mute")
        alive(app)
        mute.terminate()
        mute.wait()
        log = harness.start_manifest_server(s, "--sequence", ",".join(path for _, path in HOSTILE_UPDATES))
        for k, (name, _) in enumerate(HOSTILE_UPDATES):
            clear_of_refreshes(a2s_log)
            grown[name] = fail_and_measure(app, log, name, manifest_lines(log), failed, f"hostile-update-{k}")
            alive(app)

        for name, (cpu, memory) in grown.items():
            assert cpu <= IDLE_CPU_SECONDS, f"{name}: {cpu:.2f} s of CPU after the failure"
            assert memory <= IDLE_MEMORY_BYTES, f"{name}: {memory / 2**20:.1f} MiB more after the failure"
        end = time.monotonic() + SETTLE_SECONDS
        while (after := settled_threads(app.proc.pid)) > before and time.monotonic() < end:
            pass
        print(f"  threads: {before} before the first click, {after} after the fifth failure", flush=True)
        assert after <= before, f"{after} threads, {before} before the first check"
        app.close()
