#!/usr/bin/env python3
"""TLS manifest stand-in: the community web server's update manifest, on loopback only.

The demo (scripts/run, through tests/e2e/harness.py's start_manifest_server) starts it like
this, so the launcher's button shows "NOVÁ VERZIA v1.9.0":

    standins/make-test-ca.sh build/e2e/demo/pki
    python3 standins/https_manifest.py --port 8443 \
        --cert build/e2e/demo/pki/server.pem --key build/e2e/demo/pki/server.key \
        --log build/e2e/demo/manifest.log --port-file build/e2e/demo/manifest.port \
        --latest 1.9.0 --download-url https://localhost:8443/na-stiahnutie

The launcher checks the certificate, so the prefix it runs in must trust the test CA first
(once per CA; the store lives in the prefix's registry), with the CA's absolute path:

    scripts/wine-run --prefix build/e2e/demo/prefix build/windows/standins/trust_ca.exe \
        'Z:\\work\\kavrin\\build\\e2e\\demo\\pki\\ca.pem'

Use https://localhost:PORT, not 127.0.0.1: Wine checks only DNS names in the certificate.

What each path answers (GET; anything after "?" is only read where named):
    /api/launcher-update.php, /manifest   200 application/json, version --latest
    /manifest/VERSION                     the same with latest_version VERSION
    /charset                              the manifest as "application/json; charset=utf-8"
    /html                                 the manifest (valid JSON) as text/html
    /no-type                              the manifest with no Content-Type header
    /notfound                             404 application/json with the manifest as body
    /redirect?to=URL                      302 to URL (default /manifest)
    /slow-redirect?delay=S&to=URL         waits S seconds, then 302 to URL
    /loop                                 302 to itself, for ever
    /empty-download                       latest 1.9.0 with "download_url": ""
    /extra-keys                           the manifest plus keys the launcher does not know
    /duplicate-keys                       "latest_version" twice (different case), the later 1.9.0
    /size/N                               the manifest padded with spaces to exactly N bytes
    /big                                  the same, 4 MiB
    /silent                               reads the request, never answers
    /dribble?every=S                      200, then one body byte every S seconds (default 0.1)
    /stream/N                             the manifest padded to N bytes, sent in pieces as it
                                          goes (never held whole: /stream/104857600 is 100 MB)
    /huge-headers?size=N                  200 with about N bytes of extra header lines (default
                                          16 MiB, 8 KiB a line), then the manifest
    /many-headers?count=N                 200 with N short extra header lines (default 40000),
                                          sent as fast as the client reads, then the manifest
    /trickle-headers?every=S              the status line, then header bytes one every S seconds
                                          (default 1), for ever: the headers never end
    /reset-mid-body                       200, half the manifest, then a TCP reset
    /na-stiahnutie                        a small HTML page (the demo's download address)

Server-wide modes: --mute accepts TCP connections and never speaks (no TLS handshake);
--plain serves the same paths over plain HTTP (no --cert/--key needed).
--sequence PATH,PATH,... makes the manifest address (/api/launcher-update.php) answer its
first request as the first PATH would, the second as the second, and so on; the last repeats.

--log FILE appends one JSON line per request: {"line": request line, "headers": [[name, value], ...]}
in the order received, written before the answer goes out (with --mute, one line per accepted
connection: {"line": "(connection accepted, never answered)", "headers": []}). --port 0 picks a free port;
--port-file FILE receives the port once the server listens. SIGTERM ends it, and so does the
end of its parent with --exit-with-parent (so a killed test driver leaves no server behind).
"""

import argparse
import http.server
import json
import os
import signal
import socket
import ssl
import struct
import sys
import threading
import time
import urllib.parse

args = None
MUTE_ACCEPTED = "(connection accepted, never answered)"
log_lock = threading.Lock()
sequence_lock = threading.Lock()
sequence_served = 0


def manifest(version=None, download_url=None):
    return {
        "product": "Kavrin Game Launcher",
        "channel": "stable",
        "latest_version": version or args.latest,
        "setup_version": version or args.latest,
        "download_url": args.download_url if download_url is None else download_url,
        "launcher_url": "https://localhost/KavrinGameLauncher.exe",
        "setup_url": "https://localhost/KavrinSetup.exe",
        "launcher_sha256": "0" * 64,
        "setup_sha256": "1" * 64,
        "published_at": "2024-05-01T12:00:00Z",
        "signed": True,
    }


