#!/usr/bin/env python3
"""Soak benchmark: the real launcher (a soak build with a short refresh period) under Wine
against eight A2S stand-ins on 127.0.0.1:27015..27022. Prints the process's private memory,
handles, threads and GDI objects at the start, after 1,000 refreshes and after 10,000 paints,
the handles that came and went between readings, and a verdict per figure.
Needs a display (scripts/bench-soak runs it under xvfb-run).

Usage: run_soak.py SOAK_BUILD_DIR [REFRESHES [PAINTS]]
"""
import json
import statistics
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))
from wine_env import make_prefix, wine_env  # noqa: E402
PORTS = range(27015, 27023)
FIGURES = ("private", "handles", "threads", "gdi")
# What "flat" allows: private memory may move by a few pages of heap bookkeeping; the counts may
# not move at all (each is the least of several readings, so a refresh in flight does not count).
ALLOWED = {"private": 512 * 1024, "handles": 0, "threads": 0, "gdi": 0}
# A lock gets kernel objects from winpthreads the first time two threads meet at it, at any
# moment of a soak (seen: two events in 60,000 paints), and keeps them; so many are no leak.
LOCK_OBJECTS = 8
# A refresh ends within a second whatever the servers do; this long without one is a hang.
STALL_SECONDS = 20


