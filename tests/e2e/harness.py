"""End-to-end harness: the real KavrinGameLauncher.exe under Wine on a virtual X display.

There is no window manager, so the launcher's X window is exactly its client area: a screenshot
of it (`import -window`) is the 1180 × 760 client area and `xdotool mousemove --window` lands on
client pixels.

Typical use (see the test_*.py files):

    with harness.Session("overview") as s:          # own Wine prefix + wineserver
        s.start_a2s("a2s-e2e.conf")                  # stand-ins are stopped on exit
        app = s.launch()                             # waits for the window
        shot = app.screenshot("overview-cs16")       # build/e2e/shots/overview-cs16.png
        assert shot.pixel(341, 490) == GREEN
        app.click(100, 200)
        app.close()                                  # WM_CLOSE; returns (exit code, seconds)

Every process the harness starts is stopped when the session ends, also on failure.
"""

import os
import shutil
import signal
import subprocess
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("KAVRIN_WINDOWS_BUILD", ROOT / "build" / "windows"))
EXE = BUILD / "KavrinGameLauncher.exe"
STANDINS = BUILD / "standins"
E2E = ROOT / "build" / "e2e"
SHOTS = E2E / "shots"
TEMPLATE = E2E / "prefix-template"

WINDOW_TITLE = "Kavrin Game Launcher"
WIDTH, HEIGHT = 1180, 760


def rgb(r, g, b):
    return (r, g, b)


# The theme's colours, as the screen shows them.
BG = rgb(7, 15, 28)
HEADER = rgb(9, 20, 35)
PANEL = rgb(13, 27, 45)
CARD = rgb(17, 36, 58)
CARD_HI = rgb(19, 43, 68)
BORDER = rgb(35, 61, 83)
TEXT = rgb(245, 248, 252)
MUTED = rgb(154, 174, 194)
BLUE = rgb(35, 147, 214)
ORANGE = rgb(244, 126, 32)
GREEN = rgb(68, 201, 132)
RED = rgb(231, 88, 88)


def wine_env(prefix, display=None):
    env = dict(os.environ)
    env.update(WINEPREFIX=str(prefix), WINEDEBUG="-all", WINEARCH="win64",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    if display:
        env["DISPLAY"] = display
    return env


def ensure_template():
    subprocess.run([str(ROOT / "scripts" / "wine-prefix"), str(TEMPLATE)], check=True)


def start_xvfb(screen=(1400, 900)):
    """A private virtual display of screen = (width, height); returns (process, ':N')."""
    read, write = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{screen[0]}x{screen[1]}x24",
         "-nolisten", "tcp"],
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


class App:
    """One running launcher."""

    def __init__(self, session, proc, window):
        self.session = session
        self.proc = proc
        self.window = window

    def screenshot(self, name):
        SHOTS.mkdir(parents=True, exist_ok=True)
        path = SHOTS / f"{name}.png"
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
                self.window = self.session.find_window(WINDOW_TITLE, timeout=5) or self.window

    def click(self, x, y, settle=0.4):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y),
                        "click", "1"], check=True, env=self.session.env)
        time.sleep(settle)

    def wait_for(self, predicate, name, timeout=10.0, interval=0.25):
        """Screenshots until predicate(shot) holds; returns the last shot (check it)."""
        deadline = time.monotonic() + timeout
        while True:
            shot = self.screenshot(name)
            if predicate(shot) or time.monotonic() > deadline:
                return shot
            time.sleep(interval)

    def xprop(self, prop):
        return subprocess.run(["xprop", "-id", self.window, prop], capture_output=True,
                              text=True, env=self.session.env).stdout

    def info(self):
        """window_info.exe's facts about the Win32 window."""
        out = self.session.wine(STANDINS / "window_info.exe", capture=True).stdout
        return dict(line.split("=", 1) for line in out.splitlines() if "=" in line)

    def close(self, timeout=5.0):
        """Sends WM_CLOSE; returns (exit code, seconds until the process ended)."""
        start = time.monotonic()
        self.session.wine(STANDINS / "close_window.exe")
        try:
            code = self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None, timeout
        return code, time.monotonic() - start


