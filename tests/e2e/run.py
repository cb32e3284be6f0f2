#!/usr/bin/env python3
"""Runs the end-to-end tests: every test_* function of tests/e2e/test_*.py.

    tests/e2e/run.py [substring ...]     # only tests whose name contains one of the substrings

The tests run side by side, KAVRIN_E2E_JOBS at a time (default 2), each worker in a network
namespace of its own (unshare): the launcher's servers have fixed loopback ports, and there
each worker has a loopback of its own. A worker also has a mount namespace of its own, where a
session's Wine prefix is the template under a writable layer of the session's own (overlayfs)
instead of a 700 MB copy. Where namespaces cannot be made (no root, no user namespaces), the
tests run one after another in this process, each session with a copy of the template.

Each run has a folder of its own, build/e2e/runs/<time>, with a folder per session (its Wine
prefix, the stand-ins' logs and the launcher's, with its diagnostic lines). A run that passes
removes it; a failing one keeps it, and a later run does not touch it (only runs beyond the
newest KEPT_RUNS kept are removed, oldest first). A failed test is reported with its sessions'
folders and the launcher's last lines. build/e2e/last-run names the latest run's folder.

KAVRIN_E2E_FRESH_TEMPLATE=1 makes the Wine prefix template anew before the first test, as on a
fresh machine. Screenshots are kept in build/e2e/shots. Ends with a line
"e2e: N passed, M failed" and, after a failure, the line naming the kept folder.
"""

import importlib
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

RUN_MARK = ".kavrin-e2e-run"  # only folders with this mark are ever removed
KEPT_RUNS = 5
RESULT = "\x1ekavrin-e2e-result "  # a worker's line that ends a test's output: "ok|FAIL NAME SECONDS"


def new_run_dir(runs):
    runs.mkdir(parents=True, exist_ok=True)
    stamp = time.strftime("%Y%m%d-%H%M%S")
    for n in range(100):
        folder = runs / (stamp if n == 0 else f"{stamp}-{n}")
        try:
            folder.mkdir()
        except FileExistsError:
            continue
        (folder / RUN_MARK).touch()
        return folder
    raise RuntimeError(f"no free run folder under {runs}")


def prune_kept_runs(runs, keep):
    """Removes kept runs beyond the newest `keep`: a failing run's prefixes are ~700 MB each."""
    kept = sorted(p for p in runs.iterdir() if (p / RUN_MARK).exists())
    for old in kept[:-keep] if keep else kept:
        print(f"e2e: removing an old kept run, {old}")
        shutil.rmtree(old)


def fresh_template(harness):
    """The prefix template made anew (only one this harness made: it holds .kavrin-prefix)."""
    template = harness.TEMPLATE
    if template.exists() and not (template / ".kavrin-prefix").exists():
        raise RuntimeError(f"{template} was not made by scripts/wine-prefix; not removing it")
    start = time.monotonic()
    shutil.rmtree(template, ignore_errors=True)
    harness.ensure_template()
    print(f"e2e: made the prefix template anew in {time.monotonic() - start:.1f} s")


def all_tests(filters):
    """(module.name, function) of every test, in order, that a filter names."""
    tests = []
    for path in sorted(HERE.glob("test_*.py")):
        module = importlib.import_module(path.stem)
        for name in sorted(vars(module)):
            if name.startswith("test_") and callable(getattr(module, name)):
                full = f"{path.stem}.{name}"
                if not filters or any(f in full for f in filters):
                    tests.append((full, getattr(module, name)))
    return tests


def run_one(harness, full, test):
    """Runs one test here, printing its outcome; returns whether it passed."""
    start = time.monotonic()
    harness.OPENED.clear()
    try:
        test()
    except Exception:  # noqa: BLE001 - a failed test is reported, the run goes on
        print(f"FAIL {full} ({time.monotonic() - start:.1f} s)")
        traceback.print_exc(file=sys.stdout)
        for session in harness.OPENED:
            print(session.failure_report())
        return False, time.monotonic() - start
    print(f"ok   {full} ({time.monotonic() - start:.1f} s)")
    return True, time.monotonic() - start


# --- workers: each in namespaces of its own --------------------------------------------------

def namespace_command():
    """The unshare command that gives a worker a network and a mount namespace of its own, as
    this user may make them (root, or an unprivileged user namespace); None when neither works."""
    for command in (["unshare", "-n", "-m", "--propagation", "private"],
                    ["unshare", "-r", "-n", "-m", "--propagation", "private"]):
        try:
            probe = subprocess.run(command + ["ip", "link", "set", "lo", "up"],
                                   capture_output=True, timeout=20, stdin=subprocess.DEVNULL)
        except (OSError, subprocess.TimeoutExpired):
            continue
        if probe.returncode == 0:
            return command
    return None


