#!/usr/bin/env python3
"""A2S stand-in: game servers on loopback UDP ports, each answering A2S_INFO in a mode of its own,
and A2S_PLAYER (the player list) and A2S_RULES (the public settings) in others.

Usage:
  python3 standins/a2s.py [--config FILE] [--log FILE] [--bind-wait SECONDS] [--stdin-eof]
                          [--control FILE] [SERVER ...]

  --config FILE      read SERVERs from FILE, one per line ('#' starts a comment)
  --log FILE         append one JSON line per datagram received or sent:
                     {"t": unix time, "port": 27015, "dir": "in"|"out", "hex": "ffffffff54..."}
  --bind-wait SECS   retry a port that is in use for up to SECS seconds (default 0)
  --stdin-eof        stop when standard input reaches its end (the starter went away)
  --control FILE     change servers while they run: lines "PORT players=N max=M map=NAME"
                     (any of the keys alone too), read again at each request once the file has changed; replace
                     it whole (write another file, then rename it over this one)

SERVER, one command-line argument or one config line, split by shell rules:
  [ADDRESS:]PORT MODE [KEY=VALUE ...]
  ADDRESS  a loopback address only: 127.x.y.z, localhost or [::1]; default 127.0.0.1.
           Any other address is refused.
  PORT     1..65535, or 0 for a free port chosen by the system (the ready line tells it).
  MODE     source               Source info reply ('I')
           goldsource           GoldSource info reply ('m')
           challenge-then-source, challenge-then-goldsource
                                a challenge ('A') first; the info reply only to a request
                                that echoes it (29 bytes), otherwise a challenge again
           challenge-twice      a fresh challenge for every request
           m-then-I             two datagrams: a GoldSource reply, then a Source reply
           silent               never answers
           garbage              a datagram that is no A2S reply
           oversized            a Source reply padded to 5000 bytes
           split                a Source reply behind the 0xFE 0xFF 0xFF 0xFF split header
           short-challenge      7 bytes: FF FF FF FF 41 01 02 (byte 4 says challenge)
           delayed              a Source reply after delay= milliseconds (default 300)
           flood                flood= datagrams (default 1000) for every request, none of
                                them an A2S reply
  KEY      map=TEXT      map name (UTF-8; quote it for spaces: map="  de_dust2  ", map="")
           maphex=HEX    map name as raw bytes (a NUL inside, invalid UTF-8, ...)
           name=TEXT     server name
           players=N     0..255, or "count": the number of info replies sent on this port
           max=N         0..255
           delay=MS      wait MS milliseconds before each reply
           challenge=HEX the 4 challenge bytes (random per port otherwise)
           flood=N       datagrams per request in flood mode
           playerlist=MODE   how A2S_PLAYER (FF FF FF FF 55 + 4 challenge bytes) is answered:
                 challenge          a challenge first, the list to a request that echoes it
                                    (the default; "silent" when the info MODE is silent)
                 direct             the list at once, whatever the challenge bytes
                 source-split, goldsource-split
                                    the list in split packets of chunk= bytes, in the Source or
                                    the GoldSource layout (after the challenge exchange);
                                    -reversed: the packets last to first; -duplicated: every
                                    packet sent twice
                 empty              a list of no players
                 miscount           the list with a count byte of 200
                 cut                the list with its last entry cut short
                 compressed         a Source split reply whose id has its high bit set
                 challenge-twice    a fresh challenge for every request, never the list
                 garbage            a datagram that is no A2S reply
                 silent             never answers
           roster=LIST   the players: NAME:SCORE:SECONDS entries separated by ";" (UTF-8 names;
                         quote the whole option for spaces); default: players= generated ones
           rules=MODE    how A2S_RULES (FF FF FF FF 56 + 4 challenge bytes) is answered: the
                         modes of playerlist=, the rules list in place of the player list
                         (miscount: a count of 500); default challenge ("silent" when the
                         info MODE is silent)
           ruleset=LIST  the rules: NAME=VALUE entries separated by ";" (UTF-8; quote the whole
                         option for spaces), e.g. "ruleset=amx_nextmap=de_nuke;amx_timeleft=12:34";
                         default: a few engine settings, no next map and no time left
           chunk=N       payload bytes per split packet (default 120)
  Only the A2S_INFO, A2S_PLAYER and A2S_RULES requests are answered; every datagram is logged.

Prints "ready ADDRESS:PORT ..." (one entry per SERVER, in order) once every port is bound, and
stops cleanly on SIGTERM or SIGINT.

Example (the demo):
  python3 standins/a2s.py --config standins/a2s-demo.conf --log build/a2s.log
"""
import argparse
import heapq
import ipaddress
import json
import os
import selectors
import shlex
import signal
import socket
import struct
import sys
import time

