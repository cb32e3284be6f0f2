"""End-to-end harness: the real KavrinGameLauncher.exe under Wine on a virtual X display.

There is no window manager, so the launcher's X window is exactly its client area: a screenshot
of it (`import -window`) is the 1180 × 760 client area and `xdotool mousemove --window` lands on
client pixels.

Typical use (see the test_*.py files):

    with harness.Session("overview") as s:          # own Wine prefix + wineserver
        start_a2s(s, "27015 source map=de_dust2")    # stand-ins are stopped on exit
        app = s.launch()                             # waits for the window
        shot = app.wait_for(footer_is(GREEN), "overview-cs16")  # build/e2e/shots/overview-cs16.png
        assert shot.pixel(*status_dot(quick_row_top(0))) == GREEN
        app.click(*MENU_SERVERS)
        app.close()                                  # WM_CLOSE; fails unless it exits with 0

Waits poll for a state and raise TimeoutError when it does not come (poll_until). Each session
keeps its logs in a folder of its own: build/e2e/runs/RUN/NAME under tests/e2e/run.py (a folder
per run, kept when a test failed), build/e2e/NAME otherwise. launcher.log holds the launcher's
own output: its diagnostic lines ("kavrin: <area>: ..."), Wine's messages and crash reports. The
copy of the Wine prefix is removed when the test passes, kept when it fails, together with the
screenshots and reader lines the session took.

Every process the harness starts is stopped when the session ends, also on failure.
"""

import functools
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))
import diagnostic_lines  # noqa: E402
from wine_env import TEMPLATE, make_prefix, wine_env  # noqa: E402
BUILD = Path(os.environ.get("KAVRIN_WINDOWS_BUILD", ROOT / "build" / "windows"))
EXE = BUILD / "KavrinGameLauncher.exe"
STANDINS = BUILD / "standins"
E2E = ROOT / "build" / "e2e"
SHOTS = E2E / "shots"
# Wine's errors, kept for every Windows program a session runs (its setup, its desktop in
# desktop.out, the helpers): one that ends before its work says why only there.
WINE_ERRORS = "-all,err+all"
# The launcher's diagnostic lines: Wine prints each OutputDebugStringW with this channel on.
# Every error Wine reports is kept too (a display it could not use, a DLL the loader could not
# load: a launcher that ends before its first line says why only there), and the warnings of
# WinHTTP and its TLS.
LAUNCHER_WINEDEBUG = f"{WINE_ERRORS},warn+seh,warn+winhttp,warn+secur32"
# Where the desktop process says which display driver it loaded (a volatile key: there only
# while the session's wineserver runs).
VIDEO_KEY = r"HKLM\System\CurrentControlSet\Control\Video"
# The code page Wine hands the launcher's lines over in, for this process's locale.
WINE_CODE_PAGE = diagnostic_lines.code_page()
# Every session opened since the list was last cleared (tests/e2e/run.py clears it before each
# test, and tells the folders and last diagnostic lines of a failed test's sessions).
OPENED = []


def run_dir():
    """Where sessions keep their folders: the run's own (KAVRIN_E2E_RUN_DIR, set by run.py),
    else build/e2e (the demo and the benchmarks)."""
    return Path(os.environ.get("KAVRIN_E2E_RUN_DIR", E2E))

WINDOW_TITLE = "Kavrin Game Launcher"

# Where things are in the client area at 96 DPI and their colours, read from the layout table
# the windows build writes from the launcher's own layout and theme (tests/e2e/layout): points to
# click, and points whose colour tells a button's state. The names below are made from it when
# first used (a test imports them: `from harness import MENU_SERVERS, BLUE`); the table is read
# once, so a script that needs none of them (tests/scripts/xvfb_test.py) runs before the build.
LAYOUT_TABLE = BUILD / "layout.json"


@functools.cache
def layout():
    """The layout table: colours, rectangles (left, top, right, bottom), points, row tops."""
    try:
        return json.loads(LAYOUT_TABLE.read_text(encoding="utf-8"))
    except FileNotFoundError:
        raise RuntimeError(f"no {LAYOUT_TABLE}: the windows build writes it "
                           "(cmake --build --preset windows)") from None


def rgb(r, g, b):
    return (r, g, b)