def can_overlay():
    """Whether this process may mount an overlay (a worker in its own mount namespace)."""
    with tempfile.TemporaryDirectory(dir=Path(os.environ["KAVRIN_E2E_RUN_DIR"])) as tmp:
        layers = [Path(tmp) / name for name in ("lower", "upper", "work", "merged")]
        for folder in layers:
            folder.mkdir()
        lower, upper, work, merged = layers
        done = subprocess.run(["mount", "-t", "overlay", "overlay", "-o",
                               f"lowerdir={lower},upperdir={upper},workdir={work}", str(merged)],
                              capture_output=True)
        if done.returncode != 0:
            return False
        subprocess.run(["umount", str(merged)], check=True)
        return True


def worker():
    """Runs the tests named on stdin, one a line, each followed by its RESULT line."""
    subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
    if can_overlay():
        os.environ["KAVRIN_E2E_OVERLAY"] = "1"
    import harness
    tests = dict(all_tests([]))
    for line in sys.stdin:
        full = line.strip()
        passed, seconds = run_one(harness, full, tests[full])
        print(f"{RESULT}{'ok' if passed else 'FAIL'} {full} {seconds:.1f}", flush=True)
        sys.stderr.flush()
    return 0


class Worker:
    """A worker process and the thread that reads its output into blocks, one per test."""

    def __init__(self, command, done):
        self.proc = subprocess.Popen(command + [sys.executable, str(Path(__file__).resolve()), "--worker"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True, bufsize=1)
        self.done = done
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        block = []
        for line in self.proc.stdout:
            if line.startswith(RESULT):
                outcome, full, _ = line[len(RESULT):].split()
                self.done.put((self, full, outcome == "ok", "".join(block)))
                block = []
            else:
                block.append(line)
        self.done.put((self, None, False, "".join(block)))  # it ended

    def give(self, full):
        self.proc.stdin.write(full + "\n")
        self.proc.stdin.flush()

    def finish(self):
        self.proc.stdin.close()
        self.proc.wait()


def run_in_workers(command, names, jobs):
    """The tests side by side on `jobs` workers; returns the names of those that failed."""
    done = queue.Queue()
    waiting = list(names)
    workers = [Worker(command, done) for _ in range(min(jobs, len(waiting)))]
    busy = {}
    for w in workers:
        busy[w] = waiting.pop(0)
        w.give(busy[w])
    failed = []
    while busy:
        w, full, passed, output = done.get()
        sys.stdout.write(output)
        if full is None:  # a worker that ended with a test of its own
            lost = busy.pop(w, None)
            if lost:
                print(f"FAIL {lost} (its worker ended: exit {w.proc.wait()})")
                failed.append(lost)
            continue
        if not passed:
            failed.append(full)
        sys.stdout.flush()
        if waiting:
            busy[w] = waiting.pop(0)
            w.give(busy[w])
        else:
            del busy[w]
    for lost in waiting:  # every worker ended before it
        print(f"FAIL {lost} (no worker left to run it)")
        failed.append(lost)
    for w in workers:
        w.finish()
    return failed


def main(filters):
    import harness
    runs = harness.E2E / "runs"
    runs.mkdir(parents=True, exist_ok=True)
    prune_kept_runs(runs, KEPT_RUNS - 1)
    run = new_run_dir(runs)
    os.environ["KAVRIN_E2E_RUN_DIR"] = str(run)
    (harness.E2E / "last-run").write_text(f"{run}\n")
    if os.environ.get("KAVRIN_E2E_FRESH_TEMPLATE") == "1":
        fresh_template(harness)
    harness.ensure_template()  # once, before any session lays a prefix over it

    tests = all_tests(filters)
    jobs = int(os.environ.get("KAVRIN_E2E_JOBS", "2"))
    command = namespace_command() if tests else None
    failed = []
    if command and jobs >= 1:
        print(f"e2e: {len(tests)} tests, {jobs} at a time, each worker in namespaces of its own")
        sys.stdout.flush()
        failed = run_in_workers(command, [full for full, _ in tests], jobs)
    else:
        print(f"e2e: {len(tests)} tests one after another (no namespaces can be made here)")
        for full, test in tests:
            if not run_one(harness, full, test)[0]:
                failed.append(full)
            sys.stdout.flush()
    passed = len(tests) - len(failed)
    if failed:
        print("failed: " + ", ".join(failed))
    print(f"e2e: {passed} passed, {len(failed)} failed")
    if failed or not tests:
        print(f"e2e: the failed sessions' folders are kept in {run}")
        return 1
    shutil.rmtree(run)
    return 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--worker"]:
        sys.exit(worker())
    sys.exit(main(sys.argv[1:]))
