#!/usr/bin/env python3
"""Runs the end-to-end tests: every test_* function of tests/e2e/test_*.py.

    tests/e2e/run.py [substring ...]     # only tests whose name contains one of the substrings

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
import shutil
import subprocess
import sys
import time
import traceback
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

RUN_MARK = ".kavrin-e2e-run"  # only folders with this mark are ever removed
KEPT_RUNS = 5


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

    tests = []
    for path in sorted(HERE.glob("test_*.py")):
        module = importlib.import_module(path.stem)
        for name in sorted(vars(module)):
            if name.startswith("test_") and callable(getattr(module, name)):
                full = f"{path.stem}.{name}"
                if not filters or any(f in full for f in filters):
                    tests.append((full, getattr(module, name)))
    passed, failed = 0, []
    for full, test in tests:
        start = time.monotonic()
        harness.OPENED.clear()
        try:
            test()
        except Exception:  # noqa: BLE001 - a failed test is reported, the run goes on
            failed.append(full)
            print(f"FAIL {full} ({time.monotonic() - start:.1f} s)")
            traceback.print_exc()
            for session in harness.OPENED:
                print(session.failure_report())
        else:
            passed += 1
            print(f"ok   {full} ({time.monotonic() - start:.1f} s)")
        sys.stdout.flush()
    if failed:
        print("failed: " + ", ".join(failed))
    print(f"e2e: {passed} passed, {len(failed)} failed")
    if failed or not tests:
        print(f"e2e: the failed sessions' folders are kept in {run}")
        return 1
    shutil.rmtree(run)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
