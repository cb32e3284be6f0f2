#!/usr/bin/env python3
"""scripts/run and scripts/test share the stand-ins' ports: a second one says that it waits and
runs only once the first has ended; a process the first leaves behind does not keep it waiting;
each keeps its own exit status."""

import os
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# A stand-in for scripts/run or scripts/test: it holds the ports as they do, says when it runs,
# leaves a sleeping child behind, and ends with status 3 once the file "release" exists (4 if
# it never comes).
SCRIPT = f"""#!/usr/bin/env bash
set -euo pipefail
source {ROOT}/scripts/progress.sh
source {ROOT}/scripts/stand-in-ports.sh
holdStandInPorts "$0" "$@"
echo "running $1"
sleep 60 &
echo $! > "$1.child"
for _ in $(seq 600); do [ -e release ] && exit 3; sleep 0.05; done
exit 4  # never released: the test has gone
"""


def wait_for(condition, timeout=10.0):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("timed out")
        time.sleep(0.05)


class StandInPorts(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = Path(self.tmp.name)
        self.script = self.dir / "script"
        self.script.write_text(SCRIPT)
        self.script.chmod(0o755)
        self.env = {k: v for k, v in os.environ.items() if k != "KAVRIN_STAND_IN_PORTS_HELD"}
        self.env["KAVRIN_STAND_IN_LOCK"] = str(self.dir / "lock")
        self.procs = []

    def tearDown(self):
        for child in self.dir.glob("*.child"):
            subprocess.run(["kill", child.read_text().strip()], stderr=subprocess.DEVNULL)
        for proc in self.procs:  # the script, the flock it runs under and the script again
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

    def test_the_second_waits_with_a_message_and_runs_once_the_first_ended(self):
        first = self.start("first")
        wait_for(lambda: "running first" in self.output("first"))
        second = self.start("second")
        wait_for(lambda: "waiting for it to end" in self.output("second"))
        self.assertIn("Another scripts/run, scripts/test or benchmark is using the stand-ins' ports",
                      self.output("second"))
        self.assertNotIn("running second", self.output("second"))
        self.assertEqual(second.poll(), None)

        (self.dir / "release").touch()
        self.assertEqual(first.wait(timeout=10), 3)
        # The first one's child still sleeps and has the script's files open; it holds nothing.
        child = (self.dir / "first.child").read_text().strip()
        self.assertEqual(subprocess.run(["kill", "-0", child]).returncode, 0)
        self.assertEqual(second.wait(timeout=10), 3)
        self.assertIn("running second", self.output("second"))

    def test_alone_it_runs_at_once_without_a_message(self):
        (self.dir / "release").touch()
        alone = self.start("alone")
        self.assertEqual(alone.wait(timeout=10), 3)
        self.assertEqual(self.output("alone"), "running alone\n")


if __name__ == "__main__":
    unittest.main()
