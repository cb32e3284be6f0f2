#!/usr/bin/env bash
# Lays a Steam stand-in into a Wine prefix, for the end-to-end tests and the demo.
#
#   standins/steam-prefix.sh PREFIX [STEAM_EXE]
#
# PREFIX is made first if it does not exist yet (scripts/wine-prefix: a folder that is not a
# prefix made there is refused, never changed). Afterwards it holds:
#   HKCU\Software\Valve\Steam  SteamPath = "c:/program files (x86)/steam"  (as Steam writes it)
#   C:\Program Files (x86)\Steam\steam.exe            (a copy of STEAM_EXE, else an empty file)
#   C:\Program Files (x86)\Steam\steamapps\libraryfolders.vdf  naming the Steam folder and
#   C:\Steam Library, which holds
#     steamapps\common\Half-Life\hl.exe
#     steamapps\common\Half-Life\Kavrin\Tools\Kavrin-Config.ps1   (empty placeholder)
#     steamapps\common\Counter-Strike Global Offensive\game\bin\win64\cs2.exe
# so detection finds Steam at C:\Program Files (x86)\Steam, Counter-Strike 1.6 at
# C:\Steam Library\steamapps\common\Half-Life and Counter-Strike 2 at
# C:\Steam Library\steamapps\common\Counter-Strike Global Offensive.
# Running it again lays the same files and value again.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 PREFIX [STEAM_EXE]" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
prefix="$(realpath -m "$1")"
steam_exe="${2:-}"

source "$here/../scripts/wine-env.sh"
"$here/../scripts/wine-prefix" "$prefix" # refuses a folder it did not make
kavrinWineEnv "$prefix"

drive="$prefix/drive_c"
steam="$drive/Program Files (x86)/Steam"
library="$drive/Steam Library"
half_life="$library/steamapps/common/Half-Life"
cs2="$library/steamapps/common/Counter-Strike Global Offensive"

mkdir -p "$steam/steamapps" "$half_life/Kavrin/Tools" "$cs2/game/bin/win64"
if [ -n "$steam_exe" ]; then
  cp "$steam_exe" "$steam/steam.exe"
else
  : >"$steam/steam.exe"
fi
: >"$half_life/hl.exe"
: >"$half_life/Kavrin/Tools/Kavrin-Config.ps1"
: >"$cs2/game/bin/win64/cs2.exe"

# Steam's own layout: tabs, backslashes doubled inside the values.
cat >"$steam/steamapps/libraryfolders.vdf" <<'VDF'
"libraryfolders"
{
	"0"
	{
		"path"		"C:\\Program Files (x86)\\Steam"
		"label"		""
		"contentid"		"4242424242424242424"
		"totalsize"		"0"
		"apps"
		{
		}
	}
	"1"
	{
		"path"		"C:\\Steam Library"
		"label"		""
		"contentid"		"4242424242424242424"
		"totalsize"		"0"
		"apps"
		{
			"10"		"0"
			"730"		"0"
		}
	}
}
VDF

wine reg add 'HKCU\Software\Valve\Steam' /v SteamPath /t REG_SZ /d 'c:/program files (x86)/steam' /f >/dev/null