REQUEST = b"\xff\xff\xff\xffTSource Engine Query\x00"
PLAYER_REQUEST = b"\xff\xff\xff\xffU"
RULES_REQUEST = b"\xff\xff\xff\xffV"
# What a server publishes when the config names no rules: engine settings only.
DEFAULT_RULES = [(b"mp_timelimit", b"30"), (b"mp_friendlyfire", b"0"), (b"sv_gravity", b"800"),
                 (b"mp_footsteps", b"1"), (b"sv_contact", b"admin@kavrin.example")]
HEADER = b"\xff\xff\xff\xff"
MODES = {
    "source", "goldsource", "challenge-then-source", "challenge-then-goldsource",
    "challenge-twice", "m-then-I", "silent", "garbage", "oversized", "split",
    "short-challenge", "delayed", "flood",
}


class Port:
    def __init__(self, address, port, mode, options):
        self.address = address
        self.port = port
        self.mode = mode
        self.map = options.get("map", b"de_dust2")
        self.name = options.get("name", b"Kavrin stand-in")
        self.players = options.get("players", 0)
        self.max = options.get("max", 32)
        self.delay = options.get("delay", 300 if mode == "delayed" else 0) / 1000.0
        self.challenge = options.get("challenge") or os.urandom(4)
        self.fixed_challenge = "challenge" in options
        # The player and rules queries share one challenge that stays for the port's life, as a
        # real server's does for a while: a card asks for both at once, and an info challenge
        # in between must not void either.
        self.detail_challenge = options.get("challenge") or fresh_challenge()
        self.flood = options.get("flood", 1000)
        self.playerlist = options.get("playerlist", "silent" if mode == "silent" else "challenge")
        self.rules = options.get("rules", "silent" if mode == "silent" else "challenge")
        self.roster = options.get("roster")
        self.ruleset = options.get("ruleset", DEFAULT_RULES)
        self.chunk = options.get("chunk", 120)
        self.replies = 0
        self.sock = None


def fail(message):
    sys.stderr.write("a2s.py: %s\n" % message)
    sys.exit(2)


def parse_address(text):
    if text.startswith("["):
        host, _, port = text[1:].partition("]:")
    elif ":" in text:
        host, _, port = text.rpartition(":")
    else:
        host, port = "127.0.0.1", text
    if host == "localhost":
        host = "127.0.0.1"
    try:
        ip = ipaddress.ip_address(host)
        number = int(port)
    except ValueError:
        fail("bad address %r" % text)
    if not ip.is_loopback:
        fail("refusing %s: only loopback addresses are served" % host)
    if not 0 <= number <= 65535:
        fail("bad port %r" % text)
    return str(ip), number


PLAYERLIST_MODES = {
    "challenge", "direct", "empty", "miscount", "cut", "compressed", "garbage", "silent",
    "challenge-twice",
    "source-split", "source-split-reversed", "source-split-duplicated",
    "goldsource-split", "goldsource-split-reversed", "goldsource-split-duplicated",
}


def parse_roster(text):
    roster = []
    for entry in filter(None, text.split(";")):
        name, score, seconds = entry.rsplit(":", 2)
        roster.append((name.encode("utf-8"), int(score), float(seconds)))
    return roster


