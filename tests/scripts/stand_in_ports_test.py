#!/usr/bin/env python3
"""scripts/run and scripts/test share the stand-ins' ports: a second one says that it waits and
runs only once the first has ended; a process the first leaves behind does not keep it waiting;
each keeps its own exit status, whatever it is. The lock lives in the user's own runtime
folder, or in the checkout's build/ where there is none that is private."""

import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# A stand-in for scripts/run or scripts/test: it holds the ports as they do, says when it runs,
# leaves a sleeping child behind, and ends with the status in the file "release" once that
# exists (4 if it never comes).
SCRIPT = """#!/usr/bin/env bash
set -euo pipefail
source checkout/scripts/progress.sh
source checkout/scripts/stand-in-ports.sh
holdStandInPorts "$0" "$@"
echo "running $1"
sleep 60 &
echo $! > "$1.child"
for _ in $(seq 600); do [ -e release ] && exit "$(cat release)"; sleep 0.05; done
exit 4  # never released: the test has gone
"""


def wait_for(condition, timeout=10.0):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("timed out")
        time.sleep(0.05)


class Scripts(unittest.TestCase):
    """Stand-ins for scripts/run and scripts/test in a temporary folder, stopped at the end."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = Path(self.tmp.name)
        self.script = self.dir / "script"
        self.script.write_text(SCRIPT)
        self.script.chmod(0o755)
        # A checkout of the two scripts, so a lock in its build/ is the test's own.
        (self.dir / "checkout" / "scripts").mkdir(parents=True)
        for name in ("progress.sh", "stand-in-ports.sh"):
            shutil.copy(ROOT / "scripts" / name, self.dir / "checkout" / "scripts" / name)
        self.env = {k: v for k, v in os.environ.items() if k != "KAVRIN_STAND_IN_PORTS_HELD"}
        self.env["KAVRIN_STAND_IN_LOCK"] = str(self.dir / "lock")
        self.procs = []

    def tearDown(self):
        for child in self.dir.glob("*.child"):
            subprocess.run(["kill", child.read_text().strip()], stderr=subprocess.DEVNULL)
        for proc in self.procs:  # the script holding the lock and the script again under it
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            proc.wait()
        self.tmp.cleanup()

    def start(self, name):
        out = open(self.dir / f"{name}.out", "w")
        proc = subprocess.Popen([str(self.script), name], cwd=self.dir, env=self.env, stdout=out,
                                stderr=subprocess.STDOUT, start_new_session=True)
        self.procs.append(proc)
        return proc

    def output(self, name):
        return (self.dir / f"{name}.out").read_text()

    def release(self, status=3):
        (self.dir / "release").write_text(f"{status}\n")

    def held(self, lock):
        """Whether some process holds the lock file now."""
        return subprocess.run(["flock", "-n", str(lock), "true"]).returncode != 0



class StandInPorts(Scripts):
    def test_the_second_waits_with_a_message_and_runs_once_the_first_ended(self):
        first = self.start("first")
        wait_for(lambda: "running first" in self.output("first"))
        second = self.start("second")
        wait_for(lambda: "waiting for it to end" in self.output("second"))
        self.assertIn("Another scripts/run, scripts/test or benchmark is using the stand-ins' ports",
                      self.output("second"))
        self.assertNotIn("running second", self.output("second"))
        self.assertEqual(second.poll(), None)

        self.release()
        self.assertEqual(first.wait(timeout=10), 3)
        # The first one's child still sleeps and has the script's files open; it holds nothing.
        child = (self.dir / "first.child").read_text().strip()
        self.assertEqual(subprocess.run(["kill", "-0", child]).returncode, 0)
        self.assertEqual(second.wait(timeout=10), 3)
        self.assertIn("running second", self.output("second"))

    def test_alone_it_runs_at_once_without_a_message(self):
        self.release()
        alone = self.start("alone")
        self.assertEqual(alone.wait(timeout=10), 3)
        self.assertEqual(self.output("alone"), "running alone\n")

    def test_every_exit_status_of_the_script_is_its_own(self):
        # 75 was once the lock helper's own "busy" answer: a script ending so ran a second time.
        for status in (0, 1, 2, 75, 124, 255):
            with self.subTest(status):
                self.release(status)
                self.assertEqual(self.start(f"exit{status}").wait(timeout=10), status)
                self.assertEqual(self.output(f"exit{status}"), f"running exit{status}\n")


class LockPlace(Scripts):
    """Where the lock is when KAVRIN_STAND_IN_LOCK does not say."""

    def setUp(self):
        super().setUp()
        del self.env["KAVRIN_STAND_IN_LOCK"]
        self.runtime = self.dir / "runtime"
        self.runtime.mkdir(mode=0o700)
        self.runtime.chmod(0o700)
        self.env["XDG_RUNTIME_DIR"] = str(self.runtime)

    def place_while_running(self):
        """The lock files held while a script runs."""
        first = self.start("first")
        wait_for(lambda: "running first" in self.output("first"))
        candidates = [self.runtime / "kavrin-stand-ins.lock",
                      self.dir / "checkout" / "build" / "stand-ins.lock", self.dir / "lock"]
        held = [c for c in candidates if c.exists() and self.held(c)]
        self.release()
        self.assertEqual(first.wait(timeout=10), 3)
        return held

    def test_in_the_users_own_runtime_folder(self):
        self.assertEqual(self.place_while_running(), [self.runtime / "kavrin-stand-ins.lock"])

    def test_in_the_checkouts_build_folder_where_no_runtime_folder_is_private(self):
        cases = {"none": lambda: self.env.update(XDG_RUNTIME_DIR=str(self.dir / "absent")),
                 "writable by others": lambda: self.runtime.chmod(0o777),
                 "writable by the group": lambda: self.runtime.chmod(0o770),
                 "a link to a private folder": lambda: self.env.update(
                     XDG_RUNTIME_DIR=str(self.link_to_runtime()))}
        for name, make in cases.items():
            with self.subTest(name):
                self.runtime.chmod(0o700)
                self.env["XDG_RUNTIME_DIR"] = str(self.runtime)
                make()
                (self.dir / "release").unlink(missing_ok=True)
                self.assertEqual(self.place_while_running(),
                                 [self.dir / "checkout" / "build" / "stand-ins.lock"])

    def link_to_runtime(self):
        link = self.dir / "runtime-link"
        if not link.exists():
            link.symlink_to(self.runtime)
        return link

    def test_the_named_lock_wins(self):
        self.env["KAVRIN_STAND_IN_LOCK"] = str(self.dir / "lock")
        self.assertEqual(self.place_while_running(), [self.dir / "lock"])


if __name__ == "__main__":
    unittest.main()