def centre(rect):
    """Where a click on a rectangle lands: its middle."""
    left, top, right, bottom = rect
    return ((left + right) // 2, (top + bottom) // 2)


def fill_point(rect):
    """A point of a button's fill, left of its centred label and clear of its rounded corners:
    its colour tells the button's state."""
    left, top, _, bottom = rect
    return (left + 9, (top + bottom) // 2)


def inset(rect, by=1):
    left, top, right, bottom = rect
    return (left + by, top + by, right - by, bottom - by)


def _rects():
    return layout()["rects"]


def _point(name):
    return tuple(layout()["points"][name])


_COLOURS = {"BG": "bg", "HEADER": "header", "PANEL": "panel", "CARD": "card", "CARD_HI": "cardHi",
            "BORDER": "border", "TEXT": "text", "MUTED": "muted", "BLUE": "blue",
            "ORANGE": "orange", "GREEN": "green", "RED": "red"}
_MENUS = {"OVERVIEW": "menuOverview", "SERVERS": "menuServers", "TOOLS": "menuTools", "WEB": "menuWeb"}
_PLACES = {
    "WIDTH": lambda: _rects()["client"][2],
    "HEIGHT": lambda: _rects()["client"][3],
    "CARD_CS16": lambda: centre(_rects()["cardCS16"]),
    "CARD_CS2": lambda: centre(_rects()["cardCS2"]),
    **{f"MENU_{name}": (lambda r: lambda: centre(_rects()[r]))(rect) for name, rect in _MENUS.items()},
    **{f"FILL_{name}": (lambda r: lambda: fill_point(_rects()[r]))(rect) for name, rect in _MENUS.items()},
    "UPDATE_BUTTON": lambda: centre(_rects()["sidebarUpdate"]),
    # Its label and state, inside its one-pixel border.
    "UPDATE_BUTTON_AREA": lambda: inset(_rects()["sidebarUpdate"]),
    "STEAM_DOT": lambda: _point("steamDot"),                # header: green once Steam is found
    "GAME_STATUS_DOT": lambda: _point("sidebarStatusDot"),  # sidebar: green once the game is found
    # The "●" that opens the footer's notice: its first 16 pixels, inside the line's height.
    "FOOTER_DOT_AREA": lambda: (lambda r: (r[0], r[1] + 4, r[0] + 16, r[3] - 4))(_rects()["footerNotice"]),
    "LAUNCH": lambda: centre(_rects()["launchButton"]),
    "REFRESH": lambda: centre(_rects()["refreshButton"]),  # servers page
    "REPAIR": lambda: centre(layout()["toolButtons"][0]),  # tools page
    "CHECK": lambda: centre(layout()["toolButtons"][1]),
    "FOLDER": lambda: centre(layout()["toolButtons"][2]),
}


def __getattr__(name):
    """The layout table's names (BLUE, MENU_SERVERS, ...), made on first use and kept."""
    if name in _COLOURS:
        value = tuple(layout()["colours"][_COLOURS[name]])
    elif name in _PLACES:
        value = _PLACES[name]()
    else:
        raise AttributeError(f"module 'harness' has no attribute {name!r}")
    globals()[name] = value
    return value


def place(name):
    """A name of the layout table, for the harness's own code (its module attributes are made on
    first use from outside)."""
    return __getattr__(name) if name not in globals() else globals()[name]


def server_row_top(k):
    """The top of row k on the servers page."""
    return layout()["serverRowTops"][k]


def quick_row_top(k):
    """The top of quick-connect row k on the overview."""
    return layout()["quickRowTops"][k]


def status_dot(top):
    """The status dot of the row whose top is top."""
    x, y = _point("rowDot")
    return (x, top + y)


def footer_is(colour):
    """A screenshot predicate: the "●" that opens the footer notice has this colour."""
    return lambda shot: shot.count(colour, *place("FOOTER_DOT_AREA")) > 0


def update_button_pixels(shot):
    """The update button's pixels: its label and state, compared between screenshots."""
    left, top, right, bottom = place("UPDATE_BUTTON_AREA")
    return tuple(shot.pixel(x, y) for y in range(top, bottom) for x in range(left, right))


def poll_until(check, timeout, what, interval=0.1):
    """Calls check() until it returns a true value, and returns that value; raises TimeoutError
    naming what was awaited when timeout seconds pass first."""
    deadline = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise TimeoutError(f"{what}: not within {timeout} s")
        time.sleep(interval)


def ensure_template():
    make_prefix(TEMPLATE)


def lay_prefix(prefix):
    """The session's Wine prefix at prefix: the template under a writable layer of the session's
    own (overlayfs: its changes alone are written, ~2 MB) where run.py's worker may mount, in a
    mount namespace of its own; else a copy (~700 MB). Returns the layer's folder, or None."""
    if os.environ.get("KAVRIN_E2E_OVERLAY") != "1":
        subprocess.run(["cp", "-a", str(TEMPLATE), str(prefix)], check=True)
        return None
    changes, work = prefix.parent / "prefix-changes", prefix.parent / ".prefix-work"
    for folder in (prefix, changes, work):
        folder.mkdir()
    subprocess.run(["mount", "-t", "overlay", "overlay", "-o",
                    f"lowerdir={TEMPLATE},upperdir={changes},workdir={work}", str(prefix)], check=True)
    return changes


def lift_prefix(prefix, changes, keep):
    """Ends a prefix lay_prefix laid: unmounted, its layer removed; with keep, the prefix as the
    session left it is copied whole into its place first, for people to look at."""
    if keep:
        subprocess.run(["cp", "-a", str(prefix), str(prefix) + ".kept"], check=False)
    if subprocess.run(["umount", str(prefix)], stderr=subprocess.DEVNULL).returncode != 0:
        subprocess.run(["umount", "-l", str(prefix)], check=True)  # a process still held a file
    prefix.rmdir()
    if keep:
        Path(str(prefix) + ".kept").rename(prefix)
    shutil.rmtree(changes)
    shutil.rmtree(prefix.parent / ".prefix-work")


# An X client (xdotool, xprop, xwininfo) answers in milliseconds; one that has not answered in
# this time waits on an X server that does not serve it, and the test says so rather than wait.
X_CLIENT_SECONDS = 20


def x_client(env, argv, check=False):
    """Runs an X client with a bound; returns the completed process (text, output captured).
    A client that does not end in time is a TimeoutError that says whether the display's X
    server still answers another client, and which top-level windows it holds."""
    argv = [str(a) for a in argv]
    try:
        return subprocess.run(argv, env=env, capture_output=True, text=True, check=check,
                              stdin=subprocess.DEVNULL, timeout=X_CLIENT_SECONDS)
    except subprocess.TimeoutExpired:
        raise TimeoutError(f"{' '.join(argv[:3])} did not end within {X_CLIENT_SECONDS} s on "
                           f"{env.get('DISPLAY')}: {x_server_state(env)}") from None


def x_server_state(env):
    """What the display's X server answers xwininfo: its named top-level windows, or nothing."""
    try:
        tree = subprocess.run(["xwininfo", "-root", "-children"], env=env, capture_output=True,
                              text=True, stdin=subprocess.DEVNULL, timeout=5)
    except subprocess.TimeoutExpired:
        return "the X server did not answer xwininfo within 5 s either"
    named = [line.strip() for line in tree.stdout.splitlines() if '"' in line]
    return f"the X server answers xwininfo (exit {tree.returncode}); named windows: {named}"


def start_xvfb(screen=(1400, 900), noreset=True):
    """A private virtual display of screen = (width, height); returns (process, ':N'). With
    -noreset: an X server resets when its last client leaves, and a client that connects during
    the reset cannot open the display (15 of 1000 did, beside one that came and went: a Wine
    desktop starting while xdotool polled for the window then had no display driver).
    noreset=False: an X server as it comes, for a test to compare with."""
    read, write = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{screen[0]}x{screen[1]}x24",
         "-nolisten", "tcp"] + (["-noreset"] if noreset else []),
        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read)
    return proc, ":" + number.decode().strip()


def wineserver_state(prefix):
    """Whether the prefix's wineserver runs and listens, for the message of a Wine program that
    ended before its work: it tells a session whose server was gone from a program that ended on
    its own (Wine's errors beside it then say why, as "failed to map the shared user data" did)."""
    try:
        st = os.stat(prefix)
    except FileNotFoundError:
        return f"no prefix at {prefix}"
    # Debian's Wine keeps its servers under a folder of its own choosing, named in the prefix.
    named = Path(prefix) / "wineserver"
    root = (f"/tmp/{named.read_text().strip()}" if named.exists() else
            f"/tmp/.wine-{os.getuid()}")
    folder = f"{root}/server-{st.st_dev:x}-{st.st_ino:x}"
    servers = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.readlink(f"/proc/{pid}/cwd") == folder:  # a wineserver works in its folder
                servers.append(pid)
        except OSError:
            pass
    listening = os.path.exists(f"{folder}/socket")
    running = f"runs as {', '.join(servers)}" if servers else "is not running"
    return (f"the prefix's wineserver {running}, its socket "
            f"{'is there' if listening else 'is missing'} ({folder})")


