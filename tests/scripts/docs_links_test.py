#!/usr/bin/env python3
"""Every relative link of the documents (README.md, CONTRIBUTING.md, CHANGELOG.md, docs/*.md)
reaches what it names: the file, and the heading its #anchor names, as GitHub makes a heading's
anchor. A page moved or a heading renamed otherwise leaves a newcomer at a dead link."""

import re
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(([^()\s]+)(?:\s+\"[^\"]*\")?\)")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$")
FENCE = re.compile(r"^\s*(```|~~~)")


def documents(root):
    return [root / name for name in ("README.md", "CONTRIBUTING.md", "CHANGELOG.md")
            if (root / name).exists()] + sorted((root / "docs").glob("*.md"))


def prose(text):
    """The lines outside fenced code blocks, with inline code taken out."""
    fenced = False
    for line in text.splitlines():
        if FENCE.match(line):
            fenced = not fenced
            continue
        if not fenced:
            yield re.sub(r"`[^`]*`", "", line)


def anchor(heading):
    """GitHub's anchor of a heading: its text lower-cased, punctuation other than - and _
    dropped, each space a -."""
    text = re.sub(r"`([^`]*)`", r"\1", heading)
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"[^\w\- ]", "", text.lower())
    return text.replace(" ", "-")


def anchors(path):
    seen = {}
    found = set()
    for line in prose(path.read_text(encoding="utf-8")):
        m = HEADING.match(line)
        if m:
            base = anchor(m.group(1))
            n = seen.get(base, 0)
            seen[base] = n + 1
            found.add(base if n == 0 else f"{base}-{n}")
    return found


def broken_links(root):
    """(document, link, why) for every relative link that reaches nothing."""
    broken = []
    for doc in documents(root):
        for line in prose(doc.read_text(encoding="utf-8")):
            for target in LINK.findall(line):
                if re.match(r"^[a-z][a-z0-9+.-]*:", target):
                    continue  # https:, mailto:: not ours to check
                file, _, fragment = target.partition("#")
                where = (doc.parent / file).resolve() if file else doc
                name = doc.relative_to(root)
                if not where.exists():
                    broken.append((name, target, "no such file"))
                elif fragment and (where.suffix != ".md" or fragment not in anchors(where)):
                    broken.append((name, target, f"no heading #{fragment} in {where.name}"))
    return broken


class DocumentLinks(unittest.TestCase):
    def testEveryRelativeLinkResolves(self):
        broken = broken_links(ROOT)
        if broken:
            self.fail("links that reach nothing:\n" +
                      "\n".join(f"  {d}: ({t}) {why}" for d, t, why in broken))

    def testBrokenLinksAreFound(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = Path(tmp)
            (root / "docs").mkdir()
            (root / "docs" / "guide.md").write_text(
                "# A guide\n\n## What scripts/test runs, and why\n\n## Twice\n\n## Twice\n")
            (root / "README.md").write_text(
                "[ok](docs/guide.md#what-scriptstest-runs-and-why) [ok](docs/guide.md#twice-1)\n"
                "[gone](docs/missing.md) [renamed](docs/guide.md#what-it-runs)\n"
                "![picture](docs/none.png) [web](https://example.org/#x) [self](#a-readme)\n"
                "`[not a link](docs/missing.md)`\n"
                "```\n[in code](docs/missing.md)\n```\n")
            self.assertEqual(broken_links(root), [
                (Path("README.md"), "docs/missing.md", "no such file"),
                (Path("README.md"), "docs/guide.md#what-it-runs", "no heading #what-it-runs in guide.md"),
                (Path("README.md"), "docs/none.png", "no such file"),
                (Path("README.md"), "#a-readme", "no heading #a-readme in README.md"),
            ])


if __name__ == "__main__":
    sys.exit(unittest.main())
