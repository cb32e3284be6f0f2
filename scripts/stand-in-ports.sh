# The stand-ins' fixed loopback ports (A2S on 127.0.0.1:27015–27022, the manifest on 8443) are
# used by scripts/run, scripts/test and the benchmarks that start stand-ins or the launcher, so
# one waits for the other (sourced by each).
#
#   holdStandInPorts scripts/run "$@"   # first thing in the script, after progress.sh
#
# The lock is a file where no other user of the machine can make or hold it: the user's runtime
# folder ($XDG_RUNTIME_DIR, /run/user/UID: the user's own, mode 0700), or, where there is none
# (root in a container), the checkout's build/. KAVRIN_STAND_IN_LOCK names another file (a test
# sets its own; checkouts without a runtime folder that run at once share one this way).

kavrinStandInLockDefault() {
  local runtime=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}
  # Ours and private: a folder another user could write to would let them hold the lock.
  if [ -d "$runtime" ] && [ ! -L "$runtime" ] && [ -O "$runtime" ] &&
    [ -z "$(find "$runtime" -maxdepth 0 -perm /022)" ]; then
    echo "$runtime/kavrin-stand-ins.lock"
  else
    echo "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/stand-ins.lock"
  fi
}
kavrinStandInLock=${KAVRIN_STAND_IN_LOCK:-$(kavrinStandInLockDefault)}

# Takes the lock (saying so when it has to wait), runs the script (path from the checkout) again
# as a child without the lock's descriptor, and exits with the child's status, whatever it is:
# this shell holds the lock until the child ends, and what the child leaves running (a
# wineserver) holds nothing. In the child it returns at once.
holdStandInPorts() {
  [ -z "${KAVRIN_STAND_IN_PORTS_HELD:-}" ] || return 0
  export KAVRIN_STAND_IN_PORTS_HELD=1
  local lock status=0
  mkdir -p "$(dirname "$kavrinStandInLock")"
  exec {lock}>>"$kavrinStandInLock"
  if ! flock -n "$lock"; then
    say "Another scripts/run, scripts/test or benchmark is using the stand-ins' ports" \
      "(127.0.0.1:27015–27022 and 8443): waiting for it to end…"
    flock "$lock"
  fi
  "$@" {lock}>&- || status=$?
  exit "$status"
}
