# The stand-ins' fixed loopback ports (A2S on 127.0.0.1:27015–27022, the manifest on 8443) are
# used by scripts/run, scripts/test and the benchmarks that start stand-ins or the launcher, so
# one waits for the other (sourced by each).
#
#   holdStandInPorts scripts/run "$@"   # first thing in the script, after progress.sh

kavrinStandInLock=${KAVRIN_STAND_IN_LOCK:-/tmp/kavrin-stand-ins.lock}  # a test sets its own

# Runs the script (path from the checkout) again under the lock and exits with its status; in
# the run under the lock it returns at once. flock -o: a child that outlives the script (a
# wineserver) does not keep the lock.
holdStandInPorts() {
  [ -z "${KAVRIN_STAND_IN_PORTS_HELD:-}" ] || return 0
  export KAVRIN_STAND_IN_PORTS_HELD=1
  local status=0
  flock -n -E 75 -o "$kavrinStandInLock" "$@" || status=$?
  [ "$status" -eq 75 ] || exit "$status"
  say "Another scripts/run, scripts/test or benchmark is using the stand-ins' ports" \
    "(127.0.0.1:27015–27022 and 8443): waiting for it to end…"
  exec flock -o "$kavrinStandInLock" "$@"
}
