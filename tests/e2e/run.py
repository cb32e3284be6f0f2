#!/usr/bin/env python3
"""Runs the end-to-end tests: every test_* function of tests/e2e/test_*.py.

    tests/e2e/run.py [substring ...]     # only tests whose name contains one of the substrings

Screenshots are kept in build/e2e/shots. Ends with a line "e2e: N passed, M failed".
"""

import importlib
import sys
import time
import traceback
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))


def main(filters):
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
        try:
            test()
        except Exception:  # noqa: BLE001 - a failed test is reported, the run goes on
            failed.append(full)
            print(f"FAIL {full} ({time.monotonic() - start:.1f} s)")
            traceback.print_exc()
        else:
            passed += 1
            print(f"ok   {full} ({time.monotonic() - start:.1f} s)")
        sys.stdout.flush()
    if failed:
        print("failed: " + ", ".join(failed))
    print(f"e2e: {passed} passed, {len(failed)} failed")
    return 1 if failed or not tests else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