class Shot:
    """A screenshot with pixel access (RGB tuples)."""

    def __init__(self, path):
        self.path = Path(path)
        out = subprocess.run(["convert", str(self.path), "-depth", "8", "rgb:-"],
                             check=True, capture_output=True).stdout
        size = subprocess.run(["identify", "-format", "%w %h", str(self.path)],
                              check=True, capture_output=True, text=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.data = out

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def count(self, color, left, top, right, bottom):
        """How many pixels of exactly this colour lie in [left, right) × [top, bottom)."""
        return sum(1 for y in range(top, bottom) for x in range(left, right)
                   if self.pixel(x, y) == color)


# Wine's double-click time (500 ms) with a margin, and half its double-click rectangle (4 × 4
# pixels at 96 DPI; wider at a higher DPI, so the span is generous).
DOUBLE_CLICK_WAIT = 0.7
DOUBLE_CLICK_SPAN = 8


class App:
    """One running launcher; started is the monotonic time its process was started."""

    def __init__(self, session, proc, window):
        self.session = session
        self.proc = proc
        self.window = window
        self.started = None
        self.last_click = None  # (monotonic time, x, y) of the last click()

    def screenshot(self, name):
        SHOTS.mkdir(parents=True, exist_ok=True)
        path = SHOTS / f"{name}.png"
        self.session.taken.add(path)
        # Wine may replace the X window of a window it resizes at start (a new DPI): then
        # import waits or fails on the old id, and the window is looked up again.
        for attempt in range(3):
            try:
                subprocess.run(["import", "-window", self.window, str(path)], check=True,
                               env=self.session.env, timeout=15)
                return Shot(path)
            except (subprocess.CalledProcessError, subprocess.TimeoutExpired):
                if attempt == 2:
                    raise
                try:
                    self.window = self.session.find_window(WINDOW_TITLE, timeout=5)
                except TimeoutError:
                    pass  # the old id once more

    def click(self, x, y, settle=0.0):
        """A click at (x, y) of the client area. The launcher takes its input in order, so a
        click or key after it acts on what this one did; what a test then looks at, it waits
        for (wait_for, catch, poll_until). settle: seconds to let pass, for a test that shows
        that nothing happens. Two clicks on one spot are two clicks, as a player's are: one
        that would come within the double-click time of the last waits that time out (the
        launcher acts once on a double click)."""
        if self.last_click is not None:
            at, lx, ly = self.last_click
            if abs(x - lx) <= DOUBLE_CLICK_SPAN and abs(y - ly) <= DOUBLE_CLICK_SPAN:
                time.sleep(max(0.0, at + DOUBLE_CLICK_WAIT - time.monotonic()))
        self.xdotool("mousemove", "--window", self.window, x, y)
        self.expect_under_pointer(x, y)
        self.xdotool("click", "1")
        self.last_click = (time.monotonic(), x, y)
        time.sleep(settle)

    def expect_under_pointer(self, x, y):
        """Fails when another window lies over the launcher at (x, y): xdotool's click goes to
        whichever window is under the pointer, so a click meant for the launcher would be lost
        without a word (a console window that a console program started by the shell gets sits
        over the launcher's left half while it lasts: there is no window manager to place it)."""
        where = x_client(self.session.env, ["xdotool", "getmouselocation", "--shell"],
                         check=True).stdout
        under = dict(line.split("=", 1) for line in where.split() if "=" in line).get("WINDOW")
        if under is not None and int(under) == int(self.window):
            return
        owner = x_client(self.session.env, ["xprop", "-id", under, "WM_NAME", "WM_CLASS"]).stdout
        raise AssertionError(f"a click at ({x}, {y}) would land on another window, {under}, "
                             f"that lies over the launcher's: {' '.join(owner.split())}")

    def wait_for(self, predicate, name, timeout=10.0, interval=0.25, what=None):
        """Screenshots until predicate(shot) holds and returns that shot; raises TimeoutError
        saying what was awaited (the last screenshot is kept as NAME.png)."""
        def matching():
            shot = self.screenshot(name)
            return shot if predicate(shot) else None
        return poll_until(matching, timeout, f"{what or name} (see {SHOTS / name}.png)", interval)

    def catch(self, start, predicate, name, timeout=30.0, what=None):
        """A state that lasts less than a screenshot may take on a busy machine (a refresh of
        silent servers shows for their 900 ms): start() brings it about, then a screenshot looks;
        when the state had already passed, it is brought about again, until a screenshot shows
        predicate(shot), which is returned. Raises TimeoutError saying what was awaited."""
        def caught():
            start()
            shot = self.screenshot(name)
            return shot if predicate(shot) else None
        return poll_until(caught, timeout, f"{what or name} (see {SHOTS / name}.png)", interval=0)

    def xdotool(self, *args):
        done = x_client(self.session.env, ["xdotool", *args])
        # With no window manager the X focus is PointerRoot, which xdotool's "key --window"
        # warns about on every key; any other complaint is shown.
        said = [line for line in done.stderr.splitlines()
                if not line.startswith("XGetInputFocus returned the focused window of 1.")]
        if said:
            print("\n".join(said), file=sys.stderr)
        if done.returncode != 0:
            raise subprocess.CalledProcessError(done.returncode, ["xdotool", *map(str, args)])

    def keys(self, *names, settle=0.0):
        """Types keys into the window (xdotool key names); as click, what they do is awaited by
        the test, and settle is for one that shows that nothing happens."""
        self.xdotool("key", "--window", self.window, *names)
        time.sleep(settle)

    def xprop(self, prop):
        return x_client(self.session.env, ["xprop", "-id", self.window, prop]).stdout

    def info(self):
        """window_info.exe's facts about the Win32 window; fails saying what it printed when it
        found none."""
        done = self.session.wine(STANDINS / "window_info.exe", capture=True)
        facts = dict(line.split("=", 1) for line in done.stdout.splitlines() if "=" in line)
        assert done.returncode == 0 and facts.get("found") == "1", \
            (f"window_info.exe ended with {done.returncode} ({wineserver_state(self.session.prefix)}),"
             f" printing {done.stdout!r} {done.stderr[-1000:]!r}")
        return facts

    def prepare_close(self):
        """Starts the helper that posts WM_CLOSE and waits until it is ready: Wine starting a
        program can take longer than the close itself, so the close is timed without it."""
        return self.session.background(["wine", STANDINS / "close_window.exe", "--on-line"],
                                       ready="ready", stdin=subprocess.PIPE, timeout=30)

    def close(self, timeout=20.0, expect_exit=0, closer=None):
        """Posts WM_CLOSE (through closer, from prepare_close, when given) and waits for the
        launcher to end; returns (exit code, seconds from the post to its end), the code None
        when it did not end in time. Unless expect_exit is None, any other outcome fails here,
        saying which, with the end of the launcher's output."""
        closer = closer or self.prepare_close()
        start = time.monotonic()
        closer.stdin.write("\n")
        closer.stdin.close()
        poll_until(lambda: "posted" in log_lines(closer.log) or closer.poll() is not None, 10,
                   "close_window.exe posting WM_CLOSE", interval=0.01)
        try:
            code = self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            code = None
        seconds = time.monotonic() - start
        said = self.session.output(closer)
        assert closer.returncode == 0 and said[-1:] == ["posted"], \
            f"close_window.exe found no launcher window to close (exit {closer.returncode})"
        crash = self.session.crash_report()
        if crash:
            raise AssertionError(f"the launcher crashed (exit code {code}): {crash}\n"
                                 f"{self.session.launcher_output(120)}")
        if expect_exit is not None and code != expect_exit:
            ended = (f"did not end within {timeout} s of WM_CLOSE: {self.stuck_how()}"
                     if code is None else
                     f"ended with exit code {code} {seconds:.2f} s after WM_CLOSE")
            raise AssertionError(f"the launcher {ended}\n{self.session.launcher_output()}")
        return code, seconds

    def stuck_how(self):
        """Why a launcher that did not end is still there, from its threads (Linux's view). A
        lone thread burning CPU is how Wine's exit hang looks: ExitProcess ended the other
        threads, one of them inside ntdll holding the spin lock of its address waits, and the
        exiting thread spins on that lock for ever (Wine 8, ExitProcess while threads run). A
        launcher that never took the close, or waits on a lock of ours, sleeps instead."""
        pid = self.proc.pid

        def threads():
            stats = {}
            for tid in os.listdir(f"/proc/{pid}/task"):
                fields = Path(f"/proc/{pid}/task/{tid}/stat").read_text().rsplit(")", 1)[1].split()
                stats[tid] = (fields[0], int(fields[11]) + int(fields[12]))  # state, CPU ticks
            return stats
        try:
            before = threads()
            time.sleep(1.0)
            after = threads()
        except (FileNotFoundError, ProcessLookupError):
            return "it ended just now"
        busy = [tid for tid, (state, ticks) in after.items()
                if state == "R" and ticks - before.get(tid, ("", ticks))[1] >= 20]  # 20 % of a core
        described = ", ".join(f"{tid} {state}" for tid, (state, _) in sorted(after.items()))
        if len(after) == 1 and busy:
            return ("one thread left, spinning: Wine's exit hang, not a crash (unless a loop of "
                    f"ours spins after WM_CLOSE; threads: {described})")
        return f"still running (threads and states: {described})"


AEDEBUG = r"HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug"
CRASH_REPORT = "C:\\windows\\temp\\crash-report.txt"
CRASH_DEBUGGER = (r"C:\windows\system32\cmd.exe /c "
                  r"C:\windows\system32\winedbg.exe --auto %ld %ld" f" >>{CRASH_REPORT} 2>&1")


class Session:
    """A private Wine prefix (copied from the template), a display and the stand-ins."""

    def __init__(self, name, display=None, screen=(1400, 900), desktop=None):
        """screen: the size of the session's own virtual display (a scaled window needs more).
        desktop: (width, height) of a Wine virtual desktop the session's programs run in (see
        use_virtual_desktop), or None for the X display itself."""
        self.name = name
        self.screen = screen
        self.desktop = desktop
        self.dir = run_dir() / name
        self.prefix = self.dir / "prefix"
        self.display = display or os.environ.get("KAVRIN_E2E_DISPLAY")
        self.launcher_log = self.dir / "launcher.log"
        self.launches = 0
        self.crash_seen = False
        self.procs = []
        self.xvfb = None
        self.taken = set()  # screenshots and reader lines, kept with the folder of a failure
        self.changes = None  # the prefix's own layer, when it lies over the template

    def __enter__(self):
        OPENED.append(self)
        ensure_template()
        shutil.rmtree(self.dir, ignore_errors=True)
        self.dir.mkdir(parents=True)
        self.changes = lay_prefix(self.prefix)
        if not self.display:
            self.xvfb, self.display = start_xvfb(self.screen)
        self.env = wine_env(self.prefix, self.display)
        private_home(self)
        try:
            self.start_wine()
        except BaseException:
            self.__exit__(*sys.exc_info())  # no Xvfb or wineserver left behind
            raise
        return self

    def start_wine(self):
        subprocess.run(["wineserver", "-p"], env=self.env, check=True)
        # Start the prefix's services now, with no pipe of ours: a service that inherited a
        # captured stdout would keep it open and make that capture wait for ever. The program
        # that starts them sends crash reports to a file: winedbg, started for a crashing GUI
        # program, writes to a console of its own that nobody reads.
        # Its output goes to a file (no pipe to wait on), read back when it fails.
        setup_log = self.dir / "wine-setup.log"
        with open(setup_log, "w", encoding="utf-8") as out:
            done = subprocess.run(["wine", "reg", "add", AEDEBUG, "/v", "Debugger", "/t", "REG_SZ",
                                   "/d", CRASH_DEBUGGER, "/f"], stdin=subprocess.DEVNULL,
                                  env=dict(self.env, WINEDEBUG=WINE_ERRORS), stdout=out,
                                  stderr=subprocess.STDOUT)
        if done.returncode != 0:
            raise RuntimeError(f"wine reg add (the crash debugger) ended with {done.returncode} "
                               f"({wineserver_state(self.prefix)}):\n"
                               + setup_log.read_text(encoding="utf-8", errors="replace")[-2000:])
        self.start_desktop()

    def start_desktop(self, timeout=60.0):
        """Starts the prefix's desktop process and waits until it has loaded the X display
        driver, as Windows has its shell's desktop before any program starts. Left to Wine, the
        launcher started it, while the harness's xdotool polled for the window; a desktop that
        could not open the display then (an X server resetting as xdotool left, see start_xvfb)
        left the launcher on the null display driver ("The explorer process failed to start"),
        with no window and a 1024 × 768 work area. Its own X connection keeps the display from
        resetting for the rest of the session."""
        log = self.dir / "desktop.out"
        if self.desktop:
            self.use_virtual_desktop()
        desktop = self.background(["wine", "explorer.exe", "/desktop"], log=log,
                                  env=dict(self.env, WINEDEBUG=WINE_ERRORS))

        def driver_loaded():
            listed = self.wine("reg", "query", VIDEO_KEY, "/s", capture=True).stdout
            if re.search(r"GraphicsDriver\s+REG_SZ\s+winex11\.drv", listed):
                return True
            said = log_lines(log)
            if desktop.poll() is not None or any(":err:winediag:" in line for line in said):
                ended = ("could not load it" if desktop.poll() is None else
                         f"ended with {desktop.returncode} before it loaded it")
                raise RuntimeError(f"the session's desktop (explorer.exe /desktop) needs the X "
                                   f"display driver on {self.display} and {ended}:\n"
                                   + "\n".join(said[-20:]))
            return False
        try:
            poll_until(driver_loaded, timeout, "the session's desktop loading the X display driver",
                       interval=0.2)
        except TimeoutError as e:
            raise RuntimeError(f"{e}; explorer.exe said:\n" + "\n".join(log_lines(log)[-20:])) \
                from None

    def use_virtual_desktop(self):
        """Makes the prefix's default desktop a Wine virtual desktop of self.desktop's size, before
        the desktop process starts: a window inside one has the frame Wine draws, and a program's
        ChangeDisplaySettingsExW(..., CDS_FULLSCREEN) changes the desktop's size as a fullscreen
        game changes the display mode on Windows (Xvfb itself has no other modes)."""
        width, height = self.desktop
        self.reg_add(r"HKCU\Software\Wine\Explorer", "Desktop", "Default")
        self.reg_add(r"HKCU\Software\Wine\Explorer\Desktops", "Default", f"{width}x{height}")

    def __exit__(self, *exc):
        crash = self.crash_report() if self.launches else None  # before Wine is stopped
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.send_signal(signal.SIGTERM)
                try:
                    proc.wait(timeout=3)
                except subprocess.TimeoutExpired:
                    proc.kill()
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], env=self.env, stderr=subprocess.DEVNULL)
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()
        failed = exc[0] is not None or crash
        if failed:
            self.keep_pictures()
        if self.changes is not None:
            lift_prefix(self.prefix, self.changes, keep=failed)
        elif not failed:
            shutil.rmtree(self.prefix)  # a passing test's copy (~700 MB); a failing one's stays
        if exc[0] is None and crash:
            raise AssertionError(f"the launcher crashed: {crash}\n{self.launcher_output(120)}")
        return False

    def keep_pictures(self):
        """The screenshots and reader lines this session took, copied into its folder: the
        next test of the same name overwrites those in build/e2e/shots."""
        kept = self.dir / "shots"
        kept.mkdir(exist_ok=True)
        for path in self.taken:
            if path.exists():
                shutil.copy(path, kept / path.name)

    # --- processes -------------------------------------------------------------------------

    def wine(self, program, *args, capture=False, check=False, timeout=30):
        """Runs a Windows program in the session and waits for it; with check, a failure says
        what it printed, Wine's errors included, and the state of the prefix's wineserver."""
        done = subprocess.run(["wine", str(program), *map(str, args)], timeout=timeout,
                              env=dict(self.env, WINEDEBUG=WINE_ERRORS),
                              capture_output=capture or check, stdin=subprocess.DEVNULL,
                              encoding="utf-8", errors="replace")
        if check and done.returncode != 0:
            raise RuntimeError(f"{Path(str(program)).name} {' '.join(map(str, args))} ended with "
                               f"{done.returncode} ({wineserver_state(self.prefix)}): "
                               f"{done.stdout[-1000:]!r} {done.stderr[-1000:]!r}")
        return done

    def reg_add(self, key, value, data, kind="REG_SZ"):
        self.wine("reg", "add", key, "/v", value, "/t", kind, "/d", data, "/f", capture=True,
                  check=True)

    def background(self, argv, ready=None, timeout=10.0, log=None, stdin=None, env=None):
        """Starts a helper process, its output into a log of the session; if ready is given,
        waits for that text in its stdout. Read the log for its lines. env: in place of the
        session's environment."""
        argv = [str(a) for a in argv]
        stem = Path(argv[1] if len(argv) > 1 else argv[0]).stem
        path = log or self.dir / f"{stem}.out"
        for n in range(2, 100):  # a second start of the same helper keeps the first one's output
            if log or not path.exists():
                break
            path = self.dir / f"{stem}-{n}.out"
        out = open(path, "w", encoding="utf-8")
        proc = subprocess.Popen(argv, stdin=stdin, stdout=subprocess.PIPE if ready else out,
                                stderr=out, text=True, encoding="utf-8", errors="replace",
                                env=env or self.env, cwd=self.dir)
        proc.log = path
        self.procs.append(proc)
        if ready:
            seen = threading.Event()

            def copy():  # for the whole life of the process: a full pipe would stop it
                for line in proc.stdout:
                    out.write(line)
                    out.flush()
                    if ready in line:
                        seen.set()
            reader = threading.Thread(target=copy, daemon=True)
            reader.start()
            proc.reader = reader
            poll_until(lambda: seen.is_set() or proc.poll() is not None, timeout,
                       f"{argv[:2]} saying {ready!r}", interval=0.05)
            if not seen.is_set():
                reader.join(timeout=1)
                if not seen.is_set():
                    raise RuntimeError(f"{argv} ended with {proc.returncode} before it was ready")
        return proc

    def output(self, proc, timeout=10.0):
        """The lines a background process wrote, once it has ended."""
        proc.wait(timeout=timeout)
        if getattr(proc, "reader", None):
            proc.reader.join(timeout=timeout)
        return log_lines(proc.log)

    def launch(self, timeout=20.0, exe=None, dll_overrides=None):
        """Starts the launcher (exe: another copy of it) and waits for its window. Its output,
        Wine's crash report included, goes to launcher.log in the session's folder.
        dll_overrides is added to WINEDLLOVERRIDES ("winhttp=n,b": a DLL beside the exe first,
        as Windows searches for one that is not a KnownDLL)."""
        self.launches += 1
        with open(self.launcher_log, "a", encoding="utf-8") as out:
            out.write(f"--- launch {self.launches}\n")
        out = open(self.launcher_log, "a", encoding="utf-8")
        started = time.monotonic()
        env = dict(self.env, WINEDEBUG=LAUNCHER_WINEDEBUG)
        if dll_overrides:
            env["WINEDLLOVERRIDES"] = f"{env['WINEDLLOVERRIDES']};{dll_overrides}"
        proc = subprocess.Popen(["wine", str(exe or EXE)], env=env, stdin=subprocess.DEVNULL,
                                stdout=out, stderr=subprocess.STDOUT)
        out.close()
        self.procs.append(proc)

        def stable_window():
            if proc.poll() is not None:
                xvfb = ("" if self.xvfb is None else
                        f" (the session's Xvfb on {self.display} "
                        f"{'runs' if self.xvfb.poll() is None else 'had ended'})")
                raise RuntimeError(f"launcher exited with {proc.returncode} before its window "
                                   f"showed{xvfb}; {wineserver_state(self.prefix)}\n"
                                   f"{self.launcher_output()}")
            found = self.windows(WINDOW_TITLE)
            if not found:
                return None
            time.sleep(0.3)  # first paint
            # The same window a moment later: not one Wine is about to replace.
            again = self.windows(WINDOW_TITLE)
            return found[-1] if again and again[-1] == found[-1] else None
        app = App(self, proc, poll_until(stable_window, timeout, "the launcher's window"))
        app.started = started
        return app

    def crash_report(self):
        """Wine's first line about a crash of the launcher, once its report is complete; None
        when it did not crash. Under Wine a crash can end with exit code 0 as well as 5, so the
        code alone does not tell."""
        first = next((line for line in log_lines(self.launcher_log)
                      if line.startswith("wine: Unhandled")), None)
        if first and not self.crash_seen:
            self.crash_seen = True
            # winedbg writes the report while the process ends, and after: wait for its end.
            report = prefix_path(self, CRASH_REPORT)
            try:
                poll_until(lambda: any(line.startswith("    Wine build:")
                                       for line in log_lines(report)),
                           20, "Wine's crash report", interval=0.2)
            except TimeoutError:
                pass  # the first line says enough
            if report.exists():
                shutil.copy(report, self.dir / "crash-report.txt")
                first += f" (report: {self.dir / 'crash-report.txt'})"
        return first

    def launcher_lines(self):
        """launcher.log as it reads best: each diagnostic line as the launcher said it, Wine's
        second report of the same line (the exception that carries it) left out."""
        shown = []
        for line in log_lines(self.launcher_log):
            said = diagnostic_text(line)
            if said is not None:
                shown.append(said)
            elif ":warn:seh:dispatch_exception " not in line:
                shown.append(line)
        return shown

    def diagnostics(self, launch=None):
        """The launcher's diagnostic lines ("kavrin: area: ..."), of every launch of this
        session or only of launch number `launch`."""
        current, said = 0, []
        for line in log_lines(self.launcher_log):
            if line.startswith("--- launch "):
                current = int(line.split()[2])
            text = diagnostic_text(line)
            if text is not None and (launch is None or launch == current):
                said.append(text)
        return said

    def wait_for_diagnostic(self, pattern, timeout=10.0, launch=None):
        """Waits until a diagnostic line matches the regular expression pattern (re.search)
        and returns it; fails naming the lines that were said instead."""
        found = re.compile(pattern)
        try:
            return poll_until(lambda: next((line for line in self.diagnostics(launch)
                                            if found.search(line)), None),
                              timeout, f"a diagnostic line matching {pattern!r}")
        except TimeoutError as e:
            said = "\n".join(self.diagnostics(launch)[-30:])
            raise AssertionError(f"{e}; the launcher said:\n{said}") from None

    def launcher_output(self, lines=40):
        """The end of launcher.log, for a failure's message."""
        kept = self.launcher_lines()
        return f"--- last {lines} lines of {self.launcher_log}:\n" + "\n".join(kept[-lines:])

    def failure_report(self, lines=25):
        """What a failed test's session left: its folder and the launcher's last lines."""
        said = self.launcher_lines() if self.launcher_log.exists() else []
        shown = "\n".join("    " + line for line in said[-lines:]) or "    (nothing)"
        return (f"session {self.name}: kept in {self.dir}\n"
                f"  the launcher's last {lines} lines ({self.launcher_log.name}):\n{shown}")

    def windows(self, title):
        """The X windows of this exact title, oldest first."""
        return x_client(self.env, ["xdotool", "search", "--name", f"^{title}$"]).stdout.split()

    def find_window(self, title, timeout=10.0):
        """The newest X window of this exact title; raises TimeoutError when none appears."""
        return poll_until(lambda: self.windows(title)[-1:], timeout, f"a window {title!r}")[0]

    def press_return(self, window):
        x_client(self.env, ["xdotool", "key", "--window", window, "Return"], check=True)


