# Progress lines for scripts/run, scripts/test, scripts/setup and scripts/release (sourced):
# one line per step with the time since the run began, the step's output in build/logs, and
# the end of that log when the step fails. A first run installs and builds for minutes; it
# must say what it is doing.
#
#   step "Building the launcher…" run-build buildLauncher    # output into build/logs/run-build.log
#   stepShown "host: testing…" ctest --preset host            # output on screen (test reports)
#   stepBeside "release: building…" release-real COMMAND...   # runs while the next steps run
#   joinBeside                                                 # waits for it, fails as it did
#   say "All tiers passed"

# A script started by another (scripts/run → scripts/setup) counts from the same moment.
: "${KAVRIN_PROGRESS_START:=$(date +%s)}"
export KAVRIN_PROGRESS_START
kavrinLogDir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/logs"
kavrinLogTail=40
mkdir -p "$kavrinLogDir"

say() { # say TEXT: one line, prefixed with [minutes:seconds] since the run began
  local s=$(($(date +%s) - KAVRIN_PROGRESS_START))
  printf '[%2d:%02d] %s\n' $((s / 60)) $((s % 60)) "$*"
}

step() { # step TEXT LOG COMMAND...: say TEXT, run COMMAND into build/logs/LOG.log
  local text=$1 log="$kavrinLogDir/$2.log"
  shift 2
  say "$text"
  "$@" >"$log" 2>&1 && return 0
  local status=$?
  {
    say "FAILED (exit $status): $text"
    echo "── last $kavrinLogTail lines of ${log#"$PWD/"} ──"
    tail -n "$kavrinLogTail" "$log"
    echo "──"
  } >&2
  return $status
}

stepShown() { # stepShown TEXT COMMAND...: say TEXT, run COMMAND with its output on screen
  local text=$1
  shift
  say "$text"
  "$@" && return 0
  local status=$?
  say "FAILED (exit $status): $text" >&2
  return $status
}

# stepBeside TEXT LOG COMMAND...: say TEXT and start COMMAND beside the steps that follow, at the
# lowest priority (they keep the processor whenever they want it), output into
# build/logs/LOG.log; one at a time. It runs in a session of its own, ended with the script if
# the script ends first (a failed step).
stepBeside() {
  kavrinBesideText=$1 kavrinBesideLog="$kavrinLogDir/$2.log"
  shift 2
  say "$kavrinBesideText (beside the next steps)"
  setsid nice -n 19 "$@" >"$kavrinBesideLog" 2>&1 </dev/null &
  kavrinBesidePid=$!
  # Ended on exit, before whatever the script's own exit trap does (kept, and put back).
  kavrinBesideTrap=$(trap -p EXIT)
  local own=""
  [ -z "$kavrinBesideTrap" ] || { eval "set -- $kavrinBesideTrap" && own=$3; }
  trap 'kill -- -"$kavrinBesidePid" 2>/dev/null || true; '"$own" EXIT
}

# joinBeside: waits for the step started beside and reports it as step does.
joinBeside() {
  local status=0
  wait "$kavrinBesidePid" || status=$?
  eval "${kavrinBesideTrap:-trap - EXIT}"
  if [ "$status" -eq 0 ]; then
    say "Done: $kavrinBesideText"
    return 0
  fi
  {
    say "FAILED (exit $status): $kavrinBesideText"
    echo "── last $kavrinLogTail lines of ${kavrinBesideLog#"$PWD/"} ──"
    tail -n "$kavrinLogTail" "$kavrinBesideLog"
    echo "──"
  } >&2
  return $status
}
