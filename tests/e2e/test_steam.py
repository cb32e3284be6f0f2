"""Steam integration and the service tools with a Steam install in the prefix: detection shown
in the header and sidebar, launch and connect handed to a steam:// recorder, the tool buttons
running the stand-in powershell.exe, and the message boxes that report each outcome."""

import time

import harness
from harness import (CARD_CS16, CARD_CS2, CHECK, FOLDER, GAME_STATUS_DOT, GREEN, LAUNCH,
                     MENU_TOOLS, ORANGE, REPAIR, STEAM_DOT, Session, message_boxes, wait_for_box)

QUICK_CONNECT_0 = (1045, 490)

TIMEOUT_TEXT = ("Operácia trvala príliš dlho a bola bezpečne ukončená. "
                "Skontroluj Kavrin_INSTALL.log a skús to znova.")


def expect_box(s, title, text):
    boxes = wait_for_box(s)
    assert boxes == [(title, text)], boxes
    message_boxes(s, close=True)
    time.sleep(0.3)


def test_detected_steam_launch_connect_and_tools():
    with Session("steam") as s:
        harness.install_steam(s)
        ps_log = harness.install_powershell(s, "cwd", "exit 0")
        handed = harness.register_recorder(s, "steam")
        app = s.launch()
        shot = app.wait_for(lambda sh: sh.pixel(*STEAM_DOT) == GREEN, "steam-detected",
                            what="header: Steam client ready")
        assert shot.pixel(*GAME_STATUS_DOT) == GREEN, "sidebar: CS 1.6 installed"

        app.click(*LAUNCH)
        app.click(*QUICK_CONNECT_0)
        app.click(*CARD_CS2)
        app.click(*LAUNCH)
        # Each hand-over starts a recorder process of its own: on a busy machine a later one can
        # write first, so the lines are compared as a set, each exactly once.
        handed_over = harness.read_log_settled(handed, lines=3)
        assert sorted(handed_over) == sorted([
            "steam://rungameid/10", "steam://connect/localhost:27015", "steam://rungameid/730"]), \
            handed_over
        shot = app.screenshot("steam-cs2")
        assert shot.pixel(*GAME_STATUS_DOT) == GREEN, "sidebar: CS2 installed"

        app.click(*CARD_CS16)
        app.click(*MENU_TOOLS)
        app.click(*REPAIR)
        expect_box(s, "Kavrin TAB", "Kavrin TAB bol úspešne opravený.")
        logged = harness.read_log(ps_log, lines=13)
        args = logged[:11]
        game = args[9]
        assert logged[11:] == ["----", f"cwd {game}"], f"the script starts in the game folder: {logged}"
        assert args[:5] == ["-NoLogo", "-NoProfile", "-ExecutionPolicy", "Bypass", "-File"], args
        assert args[5] == game + "\\Kavrin\\Tools\\Kavrin-Config.ps1", args
        assert args[6:10] == ["-Action", "Install", "-GamePath", game], args
        assert " " in game and game.endswith("\\steamapps\\common\\Half-Life"), game
        assert args[10] == "-Silent", args

        harness.set_powershell(s, "exit 1")
        app.click(*CHECK)
        expect_box(s, "Kontrola klienta",
                   "Kontrola našla problém. Použi Opraviť Kavrin TAB alebo spusti Setup znova.")

        # A script that hangs is ended at 20 s; a second click meanwhile is turned away.
        harness.set_powershell(s, "sleep 60")
        started = time.monotonic()
        app.click(*REPAIR)
        app.click(*CHECK)
        expect_box(s, "Kavrin Game Launcher",
                   "Jedna servisná operácia už prebieha. Počkaj na jej dokončenie.")
        boxes = wait_for_box(s, timeout=60)
        elapsed = time.monotonic() - started
        assert boxes == [("Kavrin TAB", TIMEOUT_TEXT)], boxes
        assert elapsed > 19, f"time-out box after {elapsed:.1f} s, before the script's 20 s"
        # The launcher's own account: its deadline, not the script, ended the run.
        s.wait_for_diagnostic(r"^kavrin: tools: the script \(-Action Install\) ran past 20000 ms "
                              r"and was ended with all it started$", timeout=5)
        message_boxes(s, close=True)
        time.sleep(0.3)

        # The folder is handed to the shell (Wine opens its file browser): no failure box.
        app.click(*FOLDER, settle=1.5)
        assert [b for b in message_boxes(s) if b[0] == "Kavrin Game Launcher"] == []

        # Without the community's script the tool says so and starts nothing.
        assert game[:3].upper() == "C:\\", f"the stand-in's game lies on C: ({game})"
        harness.prefix_path(s, game + "\\Kavrin\\Tools\\Kavrin-Config.ps1").unlink()
        runs = len(harness.read_log(ps_log))
        app.click(*REPAIR)
        expect_box(s, "Kavrin TAB",
                   "Nástroj Kavrin nebol nájdený. Nainštaluj VAZ-IR Erade 1.7.1 z Kavrin.")
        assert len(harness.read_log(ps_log)) == runs
        app.close()


def test_without_steam_every_action_explains_itself():
    with Session("no-steam") as s:
        # What an uninstalled Steam leaves behind: its library list, no steam.exe. Detection
        # reads the list (which shows it has run) and finds no Steam there.
        leftover = harness.prefix_path(
            s, "C:\\Program Files (x86)\\Steam\\steamapps\\libraryfolders.vdf")
        leftover.parent.mkdir(parents=True)
        leftover.write_text('"libraryfolders"\n{\n}\n')
        read = harness.OpenWatch(leftover)
        app = s.launch()
        harness.poll_until(read.seen, 10, "detection reading the leftover library list")
        read.close()
        time.sleep(0.5)  # the few existence checks after the read, and the repaint
        shot = app.screenshot("no-steam")
        assert shot.pixel(*STEAM_DOT) == ORANGE and shot.pixel(*GAME_STATUS_DOT) == ORANGE

        app.click(*LAUNCH)  # nothing handles steam:// here
        expect_box(s, "Kavrin Game Launcher",
                   "Akciu sa nepodarilo odovzdať systému. Skontroluj Steam alebo predvolený "
                   "prehliadač.")
        app.click(*MENU_TOOLS)
        app.click(*REPAIR)
        expect_box(s, "Kavrin TAB", "Counter-Strike 1.6 nebol nájdený.")
        app.click(*FOLDER)
        expect_box(s, "Priečinok hry",
                   "Counter-Strike 1.6 priečinok nebol automaticky nájdený. Nainštaluj hru cez "
                   "Steam alebo slovenský Setup Kavrin.")
        app.close()


def test_a_machine_wide_install_is_found_through_install_path_alone():
    """A Steam in a folder of its own that no Windows user has run yet: only the installer's
    HKLM InstallPath names it, and the header and sidebar still show it and the game."""
    with Session("steam-install-path") as s:
        harness.install_machine_wide_steam(s, "C:\\Games\\Steam")
        app = s.launch()
        s.wait_for_diagnostic(r"^kavrin: steam: Counter-Strike 2 ")  # detection's last line
        app.wait_for(lambda sh: sh.pixel(*STEAM_DOT) == GREEN and sh.pixel(*GAME_STATUS_DOT) == GREEN,
                     "steam-install-path", what="header: Steam client ready; sidebar: CS 1.6 installed")
        said = s.diagnostics()
        assert "kavrin: steam: Steam found at C:\\Games\\Steam" in said, said
        assert ("kavrin: steam: Counter-Strike 1.6 found at "
                "C:\\Games\\Steam\\steamapps\\common\\Half-Life") in said, said
        app.close()
