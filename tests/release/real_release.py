#!/usr/bin/env python3
"""Makes a real release as a community admin makes one, for real_release_test.py to check:
scripts/release with example community settings, in a clean copy of this checkout as CI sees
it (the tracked files and the new ones not ignored, as they are now, committed in a
repository of its own at HEAD's time), so a checkout with changes is released as it would be
once committed.

    tests/release/real_release.py      # into build/release-check/ (made afresh each time)

Prints scripts/release's progress; exits with its status."""

import os
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
HERE = ROOT / "build" / "release-check"
CHECKOUT = HERE / "checkout"
SETTINGS = {"KAVRIN_SERVER_IP": "203.0.113.7", "KAVRIN_SERVER_HOST": "cs.kavrin.sk",
            "KAVRIN_SITE_URL": "https://www.kavrin.sk/"}


def git(*args, cwd=ROOT, env=None):
    return subprocess.run(["git", *args], cwd=cwd, env=env, check=True, capture_output=True,
                          text=True).stdout


def copy_checkout(checkout=CHECKOUT):
    """The files CI would see, copied with their modes (scripts stay executable)."""
    listed = git("ls-files", "-z", "--cached", "--others", "--exclude-standard").split("\0")
    for name in sorted(set(filter(None, listed))):
        source = ROOT / name
        if not (source.exists() or source.is_symlink()):
            continue  # deleted here, so not in what would be committed
        target = checkout / name
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source, target, follow_symlinks=False)


def commit_copy(checkout=CHECKOUT):
    head = git("rev-parse", "HEAD").strip()
    when = git("log", "-1", "--format=%cI").strip()
    dirty = bool(git("status", "--porcelain").strip())
    who = {"GIT_AUTHOR_NAME": "release check", "GIT_AUTHOR_EMAIL": "release-check@localhost",
           "GIT_COMMITTER_NAME": "release check", "GIT_COMMITTER_EMAIL": "release-check@localhost",
           "GIT_AUTHOR_DATE": when, "GIT_COMMITTER_DATE": when}
    env = dict(os.environ, **who)
    git("-c", "init.defaultBranch=main", "init", "-q", cwd=checkout)
    git("add", "-A", cwd=checkout)
    message = f"{head} as checked out" + (", with its uncommitted changes" if dirty else "")
    git("-c", "commit.gpgSign=false", "commit", "-q", "-m", message, cwd=checkout, env=env)


def main():
    shutil.rmtree(HERE, ignore_errors=True)  # this script's own folder
    CHECKOUT.mkdir(parents=True)
    copy_checkout()
    commit_copy()
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("KAVRIN_SIGN_", "KAVRIN_TIMESTAMP_"))}
    env.update(SETTINGS)
    return subprocess.run([str(CHECKOUT / "scripts" / "release")], cwd=CHECKOUT, env=env,
                          stdin=subprocess.DEVNULL).returncode


if __name__ == "__main__":
    sys.exit(main())
