#!/usr/bin/env python3
"""A local RFC 3161 timestamp server for the signing tests: each POSTed timestamp query is
answered by `openssl ts -reply`, signed with the given TSA certificate and key. Loopback only.

    standins/timestamp_server.py --cert TSA.pem --key TSA.key [--port N]

Prints "ready PORT" once it listens (port 0, the default, takes a free one) and a line per
request it answered; runs until it is killed.
"""

import argparse
import http.server
import subprocess
import sys
import tempfile
from pathlib import Path

# openssl ts's own settings: SHA-256, a serial number file, no TSA name in the token, and
# openssl's own example policy id (a stand-in has no policy of its own).
CONFIG = """\
[ tsa ]
default_tsa = standin
[ standin ]
serial = {serial}
crypto_device = builtin
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256, sha384, sha512
accuracy = secs:1
ordering = no
tsa_name = no
ess_cert_id_chain = no
ess_cert_id_alg = sha256
"""


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):  # noqa: N802 - the name http.server calls
        query = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        with tempfile.TemporaryDirectory() as tmp:
            (Path(tmp) / "query").write_bytes(query)
            answered = subprocess.run(
                ["openssl", "ts", "-reply", "-config", str(self.server.config), "-queryfile",
                 str(Path(tmp) / "query"), "-signer", self.server.cert, "-inkey", self.server.key,
                 "-out", str(Path(tmp) / "reply")], capture_output=True, text=True)
            reply = (Path(tmp) / "reply").read_bytes() if answered.returncode == 0 else b""
        if not reply:
            self.send_error(500, "openssl ts -reply failed")
            print(f"failed: {answered.stderr.strip()}", flush=True)
            return
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)
        print(f"answered a query of {len(query)} bytes", flush=True)

    def log_message(self, *args):  # one line per request is printed above
        pass


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--port", type=int, default=0)
    a = p.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        serial = Path(tmp) / "serial"
        serial.write_text("01\n")
        config = Path(tmp) / "tsa.cnf"
        config.write_text(CONFIG.format(serial=serial))
        server = http.server.HTTPServer(("127.0.0.1", a.port), Handler)
        server.config, server.cert, server.key = config, a.cert, a.key
        print(f"ready {server.server_address[1]}", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
