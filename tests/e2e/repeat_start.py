#!/usr/bin/env python3
"""Starts the real exe under Wine again and again against eight online A2S stand-ins and
counts the start-ups whose first refresh asked every server and found it online (the
launcher's own diagnostic lines, and the stand-in's log of what reached each port).

    tests/e2e/repeat_start.py [STARTS]     # 50 unless given

A start-up that misses a server is reported with its lines and the session folder is kept.
Prints one line at the end:
    start-ups: N, every server asked and online: M, missed: K
"""

import json
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402
from harness import Session  # noqa: E402

PORTS = range(27015, 27023)


def ports_asked(log, since):
    """The ports that received a datagram among the stand-in log's lines after `since`."""
    asked = set()
    for line in harness.log_lines(log)[since:]:
        entry = json.loads(line)
        if entry["dir"] == "in":
            asked.add(entry["port"])
    return asked


def one_start(s, log, number):
    since = len(harness.log_lines(log))
    app = s.launch()
    online = []
    end = time.monotonic() + 15.0
    while time.monotonic() < end:
        online = [line for line in s.diagnostics(launch=number)
                  if line.startswith("kavrin: servers: ") and ": online, " in line]
        if len(online) == len(PORTS):
            break
        time.sleep(0.1)
    asked = ports_asked(log, since)
    app.close()
    return len(online) == len(PORTS) and asked >= set(PORTS), online, asked


def main():
    starts = int(sys.argv[1]) if len(sys.argv) > 1 else 50
    good, missed = 0, 0
    began = time.monotonic()
    with Session("repeat-start") as s:
        specs = [f"{p} goldsource map=de_dust2 players=3 max=32" for p in PORTS]
        log = harness.start_a2s(s, *specs)
        for number in range(1, starts + 1):
            ok, online, asked = one_start(s, log, number)
            if ok:
                good += 1
            else:
                missed += 1
                print(f"start-up {number}: {len(online)} online lines, ports asked {sorted(asked)}\n"
                      + "\n".join(s.diagnostics(launch=number)), flush=True)
            if number % 10 == 0:
                print(f"... {number} start-ups, {missed} missed ({time.monotonic() - began:.0f} s)", flush=True)
        print(f"start-ups: {starts}, every server asked and online: {good}, missed: {missed}")
        if missed:
            raise AssertionError(f"kept for a look: {s.dir}")  # a failing session keeps its prefix
    return 0


if __name__ == "__main__":
    sys.exit(main())
