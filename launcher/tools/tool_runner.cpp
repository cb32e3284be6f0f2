// The tool runner: one run at a time, the script found before anything starts, powershell.exe
// run hidden off the UI thread under a 20-second deadline, and its outcome as a result text.
#include "tool_runner.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "app/state.h"
#include "file_status.h"
#include "steam/paths.h"
#include "steam/shell.h"

namespace {

constexpr const char* busyText = "Jedna servisná operácia už prebieha. Počkaj na jej dokončenie.";
constexpr const char* noGameText = "Counter-Strike 1.6 nebol nájdený.";
constexpr const char* noScriptText =
    "Nástroj Kavrin nebol nájdený. Nainštaluj VAZ-IR Erade 1.7.1 z Kavrin.";
constexpr const char* timedOutText =
    "Operácia trvala príliš dlho a bola bezpečne ukončená. Skontroluj Kavrin_INSTALL.log a skús "
    "to znova.";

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
    if (deadlinePassed || result.TimedOut) return timedOutText;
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
                                    static_cast<int>(remaining > 0 ? remaining : 0), false);
    }
    bool deadlinePassed = run.Ops.NowMS() >= deadline;
    setToolResult(run.Title, outcomeText(run, result, deadlinePassed));
}

} // namespace

ToolOps realToolOps() {
    return ToolOps{fileStatusSucceeds, runProcess, systemDirectory, steadyNowMS};
}

ToolOps toolOps = realToolOps();

std::string toolScriptPath(const std::string& cs16Path) {
    return joinPath(cs16Path, {"Kavrin", "Tools", "Kavrin-Config.ps1"});
}

// By full path in the system folder: a bare name would be looked up through the search path,
// which starts with the current folder, so any powershell.exe lying there would run instead.
std::string powerShellPath(const std::string& systemFolder) {
    return joinPath(systemFolder, {"WindowsPowerShell", "v1.0", "powershell.exe"});
}

void runCS16Tool(const std::string& action, const std::string& title,
                 const std::string& successMessage, const std::string& failureMessage) {
    bool idle = false;
    if (!toolRunning.compare_exchange_strong(idle, true)) {
        msgBox(busyText, launcherTitle);
        return;
    }
    std::string gamePath = getDetectedPaths().CS16;
    if (gamePath.empty()) {
        toolRunning.store(false);
        msgBox(noGameText, title);
        return;
    }
    ToolRun run{toolOps, toolScriptPath(gamePath), action, gamePath, title, successMessage,
                failureMessage};
    if (!run.Ops.FileExists(run.ScriptPath)) {
        toolRunning.store(false);
        msgBox(noScriptText, title);
        return;
    }
    std::thread(runInBackground, std::move(run)).detach();
}

void repairTAB() {
    runCS16Tool("Install", "Kavrin TAB", "Kavrin TAB bol úspešne opravený.",
                "Oprava TABu zlyhala. Skontroluj Kavrin_INSTALL.log.");
}

void checkClient() {
    runCS16Tool("Check", "Kontrola klienta", "Slovenská lokalizácia aj Kavrin TAB sú v poriadku.",
                "Kontrola našla problém. Použi Opraviť Kavrin TAB alebo spusti Setup znova.");
}
