#!/usr/bin/env python3
"""Hostile update servers (figures, not a test): the real launcher under Wine against one
hostile manifest server at a time, for 30 s from the launcher's start. The launch's own check
meets the hostile answer, and the update button is clicked again at 6, 12, 18 and 24 s, as a
player retrying would. Prints, per answer, the launcher's CPU seconds at 30 s, its peak
anonymous memory and its threads, all read from /proc from outside the process.

Usage: hostile_update.py [SECONDS]   (needs a display and the windows build; loopback only)
"""
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
import harness  # noqa: E402
from harness import Session  # noqa: E402

CASES = [
    ("40,000 headers", ["--sequence", "/many-headers?count=40000"]),
    ("20 MB of headers", ["--sequence", "/huge-headers?size=20971520"]),
    ("headers, 1 byte/s", ["--sequence", "/trickle-headers?every=1"]),
    ("body, 1 byte/s", ["--sequence", "/dribble?every=1"]),
    ("TCP accepted, no TLS", ["--mute"]),
]
UPDATE_BUTTON = (155, 704)
CLICKS_AT = (6, 12, 18, 24)


def run_case(session, args, seconds):
    server = harness.start_manifest_server(session, *args)
    server_proc = session.procs[-1]
    started = time.monotonic()
    app = session.launch()
    pid = app.proc.pid
    assert "KavrinGameLauncher" in Path(f"/proc/{pid}/cmdline").read_text(errors="replace")
    first = harness.process_figures(pid)
    peak_memory, peak_threads, clicks = first[1], first[2], list(CLICKS_AT)
    while time.monotonic() - started < seconds:
        if clicks and time.monotonic() - started >= clicks[0]:
            clicks.pop(0)
            app.click(*UPDATE_BUTTON, settle=0)
        cpu, memory, threads = harness.process_figures(pid)
        peak_memory, peak_threads = max(peak_memory, memory), max(peak_threads, threads)
        time.sleep(0.2)
    cpu, memory, threads = harness.process_figures(pid)
    app.close()
    server_proc.terminate()
    server_proc.wait()
    # one line per request, or per connection the mute server accepted
    checks = len(server.read_text().splitlines()) if server.exists() else 0
    return cpu, peak_memory, first[2], peak_threads, threads, checks


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 30.0
    print(f"{'answer':24} {'CPU s':>6} {'peak MiB':>9} {'threads: start':>15} {'peak':>5} "
          f"{'end':>4} {'checks':>7}", flush=True)
    with Session("bench-update") as s:
        for name, args in CASES:
            cpu, memory, start, peak, end, checks = run_case(s, args, seconds)
            print(f"{name:24} {cpu:6.1f} {memory / 2**20:9.1f} {start:15d} {peak:5d} {end:4d} "
                  f"{checks:7d}", flush=True)


if __name__ == "__main__":
    main()
