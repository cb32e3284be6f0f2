#!/usr/bin/env bash
# Runs the update check's windows tests against the TLS manifest stand-in. A program inside
# Wine cannot start the Python server, so this driver does it around the test run:
#   https_check.sh SOURCE_DIR BUILD_DIR UPDATE_WINTESTS_EXE TRUST_CA_EXE [gtest arguments...]
# It makes two test CAs, trusts only the first in the build's prefix, starts four stand-ins on
# free loopback ports (trusted TLS, TLS with the untrusted CA's certificate, a mute TCP port,
# plain HTTP), runs the tests under Wine with the ports in the environment, and stops them.
set -euo pipefail
src="$1" build="$2" exe="$3" trust="$4"
shift 4
prefix="$build/wineprefix"
work="$(mktemp -d "$build/update-https.XXXXXX")"
pids=()

cleanup() {
    local status=$?
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    if [ "$status" -ne 0 ]; then
        for f in "$work"/*.err; do echo "--- $f"; cat "$f"; done >&2
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The real interpreter, found once: a version-manager shim in front of python3 costs about a
# second per start.
py="$(python3 -c 'import sys; print(sys.executable)')"

wine_run() { "$src/scripts/wine-run" --prefix "$prefix" "$@"; }

standin() {
    local name="$1"
    shift
    "$py" "$src/standins/https_manifest.py" --host 127.0.0.1 --port 0 --port-file "$work/$name.port" \
        --exit-with-parent "$@" 2>"$work/$name.err" &
    pids+=($!)
}

port_of() {
    local file="$work/$1.port"
    for _ in $(seq 100); do
        [ -s "$file" ] && { cat "$file"; return; }
        sleep 0.1
    done
    echo "stand-in $1 did not start" >&2
    exit 1
}

"$src/standins/make-test-ca.sh" "$work/trusted"
"$src/standins/make-test-ca.sh" "$work/untrusted"
wine_run "$trust" "Z:$work/trusted/ca.pem"

standin tls --cert "$work/trusted/server.pem" --key "$work/trusted/server.key" --log "$work/tls.jsonl"
standin untrusted --cert "$work/untrusted/server.pem" --key "$work/untrusted/server.key"
standin mute --mute
standin plain --plain

KAVRIN_TLS_PORT="$(port_of tls)"
KAVRIN_UNTRUSTED_PORT="$(port_of untrusted)"
KAVRIN_MUTE_PORT="$(port_of mute)"
KAVRIN_PLAIN_PORT="$(port_of plain)"
KAVRIN_TLS_LOG="Z:$work/tls.jsonl" # Wine's drive Z: is the Unix root
export KAVRIN_TLS_PORT KAVRIN_UNTRUSTED_PORT KAVRIN_MUTE_PORT KAVRIN_PLAIN_PORT KAVRIN_TLS_LOG
wine_run "$exe" "$@"
