"""A Linux player under Wine: the native Linux Steam in the player's Unix home (no Steam and no
steam:// handler in the prefix) is found with its games, every start and join reaches the
desktop's steam:// handler through Wine's winebrowser, the game folder opens on the desktop, and
the tools page says the community's tools need Windows."""

import harness
from harness import (CARD_CS16, CARD_CS2, FOLDER, GAME_STATUS_DOT, GREEN, LAUNCH, MENU_OVERVIEW,
                     MENU_TOOLS, STEAM_DOT, Session, footer_is, message_boxes, read_children,
                     start_a2s)

QUICK_CONNECT_0 = (1045, 490)
NEEDS_WINDOWS = ("Oprava Kavrin TAB a kontrola klienta potrebujú Windows: s linuxovým CS 1.6 "
                 "cez Wine nefungujú.")


def ready(shot):
    return shot.pixel(*STEAM_DOT) == GREEN and shot.pixel(*GAME_STATUS_DOT) == GREEN


def test_the_native_steam_is_found_and_handed_every_start_and_join():
    with Session("linux-steam") as s:
        handed, home, library = harness.native_linux_steam(s)
        # A few of the community's servers, none of them full (a join then asks nothing).
        start_a2s(s, "27015 goldsource map=de_dust2 players=18 max=32",
                  "27016 goldsource map=de_dust2 players=27 max=32",
                  "27017 goldsource map=de_inferno players=9 max=24",
                  "27018 goldsource map=awp_india players=4 max=16")
        harness.start_manifest_server(s, "--latest", "1.8.1")  # the update check works too
        app = s.launch()
        app.wait_for(ready, "linux-steam-overview",
                     what="header: Steam client ready; sidebar: CS 1.6 installed")
        steam = s.wait_for_diagnostic(r"^kavrin: steam: Steam found at ")
        assert steam.endswith("\\.local\\share\\Steam (the native Linux Steam: steam.sh)"), steam
        said = s.diagnostics()
        assert any(line.startswith("kavrin: steam: Counter-Strike 1.6 found at ") and
                   line.endswith("\\.local\\share\\Steam\\steamapps\\common\\Half-Life (native: hl_linux)")
                   for line in said), said

        app.click(*LAUNCH)
        app.click(*QUICK_CONNECT_0)
        app.click(*CARD_CS2)
        app.wait_for(ready, "linux-steam-cs2", what="sidebar: CS2 installed")
        app.click(*LAUNCH)
        # Each hand-over starts the desktop's handler on its own: compared as a set.
        got = harness.read_log_settled(handed, lines=3)
        assert sorted(got) == sorted(["steam://rungameid/10", "steam://connect/localhost:27015",
                                      "steam://rungameid/730"]), got
        assert message_boxes(s) == []

        # The tools page: the tools need Windows, said on the page; the folder opens on the
        # desktop (the file manager is handed the Unix folder).
        app.click(*CARD_CS16)
        app.click(*MENU_TOOLS)
        shot = app.screenshot("linux-steam-tools")
        code, rows = read_children(s, name="linux-steam-tools")
        assert code == 0, rows
        names = [name for _, name, _, _ in rows]
        assert any(NEEDS_WINDOWS in name for name in names), names
        assert not any(name.startswith(("OPRAVIŤ TAB", "SKONTROLOVAŤ")) for name in names), names
        app.click(*FOLDER)
        got = harness.read_log_settled(handed, lines=4)
        assert got[3] == str(home / ".local" / "share" / "Steam" / "steamapps" / "common" /
                             "Half-Life"), got
        assert message_boxes(s) == []
        app.click(*MENU_OVERVIEW)
        shot = app.wait_for(footer_is(GREEN), "linux-steam-overview", what="the refresh shown")
        assert ready(shot)
        assert harness.update_button_name(s, "linux-steam-update") == "v1.8.1 · AKTUÁLNA VERZIA"
        app.close()
