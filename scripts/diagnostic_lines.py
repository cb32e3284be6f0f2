"""The launcher's diagnostic lines out of Wine's output, as the launcher said them.

usage: WINEDEBUG=-all,warn+seh wine KavrinGameLauncher.exe 2>&1 | python3 scripts/diagnostic_lines.py

(scripts/wine-run --diagnostics does this.) Wine prints each OutputDebugStringW twice on its
seh channel, after the thread's id, as a C string in its ANSI code page; this prints each line
once, as it comes, escapes undone and the bytes read in that code page (a line Wine cut short
ends in "…"). Wine's other seh warnings (exceptions it raises for its own services) are left
out; any other line goes through. Reads LC_ALL, LC_CTYPE and LANG for the code page, as Wine
does."""

import locale
import os
import re
import sys

# Wine cuts a long line's C string at about 300 characters and writes "..." after its quote.
DIAGNOSTIC = re.compile(r'^[0-9a-f]+:warn:seh:OutputDebugStringA "(.*)"(\.\.\.)?$')
SEH_WARNING = re.compile(r"^[0-9a-f]+:warn:seh:")
ESCAPE = re.compile(r"\\(x[0-9a-fA-F]{2}|.)")
ESCAPED = {"n": "\n", "r": "\r", "t": "\t"}

# The ANSI code page Windows (and so Wine) gives a language; every other language has 1252.
ANSI_CODE_PAGES = {
    "cp1250": ("cs", "hr", "hu", "pl", "ro", "sk", "sl"),
    "cp1251": ("be", "bg", "mk", "ru", "uk"),
    "cp1253": ("el",),
    "cp1254": ("az", "tr"),
    "cp1255": ("he",),
    "cp1256": ("ar", "fa", "ur"),
    "cp1257": ("et", "lt", "lv"),
    "cp1258": ("vi",),
}


def code_page():
    """The ANSI code page Wine runs in for this process's Unix locale. Measured under Wine 8:
    LC_CTYPE's locale where the system has it; where it has not, LC_ALL's language all the
    same, else Windows-1252."""
    try:
        saved = locale.setlocale(locale.LC_CTYPE)
        try:
            name = locale.setlocale(locale.LC_CTYPE, "")
        finally:
            locale.setlocale(locale.LC_CTYPE, saved)
    except locale.Error:
        name = os.environ.get("LC_ALL", "")
    language = re.split(r"[_.@]", name, maxsplit=1)[0].lower()
    return next((page for page, languages in ANSI_CODE_PAGES.items() if language in languages),
                "cp1252")


def diagnostic_text(line, page="cp1252"):
    """The diagnostic line that a line of Wine's output carries, or None: escapes undone, the
    bytes read in the code page page, the final newline dropped; a line Wine cut ends in "…"."""
    match = DIAGNOSTIC.match(line)
    if not match:
        return None
    raw = ESCAPE.sub(lambda m: ESCAPED.get(m.group(1), m.group(1)) if len(m.group(1)) == 1
                     else chr(int(m.group(1)[1:], 16)), match.group(1))
    text = raw.encode("latin-1", errors="replace").decode(page, errors="replace").rstrip("\n")
    return text + "…" if match.group(2) else text


def shown(line, page):
    """What the filter prints for one line of Wine's output, or None for nothing."""
    text = diagnostic_text(line, page)
    if text is not None:
        return text
    return None if SEH_WARNING.match(line) else line


def main(argv):
    if len(argv) > 1:
        print(__doc__.strip(), file=sys.stdout if argv[1] in ("-h", "--help") else sys.stderr)
        return 0 if argv[1] in ("-h", "--help") else 2
    page = code_page()
    for raw in sys.stdin.buffer:
        line = shown(raw.decode("utf-8", errors="replace").rstrip("\r\n"), page)
        if line is not None:
            print(line, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
