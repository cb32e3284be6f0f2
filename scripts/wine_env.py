"""The Wine environment of the Python tests and benchmarks, as scripts/wine-env.sh sets it for
the shell scripts (the list is written there once), and the prefix they run in."""

import functools
import os
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]


@functools.cache
def _wine_vars():
    listed = subprocess.run(
        ["bash", "-c", 'source "$1" && printf "%s\\0" "${kavrinWineVars[@]}"', "wine-env",
         str(ROOT / "scripts" / "wine-env.sh")], check=True, capture_output=True, text=True).stdout
    return dict(item.split("=", 1) for item in listed.split("\0") if item)


@functools.cache
def _wine_bin():
    """The folder whose `wine` runs Wine without address space randomization (first on PATH)."""
    return subprocess.run(
        ["bash", "-c", 'source "$1" && printf "%s" "$kavrinWineBin"', "wine-env",
         str(ROOT / "scripts" / "wine-env.sh")], check=True, capture_output=True, text=True).stdout


def wine_env(prefix, display=None):
    """This process's environment with Wine's set for the prefix at prefix (and the display)."""
    env = dict(os.environ)
    env.update(_wine_vars(), WINEPREFIX=str(prefix),
               PATH=f"{_wine_bin()}{os.pathsep}{env.get('PATH', '')}")
    if display:
        env["DISPLAY"] = display
    return env


# The one booted prefix (kavrinWineTemplate in wine-env.sh): the others are made from it.
TEMPLATE = ROOT / "build" / "wine-template"


def make_prefix(prefix):
    """Makes the prefix once (scripts/wine-prefix), a copy of the template unless it is the
    template itself; a folder it did not make is refused."""
    source = [] if Path(prefix).resolve() == TEMPLATE.resolve() else ["--from", str(TEMPLATE)]
    subprocess.run([str(ROOT / "scripts" / "wine-prefix"), *source, str(prefix)], check=True)
