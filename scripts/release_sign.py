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
import re
import subprocess
import sys
import tempfile
from pathlib import Path
from types import SimpleNamespace

# What each way to sign is called where it is given: release-pack's options, scripts/release's
# environment variables.
OPTIONS = SimpleNamespace(pkcs12="--sign-pkcs12", pkcs11_module="--sign-pkcs11-module",
                          key="--sign-key", certs="--sign-certs", timestamp_url="--timestamp-url")
VARIABLES = SimpleNamespace(pkcs12="KAVRIN_SIGN_PKCS12", pkcs11_module="KAVRIN_SIGN_PKCS11_MODULE",
                            key="KAVRIN_SIGN_KEY", certs="KAVRIN_SIGN_CERTS",
                            timestamp_url="KAVRIN_TIMESTAMP_URL")


def add_arguments(parser):
    parser.add_argument("--sign-pkcs12", help="a PKCS#12 file holding the key and certificates")
    parser.add_argument("--sign-pkcs11-module", help="the token's or HSM's PKCS#11 module")
    parser.add_argument("--sign-key", help="the key on the token, a PKCS#11 URI (pkcs11:…)")
    parser.add_argument("--sign-certs", help="the certificate and its chain, PEM")
    parser.add_argument("--timestamp-url", help="an RFC 3161 timestamp server")


def from_arguments(a):
    how = SimpleNamespace(pkcs12=a.sign_pkcs12, pkcs11_module=a.sign_pkcs11_module,
                          key=a.sign_key, certs=a.sign_certs, timestamp_url=a.timestamp_url)
    problems = mix_problems(how, OPTIONS)
    if problems:
        sys.exit("release-pack: " + "; ".join(problems))
    return how if (how.pkcs12 or how.pkcs11_module) else None


def mix_problems(how, names):
    """What is wrong with the way to sign given (a record with the fields of OPTIONS), each
    problem naming what the caller calls it (OPTIONS or VARIABLES)."""
    problems = []
    if how.pkcs12 and how.pkcs11_module:
        problems.append(f"sign with a PKCS#12 file ({names.pkcs12}) or a PKCS#11 module "
                        f"({names.pkcs11_module}), not both")
    given = [getattr(names, f) for f in ("pkcs11_module", "key", "certs") if getattr(how, f)]
    if not (how.pkcs12 and how.pkcs11_module) and 0 < len(given) < 3:
        problems.append(f"PKCS#11 signing needs the module ({names.pkcs11_module}), the key's "
                        f"URI ({names.key}) and the certificate chain file ({names.certs}), all "
                        f"three; given: {', '.join(given)}")
    if how.key and "pin-value" in how.key.lower():
        problems.append(f"{names.key}: the key's URI holds a PIN (pin-value); give the PIN as "
                        "the password instead, so that it is never on a command line")
    if how.timestamp_url and not (how.pkcs12 or how.pkcs11_module):
        problems.append(f"a timestamp server is given ({names.timestamp_url}) but nothing is "
                        "signed")
    return problems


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


def sign(exe, how, password, epoch, site, failed="release-pack: signing failed"):
    """The exe signed; exits with failed and osslsigncode's complaint when signing fails."""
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
            sys.exit(f"{failed}: {said}")
        return signed.read_bytes()


def openssl(*args, stdin=None):
    return subprocess.run(["openssl", *map(str, args)], input=stdin, capture_output=True,
                          text=True)


def certificates(pem):
    """The PEM certificates of a text, in order."""
    return re.findall(r"-----BEGIN CERTIFICATE-----.*?-----END CERTIFICATE-----", pem, re.S)


def signer_certificate(how, password):
    """The signer's certificate (PEM), or None with what went wrong: in the chain file or, for
    a PKCS#12 file, among the certificates that carry its key, the first that issued none of
    the others (the chain's end, whichever order the authority sent it in)."""
    if how.pkcs11_module:
        pem = Path(how.certs).read_text(errors="replace")
    else:
        with tempfile.TemporaryDirectory() as tmp:
            pass_file = Path(tmp) / "pass"
            pass_file.touch(mode=0o600)
            pass_file.write_text(password)
            for legacy in ([], ["-legacy"]):  # a file of older tools needs OpenSSL's legacy ciphers
                read = openssl("pkcs12", "-in", how.pkcs12, "-nokeys", "-clcerts", *legacy,
                               "-passin", f"file:{pass_file}")
                if read.returncode == 0:
                    break
            else:
                return None, "the PKCS#12 file cannot be read with this password"
        pem = read.stdout
    certs = certificates(pem)
    names = [openssl("x509", "-noout", "-subject", "-issuer", "-nameopt", "RFC2253",
                     stdin=cert).stdout.splitlines() for cert in certs]
    issuers = {issuer for subject, issuer in names if subject[8:] != issuer[7:]}
    for cert, (subject, _) in zip(certs, names):
        if subject.replace("subject=", "issuer=", 1) not in issuers:
            return cert, None
    return None, "it holds no certificate"


def key_algorithm(cert):
    """The certificate's subject and its public key's algorithm, as OpenSSL names them
    (rsaEncryption, id-ecPublicKey, ED25519, …)."""
    text = openssl("x509", "-noout", "-text", "-nameopt", "oneline", stdin=cert).stdout
    subject = re.search(r"^\s*Subject: (.*)$", text, re.M)
    algorithm = re.search(r"Public Key Algorithm: (\S+)", text)
    return (subject.group(1).strip() if subject else "?"), (algorithm.group(1) if algorithm else "?")


def is_rsa(algorithm):
    return "rsa" in algorithm.lower()


if __name__ == "__main__":
    # The signing options release-pack takes, checked alone.
    options = argparse.ArgumentParser(prog="scripts/release_sign.py", description=__doc__.split(
        "\n\n")[0] + " Run alone, it checks the signing options of scripts/release-pack.")
    add_arguments(options)
    from_arguments(options.parse_args())
