# The Wine environment of every script, test and benchmark, written once: the shell scripts
# source this file and scripts/wine_env.py reads the same list for the Python ones.
#   WINEDEBUG=-all        Wine's debug channels would flood every log (crash reports still show)
#   WINEARCH=win64        the exe and its tests are x86-64
#   WINEDLLOVERRIDES=...  a new prefix asks to install neither Mono nor Gecko, and Wine's
#                         desktop integration (winemenubuilder) is off: no prefix of ours adds
#                         menu entries or https:// and steam:// handlers to the user's desktop
kavrinWineVars=(WINEDEBUG=-all WINEARCH=win64 "WINEDLLOVERRIDES=mscoree,mshtml=;winemenubuilder.exe=d")

# Where `wine` is Wine without address space randomization (see wine-bin/wine): first on PATH.
kavrinWineBin="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine-bin"

# The one booted prefix of a checkout: every other prefix of ours is made from it
# (scripts/wine-prefix --from).
kavrinWineTemplate="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/wine-template"

# kavrinWineEnv PREFIX: exports that environment for the prefix at PREFIX. A prefix is always
# given: without one Wine would fall back to ~/.wine, someone's own.
kavrinWineEnv() {
  export WINEPREFIX="$1" "${kavrinWineVars[@]}" PATH="$kavrinWineBin:$PATH"
}
