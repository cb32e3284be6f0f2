#!/usr/bin/env python3
"""The demo behind scripts/run: the launcher against the local stand-in community.

usage: python3 scripts/demo.py     (scripts/run builds what it needs first, then runs it)

Stand-ins: eight A2S servers on 127.0.0.1:27015-27022 (standins/a2s-demo.conf), the HTTPS
manifest server on https://localhost:8443/ announcing 1.9.0, and in a private Wine prefix
(build/e2e/demo/prefix) a Steam install with both games, the community's script, a stand-in
powershell.exe and a recorder for steam:// and https:// hand-overs.

With a display ($DISPLAY) the launcher opens there and the demo ends when it is closed.
Without one it runs on a virtual display, saves build/demo-launcher.png (and the player card's
and a slot wait's pictures) and closes.
"""

import os
import shutil
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

import harness  # noqa: E402


def wait_for_a_slot(s, app):
    """Counter-Strike 2's overview waiting for a slot on its full server (64/64): PRIPOJIŤ of its
    quick row, "Počkať na miesto" in the question; returns the screenshot."""
    app.click(*harness.CARD_CS2)
    app.click(1045, 490, settle=0.1)
    harness.poll_until(lambda: harness.dialogs(s), 10, "the full server's question", interval=0.2)
    harness.dialogs(s, press=1)
    app.xdotool("mousemove", "--window", app.window, 700, 150)  # no player card
    return app.wait_for(harness.footer_is(harness.ORANGE), "demo-waiting",
                        what="the footer telling of the wait")


def main():
    display = os.environ.get("DISPLAY")
    with harness.Session("demo", display=display) as s:
        harness.install_steam(s)
        harness.install_powershell(s, "sleep 2", "exit 0")
        handed = [harness.register_recorder(s, "steam"), harness.register_recorder(s, "https")]
        harness.start_a2s(s, config=ROOT / "standins" / "a2s-demo.conf")
        harness.start_manifest_server(s, "--latest", "1.9.0",
                                      "--download-url", "https://localhost:8443/na-stiahnutie")
        app = s.launch()
        print(f"Kavrin Game Launcher is running (Wine prefix {s.prefix}).")
        if display:
            print("Close its window to end the demo.")
            app.proc.wait()
        else:
            time.sleep(3)  # the first refresh, detection and update check
            shot = app.screenshot("demo")
            target = ROOT / "build" / "demo-launcher.png"
            shutil.copy(shot.path, target)
            # The pointer resting on the first server row: its player card.
            app.xdotool("mousemove", "--window", app.window, 500, 480)
            time.sleep(2)
            players = ROOT / "build" / "demo-players.png"
            shutil.copy(app.screenshot("demo-players").path, players)
            waiting = ROOT / "build" / "demo-waiting.png"
            shutil.copy(wait_for_a_slot(s, app).path, waiting)
            print(f"No display: ran on a virtual one; screenshots saved to {target}, {players} "
                  f"and {waiting}")
            app.close()
        log = ROOT / "build" / "demo-handed-over.log"
        with open(log, "w", encoding="utf-8") as out:
            for path in handed:
                if path.exists():
                    out.write(path.read_text(encoding="utf-8"))
        print(f"What the launcher handed to the shell: {log}")


if __name__ == "__main__":
    if len(sys.argv) > 1:
        help_asked = sys.argv[1] in ("-h", "--help")
        print(__doc__.strip(), file=sys.stdout if help_asked else sys.stderr)
        sys.exit(0 if help_asked else 2)
    main()
