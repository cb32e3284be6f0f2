#!/usr/bin/env python3
"""What lies in the user's desktop folders where Wine's desktop integration writes menu
entries, folders, mime types and protocol handlers; scripts/test compares before and after
the end-to-end tier, which must add nothing there.

    tests/scripts/desktop_entries.py snapshot FILE   # what is there now, into FILE
    tests/scripts/desktop_entries.py compare FILE    # exit 1, naming what came since FILE
"""

import os
import sys
from pathlib import Path

FOLDERS = [".local/share/applications", ".local/share/mime", ".local/share/desktop-directories",
           ".config/menus"]


def entries(home):
    """Every folder, file and link under the desktop folders (the folders themselves too)."""
    found = set()
    for folder in FOLDERS:
        path = home / folder
        if path.exists() or path.is_symlink():
            found.add(folder)
            found.update(str(p.relative_to(home)) for p in path.rglob("*"))
    return found


def main(verb, file):
    home = Path(os.environ["HOME"])
    if verb == "snapshot":
        Path(file).write_text("".join(f"{e}\n" for e in sorted(entries(home))))
        return 0
    new = sorted(entries(home) - set(Path(file).read_text().splitlines()))
    for entry in new:
        print(f"new on the desktop: ~/{entry}")
    return 1 if new else 0


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("snapshot", "compare"):
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
