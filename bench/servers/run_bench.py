#!/usr/bin/env python3
"""Server query benchmark: our refresh round, one raw loopback round trip and gamedig, side
by side against the same A2S stand-in on 127.0.0.1:27015..27022. Prints figures only.

Usage: run_bench.py BENCH_SERVERS_EXE NODE_MODULES_DIR [ROUNDS]
"""
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
STANDIN = os.path.join(ROOT, "standins", "a2s.py")
PORTS = range(27015, 27023)


class Standin:
    def __init__(self, mode):
        specs = ["127.0.0.1:%d %s map=de_dust2 players=%d max=32" % (p, mode, p - 27010) for p in PORTS]
        self.proc = subprocess.Popen([sys.executable, STANDIN, "--stdin-eof", "--bind-wait", "30"] + specs,
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if not self.proc.stdout.readline().startswith("ready"):
            sys.exit("run_bench: the stand-in did not start")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.proc.terminate()
        self.proc.wait()


def samples(command):
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout.splitlines()
    times = [int(line) / 1000.0 for line in out if line and not line.startswith("#")]
    online = [line for line in out if line.startswith("# online")]
    return times, (online[-1][2:] if online else "")


def median_p95(times):
    ordered = sorted(times)
    return statistics.median(ordered), ordered[min(len(ordered) - 1, int(0.95 * len(ordered)))]


def row(label, times, note):
    med, p95 = median_p95(times)
    print("  %-36s median %8.3f ms  p95 %8.3f ms  min %8.3f ms  (%d rounds, %s)"
          % (label, med, p95, min(times), len(times), note))
    return med


def main():
    exe, modules = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    gamedig = ["node", os.path.join(HERE, "gamedig_rounds.mjs"), modules]
    print("Server query benchmark: 8 servers on 127.0.0.1:27015..27022 (standins/a2s.py)")
    for mode, label in (("source", "direct"), ("challenge-then-source", "challenge")):
        print("\n%s mode (%s):" % (label, mode))
        with Standin(mode):
            ours, ours_note = samples([exe, "refresh", str(rounds)])
            raw, raw_note = samples([exe, "raw", "27015", str(rounds * 5)])
            dig, dig_note = samples(gamedig + [str(max(20, rounds // 4))])
        ours_med = row("our refresh round (8 servers)", ours, ours_note)
        raw_med = row("one raw UDP request/reply", raw, raw_note)
        dig_med = row("gamedig round (8 servers)", dig, dig_note)
        print("  ratio our round / raw round trip: %.1fx (goal <= 10x)" % (ours_med / raw_med))
        print("  ratio gamedig / our round:        %.1fx (goal >= 20x)" % (dig_med / ours_med))
    floor, _ = samples([exe, "threads", str(rounds)])
    print("\nfloor of a round on this machine:")
    row("start 8 threads + wait on a latch", floor, "no query")
    print("\nall-silent refresh (8 silent servers):")
    with Standin("silent"):
        silent, note = samples([exe, "refresh", "5"])
    med = row("our refresh round", silent, note)
    print("  deviation from 900 ms: %+.1f %% (goal within 5 %%)" % ((med - 900.0) / 9.0))


if __name__ == "__main__":
    main()
