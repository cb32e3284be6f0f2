"""A DLL lying beside the exe under a system DLL's name is never loaded. Players run the
launcher where they unpacked it, often their Downloads folder, where anything may lie. Windows
looks in the exe's own folder first for a DLL that is not a KnownDLL (winhttp.dll, oleacc.dll);
Wine does too when told to prefer native DLLs, as this test tells it."""

import shutil

import harness
from harness import Session

UP_TO_DATE = "v1.8.1 · AKTUÁLNA VERZIA"
PLANTED = ("winhttp.dll", "oleacc.dll")
DOWNLOADS = "C:\\users\\Public\\Downloads\\KavrinGameLauncher-1.8.1-win64"


def planted_loads(folder):
    """What the planted DLLs recorded: one line per process that loaded one."""
    return {name: harness.log_lines(folder / f"{name}.log") for name in PLANTED
            if (folder / f"{name}.log").exists()}


def test_dlls_planted_beside_the_exe_are_never_loaded():
    with Session("planted-dll") as s:
        folder = harness.prefix_path(s, DOWNLOADS)
        folder.mkdir(parents=True)
        exe = folder / "KavrinGameLauncher.exe"
        shutil.copy(harness.EXE, exe)
        for name in PLANTED:
            shutil.copy(harness.STANDINS / "recording.dll", folder / name)
        log = harness.start_manifest_server(s, "--latest", "1.8.1")
        app = s.launch(exe=exe, dll_overrides="winhttp,oleacc=n,b")
        # The update check (WinHTTP) ends up to date, read by a screen reader (oleacc): both
        # features work with the system's own DLLs.
        failure = None
        try:
            harness.wait_for_update_label(s, [UP_TO_DATE], "planted-dll-update")
            assert len(harness.manifest_requests(log)) == 1, harness.manifest_requests(log)
            code, rows = harness.read_children(s, name="planted-dll-reader")
            assert code == 0 and rows and rows[0][0] == "client", rows
            assert sum(1 for role, *_ in rows if role == "button") >= 5, rows
        except AssertionError as e:
            failure = e
        loaded = planted_loads(folder)
        assert not loaded, (f"the DLLs planted beside the exe were loaded: {loaded}; "
                            f"crash: {s.crash_report()}; then: {failure}")
        if failure:
            raise failure
        app.close()
