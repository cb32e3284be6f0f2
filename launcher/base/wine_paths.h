// Under Wine, the Linux side of the player's machine as Wine itself maps it: the player's Unix
// home, and the DOS path Wine gives a Unix path. Reached only under Wine (a Linux player's
// native Steam, steam/wine_steam.h); on Windows both answer nothing.
// Twins: wine_paths_win.cpp (Wine's kernel32 exports, looked up at run time: Windows has none)
// and wine_paths_host.cpp (no Wine).
#pragma once
#include <optional>
#include <string>

// The player's Unix home ("/home/ana"): Wine's WINEHOMEDIR, else the Unix path of the user's
// profile folder; empty on Windows or when Wine gives neither.
std::string wineUnixHome();

// The DOS path Wine gives unixPath ("/home/ana/.steam/steam" as "Z:\home\ana\.local\share\Steam"):
// wine_get_dos_file_name, then, when something is there, the final path with its links
// resolved, so two links to one folder name it alike. Nothing on Windows or when Wine maps none.
std::optional<std::string> wineDosPath(const std::string& unixPath);