def encoded(value):
    return json.dumps(value).encode()


def log_request(line, headers):
    record = json.dumps({"line": line, "headers": [[k, v] for k, v in headers.items()]})
    print(record, file=sys.stderr, flush=True)
    if args.log:
        with log_lock, open(args.log, "a", encoding="utf-8") as f:
            f.write(record + "\n")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *a):
        pass  # the JSON log above says what matters

    def answer(self, status, body=b"", content_type="application/json", extra=()):
        self.send_response(status)
        if content_type is not None:
            self.send_header("Content-Type", content_type)
        for name, value in extra:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, to):
        self.answer(302, b"", None, [("Location", to)])

    def next_in_sequence(self):
        global sequence_served
        with sequence_lock:
            path = args.sequence[min(sequence_served, len(args.sequence) - 1)]
            sequence_served += 1
        return path

    def stream(self, size):
        body = encoded(manifest())
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(size))
        self.end_headers()
        self.wfile.write(body[:size])
        left = max(0, size - len(body))
        piece = b" " * 65536
        while left > 0:
            self.wfile.write(piece[:left])
            left -= len(piece)

    def huge_headers(self, size):
        body = encoded(manifest())
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.flush_headers()  # without the blank line that ends them: the filler follows
        line = 0
        while size > 0:
            filler = ("X-Filler-%d: %s\r\n" % (line, "a" * 8180)).encode()
            self.wfile.write(filler)
            size -= len(filler)
            line += 1
        self.wfile.write(b"\r\n" + body)

    def many_headers(self, count):
        body = encoded(manifest())
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.flush_headers()  # without the blank line that ends them: the extra lines follow
        batch = 1000
        for first in range(0, count, batch):
            lines = "".join("X-Many-%d: %d\r\n" % (n, n) for n in range(first, min(count, first + batch)))
            self.wfile.write(lines.encode())
        self.wfile.write(b"\r\n" + body)

    def trickle_headers(self, every):
        self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n")
        self.wfile.flush()
        line = b"X-Trickle: " + b"a" * 60 + b"\r\n"
        while True:
            for byte in line:
                time.sleep(every)
                self.wfile.write(bytes([byte]))
                self.wfile.flush()

    def reset_mid_body(self):
        body = encoded(manifest())
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body[:len(body) // 2])
        self.wfile.flush()
        time.sleep(0.2)  # the half has left before the reset
        # A zero linger time makes close() send a reset instead of the orderly end.
        self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self.connection.close()
        self.close_connection = True

    def do_GET(self):
        log_request(self.requestline, self.headers)
        if args.sequence and urllib.parse.urlsplit(self.path).path == "/api/launcher-update.php":
            self.path = self.next_in_sequence()
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        path = url.path
        if path in ("/api/launcher-update.php", "/manifest"):
            self.answer(200, encoded(manifest()))
        elif path.startswith("/manifest/"):
            self.answer(200, encoded(manifest(version=path[len("/manifest/"):])))
        elif path == "/charset":
            self.answer(200, encoded(manifest()), "application/json; charset=utf-8")
        elif path == "/html":
            self.answer(200, encoded(manifest()), "text/html")
        elif path == "/no-type":
            self.answer(200, encoded(manifest()), None)
        elif path == "/notfound":
            self.answer(404, encoded(manifest()))
        elif path == "/redirect":
            self.redirect(query.get("to", "/manifest"))
        elif path == "/slow-redirect":
            time.sleep(float(query.get("delay", "3")))
            self.redirect(query.get("to", "/manifest"))
        elif path == "/loop":
            self.redirect("/loop")
        elif path == "/empty-download":
            self.answer(200, encoded(manifest(version="1.9.0", download_url="")))
        elif path == "/extra-keys":
            body = dict(manifest(), mirror={"url": "https://localhost/m", "latest_version": 7},
                        tags=["a", {"b": None}], size=12345)
            self.answer(200, encoded(body))
        elif path == "/duplicate-keys":
            body = ('{"latest_version": "1.0.0", "download_url": "%s", "LATEST_VERSION": "1.9.0"}'
                    % args.download_url)
            self.answer(200, body.encode())
        elif path.startswith("/size/") or path == "/big":
            size = 4 * 1024 * 1024 if path == "/big" else int(path[len("/size/"):])
            body = encoded(manifest())
            self.answer(200, body + b" " * max(0, size - len(body)))
        elif path == "/silent":
            threading.Event().wait()
        elif path == "/dribble":
            every = float(query.get("every", "0.1"))
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.flush()
            for _ in range(100000):
                time.sleep(every)
                self.wfile.write(b" ")
                self.wfile.flush()
        elif path.startswith("/stream/"):
            self.stream(int(path[len("/stream/"):]))
        elif path == "/huge-headers":
            self.huge_headers(int(query.get("size", str(16 * 1024 * 1024))))
        elif path == "/many-headers":
            self.many_headers(int(query.get("count", "40000")))
        elif path == "/trickle-headers":
            self.trickle_headers(float(query.get("every", "1")))
        elif path == "/reset-mid-body":
            self.reset_mid_body()
        elif path == "/na-stiahnutie":
            page = "<!doctype html><meta charset=utf-8><title>Na stiahnutie</title><h1>Kavrin Game Launcher</h1>"
            self.answer(200, page.encode(), "text/html; charset=utf-8")
        else:
            self.answer(404, b"not here", "text/plain")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    context = None

    def finish_request(self, request, client_address):
        # The handshake runs on the connection's own thread, so a client that never finishes
        # it holds up nobody else.
        # Each connection is said, so a failed check can tell "never connected" from "no request".
        print("connection from %s:%s" % client_address[:2], file=sys.stderr, flush=True)
        if self.context is not None:
            try:
                request = self.context.wrap_socket(request, server_side=True)
            except (ssl.SSLError, OSError) as e:
                print("TLS handshake failed: %s" % e, file=sys.stderr, flush=True)
                return
        super().finish_request(request, client_address)


def serve_mute(listener):
    held = []
    while True:
        conn, _ = listener.accept()
        held.append(conn)  # kept open and never read from
        log_request(MUTE_ACCEPTED, {})


def watch_parent(parent):
    while os.getppid() == parent:
        time.sleep(0.5)
    os._exit(0)


def main():
    global args
    p = argparse.ArgumentParser(description="HTTPS update-manifest stand-in (loopback only)")
    p.add_argument("--host", default="127.0.0.1", help="loopback address to listen on")
    p.add_argument("--port", type=int, default=8443)
    p.add_argument("--port-file")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--latest", default="1.9.0")
    p.add_argument("--download-url")
    p.add_argument("--log")
    p.add_argument("--plain", action="store_true")
    p.add_argument("--mute", action="store_true")
    p.add_argument("--sequence", type=lambda text: text.split(","),
                   help="paths the manifest address answers as, one request after another")
    p.add_argument("--exit-with-parent", action="store_true",
                   help="end when the process that started it ends (for test drivers)")
    args = p.parse_args()
    if not (args.host.startswith("127.") or args.host in ("::1", "localhost")):
        p.error("the stand-in listens on loopback only")
    signal.signal(signal.SIGTERM, lambda *a: os._exit(0))
    if args.exit_with_parent:
        threading.Thread(target=watch_parent, args=(os.getppid(),), daemon=True).start()

    if args.mute:
        listener = socket.create_server((args.host, args.port))
        port = listener.getsockname()[1]
    else:
        server = Server((args.host, args.port), Handler)
        port = server.server_address[1]
        if not args.plain:
            if not (args.cert and args.key):
                p.error("--cert and --key are needed unless --plain or --mute")
            server.context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            server.context.load_cert_chain(args.cert, args.key)
    if args.download_url is None:
        args.download_url = "https://localhost:%d/na-stiahnutie" % port
    if args.port_file:
        with open(args.port_file + ".tmp", "w") as f:
            f.write(str(port))
        os.replace(args.port_file + ".tmp", args.port_file)
    print("listening on %s:%d" % (args.host, port), file=sys.stderr, flush=True)
    if args.mute:
        serve_mute(listener)
    else:
        server.serve_forever()


if __name__ == "__main__":
    main()