def message_boxes(session, close=False):
    """The open message boxes as [(title, text)]; with close=True each is answered with OK.
    The tool's own count and exit status must agree with what was parsed."""
    args = ["--close"] if close else []
    out = session.wine(STANDINS / "msgbox_info.exe", *args, capture=True)
    boxes, title, count = [], None, None
    for line in out.stdout.splitlines():
        if line.startswith("title="):
            title = line[6:]
        elif line.startswith("text="):
            boxes.append((title, line[5:]))
        elif line.startswith("boxes="):
            count = int(line[6:])
    assert out.returncode == 0 and count == len(boxes), \
        f"msgbox_info.exe: exit {out.returncode}, output {out.stdout!r}"
    return boxes


def dialogs(session, press=None):
    """The open dialogs as [(title, text, [button labels])]; press: that button (from 1, in the
    order listed) of each is clicked."""
    args = ["--press", press] if press else []
    out = session.wine(STANDINS / "msgbox_info.exe", *args, capture=True)
    found = []
    for line in out.stdout.splitlines():
        key, _, value = line.partition("=")
        if key == "title":
            found.append((value, None, []))
        elif key == "text" and found:
            found[-1] = (found[-1][0], value, found[-1][2])
        elif key == "button" and found:
            found[-1][2].append(value)
    assert out.returncode == 0 and f"boxes={len(found)}" in out.stdout, \
        f"msgbox_info.exe: exit {out.returncode}, output {out.stdout!r}"
    return found