class Session:
    """A private Wine prefix (copied from the template), a display and the stand-ins."""

    def __init__(self, name, display=None, screen=(1400, 900)):
        """screen: the size of the session's own virtual display (a scaled window needs more)."""
        self.name = name
        self.screen = screen
        self.dir = E2E / name
        self.prefix = self.dir / "prefix"
        self.display = display or os.environ.get("KAVRIN_E2E_DISPLAY")
        self.procs = []
        self.xvfb = None

    def __enter__(self):
        ensure_template()
        shutil.rmtree(self.dir, ignore_errors=True)
        self.dir.mkdir(parents=True)
        subprocess.run(["cp", "-a", str(TEMPLATE), str(self.prefix)], check=True)
        if not self.display:
            self.xvfb, self.display = start_xvfb(self.screen)
        self.env = wine_env(self.prefix, self.display)
        subprocess.run(["wineserver", "-p"], env=self.env, check=True)
        # Start the prefix's services now, with no pipe of ours: a service that inherited a
        # captured stdout would keep it open and make that capture wait for ever.
        subprocess.run(["wine", "cmd.exe", "/c", "exit"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        return self

    def __exit__(self, *exc):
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
        return False

    # --- processes -------------------------------------------------------------------------

    def wine(self, program, *args, capture=False, check=False, timeout=30):
        return subprocess.run(["wine", str(program), *map(str, args)], env=self.env,
                              capture_output=capture, check=check, timeout=timeout,
                              stdin=subprocess.DEVNULL,
                              **({"encoding": "utf-8", "errors": "replace"} if capture else {}))

    def reg_add(self, key, value, data, kind="REG_SZ"):
        self.wine("reg", "add", key, "/v", value, "/t", kind, "/d", data, "/f", capture=True,
                  check=True)

    def background(self, argv, ready=None, timeout=10.0, log=None):
        """Starts a helper process; if ready is given, waits for that text on its stdout."""
        out = open(log or self.dir / f"{Path(argv[1] if len(argv) > 1 else argv[0]).stem}.out", "w+")
        proc = subprocess.Popen(argv, stdout=subprocess.PIPE if ready else out,
                                stderr=out, text=True, env=self.env, cwd=self.dir)
        self.procs.append(proc)
        if ready:
            deadline = time.monotonic() + timeout
            for line in proc.stdout:
                out.write(line)
                if ready in line:
                    break
                if time.monotonic() > deadline:
                    raise RuntimeError(f"{argv} not ready")
            else:
                raise RuntimeError(f"{argv} ended before it was ready")
        return proc

    def launch(self, timeout=20.0):
        """Starts the launcher and waits for its window."""
        proc = subprocess.Popen(["wine", str(EXE)], env=self.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(proc)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--name", f"^{WINDOW_TITLE}$"],
                                   capture_output=True, text=True, env=self.env).stdout.split()
            if found:
                time.sleep(0.3)  # first paint
                # The same window a moment later: not one Wine is about to replace.
                again = subprocess.run(["xdotool", "search", "--name", f"^{WINDOW_TITLE}$"],
                                       capture_output=True, text=True,
                                       env=self.env).stdout.split()
                if again and again[-1] == found[-1]:
                    return App(self, proc, found[-1])
                continue
            if proc.poll() is not None:
                raise RuntimeError(f"launcher exited with {proc.returncode}")
            time.sleep(0.1)
        raise RuntimeError("launcher window did not appear")

    def find_window(self, title, timeout=10.0):
        """An X window by exact title (message boxes), or None."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--name", f"^{title}$"],
                                   capture_output=True, text=True, env=self.env).stdout.split()
            if found:
                return found[-1]
            time.sleep(0.1)
        return None

    def press_return(self, window):
        subprocess.run(["xdotool", "key", "--window", window, "Return"], env=self.env, check=True)


def message_boxes(session, close=False):
    """The open message boxes as [(title, text)]; with close=True each is answered with OK."""
    args = ["--close"] if close else []
    out = session.wine(STANDINS / "msgbox_info.exe", *args, capture=True).stdout
    boxes, title = [], None
    for line in out.splitlines():
        if line.startswith("title="):
            title = line[6:]
        elif line.startswith("text="):
            boxes.append((title, line[5:]))
    return boxes


def wait_for_box(session, timeout=10.0):
    """Waits until at least one message box is open; returns them (empty list on time-out)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        boxes = message_boxes(session)
        if boxes:
            return boxes
        time.sleep(0.25)
    return []


# --- the local stand-in community ----------------------------------------------------------

KAVRIN_DIR = "C:\\kavrin"  # where the tests put their helper programs inside a prefix


def prefix_path(session, windows_path):
    """The Linux path of a C:\\ path inside the session's prefix."""
    assert windows_path[:3].upper() == "C:\\"
    return session.prefix / "drive_c" / windows_path[3:].replace("\\", "/")


def start_a2s(session, *specs, config=None):
    """A2S stand-in on loopback; returns its log path (one JSON line per datagram)."""
    log = session.dir / "a2s.log"
    argv = ["python3", str(ROOT / "standins" / "a2s.py"), "--log", str(log), "--bind-wait", "5"]
    if config:
        argv += ["--config", str(config)]
    session.background(argv + list(specs), ready="ready")
    return log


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


def read_log(path, timeout=5.0, lines=1):
    """Waits until the file holds at least `lines` lines; returns them."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if path.exists():
            got = path.read_text(encoding="utf-8", errors="replace").splitlines()
            if len(got) >= lines:
                return got
        time.sleep(0.1)
    return path.read_text(encoding="utf-8").splitlines() if path.exists() else []


def install_steam(session):
    """A Steam install in the prefix (registry value, Steam folder, a second library with
    Counter-Strike 1.6 and the community's script, Counter-Strike 2)."""
    with open(session.dir / "steam-prefix.out", "w") as out:
        subprocess.run([str(ROOT / "standins" / "steam-prefix.sh"), str(session.prefix)],
                       env=session.env, check=True, stdin=subprocess.DEVNULL, stdout=out,
                       stderr=subprocess.STDOUT)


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


def start_manifest_server(session, *args, port=8443):
    """The HTTPS manifest stand-in on localhost:port with a fresh test CA that the session's
    prefix trusts; returns its request log."""
    pki = session.dir / "pki"
    subprocess.run([str(ROOT / "standins" / "make-test-ca.sh"), str(pki)], check=True)
    session.wine(STANDINS / "trust_ca.exe", "Z:" + str(pki / "ca.pem").replace("/", "\\"),
                 capture=True, check=True)
    log = session.dir / "manifest.log"
    port_file = session.dir / "manifest.port"
    log.unlink(missing_ok=True)
    port_file.unlink(missing_ok=True)
    session.background(["python3", str(ROOT / "standins" / "https_manifest.py"),
                        "--port", str(port), "--cert", str(pki / "server.pem"),
                        "--key", str(pki / "server.key"), "--log", str(log),
                        "--port-file", str(port_file), *args])
    deadline = time.monotonic() + 10
    while not (port_file.exists() and port_file.read_text().strip()):
        if time.monotonic() > deadline:
            raise RuntimeError("manifest stand-in did not start")
        time.sleep(0.05)
    return log


def read_children(session, *args, name):
    """The reader's lines as (role, name, location, focused); kept as build/e2e/shots/NAME.txt."""
    out = session.wine(STANDINS / "a11y_reader.exe", *args, capture=True)
    SHOTS.mkdir(parents=True, exist_ok=True)
    (SHOTS / f"{name}.txt").write_text(out.stdout, encoding="utf-8")
    rows = []
    for line in out.stdout.splitlines():
        parts = line.split("\t")
        if len(parts) >= 3 and parts[0] != "invoke":
            rows.append((parts[0], parts[1], parts[2], len(parts) > 3 and parts[3] == "focused"))
    return out.returncode, rows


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


UPDATE_LABEL_STARTS = ("v1.8.1 · ", "NOVÁ VERZIA", "AKTUALIZÁCIE")


def update_label(session, name):
    """The update button's name as a screen reader reads it (None when there is no such
    button); the reader's lines are kept as build/e2e/shots/NAME.txt."""
    code, rows = read_children(session, name=name)
    assert code == 0, f"the reader found no launcher window ({code})"
    labels = [label for role, label, _, _ in rows
              if role == "button" and label.startswith(UPDATE_LABEL_STARTS)]
    assert len(labels) <= 1, labels
    return labels[0] if labels else None


def wait_for_update_label(session, wanted, name, timeout=12.0):
    """Reads the update button until its name is one of wanted; returns that name. Raises when
    it is not within timeout."""
    deadline = time.monotonic() + timeout
    while True:
        label = update_label(session, name)
        if label in wanted:
            return label
        if time.monotonic() > deadline:
            raise AssertionError(f"update button reads {label!r}, not one of {wanted} after {timeout} s")
        time.sleep(0.1)
