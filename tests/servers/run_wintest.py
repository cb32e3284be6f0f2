#!/usr/bin/env python3
"""Runs the Winsock query test against the A2S stand-in, which cannot start from inside Wine.

Usage: run_wintest.py STANDIN_A2S_PY EMULATOR... TEST_EXE
Starts the stand-in on free loopback ports, hands them to the test in KAVRIN_A2S_PORTS, runs
the test, then checks the stand-in's log: the challenge case got exactly one echo of 29
bytes that carries the challenge. Exit status 0 only when both pass.
"""
import json
import os
import subprocess
import sys
import tempfile

# Position for position the cases of a2s_query_wintest.cpp.
SPECS = [
    "127.0.0.1:0 source map=de_dust2 players=12 max=32",
    "127.0.0.1:0 challenge-then-source map=de_mirage players=5 max=10",
    "127.0.0.1:0 goldsource map=cs_italy players=3 max=20",
    "127.0.0.1:0 silent",
    "127.0.0.1:0 oversized",
    "127.0.0.1:0 challenge-twice delay=500",
]
CHALLENGE_CASE = 1
REQUEST = bytes.fromhex("ffffffff54") + b"Source Engine Query\x00"


def read_log(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def check_echo(log, port):
    incoming = [bytes.fromhex(d["hex"]) for d in log if d["port"] == port and d["dir"] == "in"]
    outgoing = [bytes.fromhex(d["hex"]) for d in log if d["port"] == port and d["dir"] == "out"]
    if len(incoming) != 2 or not outgoing:
        return "challenge case: want 2 requests, got %d" % len(incoming)
    if incoming[0] != REQUEST:
        return "first request is not the 25-byte A2S_INFO request: %s" % incoming[0].hex()
    if incoming[1] != REQUEST + outgoing[0][5:9]:
        return "second request %s does not echo challenge %s" % (incoming[1].hex(), outgoing[0][5:9].hex())
    return None


def main():
    standin, command = sys.argv[1], sys.argv[2:]
    with tempfile.TemporaryDirectory() as tmp:
        log_path = os.path.join(tmp, "a2s.log")
        proc = subprocess.Popen(
            [sys.executable, standin, "--stdin-eof", "--log", log_path] + SPECS,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        try:
            ready = proc.stdout.readline().split()
            if not ready or ready[0] != "ready":
                print("run_wintest: the stand-in did not start", file=sys.stderr)
                return 1
            ports = [int(entry.rsplit(":", 1)[1]) for entry in ready[1:]]
            env = dict(os.environ, KAVRIN_A2S_PORTS=",".join(map(str, ports)))
            status = subprocess.call(command, env=env)
            problem = check_echo(read_log(log_path), ports[CHALLENGE_CASE])
            if problem:
                print("run_wintest: " + problem, file=sys.stderr)
                return 1
            return status
        finally:
            proc.terminate()
            proc.wait()


if __name__ == "__main__":
    sys.exit(main())
