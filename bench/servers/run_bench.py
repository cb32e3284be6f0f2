#!/usr/bin/env python3
"""Server query benchmark: our refresh round (the native build, and the Windows build under
Wine), one raw loopback round trip and gamedig, side by side against the same A2S stand-in on
127.0.0.1:27015..27022. Prints figures only.

Usage: run_bench.py BENCH_SERVERS_EXE NODE_MODULES_DIR [ROUNDS] [--wine REFRESH_BENCH_EXE PREFIX]
"""
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
STANDIN = os.path.join(ROOT, "standins", "a2s.py")
PORTS = range(27015, 27023)
sys.path.insert(0, os.path.join(ROOT, "scripts"))
from wine_env import make_prefix, wine_env  # noqa: E402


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


class Wine:
    """Runs the Windows build's refresh_bench.exe in its own prefix, one wineserver kept alive."""

    def __init__(self, exe, prefix):
        self.exe = exe
        self.env = wine_env(prefix)
        make_prefix(prefix)
        subprocess.run(["wineserver", "-p"], env=self.env, check=True)
        # The prefix's services start now with no pipe of ours: one that inherited a captured
        # stdout would keep it open and make the capture wait for ever.
        subprocess.run(["wine", "cmd.exe", "/c", "exit"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)

    def command(self, *args):
        return ["wine", self.exe, *map(str, args)]

    def stop(self):
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)


def samples(command, env=None):
    out = subprocess.run(command, check=True, capture_output=True, text=True, env=env,
                         stdin=subprocess.DEVNULL).stdout.splitlines()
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
    args = sys.argv[1:]
    wine = None
    if "--wine" in args:
        at = args.index("--wine")
        wine = Wine(os.path.abspath(args[at + 1]), os.path.abspath(args[at + 2]))
        del args[at:at + 3]
    exe, modules = args[0], args[1]
    rounds = int(args[2]) if len(args) > 2 else 200
    try:
        run(exe, modules, rounds, wine)
    finally:
        if wine:
            wine.stop()


def run(exe, modules, rounds, wine):
    gamedig = ["node", os.path.join(HERE, "gamedig_rounds.mjs"), modules]
    print("Server query benchmark: 8 servers on 127.0.0.1:27015..27022 (standins/a2s.py)")
    for mode, label in (("source", "direct"), ("challenge-then-source", "challenge")):
        print("\n%s mode (%s):" % (label, mode))
        with Standin(mode):
            ours, ours_note = samples([exe, "refresh", str(rounds)])
            if wine:
                under_wine, wine_note = samples(wine.command(rounds), wine.env)
            raw, raw_note = samples([exe, "raw", "27015", str(rounds * 5)])
            dig, dig_note = samples(gamedig + [str(max(20, rounds // 4))])
        ours_med = row("our refresh round (8 servers)", ours, ours_note)
        if wine:
            wine_med = row("our refresh round, Windows exe, Wine", under_wine, wine_note)
        raw_med = row("one raw UDP request/reply", raw, raw_note)
        dig_med = row("gamedig round (8 servers)", dig, dig_note)
        print("  ratio our round / raw round trip: %.1fx" % (ours_med / raw_med))
        if wine:
            print("  ratio Wine round / raw round trip: %.1fx (Wine round / native round %.1fx)"
                  % (wine_med / raw_med, wine_med / ours_med))
        print("  ratio gamedig / our round:        %.1fx (goal >= 1x: no slower than gamedig)"
              % (dig_med / ours_med))
    floor, _ = samples([exe, "threads", str(rounds)])
    print("\nfloor of a round on this machine:")
    row("start 8 threads + wait on a latch", floor, "no query")
    if wine:
        floor, _ = samples(wine.command("threads", rounds), wine.env)
        row("8 threads + wait, Windows exe, Wine", floor, "no query")
    print("\nall-silent refresh (8 silent servers):")
    with Standin("silent"):
        silent, note = samples([exe, "refresh", "5"])
        if wine:
            silent_wine, wine_note = samples(wine.command(5), wine.env)
    med = row("our refresh round", silent, note)
    print("  deviation from 900 ms: %+.1f %% (goal within 5 %%)" % ((med - 900.0) / 9.0))
    if wine:
        med = row("our refresh round, Windows exe, Wine", silent_wine, wine_note)
        print("  deviation from 900 ms: %+.1f %% (goal within 5 %%)" % ((med - 900.0) / 9.0))

if __name__ == "__main__":
    main()