def parse_ruleset(text):
    ruleset = []
    for entry in filter(None, text.split(";")):
        name, eq, value = entry.partition("=")
        if not eq:
            fail("bad rule %r (want NAME=VALUE)" % entry)
        ruleset.append((name.encode("utf-8"), value.encode("utf-8")))
    return ruleset


def parse_byte(key, value):
    number = int(value)
    if not 0 <= number <= 255:
        fail("%s=%s is not 0..255" % (key, value))
    return number


def parse_option(key, value):
    if key == "map" or key == "name":
        return value.encode("utf-8")
    if key == "maphex":
        return bytes.fromhex(value)
    if key == "players" and value == "count":
        return "count"
    if key in ("players", "max"):
        return parse_byte(key, value)
    if key in ("delay", "flood", "chunk"):
        return int(value)
    if key in ("playerlist", "rules"):
        if value not in PLAYERLIST_MODES:
            fail("unknown %s mode %r" % (key, value))
        return value
    if key == "roster":
        return parse_roster(value)
    if key == "ruleset":
        return parse_ruleset(value)
    if key == "challenge":
        raw = bytes.fromhex(value)
        if len(raw) != 4:
            fail("challenge= needs 4 bytes")
        return raw
    fail("unknown option %r" % key)


def parse_spec(text):
    words = shlex.split(text, comments=True)
    if not words:
        return None
    if len(words) < 2 or words[1] not in MODES:
        fail("bad server %r (want [ADDRESS:]PORT MODE [KEY=VALUE ...])" % text)
    address, port = parse_address(words[0])
    options = {}
    for word in words[2:]:
        key, eq, value = word.partition("=")
        if not eq:
            fail("bad option %r" % word)
        options["map" if key == "maphex" else key] = parse_option(key, value)
    return Port(address, port, words[1], options)


def source_reply(p, players):
    return (HEADER + b"I" + bytes([17]) + p.name + b"\x00" + p.map + b"\x00" + b"csgo\x00"
            + b"Counter-Strike 2\x00" + (730).to_bytes(2, "little")
            + bytes([players, p.max, 0]) + b"dl\x00\x011.0.0.0\x00")


def goldsource_reply(p, players):
    return (HEADER + b"m" + ("%s:%d" % (p.address, p.port)).encode() + b"\x00" + p.name + b"\x00"
            + p.map + b"\x00" + b"cstrike\x00" + b"Counter-Strike\x00"
            + bytes([players, p.max, 47]) + b"dl\x00\x00\x01\x00")


def roster_of(p):
    if p.roster is not None:
        return p.roster
    count = p.players if isinstance(p.players, int) else 0
    return [(("Hráč %d" % (i + 1)).encode("utf-8"), (i * 7) % 23, 60.0 * (i + 1) + 0.5)
            for i in range(count)]


def player_list(p, count=None):
    roster = roster_of(p)
    body = b"".join(bytes([0]) + name + b"\x00" + score.to_bytes(4, "little", signed=True)
                    + struct.pack("<f", seconds) for name, score, seconds in roster)
    return HEADER + b"D" + bytes([len(roster) % 256 if count is None else count]) + body


def split_packets(p, payload, layout, compressed=False):
    chunks = [payload[i:i + p.chunk] for i in range(0, len(payload), p.chunk)] or [b""]
    ident = (0x80000000 if compressed else 0) | 0x1234
    packets = []
    for number, chunk in enumerate(chunks):
        if layout == "source":
            head = ident.to_bytes(4, "little") + bytes([len(chunks), number]) \
                + (1248).to_bytes(2, "little")
        else:
            head = ident.to_bytes(4, "little") + bytes([(number << 4) | len(chunks)])
        packets.append(b"\xfe\xff\xff\xff" + head + chunk)
    return packets


def rules_list(p, count=None):
    body = b"".join(name + b"\x00" + value + b"\x00" for name, value in p.ruleset)
    count = len(p.ruleset) if count is None else count
    return HEADER + b"E" + count.to_bytes(2, "little") + body


