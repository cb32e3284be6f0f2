// Win32 twin of the hand-over to the Linux desktop (see shell_wine.h): Wine's winebrowser.exe,
// run as any child is (by full path, hidden, bounded).
#include "base/shell_wine.h"

#include "base/diagnostics.h"
#include "base/paths.h"
#include "base/process.h"

bool openOnLinuxDesktop(const std::string& target) {
    const std::string system = systemDirectory();
    const std::string program = joinPath(system, {"winebrowser.exe"});
    const ProcessResult run = runProcess(program, {target}, desktopHandOverMS, system);
    if (run.Started && !run.TimedOut && run.ExitCode == 0) {
        diagnose("shell", "handed " + target + " to the Linux desktop through winebrowser");
        return true;
    }
    diagnose("shell", "the Linux desktop was not handed " + target + ": winebrowser " +
                          (!run.Started ? "did not start: " + errorText(run.StartError)
                           : run.TimedOut ? "ran past " + millisecondsText(desktopHandOverMS)
                                          : "ended with exit code " + std::to_string(run.ExitCode)));
    return false;
}
