"""What the release tests share: a small real Windows exe that carries the launcher's own
version block and manifest (launcher/assets, configured as CMake does), an excerpt of ld's map,
and scripts/release-pack run as scripts/release runs it."""

import functools
import os
import re
import runpy
import subprocess
import tempfile
import zipfile
from pathlib import Path
from types import SimpleNamespace

ROOT = Path(__file__).resolve().parents[2]
PACK = ROOT / "scripts" / "release-pack"
# The script has no .py suffix: run its file for its functions, its main() left uncalled.
release_pack = SimpleNamespace(**runpy.run_path(str(PACK)))

EPOCH = 1797415200  # 2026-12-16 10:00:00 UTC
COMMIT = "0123456789abcdef0123456789abcdef01234567"
SETTINGS = dict(ip="203.0.113.7", host="cs.kavrin.sk", site="https://www.kavrin.sk/")
VERSION = re.search(r"project\(KavrinGameLauncher VERSION ([0-9.]+)",
                    (ROOT / "CMakeLists.txt").read_text()).group(1)
ENTRIES = ["KavrinGameLauncher.exe", "README.txt", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt",
           "CHANGELOG.txt", "BUILD-INFO.txt"]
GCC_LIB = "/usr/lib/gcc/x86_64-w64-mingw32/12-posix"
MINGW_LIB = "/usr/lib/gcc/x86_64-w64-mingw32/12-posix/../../../../x86_64-w64-mingw32/lib"
# An excerpt of ld's map of the launcher, as the release build writes it: what each archive
# gave (a long name puts its reason on the next line) and the object files loaded.
LINK_MAP = f"""\
Archive member included to satisfy reference by file (symbol)

launcher/libkavrin.a(shell.cpp.obj)
                              launcher/CMakeFiles/KavrinGameLauncher.dir/app/main_win.cpp.obj (msgBox())
{GCC_LIB}/libstdc++.a(new_op.o)
                              launcher/libkavrin.a(shell.cpp.obj) (operator new(unsigned long long))
{GCC_LIB}/libgcc.a(_chkstk_ms.o)  launcher/libkavrin.a(shell.cpp.obj) (___chkstk_ms)
{MINGW_LIB}/libpthread.a(libwinpthread_la-thread.o)
                              {GCC_LIB}/libstdc++.a(thread.o) (pthread_create)
{MINGW_LIB}/libmingwex.a(lib64_libmingwex_a-gdtoa.o)
                              {MINGW_LIB}/libmingwex.a(lib64_libmingwex_a-strtodg.o) (__rshift_D2A)
{MINGW_LIB}/libuser32.a(dlwbs00123.o)
                              launcher/libkavrin.a(shell.cpp.obj) (MessageBoxW)
delay/libshell32_delay.a(_b_release_delay_libshell32_delay_a_s00339.o)
                              launcher/libkavrin.a(shell.cpp.obj) (__imp_ShellExecuteW)

Discarded input sections

 .text          0x0000000000000000        0x0 {MINGW_LIB}/crt2u.o

Memory Configuration

Linker script and memory map

LOAD {MINGW_LIB}/crt2u.o
LOAD {GCC_LIB}/crtbegin.o
LOAD launcher/CMakeFiles/KavrinGameLauncher.dir/app/main_win.cpp.obj
LOAD launcher/CMakeFiles/KavrinGameLauncher.dir/assets/launcher.rc.res
LOAD launcher/libkavrin.a
LOAD {MINGW_LIB}/libcomdlg32.a
LOAD {GCC_LIB}/libstdc++.a
LOAD dll stuff
LOAD {GCC_LIB}/crtend.o
"""
NOTICES = (ROOT / "THIRD-PARTY-NOTICES.txt").read_text(encoding="utf-8")


def configured(template, values):
    """A launcher/assets template with its @NAME@ places filled, as configure_file does."""
    text = template.read_text(encoding="utf-8")
    return re.sub(r"@([A-Za-z_]+)@", lambda m: values[m.group(1)], text)