def wait_for_box(session, timeout=10.0):
    """Waits until at least one message box is open and returns them; raises TimeoutError."""
    return poll_until(lambda: message_boxes(session), timeout, "a message box", interval=0.25)


def update_button_name(session, name):
    """The update button's accessible name, its label, as a screen reader reads it (the
    reader's lines are kept as build/e2e/shots/NAME.txt)."""
    code, rows = read_children(session, name=name)
    assert code == 0 and rows and rows[0][0] == "client", rows
    left, top = map(int, rows[0][2].split()[:2])
    button = tuple(_rects()["sidebarUpdate"])
    for role, label, location, _ in rows[1:]:
        x, y, width, height = map(int, location.split())
        if role == "button" and (x - left, y - top, x - left + width, y - top + height) == button:
            return label
    raise AssertionError(f"no button at the update button's place: {rows}")


def read_children(session, *args, name):
    """The reader's lines as (role, name, location, focused); kept as build/e2e/shots/NAME.txt."""
    out = session.wine(STANDINS / "a11y_reader.exe", *args, capture=True)
    SHOTS.mkdir(parents=True, exist_ok=True)
    (SHOTS / f"{name}.txt").write_text(out.stdout, encoding="utf-8")
    session.taken.add(SHOTS / f"{name}.txt")
    rows = []
    for line in out.stdout.splitlines():
        parts = line.split("\t")
        if len(parts) >= 3 and parts[0] != "invoke":
            rows.append((parts[0], parts[1], parts[2], len(parts) > 3 and parts[3] == "focused"))
    return out.returncode, rows


