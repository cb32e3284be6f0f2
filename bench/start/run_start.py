#!/usr/bin/env python3
"""Start-up benchmark: the launcher against a bare Win32 window of the same size and style
(bench/start/bare_window_win.cpp), both built here with the same toolchain, linked the same
static way and started the same way in the same Wine prefix while one wineserver keeps running,
interleaved. Per start: the time from starting the program until its X window is mapped, and
its private memory (anonymous resident memory, what Wine reports as the process's private
bytes) 2 s after the start. Then one start of each with Wine's DLL trace, to show where the time
goes. Needs a display (scripts/bench-start runs it under xvfb-run). The launcher's background
work only ever reaches loopback (the build's loopback settings).

Usage: run_start.py BUILD_DIR [STARTS]      (BUILD_DIR holds both exes and the stand-ins' helpers)

The last line is: start-up: launcher median A ms, bare window median B ms, ratio R× (median of
the rounds'); private memory +M MiB. R is the median of each round's launcher / bare window
ratio: the two starts of a round meet the machine at the same speed.
"""
import collections
import ctypes
import os
import re
import select
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WINE_RUN = str(ROOT / "scripts" / "wine-run")
MEMORY_AT = 2.0  # seconds after the start
MAP_TIMEOUT = 30.0
# 4917.171:010c:trace:loaddll:build_module Loaded L"C:\\windows\\system32\\kernel32.dll" at 7B600000: builtin
LOADED = re.compile(r'([0-9.]+):(?:[0-9a-f]+:)+trace:loaddll:\S+ Loaded L?"(.*)" at \S+: (\w+)')