def detail_replies_for(p, data, mode, reply, empty, miscounted):
    """The datagrams that answer one detail request (A2S_PLAYER, A2S_RULES) on port p: reply
    is the whole list, empty one of no entries, miscounted one whose count is wrong."""
    if mode == "silent":
        return []
    if mode == "garbage":
        return [b"\x00\x01not a detail reply\xfe"]
    if mode == "challenge-twice":
        p.detail_challenge = fresh_challenge()
        return [HEADER + b"A" + p.detail_challenge]
    if mode != "direct" and data[5:9] != p.detail_challenge:
        return [HEADER + b"A" + p.detail_challenge]
    if mode in ("challenge", "direct"):
        return [reply]
    if mode == "empty":
        return [empty]
    if mode == "miscount":
        return [miscounted]
    if mode == "cut":
        return [reply[:-3]]
    if mode == "compressed":
        return split_packets(p, reply, "source", compressed=True)
    layout, _, order = mode.partition("-split")
    packets = split_packets(p, reply, layout)
    if order == "-reversed":
        packets.reverse()
    if order == "-duplicated":
        packets = [packet for packet in packets for _ in (0, 1)]
    return packets


def player_replies_for(p, data):
    """The datagrams that answer one A2S_PLAYER request on port p."""
    return detail_replies_for(p, data, p.playerlist, player_list(p), HEADER + b"D\x00",
                              player_list(p, count=200))


def rules_replies_for(p, data):
    """The datagrams that answer one A2S_RULES request on port p."""
    return detail_replies_for(p, data, p.rules, rules_list(p), HEADER + b"E\x00\x00",
                              rules_list(p, count=500))


def info_players(p):
    p.replies += 1
    return p.replies % 256 if p.players == "count" else p.players


def fresh_challenge():
    challenge = os.urandom(4)
    while challenge == b"\xff\xff\xff\xff":  # the "no challenge yet" value
        challenge = os.urandom(4)
    return challenge


def challenge_reply(p):
    if not p.fixed_challenge:
        p.challenge = fresh_challenge()
    return HEADER + b"A" + p.challenge


def replies_for(p, data):
    """The datagrams that answer one request on port p."""
    mode = p.mode
    if mode == "silent":
        return []
    if mode == "challenge-twice":
        return [challenge_reply(p)]
    if mode.startswith("challenge-then-"):
        if len(data) != 29 or data[25:29] != p.challenge:
            return [challenge_reply(p)]
        mode = mode[len("challenge-then-"):]
    if mode in ("source", "delayed"):
        return [source_reply(p, info_players(p))]
    if mode == "goldsource":
        return [goldsource_reply(p, info_players(p))]
    if mode == "m-then-I":
        players = info_players(p)
        return [goldsource_reply(p, players), source_reply(p, players)]
    if mode == "garbage":
        return [b"\x00\x01not an A2S reply\xfe"]
    if mode == "oversized":
        reply = source_reply(p, info_players(p))
        return [reply + b"\x00" * (5000 - len(reply))]
    if mode == "split":
        return [b"\xfe\xff\xff\xff" + b"\x01\x00\x00\x00" + b"\x01\x00" + source_reply(p, info_players(p))]
    if mode == "short-challenge":
        return [HEADER + b"A\x01\x02"]
    if mode == "flood":
        # Sizes from a few bytes up to a full datagram; none starts with the A2S header.
        return [b"\x00flood %d " % i + b"x" * (i * 37 % 1400) for i in range(p.flood)]
    return []


class Control:
    """--control FILE: the players, maximum and map of ports, changed while the stand-in runs."""

    def __init__(self, path):
        self.path = path
        self.seen = None

    def apply(self, ports):
        if not self.path:
            return
        try:
            stat = os.stat(self.path)
        except FileNotFoundError:
            return
        version = (stat.st_ino, stat.st_mtime_ns, stat.st_size)
        if version == self.seen:
            return
        self.seen = version
        with open(self.path, encoding="utf-8") as f:
            for line in f:
                words = shlex.split(line, comments=True)
                for p in (p for p in ports if words and str(p.port) == words[0]):
                    for word in words[1:]:
                        key, _, value = word.partition("=")
                        if key not in ("players", "max", "map"):
                            fail("--control: only players=, max= and map= change (%r)" % word)
                        setattr(p, key, parse_option(key, value))