# --- the local stand-in community ----------------------------------------------------------

KAVRIN_DIR = "C:\\kavrin"  # where the tests put their helper programs inside a prefix


def prefix_path(session, windows_path):
    """The Linux path of a C:\\ path inside the session's prefix."""
    assert windows_path[:3].upper() == "C:\\"
    return session.prefix / "drive_c" / windows_path[3:].replace("\\", "/")


def start_a2s(session, *specs, config=None, control=None):
    """A2S stand-in on loopback; returns its log path (one JSON line per datagram). control: the
    file through which set_a2s changes its servers while it runs."""
    log = session.dir / "a2s.log"
    argv = ["python3", str(ROOT / "standins" / "a2s.py"), "--log", str(log), "--bind-wait", "5"]
    if config:
        argv += ["--config", str(config)]
    if control:
        argv += ["--control", str(control)]
    session.background(argv + list(specs), ready="ready")
    return log


def set_a2s(control, *lines):
    """Changes the running A2S stand-in's servers ("27016 players=31"): the control file is
    replaced whole, so the stand-in never reads half of it."""
    fresh = Path(str(control) + ".new")
    fresh.write_text("".join(line + "\n" for line in lines), encoding="utf-8")
    os.replace(fresh, control)


def requests_seen(log):
    """How many datagrams the A2S stand-in has received so far."""
    return sum(1 for line in log_lines(log) if json.loads(line)["dir"] == "in")