class Soak:
    def __init__(self, build):
        self.build = build
        self.dir = build / "soak-run"
        self.dir.mkdir(exist_ok=True)
        self.log = self.dir / "a2s.log"
        self.env = wine_env(build / "wineprefix")
        make_prefix(self.env["WINEPREFIX"])  # before anything runs in it: it may be refused
        self.procs = []
        self.sources = ""

    def start(self):
        subprocess.run(["wineserver", "-p"], env=self.env, check=True)
        # The prefix's services start now, with no pipe of ours: one that inherited a captured
        # stdout would keep it open and make every later capture wait for ever.
        subprocess.run(["wine", "cmd.exe", "/c", "exit"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        self.log.unlink(missing_ok=True)
        specs = ["127.0.0.1:%d source map=de_dust2 players=%d max=32" % (p, p - 27010) for p in PORTS]
        a2s = subprocess.Popen([sys.executable, str(ROOT / "standins" / "a2s.py"), "--log", str(self.log),
                                "--bind-wait", "30", "--stdin-eof"] + specs,
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.procs.append(a2s)
        if not a2s.stdout.readline().startswith("ready"):
            sys.exit("run_soak: the A2S stand-in did not start")
        self.procs.append(subprocess.Popen(["wine", str(self.build / "KavrinGameLauncher.exe")], env=self.env,
                                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL))
        deadline = time.monotonic() + 30
        while self.probe("figures", "1", check=False).returncode != 0:
            if time.monotonic() > deadline:
                sys.exit("run_soak: the launcher window did not appear")
            time.sleep(0.2)

    def stop(self):
        subprocess.run(["wine", str(self.build / "standins" / "close_window.exe")], env=self.env,
                       stdin=subprocess.DEVNULL, capture_output=True)
        for proc in reversed(self.procs):
            if proc.stdin:
                proc.stdin.close()  # the A2S stand-in ends at the end of its input
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proc.terminate()
                proc.wait()
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)

    def probe(self, *args, check=True):
        return subprocess.run(["wine", str(self.build / "bench" / "soak_probe.exe"), *args], env=self.env,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, check=check)

    def figures(self, readings=25):
        words = self.probe("figures", str(readings)).stdout.split()
        values = dict(word.split("=", 1) for word in words)
        self.sources = values.pop("sources")
        return {k: int(values[k]) for k in FIGURES}

    def handles(self, readings=5):
        """The launcher's handles present in every one of several lists ("0x1c Event name"), so
        that the threads and sockets of a refresh in flight do not count."""
        common = None
        for _ in range(readings):
            listed = set(self.probe("handles").stdout.splitlines())
            common = listed if common is None else common & listed
            time.sleep(0.04)
        return common

    def refreshes(self):
        """Refresh rounds so far: requests that reached the first server."""
        if not self.log.exists():
            return 0
        count = 0
        with open(self.log, encoding="utf-8") as f:
            for line in f:
                record = json.loads(line)
                count += record["port"] == 27015 and record["dir"] == "in"
        return count


def show(label, figures, refreshes):
    print("  %-24s private %8.2f MiB  handles %5d  threads %3d  GDI objects %4d  (%d refreshes so far)"
          % (label, figures["private"] / 2**20, figures["handles"], figures["threads"], figures["gdi"],
             refreshes))


def show_handle_changes(label, before, after):
    """Which objects a change in the handle count is: the handles that came and went."""
    came, went = sorted(after - before), sorted(before - after)
    print("  handles %s: %d came%s, %d went%s" % (label, len(came), "".join("\n    + " + h for h in came),
                                                   len(went), "".join("\n    - " + h for h in went)))


def main():
    build = Path(sys.argv[1]).resolve()
    want_refreshes = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    paints = int(sys.argv[3]) if len(sys.argv) > 3 else 10000
    soak = Soak(build)
    print("Soak benchmark: %s under Wine, 8 A2S stand-ins on 127.0.0.1:27015..27022"
          % (build / "KavrinGameLauncher.exe"))
    try:
        soak.start()
        counted = soak.probe("selftest", check=False)
        if counted.returncode != 0:  # a count that does not follow made and freed objects proves nothing
            print("  the probe's counts do not follow objects it makes and frees: %s" % counted.stdout.strip())
            return 1
        time.sleep(5)  # the first refresh, Steam detection and the update check are done
        base = soak.refreshes()
        rows = [("start", soak.figures(), base)]
        handles = [soak.handles()]
        show(*rows[-1])
        started = time.monotonic()
        last, moved = base, time.monotonic()
        while last < base + want_refreshes:
            time.sleep(0.5)
            now = soak.refreshes()
            if now != last:
                last, moved = now, time.monotonic()
            elif time.monotonic() - moved > STALL_SECONDS:
                show("refreshes STALLED", soak.figures(), now)
                print("  no refresh reached the stand-in for %d s: a refresh never ended" % STALL_SECONDS)
                return 1
        rows.append(("after %d refreshes" % want_refreshes, soak.figures(), soak.refreshes()))
        handles.append(soak.handles())
        show(*rows[-1])
        print("  (%d refreshes took %.1f s)" % (want_refreshes, time.monotonic() - started))
        painted = soak.probe("paint", str(paints), check=False).stdout.strip()
        rows.append(("after %d paints" % paints, soak.figures(), soak.refreshes()))
        handles.append(soak.handles())
        show(*rows[-1])
        print("  (%s)" % painted)
        for (label, _, _), before, after in zip(rows[1:], handles, handles[1:]):
            show_handle_changes("up to the reading " + label, before, after)
        locks = soak.probe("locks", check=False).stdout.strip()
    finally:
        soak.stop()
    print("figures read from: %s" % soak.sources)
    print("this toolchain's locks: %s" % locks)
    return verdict(rows, handles[-1] - handles[0])


def lock_objects(came):
    """Whether the handles that came are what locks make at their first contention: a few
    unnamed events and semaphores (winpthreads keeps them per contended lock: a std::mutex one
    event, a std::shared_mutex two of each; the launcher has a handful of locks, so a leak of
    one per refresh or paint would be thousands)."""
    return 0 < len(came) <= LOCK_OBJECTS and all(h.split(" ", 1)[1:] in (["Event"], ["Semaphore"])
                                                 for h in came)


def verdict(rows, came):
    print("verdict (start against each later reading; a fall is no leak):")
    leaks = 0
    for name in FIGURES:
        values = [figures[name] for _, figures, _ in rows]
        most = max(values[1:]) - values[0]
        least = min(values[1:]) - values[0]
        verdict = "GROWS" if most > ALLOWED[name] else "falls" if least < -ALLOWED[name] else "flat"
        note = ""
        if name == "handles" and verdict == "GROWS" and most == len(came) and lock_objects(came):
            verdict, note = "once", "  (the lock objects listed above, made once, kept: no leak)"
        leaks += verdict == "GROWS"
        print("  %-8s %-5s  %s%s" % (name, verdict, " -> ".join(str(v) for v in values), note))
    return 1 if leaks else 0


if __name__ == "__main__":
    sys.exit(main())