@functools.cache
def tiny_exe(version=VERSION, ip=SETTINGS["ip"], host=SETTINGS["host"], site=SETTINGS["site"]):
    """A tiny Windows program linked as the release links the launcher (no time stamp, no
    symbols), with the launcher's own resources: icon, version block and manifest."""
    assets = ROOT / "launcher" / "assets"
    major, minor, patch = (version.split(".") + ["", "", ""])[:3]
    with tempfile.TemporaryDirectory() as tmp:
        d = Path(tmp)
        values = dict(PROJECT_VERSION=version, PROJECT_VERSION_MAJOR=major,
                      PROJECT_VERSION_MINOR=minor, PROJECT_VERSION_PATCH=patch,
                      KAVRIN_SERVER_IP=ip, KAVRIN_SERVER_HOST=host, KAVRIN_SITE_URL=site,
                      KAVRIN_COPYRIGHT=next(line for line in (ROOT / "LICENSE").read_text().splitlines()
                                            if line.startswith("Copyright ")),
                      CMAKE_CURRENT_SOURCE_DIR=str(assets), CMAKE_CURRENT_BINARY_DIR=str(d))
        (d / "launcher.manifest").write_text(configured(assets / "launcher.manifest.in", values))
        (d / "launcher.rc").write_text(configured(assets / "launcher.rc.in", values))
        (d / "tiny.c").write_text("int main(void) { return 0; }\n")
        subprocess.run(["x86_64-w64-mingw32-windres", d / "launcher.rc", "-O", "coff", "-o",
                        d / "launcher.res"], check=True)
        subprocess.run(["x86_64-w64-mingw32-gcc-posix", "-s", "-Wl,--no-insert-timestamp", "-o",
                        d / "tiny.exe", d / "tiny.c", d / "launcher.res"], check=True)
        return (d / "tiny.exe").read_bytes()


def pack(exe_bytes, folder, epoch=EPOCH, umask=0o022, mtime=0, extra=(), env=None,
         link_map_text=LINK_MAP, version=VERSION):
    """Runs scripts/release-pack as scripts/release does; returns (zip path, its output)."""
    folder.mkdir(parents=True, exist_ok=True)
    exe = folder / "KavrinGameLauncher.exe"
    exe.write_bytes(exe_bytes)
    os.utime(exe, (mtime, mtime))
    link_map = folder / "KavrinGameLauncher.map"
    link_map.write_text(link_map_text)
    out = folder / "dist"
    result = subprocess.run(
        ["python3", str(PACK), "--exe", str(exe), "--link-map", str(link_map), "--out", str(out),
         "--version", version, "--commit", COMMIT, "--server-ip", SETTINGS["ip"],
         "--server-host", SETTINGS["host"], "--site-url", SETTINGS["site"],
         "--forbid", str(folder / "checkout"), *map(str, extra)],
        env=dict(os.environ, SOURCE_DATE_EPOCH=str(epoch), **(env or {})), capture_output=True,
        text=True, preexec_fn=lambda: os.umask(umask))
    return out / version / f"KavrinGameLauncher-{version}-win64.zip", result


def text_entry(zip_path, name):
    """A text file of the zip as Windows reads it: a byte order mark, CRLF line ends only."""
    with zipfile.ZipFile(zip_path) as z:
        data = z.read(name)
    assert data.startswith(b"\xef\xbb\xbf"), name
    text = data[3:].decode("utf-8")
    assert "\n" not in text.replace("\r\n", ""), name
    return text.replace("\r\n", "\n")


def exe_of(zip_path, target):
    """The exe of a zip, written to target."""
    with zipfile.ZipFile(zip_path) as z:
        target.write_bytes(z.read("KavrinGameLauncher.exe"))
    return target


def installed_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package], capture_output=True,
                          text=True).stdout