class Log:
    def __init__(self, path):
        self.file = open(path, "a", encoding="utf-8") if path else None

    def write(self, port, direction, data):
        if self.file:
            line = {"t": time.time(), "port": port, "dir": direction, "hex": data.hex()}
            self.file.write(json.dumps(line) + "\n")
            self.file.flush()


def bind(p, wait):
    family = socket.AF_INET6 if ":" in p.address else socket.AF_INET
    give_up = time.monotonic() + wait
    while True:
        sock = socket.socket(family, socket.SOCK_DGRAM)
        try:
            sock.bind((p.address, p.port))
            break
        except OSError as error:
            sock.close()
            if time.monotonic() >= give_up:
                fail("cannot bind %s:%d: %s" % (p.address, p.port, error))
            time.sleep(0.1)
    sock.setblocking(False)
    p.sock = sock
    p.port = sock.getsockname()[1]


def catch_stop_signals():
    """A socket that becomes readable on SIGTERM or SIGINT, also one that came early."""
    wake_r, wake_w = socket.socketpair()
    wake_w.setblocking(False)
    signal.set_wakeup_fd(wake_w.fileno())
    for sig in (signal.SIGTERM, signal.SIGINT):
        signal.signal(sig, lambda *_: None)
    return wake_r, wake_w


def serve(ports, log, stop_on_stdin, wake_r, control):
    selector = selectors.DefaultSelector()
    selector.register(wake_r, selectors.EVENT_READ, "stop")
    if stop_on_stdin:
        selector.register(sys.stdin.buffer, selectors.EVENT_READ, "stdin")
    for p in ports:
        selector.register(p.sock, selectors.EVENT_READ, p)
    pending = []  # (due, sequence, port, datagram, peer)
    sequence = 0
    while True:
        timeout = max(0.0, pending[0][0] - time.monotonic()) if pending else None
        for key, _ in selector.select(timeout):
            if key.data == "stop":
                return
            if key.data == "stdin":
                if not os.read(sys.stdin.fileno(), 4096):
                    return
                continue
            p = key.data
            try:
                data, peer = p.sock.recvfrom(65536)
            except OSError:
                continue
            log.write(p.port, "in", data)
            control.apply(ports)
            if data.startswith(REQUEST):
                replies = replies_for(p, data)
            elif data.startswith(PLAYER_REQUEST) and len(data) == 9:
                replies = player_replies_for(p, data)
            elif data.startswith(RULES_REQUEST) and len(data) == 9:
                replies = rules_replies_for(p, data)
            else:
                continue
            for reply in replies:
                sequence += 1
                heapq.heappush(pending, (time.monotonic() + p.delay, sequence, p, reply, peer))
        while pending and pending[0][0] <= time.monotonic():
            _, _, p, reply, peer = heapq.heappop(pending)
            log.write(p.port, "out", reply)  # before the send, so a reader of the log never misses it
            try:
                p.sock.sendto(reply, peer)
            except OSError:
                pass


def main():
    parser = argparse.ArgumentParser(description="A2S_INFO stand-in on loopback UDP ports")
    parser.add_argument("--config")
    parser.add_argument("--log")
    parser.add_argument("--bind-wait", type=float, default=0.0)
    parser.add_argument("--stdin-eof", action="store_true")
    parser.add_argument("--control")
    parser.add_argument("server", nargs="*")
    args = parser.parse_args()
    wake = catch_stop_signals()
    lines = list(args.server)
    if args.config:
        with open(args.config, encoding="utf-8") as f:
            lines += f.read().splitlines()
    ports = [p for p in map(parse_spec, lines) if p]
    if not ports:
        fail("no ports given")
    for p in ports:
        bind(p, args.bind_wait)
    log = Log(args.log)
    print("ready " + " ".join(
        ("[%s]:%d" if ":" in p.address else "%s:%d") % (p.address, p.port) for p in ports), flush=True)
    serve(ports, log, args.stdin_eof, wake[0], Control(args.control))
    for p in ports:
        p.sock.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
