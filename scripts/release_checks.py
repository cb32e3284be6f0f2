"""What scripts/release checks before it builds, so that nobody waits minutes to learn of a
mistyped setting: the community's settings, the version's changelog and folder, a clean
checkout, and the way to sign; then, with the password or PIN at hand, a trial signature of a
tiny program with the same key, certificate and timestamp server, and the key's kind.

usage: python3 scripts/release_checks.py             (run by scripts/release)
       python3 scripts/release_checks.py --trial-sign

Prints one line per problem, each beginning "release:" and naming the variable, and exits 2
when there is any. Reads the variables scripts/release reads (scripts/release --help)."""

import difflib
import os
import re
import runpy
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from types import SimpleNamespace

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "scripts"))

import release_sign  # noqa: E402

SETTINGS = ("KAVRIN_SERVER_IP", "KAVRIN_SERVER_HOST", "KAVRIN_SITE_URL")
SIGNING = tuple(vars(release_sign.VARIABLES).values()) + ("KAVRIN_SIGN_PASSWORD",)
# Names that look like scripts/release's own: one of them that it does not read is a typo.
PREFIXES = ("KAVRIN_SERVER", "KAVRIN_SITE", "KAVRIN_SIGN", "KAVRIN_TIMESTAMP")
# The loopback defaults (CMakeLists.txt), beside which each setting is checked on its own.
DEFAULTS = {"KAVRIN_SERVER_IP": "127.0.0.1", "KAVRIN_SERVER_HOST": "localhost",
            "KAVRIN_SITE_URL": "https://localhost:8443/"}


def unknown_variables(env):
    """Problems: a variable of scripts/release's kind that it does not read (a typo)."""
    known = SETTINGS + SIGNING
    problems = []
    for name in sorted(n for n in env if n.startswith(PREFIXES) and n not in known):
        near = difflib.get_close_matches(name, known, n=1)
        hint = f" (did you mean {near[0]}?)" if near else ""
        problems.append(f"{name} is set, but scripts/release reads no such variable{hint}")
    return problems


def settings_problems(env):
    """Problems: each setting checked by the build's own check (cmake/settings.cmake)."""
    problems = []
    for name in SETTINGS:
        values = dict(DEFAULTS, **{name: env.get(name, "")})
        result = subprocess.run(["cmake", *(f"-D{k}={v}" for k, v in values.items()), "-P",
                                 str(ROOT / "cmake" / "settings.cmake")],
                                capture_output=True, text=True)
        if result.returncode != 0:
            said = result.stderr.split("(message):", 1)[-1].split("Call Stack", 1)[0]
            problems.append(" ".join(said.split()))
    return problems


def version():
    match = re.search(r"project\(KavrinGameLauncher VERSION ([0-9.]+)",
                      (ROOT / "CMakeLists.txt").read_text(encoding="utf-8"))
    return match.group(1) if match else "?"


def release_problems():
    """Problems: the version released before, without its changelog section, or a checkout
    with changes the zip would not be."""
    v = version()
    problems = []
    if (ROOT / "dist" / v).exists():
        problems.append(f"dist/{v} exists: {v} was released before. Raise the version in "
                        "CMakeLists.txt, or move that folder away to make it again")
    pack = runpy.run_path(str(ROOT / "scripts" / "release-pack"))
    problems += pack["check_changelog"]((ROOT / "CHANGELOG.md").read_text(encoding="utf-8"), v)
    # The zip says which commit it is: a changed or new file that is not in it would make that
    # untrue (ignored files, such as build/ and dist/, do not count).
    changed = subprocess.run(["git", "status", "--porcelain", "--untracked-files=all"], cwd=ROOT,
                             capture_output=True, text=True).stdout.splitlines()
    if changed:
        shown = ", ".join(line[3:] for line in changed[:5]) + (", …" if len(changed) > 5 else "")
        problems.append(f"the checkout has changes that are not committed ({shown}); commit or "
                        "remove them, or release from a clean clone")
    return problems


def signing_from(env):
    names = release_sign.VARIABLES
    return SimpleNamespace(**{field: env.get(name) or None for field, name in vars(names).items()})


def signing_problems(env):
    """Problems: the way to sign, and its files."""
    how, names = signing_from(env), release_sign.VARIABLES
    problems = release_sign.mix_problems(how, names)
    for field in ("pkcs12", "certs", "pkcs11_module"):
        path = getattr(how, field)
        if path and not os.access(path, os.R_OK):
            problems.append(f"{getattr(names, field)} names {path}, which cannot be read")
    return problems


def tiny_exe(folder):
    """A tiny Windows program to sign on trial."""
    source = folder / "tiny.c"
    source.write_text("int main(void) { return 0; }\n")
    subprocess.run(["x86_64-w64-mingw32-gcc-posix", "-s", "-o", folder / "tiny.exe", source],
                   check=True, capture_output=True)
    return (folder / "tiny.exe").read_bytes()


def trial_sign(env):
    """Signs a tiny program as the release will be signed (a failure exits naming it), and
    returns the warnings about the key."""
    how = signing_from(env)
    password = env.get("KAVRIN_SIGN_PASSWORD", "")
    names = release_sign.VARIABLES
    given = [n for n in (names.pkcs12, names.pkcs11_module, names.key, names.timestamp_url)
             if env.get(n)]
    failed = ("release: signing a trial program failed, before the build (check the password "
              f"or PIN, and {', '.join(given)})")
    with tempfile.TemporaryDirectory() as tmp:
        release_sign.sign(tiny_exe(Path(tmp)), how, password, int(time.time()),
                          env.get("KAVRIN_SITE_URL", ""), failed=failed)
    where = release_sign.VARIABLES.certs if how.pkcs11_module else release_sign.VARIABLES.pkcs12
    cert, why = release_sign.signer_certificate(how, password)
    if cert is None:
        return [f"warning: the signer's certificate in {where} cannot be read ({why}), so its "
                "key's kind is not checked"]
    subject, algorithm = release_sign.key_algorithm(cert)
    if release_sign.is_rsa(algorithm):
        return []
    return [f"warning: the signing certificate in {where} ({subject}) has a key of kind "
            f"{algorithm}, not RSA. Windows 11's Smart App Control accepts RSA signatures only "
            "and blocks the launcher on players' PCs where it is on: ask the certificate "
            "authority for an RSA code-signing certificate (docs/releasing.md)"]


def main(argv):
    if len(argv) > 1 and argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0
    if argv[1:] not in ([], ["--trial-sign"]):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    env = dict(os.environ)
    if argv[1:] == ["--trial-sign"]:
        for warning in trial_sign(env):
            print(f"release: {warning}", file=sys.stderr)
        return 0
    problems = (unknown_variables(env) + settings_problems(env) + signing_problems(env)
                + release_problems())
    for problem in problems:
        print(f"release: {problem}", file=sys.stderr)
    return 2 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
