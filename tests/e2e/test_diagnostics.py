"""The launcher's diagnostic lines, as the real exe says them under Wine (WINEDEBUG=warn+seh):
what it is and what it runs on, what detection found, each server's outcome, and each way an
update check fails, by its cause: an untrusted certificate, a text/html manifest, a silent
server and a trickling one."""

import re
import time

import harness
from harness import Session

UPDATE_BUTTON = (155, 704)
CUT = r"the deadline \(5000 ms\) cut it"


def checks(log):
    return sum(line.startswith("GET /api/launcher-update.php ") for line in harness.manifest_requests(log))


def check_again(app, log):
    """Clicks the update button until a check starts: one that has just said its verdict may
    not have let go yet, and a click meanwhile is dropped."""
    before = checks(log)
    end = time.monotonic() + 4.0
    while checks(log) == before:
        assert time.monotonic() < end, "no click started a check"
        app.click(*UPDATE_BUTTON, settle=0)
        asked = time.monotonic() + 1.0
        while checks(log) == before and time.monotonic() < asked:
            time.sleep(0.05)


def update_lines(s):
    return [line for line in s.diagnostics() if line.startswith("kavrin: update: ")]


def wait_for_update_line(s, count, timeout=12.0):
    """The count-th update line (1-based), once said."""
    lines = harness.poll_until(lambda: len(got := update_lines(s)) >= count and got, timeout,
                               f"update line {count}")
    return lines[count - 1]


def test_each_cause_of_a_failed_check_and_each_server_outcome_is_said():
    with Session("diagnostics") as s:
        harness.start_a2s(s, "27015 source map=de_dust2 players=3 max=10", "27016 garbage",
                          "27017 silent", "27018 challenge-twice")
        pki = harness.trusted_pki(s)  # for the later checks; trusted before the launcher starts
        harness.start_manifest_server(s, "--latest", "1.8.1", trusted=False)
        untrusted = s.procs[-1]
        app = s.launch()

        said = s.wait_for_diagnostic(r"^kavrin: start: Kavrin Game Launcher 1\.8\.1 on Windows \S+ under Wine ")
        assert "DPI awareness per-monitor" in said, said
        s.wait_for_diagnostic(r"^kavrin: start: settings: game servers 127\.0\.0\.1 \(localhost\), "
                              r"site https://localhost:8443/, status refresh every 30000 ms$")
        s.wait_for_diagnostic(r"^kavrin: window: drawn at 100 %: the monitor's own scale \(96 DPI, work area "
                              r"\d+x\d+\)$")
        # Under Wine the native Linux Steam is looked for too (the session's home has none).
        s.wait_for_diagnostic(r"^kavrin: steam: Steam not found: no steam\.exe or steam\.sh in any of them$")
        for line in (r"Kavrin Public \(127\.0\.0\.1:27015\): online, map \"de_dust2\", 3/10 players, \d+ ms$",
                     r"Kavrin Dust2 Only \(127\.0\.0\.1:27016\): offline: a reply of \d+ bytes that is no A2S_INFO reply$",
                     r"Kavrin DeathMatch \(127\.0\.0\.1:27017\): offline: no reply within 900 ms$",
                     r"Kavrin AWP \(127\.0\.0\.1:27018\): offline: answered the echoed challenge with another challenge$",
                     # Nothing listens there: Wine's Winsock first lets the query time out.
                     r"Kavrin JailBreak \(127\.0\.0\.1:27019\): offline: no reply within 900 ms$"):
            s.wait_for_diagnostic("^kavrin: servers: " + line)

        # An untrusted certificate: the handshake fails and the line names the certificate.
        line = wait_for_update_line(s, 1)
        assert re.match(r"^kavrin: update: failed after \d+ ms: failed in the TLS handshake: "
                        r"ERROR_WINHTTP_SECURE_\w+ \d+", line), line
        untrusted.terminate()
        untrusted.wait()

        log = harness.start_manifest_server(s, "--sequence", "/html,/silent,/dribble?every=0.5", pki=pki)
        check_again(app, log)
        line = wait_for_update_line(s, 2)
        assert re.match(r'^kavrin: update: failed after \d+ ms: content type "text/html" '
                        r"\(application/json wanted\)$", line), line

        check_again(app, log)
        line = wait_for_update_line(s, 3)
        assert re.match(rf"^kavrin: update: failed after \d+ ms: {CUT} waiting for the response headers$",
                        line), line

        check_again(app, log)
        line = wait_for_update_line(s, 4)
        assert re.match(rf"^kavrin: update: failed after \d+ ms: {CUT} reading the body, \d+ body bytes read$",
                        line), line
        app.close()