class Display:
    """Our own connection to the X server, told of every top-level window that is mapped."""

    MAP_NOTIFY = 19
    SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

    def __init__(self):
        x = self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for name in ("XDefaultRootWindow", "XConnectionNumber", "XPending", "XFlush"):
            getattr(x, name).argtypes = [ctypes.c_void_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        x.XFree.argtypes = [ctypes.c_void_p]
        self.display = x.XOpenDisplay(None)
        if not self.display:
            sys.exit("run_start: no X display")
        x.XSelectInput(self.display, x.XDefaultRootWindow(self.display), self.SUBSTRUCTURE_NOTIFY_MASK)
        x.XFlush(self.display)
        self.fd = x.XConnectionNumber(self.display)
        self.event = (ctypes.c_long * 24)()  # XEvent: a union of 24 longs

    def name(self, window):
        text = ctypes.c_char_p()
        if not self.x.XFetchName(self.display, window, ctypes.byref(text)) or not text.value:
            return ""
        name = text.value.decode("utf-8", "replace")
        self.x.XFree(text)
        return name

    def drain(self):
        while self.x.XPending(self.display):
            self.x.XNextEvent(self.display, self.event)

    def wait_for_map(self, title, deadline):
        """The moment a window titled title is mapped (XMapEvent: type at 0, window at 40)."""
        while time.monotonic() < deadline:
            while self.x.XPending(self.display):
                self.x.XNextEvent(self.display, self.event)
                if self.event[0] & 0xFFFFFFFF == self.MAP_NOTIFY:
                    seen = time.monotonic()
                    if self.name(self.event[5]) == title:
                        return seen
            select.select([self.fd], [], [], 0.05)
        return None


def private_bytes(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("RssAnon:"):
                return int(line.split()[1]) * 1024
    return 0


def private_by_mapping(pid):
    """Anonymous resident bytes per mapping: a file's name (a DLL's or library's pages written
    to), "[heap]" (the Unix side's malloc: fonts, TLS, X) or "(unnamed)" (the Windows heaps,
    stacks and bitmaps)."""
    groups = collections.Counter()
    name = None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            words = line.split()
            if re.fullmatch(r"[0-9a-f]+-[0-9a-f]+", words[0]):
                name = os.path.basename(words[5]) if len(words) > 5 else "(unnamed)"
            elif words[0] == "Anonymous:":
                groups[name] += int(words[1]) * 1024
    return groups


class Bench:
    def __init__(self, build):
        self.build = build
        self.prefix = str(build / "wineprefix")
        self.kinds = {
            "launcher": ([str(build / "KavrinGameLauncher.exe")], "Kavrin Game Launcher"),
            "bare window": ([str(build / "bench" / "bare_window.exe"), "3000"], "Kavrin bare window"),
        }
        self.display = Display()
        self.holder = None
        self.mappings = {}  # the last start's private memory of each kind, by mapping

    def wine(self, *args):
        return [WINE_RUN, "--prefix", self.prefix, *args]

    def keep_wineserver(self):
        """One Wine process that lives as long as the benchmark (cmd.exe waiting for input), so
        its wineserver and the prefix's services stay up for every start."""
        self.holder = subprocess.Popen(self.wine("cmd.exe"), stdin=subprocess.PIPE,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(self.wine("cmd.exe", "/c", "exit"), stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)

    def stop(self):
        if self.holder:
            self.holder.stdin.close()
            self.holder.wait(timeout=30)

    def close(self, kind, proc):
        if kind == "launcher":
            subprocess.run(self.wine(str(self.build / "standins" / "close_window.exe")),
                           stdin=subprocess.DEVNULL, capture_output=True)
        proc.wait(timeout=30)

    def start(self, kind):
        """One start: (ms until mapped, private bytes at MEMORY_AT s)."""
        argv, title = self.kinds[kind]
        self.display.drain()
        began = time.monotonic()
        proc = subprocess.Popen(self.wine(*argv), stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        mapped = self.display.wait_for_map(title, began + MAP_TIMEOUT)
        if mapped is None:
            proc.kill()
            sys.exit(f"run_start: the {kind}'s window was not mapped within {MAP_TIMEOUT:.0f} s")
        time.sleep(max(0.0, began + MEMORY_AT - time.monotonic()))
        memory = private_bytes(proc.pid)
        self.mappings[kind] = private_by_mapping(proc.pid)
        self.close(kind, proc)
        return (mapped - began) * 1000, memory

    def loaded_dlls(self, kind):
        """One start with WINEDEBUG=+timestamp,+loaddll, set by cmd.exe so that only this
        program traces: (the DLLs it loaded as (Wine's time stamp, path, native or builtin),
        the moment it was started, the moment its window was mapped)."""
        argv, title = self.kinds[kind]
        windows_path = "Z:" + argv[0].replace("/", "\\")
        # Separate words: Wine quotes each one that needs it when it makes cmd's command line.
        command = ["set", "WINEDEBUG=+timestamp,+loaddll&&", windows_path, *argv[1:]]
        with tempfile.TemporaryFile("w+", errors="replace") as trace:  # no pipe to fill up
            self.display.drain()
            began = time.monotonic()
            proc = subprocess.Popen(self.wine("cmd.exe", "/c", *command), stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=trace)
            mapped = self.display.wait_for_map(title, began + MAP_TIMEOUT)
            time.sleep(MEMORY_AT)
            self.close(kind, proc)
            trace.seek(0)
            loads = [(float(found.group(1)), found.group(2).replace("\\\\", "\\"), found.group(3))
                     for found in map(LOADED.match, trace) if found]
        return loads, began, mapped


def show_dlls(kind, trace):
    """Wine's time stamps and time.monotonic() both count from the boot, so the loads, the
    start and the window's mapping share one time line. The trace and cmd.exe slow this start
    down: its times show the order and the gaps, the timed starts above show the cost."""
    loads, began, mapped = trace
    print("\nDLLs one start of the %s loads (WINEDEBUG=+loaddll; ms from the start):" % kind)
    for at, path, how in loads:
        print("  %7.0f  %-52s %s" % ((at - began) * 1000, path, how))
    if mapped is not None:
        print("  %7.0f  (the window is mapped)" % ((mapped - began) * 1000))


def show_memory(mappings):
    launcher, bare = mappings["launcher"], mappings["bare window"]
    more = sorted(((launcher[k] - bare[k], k) for k in set(launcher) | set(bare)), reverse=True)
    print("\nwhere the launcher's private memory exceeds the bare window's (last start of each):")
    for extra, name in more[:8]:
        print("  %+8.0f KiB  %s" % (extra / 1024, name))


def main():
    build = Path(sys.argv[1]).resolve()
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    bench = Bench(build)
    results = {kind: [] for kind in bench.kinds}
    print("Start-up benchmark: %d starts each, interleaved, one wineserver kept running, prefix %s"
          % (starts, bench.prefix))
    try:
        bench.keep_wineserver()
        for kind in bench.kinds:  # the first start of each reads its files from disk: not counted
            bench.start(kind)
        for i in range(starts):
            order = list(bench.kinds) if i % 2 == 0 else list(reversed(bench.kinds))
            for kind in order:
                ms, memory = bench.start(kind)
                results[kind].append((ms, memory))
                print("  %-12s start %2d: mapped after %6.0f ms, private memory %6.1f MiB"
                      % (kind, i + 1, ms, memory / 2**20))
        show_memory(bench.mappings)
        for kind in bench.kinds:
            show_dlls(kind, bench.loaded_dlls(kind))
    finally:
        bench.stop()
    launcher_ms = statistics.median(ms for ms, _ in results["launcher"])
    bare_ms = statistics.median(ms for ms, _ in results["bare window"])
    # The machine's speed moves in bands of ~20 %; the two starts of one round share a band, so
    # the ratio of each round is steadier than the ratio of the two medians.
    rounds = zip(results["launcher"], results["bare window"])
    ratio = statistics.median(launcher / bare for (launcher, _), (bare, _) in rounds)
    launcher_memory = statistics.median(m for _, m in results["launcher"])
    bare_memory = statistics.median(m for _, m in results["bare window"])
    print("\nmedians: launcher %.0f ms, %.1f MiB; bare window %.0f ms, %.1f MiB (goal: ratio <= 1.05, "
          "memory <= +6 MiB)" % (launcher_ms, launcher_memory / 2**20, bare_ms, bare_memory / 2**20))
    print("start-up: launcher median %.0f ms, bare window median %.0f ms, ratio %.2f× (median of the "
          "rounds'); private memory %+.1f MiB" % (launcher_ms, bare_ms, ratio,
                         (launcher_memory - bare_memory) / 2**20))


if __name__ == "__main__":
    main()
