// The tool runner: one run at a time, the script found before anything starts, powershell.exe
// run hidden off the UI thread under a 20-second deadline, and its outcome as a result text.
#include "tools/tool_runner.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "base/diagnostics.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/shell.h"
#include "base/state.h"
#include "base/texts.h"
#include "base/threads.h"

namespace {

// One run at a time: set by compare-and-swap when a run is accepted, cleared once its result is
// stored (or when it is refused before it starts).
std::atomic<bool> toolRunning{false};

// The last run's result until the UI thread takes it. Never destroyed: a run may still store
// its result while the process exits.
struct ToolResultSlot {
    std::mutex Lock;
    ToolResult Result;
};
ToolResultSlot& toolResultSlot = *new ToolResultSlot;

int64_t steadyNowMS() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

struct ToolRun {
    ToolOps Ops;
    std::string ScriptPath;
    std::string Action;
    std::string GamePath;
    std::string Title;
    std::string SuccessMessage;
    std::string FailureMessage;
};

std::vector<std::string> scriptArguments(const ToolRun& run) {
    return {"-NoLogo", "-NoProfile", "-ExecutionPolicy", "Bypass",  "-File",  run.ScriptPath,
            "-Action", run.Action,   "-GamePath",        run.GamePath, "-Silent"};
}

// The deadline is looked at after the run, whatever the process did: a script that ended with
// status 0 just as the limit passed still counts as too slow.
std::string outcomeText(const ToolRun& run, const ProcessResult& result, bool deadlinePassed) {
    if (deadlinePassed || result.TimedOut) return textToolTimedOut;
    if (!result.Started || result.ExitCode != 0) return run.FailureMessage;
    return run.SuccessMessage;
}

// How the run ended, for the diagnostic line.
std::string outcomeLine(const ToolRun& run, const std::string& program, const ProcessResult& result,
                        bool deadlinePassed, int64_t elapsedMS) {
    const std::string script = "the script (-Action " + run.Action + ")";
    if (program.empty()) return script + " did not start: the system folder could not be read";
    if (!result.Started) return script + " did not start: " + program + ": " + errorText(result.StartError);
    if (deadlinePassed || result.TimedOut) {
        return script + " ran past " + millisecondsText(toolTimeoutMS) + " and was ended with all it started";
    }
    return script + " ended with exit code " + std::to_string(result.ExitCode) + " after " +
           millisecondsText(elapsedMS);
}

void runInBackground(ToolRun run) {
    const int64_t start = run.Ops.NowMS();
    int64_t deadline = start + toolTimeoutMS;
    std::string systemFolder = run.Ops.SystemDirectory();
    const std::string program = systemFolder.empty() ? "" : powerShellPath(systemFolder);
    ProcessResult result;
    if (!program.empty()) {
        int64_t remaining = deadline - run.Ops.NowMS();
        // In the game folder, where the script works, not the launcher's own folder.
        result = run.Ops.RunProcess(program, scriptArguments(run), static_cast<int>(remaining > 0 ? remaining : 0),
                                    run.GamePath);
    }
    const int64_t end = run.Ops.NowMS();
    bool deadlinePassed = end >= deadline;
    diagnose("tools", outcomeLine(run, program, result, deadlinePassed, end - start));
    setToolResult(run.Title, outcomeText(run, result, deadlinePassed));
}

} // namespace

void setToolResult(const std::string& title, const std::string& message) {
    {
        std::lock_guard lock(toolResultSlot.Lock);
        toolResultSlot.Result = ToolResult{title, message};
    }
    toolRunning.store(false);
    postUI(msgToolDone);
}

ToolResult popToolResult() {
    std::lock_guard lock(toolResultSlot.Lock);
    ToolResult taken = std::move(toolResultSlot.Result);
    toolResultSlot.Result = ToolResult{};
    return taken;
}

ToolOps platformToolOps() {
    return ToolOps{pathExists, runProcess, systemDirectory, steadyNowMS};
}

std::string toolScriptPath(const std::string& cs16Path) {
    return joinPath(cs16Path, {"Kavrin", "Tools", "Kavrin-Config.ps1"});
}

// By full path in the system folder: a bare name would be looked up through the search path,
// which starts with the current folder, so any powershell.exe lying there would run instead.
std::string powerShellPath(const std::string& systemFolder) {
    return joinPath(systemFolder, {"WindowsPowerShell", "v1.0", "powershell.exe"});
}

void runCS16Tool(const ToolOps& ops, const std::string& action, const std::string& title,
                 const std::string& successMessage, const std::string& failureMessage) {
    bool idle = false;
    if (!toolRunning.compare_exchange_strong(idle, true)) {
        msgBox(textToolBusy, textWindowTitle);
        return;
    }
    std::string gamePath = getDetectedPaths().CS16;
    if (gamePath.empty()) {
        toolRunning.store(false);
        msgBox(textToolNoGame, title);
        return;
    }
    ToolRun run{ops, toolScriptPath(gamePath), action, gamePath, title, successMessage,
                failureMessage};
    if (!run.Ops.FileExists(run.ScriptPath)) {
        diagnose("tools", "no script at " + run.ScriptPath);
        toolRunning.store(false);
        msgBox(textToolNoScript, title);
        return;
    }
    const std::string failed = run.FailureMessage;
    if (!startThread("the service script", [run] { runInBackground(run); })) {
        setToolResult(title, failed); // clears the flag and posts: the box says it failed
    }
}

void repairTAB() { repairTAB(platformToolOps()); }

void repairTAB(const ToolOps& ops) {
    runCS16Tool(ops, "Install", textRepairTitle, textRepairSucceeded, textRepairFailed);
}

void checkClient() { checkClient(platformToolOps()); }

void checkClient(const ToolOps& ops) {
    runCS16Tool(ops, "Check", textCheckTitle, textCheckSucceeded, textCheckFailed);
}
