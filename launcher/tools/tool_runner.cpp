// The tool runner: one run at a time, the script found before anything starts, powershell.exe
// run hidden off the UI thread under a 20-second deadline, and its outcome as a result text.
#include "tools/tool_runner.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "base/paths.h"
#include "base/shell.h"
#include "base/state.h"
#include "base/texts.h"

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

void runInBackground(ToolRun run) {
    int64_t deadline = run.Ops.NowMS() + toolTimeoutMS;
    std::string systemFolder = run.Ops.SystemDirectory();
    ProcessResult result;
    if (!systemFolder.empty()) {
        int64_t remaining = deadline - run.Ops.NowMS();
        result = run.Ops.RunProcess(powerShellPath(systemFolder), scriptArguments(run),
                                    static_cast<int>(remaining > 0 ? remaining : 0));
    }
    bool deadlinePassed = run.Ops.NowMS() >= deadline;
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

bool isToolRunning() {
    return toolRunning.load();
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
        toolRunning.store(false);
        msgBox(textToolNoScript, title);
        return;
    }
    std::thread(runInBackground, std::move(run)).detach();
}

void repairTAB() { repairTAB(platformToolOps()); }

void repairTAB(const ToolOps& ops) {
    runCS16Tool(ops, "Install", textRepairTitle, textRepairSucceeded, textRepairFailed);
}

void checkClient() { checkClient(platformToolOps()); }

void checkClient(const ToolOps& ops) {
    runCS16Tool(ops, "Check", textCheckTitle, textCheckSucceeded, textCheckFailed);
}