def register_recorder(session, scheme):
    """A recorder for scheme:// under HKCR; returns the log it appends each hand-over to."""
    exe = f"{KAVRIN_DIR}\\recorder-{scheme}.exe"
    target = prefix_path(session, exe)
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copy(STANDINS / "recorder.exe", target)
    key = f"HKCR\\{scheme}"
    session.wine("reg", "add", key, "/ve", "/d", f"URL:{scheme}", "/f", capture=True, check=True)
    session.wine("reg", "add", key, "/v", "URL Protocol", "/d", "", "/f", capture=True, check=True)
    session.wine("reg", "add", key + "\\shell\\open\\command", "/ve", "/d",
                 f'"{exe}" "%1"', "/f", capture=True, check=True)
    log = Path(str(target) + ".log")
    log.unlink(missing_ok=True)
    return log


class OpenWatch:
    """Tells whether any process has opened a file since the watch began (Linux inotify): how a
    test sees the launcher read a file it leaves no other trace of reading."""

    IN_OPEN = 0x20

    def __init__(self, path):
        import ctypes
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        assert self.fd >= 0, f"inotify_init1: errno {ctypes.get_errno()}"
        watch = self.libc.inotify_add_watch(self.fd, str(path).encode(), self.IN_OPEN)
        assert watch >= 0, f"inotify_add_watch {path}: errno {ctypes.get_errno()}"
        self.opened = False

    def seen(self):
        try:
            self.opened |= len(os.read(self.fd, 4096)) > 0
        except BlockingIOError:
            pass
        return self.opened

    def close(self):
        os.close(self.fd)


def diagnostic_text(line):
    """The launcher's diagnostic line that a line of Wine's output carries, or None, as the
    launcher said it (scripts/diagnostic_lines.py: the one reading of Wine's form)."""
    return diagnostic_lines.diagnostic_text(line, WINE_CODE_PAGE)


def log_lines(path):
    """The complete lines a log holds now: a line still being written is not one yet."""
    if not path.exists():
        return []
    text = path.read_bytes().decode("utf-8", errors="replace")
    return text[:text.rfind("\n") + 1].splitlines()


def read_log(path, timeout=5.0, lines=1):
    """Waits until the log holds at least `lines` complete lines and returns them all; raises
    TimeoutError, naming what it holds, when it does not in time."""
    try:
        return poll_until(lambda: len(got := log_lines(path)) >= lines and got, timeout,
                          f"{lines} lines in {path}")
    except TimeoutError as e:
        raise TimeoutError(f"{e}; it holds {log_lines(path)}") from None


def read_log_settled(path, lines=1, timeout=5.0, pause=1.0):
    """read_log, then the same lines again after a pause: what was handed over is handed over
    only once, or the comparison fails."""
    first = read_log(path, timeout=timeout, lines=lines)
    time.sleep(pause)
    assert log_lines(path) == first, f"{path} grew after {pause} s: {first} then {log_lines(path)}"
    return first


def manifest_requests(log):
    """The request lines the manifest stand-in has logged so far."""
    return [json.loads(line)["line"] for line in log_lines(log)]


def install_steam(session):
    """A Steam install in the prefix (registry value, Steam folder, a second library with
    Counter-Strike 1.6 and the community's script, Counter-Strike 2)."""
    with open(session.dir / "steam-prefix.out", "w") as out:
        subprocess.run([str(ROOT / "standins" / "steam-prefix.sh"), str(session.prefix)],
                       env=session.env, check=True, stdin=subprocess.DEVNULL, stdout=out,
                       stderr=subprocess.STDOUT)


def install_machine_wide_steam(session, folder):
    """A Steam that only its installer has seen: the folder (a C:\\ path) with steam.exe, its
    libraryfolders.vdf naming itself and Counter-Strike 1.6 in it, and only the machine-wide
    InstallPath naming it (no Windows user has run it, so no SteamPath)."""
    steam = prefix_path(session, folder)
    (steam / "steamapps" / "common" / "Half-Life").mkdir(parents=True)
    (steam / "steam.exe").touch()
    (steam / "steamapps" / "common" / "Half-Life" / "hl.exe").touch()
    doubled = folder.replace("\\", "\\\\")
    (steam / "steamapps" / "libraryfolders.vdf").write_text(
        f'"libraryfolders"\n{{\n\t"0"\n\t{{\n\t\t"path"\t\t"{doubled}"\n\t}}\n}}\n')
    session.reg_add(r"HKLM\SOFTWARE\WOW6432Node\Valve\Steam", "InstallPath", folder)


