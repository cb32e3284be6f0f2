#!/usr/bin/env python3
"""From the pointer's rest on a server row to its player card with both the list and the rules
line on screen (figures, not a test): the real launcher under Wine at 96 DPI against loopback
A2S stand-ins whose Counter-Strike 1.6 servers publish a next map and a time left. The pointer
rests on each of the overview's four quick rows in turn, a round at a time; a round waits until
the previous answers are 10 s old, so every hover asks the server again.

Per hover, read from the stand-in's log (its clock is this machine's): the pointer's move to the
first A2S_RULES request (the system's hover time and the launcher's reaction), that request to
the stand-in's rules reply (after its challenge). From screenshots taken back to back: the move
to the first screenshot whose card rectangle equals the settled card's (within half a
screenshot's time either way, printed).
The settled card is checked once per hover through the screen-reader client: its name holds the
rules line.

Usage: card_bench.py [ROUNDS]   (needs a display and the windows build; loopback only)
"""
import json
import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
import harness  # noqa: E402
from harness import Session  # noqa: E402

ROSTER = "roster=Ďurko:31:754;zed:25:3661;Zuzka:12:1200"
RULES = ("ruleset=mp_timelimit=30;mp_friendlyfire=0;sv_gravity=800;allow_spectators=1;"
         "amx_nextmap=de_nuke;amx_timeleft=12:34")
SERVERS = [f'{port} goldsource map=de_dust2 players=3 max=32 "{ROSTER}" "{RULES}"'
           for port in range(27015, 27019)]
SERVERS += ["27019 silent"] + [f"{port} source map=de_x players=1 max=8" for port in range(27020, 27023)]
QUICK_ROWS = [(500, 490 + 56 * k) for k in range(4)]
AWAY = (1050, 200)  # the header: no row, no card
SETTLE = 2.5        # seconds of screenshots per hover; the card is complete well before
FRESH = 10.0        # an answer younger than this is shown again without asking


def grab(app, path):
    subprocess.run(["import", "-window", app.window, str(path)], check=True, env=app.session.env,
                   timeout=15)


def rules_traffic(log, port, since):
    """The times of the first A2S_RULES request to port after since and of the last rules
    reply the stand-in sent after it."""
    asked = sent = None
    for line in harness.log_lines(log):
        d = json.loads(line)
        data = bytes.fromhex(d["hex"])
        if d["port"] != port or d["t"] < since:
            continue
        if d["dir"] == "in" and data[:5] == b"\xff\xff\xff\xffV" and asked is None:
            asked = d["t"]
        if d["dir"] == "out" and asked is not None and data[:5] == b"\xff\xff\xff\xffE":
            sent = d["t"]
    return asked, sent


def hover(s, app, log, k, shots):
    """One hover of quick row k: (move→request, request→last reply, move→card on screen, the
    screenshot's resolution), in seconds."""
    app.xdotool("mousemove", "--window", app.window, *AWAY)
    harness.poll_until(lambda: card_name(s, f"bench-card-{k}-away") is None, 5, "no card")
    moved = time.time()
    app.xdotool("mousemove", "--window", app.window, *QUICK_ROWS[k])
    taken = []
    while time.time() - moved < SETTLE:
        path = shots / f"{len(taken)}.png"
        before = time.time()
        grab(app, path)
        taken.append(((before + time.time()) / 2, time.time() - before, path))
    heard = card_name(s, f"bench-card-{k}")
    assert heard and "Ďalšia mapa: \u2068de_nuke\u2069 · Zostáva: \u206812:34\u2069" in heard, heard
    last = harness.Shot(taken[-1][2])
    assert last.pixel(700, card_top(k) + 2) == harness.CARD, "the settled card where it is measured"
    settled = card_pixels(last, k)
    first = next(t for t in taken if card_pixels(harness.Shot(t[2]), k) == settled)
    asked, sent = rules_traffic(log, 27015 + k, moved)
    return asked - moved, sent - asked, first[0] - moved, first[1] / 2


def card_height():
    """A card with the rules line and three players (the layout table: header, rules line,
    lines, padding)."""
    card = harness.layout()["playerCard"]
    return card["header"] + card["rulesLine"] + 3 * card["line"] + card["padding"]


def card_top(k):
    """The top of quick row k's card: below the first two rows, above the last two."""
    card = harness.layout()["playerCard"]
    row = harness.layout()["rects"]["rowBox"]
    row_top = harness.quick_row_top(k)
    return row_top + (row[3] - row[1]) + card["gap"] if k < 2 else row_top - card["gap"] - card_height()


def card_pixels(shot, k):
    """The card's rectangle of quick row k in a screenshot, row by row: a status refresh that
    lands meanwhile changes the pings around it, not the card."""
    card = harness.layout()["playerCard"]
    return [shot.data[(y * shot.width + card["left"]) * 3:(y * shot.width + card["right"]) * 3]
            for y in range(card_top(k), card_top(k) + card_height())]


def card_name(s, name):
    code, rows = harness.read_children(s, name=name)
    assert code == 0, rows
    cards = [label for _, label, _, _ in rows if label.startswith("HRÁČI NA SERVERI, ")]
    return cards[0] if cards else None


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    figures = []
    with Session("bench-card") as s:
        log = harness.start_a2s(s, *SERVERS)
        app = s.launch()
        app.wait_for(lambda sh: sh.count(harness.GREEN, *harness.FOOTER_DOT_AREA) > 0,
                     "bench-card-start", timeout=10)
        shots = s.dir / "shots"
        shots.mkdir(exist_ok=True)
        print(f"{'hover':>6} {'to request ms':>14} {'rules reply ms':>15} {'to card on screen ms':>21}",
              flush=True)
        for r in range(rounds):
            started = time.monotonic()
            for k in range(len(QUICK_ROWS)):
                to_request, reply, on_screen, within = hover(s, app, log, k, shots)
                figures.append((to_request, reply, on_screen))
                print(f"{r * len(QUICK_ROWS) + k + 1:6d} {to_request * 1000:14.0f} {reply * 1000:15.1f} "
                      f"{on_screen * 1000:15.0f} ±{within * 1000:3.0f}", flush=True)
            if r + 1 < rounds:
                time.sleep(max(0.0, FRESH + 0.5 - (time.monotonic() - started)))
        app.close()
    medians = [statistics.median(f[i] for f in figures) * 1000 for i in range(3)]
    print(f"card with next map and time left: median {medians[2]:.0f} ms from the pointer's move "
          f"to the card on screen ({medians[0]:.0f} ms to the rules request, the hover time "
          f"included; the stand-in's rules reply {medians[1]:.1f} ms), {len(figures)} hovers")


if __name__ == "__main__":
    main()
