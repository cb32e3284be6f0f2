# Progress lines for scripts/run, scripts/test, scripts/setup and scripts/release (sourced):
# one line per step with the time since the run began, the step's output in build/logs, and
# the end of that log when the step fails. A first run installs and builds for minutes; it
# must say what it is doing.
#
#   step "Building the launcher…" run-build buildLauncher    # output into build/logs/run-build.log
#   stepShown "host: testing…" ctest --preset host            # output on screen (test reports)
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
