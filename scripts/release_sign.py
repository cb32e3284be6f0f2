"""Authenticode signing of the release exe with osslsigncode (SHA-256), for scripts/release-pack.

The key lives either in a PKCS#12 file or, as every publicly trusted code-signing key issued
since June 2023 does, on a token or HSM reached through its PKCS#11 module (OpenSSL's pkcs11
engine, package libengine-pkcs11-openssl, loads the module). The password or PIN reaches
osslsigncode in a file only its owner can read, never on a command line, where any user's ps
would show it. The signing time is the build's (SOURCE_DATE_EPOCH), so the same key signs the
same exe into the same bytes; a timestamp from an RFC 3161 server, when one is given, adds the
real time, countersigned by that server, so the signature stays valid after the certificate
has expired (and the signed exe then differs from run to run)."""

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path
from types import SimpleNamespace


def add_arguments(parser):
    parser.add_argument("--sign-pkcs12", help="a PKCS#12 file holding the key and certificates")
    parser.add_argument("--sign-pkcs11-module", help="the token's or HSM's PKCS#11 module")
    parser.add_argument("--sign-key", help="the key on the token, a PKCS#11 URI (pkcs11:…)")
    parser.add_argument("--sign-certs", help="the certificate and its chain, PEM")
    parser.add_argument("--timestamp-url", help="an RFC 3161 timestamp server")


def from_arguments(a):
    return signing(a.sign_pkcs12, a.sign_pkcs11_module, a.sign_key, a.sign_certs, a.timestamp_url)


def signing(pkcs12=None, pkcs11_module=None, key=None, certs=None, timestamp_url=None):
    """The way to sign, checked; None when nothing is to be signed. Exits on a wrong mix."""
    if pkcs12 and pkcs11_module:
        sys.exit("release-pack: sign with a PKCS#12 file or a PKCS#11 module, not both")
    if bool(pkcs11_module) != bool(key and certs):
        sys.exit("release-pack: PKCS#11 signing needs the module, the key's URI and the "
                 "certificate chain file, all three")
    if key and "pin-value" in key.lower():
        sys.exit("release-pack: the key's URI holds a PIN (pin-value); give the PIN as the "
                 "password instead, so that it is never on a command line")
    if not (pkcs12 or pkcs11_module):
        if timestamp_url:
            sys.exit("release-pack: a timestamp server is given but nothing is signed")
        return None
    return SimpleNamespace(pkcs12=pkcs12, pkcs11_module=pkcs11_module, key=key, certs=certs,
                           timestamp_url=timestamp_url)


def describe(how):
    """BUILD-INFO's words for the signature."""
    if how is None:
        return "no"
    where = "a PKCS#11 token" if how.pkcs11_module else "a PKCS#12 file"
    stamp = (f", timestamped by {how.timestamp_url} (RFC 3161)" if how.timestamp_url
             else ", no timestamp")
    return f"yes, Authenticode SHA-256 with a key in {where}, signing time as above{stamp}"


def key_options(how):
    if how.pkcs11_module:
        # Without -pkcs11engine, osslsigncode loads OpenSSL's engine "pkcs11" from its
        # engines folder: the one way that works with Debian 12's osslsigncode 2.5 and later.
        return ["-pkcs11module", how.pkcs11_module, "-certs", how.certs, "-key", how.key]
    return ["-pkcs12", how.pkcs12]


def sign(exe, how, password, epoch, site):
    """The exe signed; exits naming osslsigncode's complaint when signing fails."""
    with tempfile.TemporaryDirectory() as tmp:
        options = key_options(how)
        if password:
            pass_file = Path(tmp) / "pass"
            pass_file.touch(mode=0o600)
            pass_file.write_text(password)
            options += ["-readpass", str(pass_file)]
        if how.timestamp_url:
            options += ["-ts", how.timestamp_url]
        unsigned, signed = Path(tmp) / "in.exe", Path(tmp) / "out.exe"
        unsigned.write_bytes(exe)
        result = subprocess.run(
            ["osslsigncode", "sign", *options, "-h", "sha256", "-time", str(epoch),
             "-n", "Kavrin Game Launcher", "-i", site, "-in", str(unsigned), "-out", str(signed)],
            capture_output=True, text=True, stdin=subprocess.DEVNULL)
        if result.returncode != 0 or not signed.exists():
            said = (result.stderr + result.stdout).strip().replace(password or "\0", "…")
            sys.exit(f"release-pack: signing failed: {said}")
        return signed.read_bytes()


if __name__ == "__main__":
    # scripts/release checks its signing settings with this before the build's minutes.
    options = argparse.ArgumentParser(description="Checks the signing options of release-pack.")
    add_arguments(options)
    from_arguments(options.parse_args())
