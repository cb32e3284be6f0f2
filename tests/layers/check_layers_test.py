#!/usr/bin/env python3
"""The layering check finds each kind of fault in a small tree, and none in the real one."""

import runpy
import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace

ROOT = Path(__file__).resolve().parents[2]
# The script has no .py suffix: run its file for its functions, its main() left uncalled.
check_layers = SimpleNamespace(**runpy.run_path(str(ROOT / "scripts" / "check-layers")))

# A tree that keeps every rule: each layer includes only below itself.
CLEAN = {
    "base/types.h": "#pragma once\n",
    "base/win.h": "#include <windows.h>\n",
    "base/shell_win.cpp": '#include "base/win.h"\n',
    "servers/catalogue.h": '#include "base/types.h"\n',
    "steam/actions.cpp": '#include "servers/catalogue.h"\n#include "actions.h"\n',
    "steam/actions.h": "#pragma once\n",
    "servers/status_table.h": '#include "catalogue.h"\n',
    "base/state.h": '#include "types.h"\n',
    "ui/view/view.h": '#include "base/types.h"\n#include "servers/catalogue.h"\n',
    "ui/view/view.cpp": '#include "view.h"\n',
    "ui/view/content.h": '#include "view.h"\n',
    "ui/view/elements.cpp": '#include "ui/view/content.h"\n',
    "ui/draw/frame.cpp": '#include "ui/view/view.h"\n',
    "ui/draw/frame.h": '#include "ui/view/view.h"\n',
    "ui/draw/paint_win.h": '#include "base/win.h"\n',
    "ui/a11y/reader.cpp": '#include "ui/view/view.h"\n',
    "ui/input/window_view.cpp": '#include "base/state.h"\n#include "servers/status_table.h"\n'
                                '#include "ui/view/view.h"\n',
    "ui/input/keys.cpp": '#include "ui/a11y/reader.h"\n#include "ui/draw/frame.h"\n',
    "ui/a11y/reader.h": "#pragma once\n",
    "app/main_win.cpp": '#include "ui/draw/frame.h"\n#include <windows.h>\n',
}


def problems_of(changes):
    with tempfile.TemporaryDirectory() as tmp:
        files = dict(CLEAN, **changes)
        for name, text in files.items():
            path = Path(tmp) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return check_layers.check(tmp)


class CheckLayers(unittest.TestCase):
    def test_clean_tree_has_no_problem(self):
        self.assertEqual(problems_of({}), [])

    def test_each_fault_is_found(self):
        cases = {
            "upward include": ({"base/state.cpp": '#include "ui/view/view.h"\n'},
                               "base/ may not include from ui/ above it"),
            "middle floor into ui": ({"tools/run.cpp": '#include "ui/draw/frame.h"\n'},
                                     "tools/ may not include from ui/ above it"),
            "cycle between two folders": ({"servers/refresh.cpp": '#include "steam/actions.h"\n'},
                                          "include cycle"),
            "windows.h in a portable file": ({"servers/query.cpp": "#include <windows.h>\n"},
                                             "belongs in app/"),
            "win.h in a portable file": ({"steam/detect.cpp": '#include "base/win.h"\n'},
                                         "belongs in app/"),
            "drawing reads the status table": (
                {"ui/draw/overview.cpp": '#include "servers/status_table.h"\n'},
                "only ui/input/ reads the shared state"),
            "a reader's text reads the run flags": (
                {"ui/a11y/reader.cpp": '#include "base/state.h"\n'},
                "only ui/input/ reads the shared state"),
            "the view reaches up into drawing": ({"ui/view/view.cpp": '#include "ui/draw/frame.h"\n'},
                                                 "ui/view/ may not include from ui/draw/ above it"),
            "drawing reaches up into input": (
                {"ui/draw/frame.cpp": '#include "ui/input/window_view.h"\n'}, "above it"),
            "rooms on one floor": ({"ui/draw/frame.cpp": '#include "ui/a11y/reader.h"\n'},
                                   "ui/draw/ may not include from ui/a11y/ beside it"),
            "a ui file in no room": ({"ui/loose.cpp": "\n"}, "no room of ui/"),
            "a file include cycle": ({"steam/actions.h": '#include "actions.cpp"\n'},
                                     "file include cycle: steam/actions"),
            "file outside every floor": ({"misc/x.cpp": "\n"}, "no known floor"),
            "drawing decides a text": ({"ui/draw/frame.cpp": '#include "ui/view/content.h"\n'},
                                       "only ui/view/ decides what the window says"),
            "a reader decides a text": (
                {"ui/a11y/reader.cpp": '#include "ui/view/number_texts.h"\n'},
                "only ui/view/ decides what the window says"),
        }
        for name, (changes, expected) in cases.items():
            with self.subTest(name):
                found = problems_of(changes)
                self.assertTrue(any(expected in p for p in found), f"{name}: {found}")

    def test_the_launcher_keeps_its_floors(self):
        self.assertEqual(check_layers.check(ROOT / "launcher"), [])


if __name__ == "__main__":
    unittest.main(verbosity=1)