def private_home(session):
    """An empty Unix home of the session's own (with its own XDG folders) for every program the
    session runs: under Wine the launcher looks for a native Linux Steam in the home, where a
    developer's own Steam would be found, and a hand-over to the desktop would reach the
    developer's own handlers."""
    home = session.dir / "home"
    home.mkdir(exist_ok=True)
    session.env.update(HOME=str(home), XDG_DATA_HOME=str(home / ".local" / "share"),
                       XDG_CONFIG_HOME=str(home / ".config"), XDG_CACHE_HOME=str(home / ".cache"))
    for name in ("BROWSER", "XDG_CURRENT_DESKTOP", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"):
        session.env.pop(name, None)


def native_linux_steam(session):
    """A Linux player's own machine, private to the session: a Unix home with the native Steam
    as Steam lays it out (~/.local/share/Steam with steam.sh and Counter-Strike 1.6's hl_linux,
    ~/.steam/steam and ~/.steam/root links to it), a second library outside the home with
    Counter-Strike 2, named by its Unix path in libraryfolders.vdf, and a recorder registered
    with xdg-mime for steam:// and for folders in the home's own XDG folders: the session's own
    home (private_home), which its programs run with (the prefix itself has no Steam and no
    steam:// handler). Returns (the recorder's log, the home, the second library)."""
    home = session.dir / "home"
    steam = home / ".local" / "share" / "Steam"
    library = session.dir / "games" / "SteamLibrary"
    assert " " not in str(session.dir), "the recorder's Exec line takes no quotes"
    for folder, marker in [(steam / "steamapps" / "common" / "Half-Life", "hl_linux"),
                           (library / "steamapps" / "common" / "Counter-Strike Global Offensive"
                            / "game" / "bin" / "linuxsteamrt64", "cs2")]:
        folder.mkdir(parents=True)
        (folder / marker).touch()
    (steam / "steam.sh").touch()
    (home / ".steam").mkdir(exist_ok=True)
    for link in ("steam", "root"):
        (home / ".steam" / link).symlink_to("../.local/share/Steam")
    (steam / "steamapps" / "libraryfolders.vdf").write_text(
        '"libraryfolders"\n{\n'
        f'\t"0"\n\t{{\n\t\t"path"\t\t"{steam}"\n\t\t"apps"\n\t\t{{\n\t\t\t"10"\t\t"0"\n\t\t}}\n\t}}\n'
        f'\t"1"\n\t{{\n\t\t"path"\t\t"{library}"\n\t\t"apps"\n\t\t{{\n\t\t\t"730"\t\t"0"\n\t\t}}\n\t}}\n'
        '}\n')
    log = session.dir / "desktop-handed.log"
    recorder = session.dir / "desktop-recorder.sh"
    recorder.write_text(f'#!/bin/sh\nprintf \'%s\\n\' "$1" >> {log}\n')
    recorder.chmod(0o755)
    assert session.env["HOME"] == str(home), "the session's own home (private_home)"
    applications = home / ".local" / "share" / "applications"
    applications.mkdir(parents=True, exist_ok=True)
    (applications / "kavrin-desktop-recorder.desktop").write_text(
        "[Desktop Entry]\nType=Application\nName=Recorder\nNoDisplay=true\n"
        f"Exec={recorder} %u\nMimeType=x-scheme-handler/steam;inode/directory;\n")
    for mime in ("x-scheme-handler/steam", "inode/directory"):
        subprocess.run(["xdg-mime", "default", "kavrin-desktop-recorder.desktop", mime],
                       env=session.env, check=True, stdin=subprocess.DEVNULL, timeout=20)
    return log, home, library


POWERSHELL = "C:\\windows\\system32\\WindowsPowerShell\\v1.0\\powershell.exe"


def install_powershell(session, *directives):
    """The stand-in powershell.exe in place of Wine's stub; returns its argument log."""
    target = prefix_path(session, POWERSHELL)
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copy(STANDINS / "powershell_standin.exe", target)
    set_powershell(session, *directives)
    log = Path(str(target) + ".log")
    log.unlink(missing_ok=True)
    return log


def set_powershell(session, *directives):
    """What the stand-in powershell.exe does on its next runs ("exit 1", "sleep 30", ...)."""
    cfg = prefix_path(session, POWERSHELL).parent / "standin.cfg"
    cfg.write_text("".join(d + "\n" for d in directives))


def trusted_pki(session, name="pki"):
    """A fresh test CA and server certificate in the session's folder NAME, the CA trusted in its
    prefix; returns the folder. The session's own ("pki") is made once and shared by all its
    trusted manifest servers. Trust it before the launcher starts: under Wine a running process
    keeps the trusted roots it read first, and may refuse a CA trusted later."""
    if name == "pki" and getattr(session, "pki", None):
        return session.pki
    pki = session.dir / name
    subprocess.run([str(ROOT / "standins" / "make-test-ca.sh"), str(pki)], check=True)
    session.wine(STANDINS / "trust_ca.exe", "Z:" + str(pki / "ca.pem").replace("/", "\\"),
                 capture=True, check=True)
    if name == "pki":
        session.pki = pki
    return pki


def start_manifest_server(session, *args, port=8443, trusted=True, pki=None):
    """The HTTPS manifest stand-in on localhost:port with a fresh test CA that the session's
    prefix trusts (trusted=False: a CA of its own that nothing trusts; pki: the certificates of
    an earlier trusted_pki); returns its request log."""
    if pki is None and trusted:
        if not getattr(session, "pki", None) and session.launches:
            raise RuntimeError("trust the test CA before the launch (harness.trusted_pki): a running "
                               "launcher under Wine may refuse a CA trusted after it started")
        pki = trusted_pki(session)
    elif pki is None:
        pki = session.dir / "pki-untrusted"
        subprocess.run([str(ROOT / "standins" / "make-test-ca.sh"), str(pki)], check=True)
    log = session.dir / "manifest.log"
    port_file = session.dir / "manifest.port"
    log.unlink(missing_ok=True)
    port_file.unlink(missing_ok=True)
    session.background(["python3", str(ROOT / "standins" / "https_manifest.py"),
                        "--port", str(port), "--cert", str(pki / "server.pem"),
                        "--key", str(pki / "server.key"), "--log", str(log),
                        "--port-file", str(port_file), *args])
    poll_until(lambda: port_file.exists() and port_file.read_text().strip(), 10,
               "the manifest stand-in's port file", interval=0.05)
    return log


# update check

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def process_figures(pid):
    """A Linux process's (CPU seconds, anonymous resident bytes, threads), read from /proc.
    Under Wine every Windows thread is a Linux thread of the same process, so these are the
    launcher's own figures, read from outside without asking Wine."""
    stat = Path(f"/proc/{pid}/stat").read_text()
    fields = stat[stat.rindex(")") + 2:].split()
    cpu = (int(fields[11]) + int(fields[12])) / CLOCK_TICKS  # utime, stime
    status = dict(line.split(":", 1) for line in Path(f"/proc/{pid}/status").read_text().splitlines()
                  if ":" in line)
    return cpu, int(status["RssAnon"].split()[0]) * 1024, int(status["Threads"])


def process_age(pid):
    """Seconds since the Linux process started (its start time in /proc, not when a test
    first saw its window)."""
    stat = Path(f"/proc/{pid}/stat").read_text()
    started = int(stat[stat.rindex(")") + 2:].split()[19]) / CLOCK_TICKS  # starttime
    return float(Path("/proc/uptime").read_text().split()[0]) - started


def wait_for_update_label(session, wanted, name, timeout=12.0):
    """Reads the update button until its name is one of wanted; returns that name. Raises when
    it is not within timeout."""
    last = []

    def read():
        last[:] = [update_button_name(session, name)]
        return last[0] in wanted and last[0]
    try:
        return poll_until(read, timeout, f"update button reading one of {wanted}")
    except TimeoutError as timeout_error:
        raise AssertionError(f"update button reads {last[0]!r}, not one of {wanted} after {timeout} s") from timeout_error


class WindowControl:
    """window_control.exe, kept running for a test: does to the launcher's window what Windows,
    a game or the player does (see its source for the commands) and returns its answer's words
    after "ok"; an "error" answer fails, naming the command."""

    def __init__(self, session):
        self.proc = session.background(["wine", STANDINS / "window_control.exe"], ready="ready",
                                       stdin=subprocess.PIPE, timeout=30)

    def do(self, command, timeout=10.0):
        said = len(log_lines(self.proc.log))
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        answer = poll_until(lambda: log_lines(self.proc.log)[said:said + 1], timeout,
                            f"window_control.exe answering {command!r}", interval=0.05)[0]
        assert answer.startswith("ok"), f"window_control.exe {command!r}: {answer}"
        return answer.split()[1:]

    def window(self):
        """The window's rectangle (left, top, right, bottom), its show state and client size."""
        words = self.do("window")
        numbers = [int(w) for w in words if w.lstrip("-").isdigit()]
        return {"rect": tuple(numbers[0:4]), "normal": tuple(numbers[4:8]), "show": numbers[8],
                "client": tuple(numbers[9:11])}
