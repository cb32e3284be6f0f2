// Runs the community's PowerShell script against the Counter-Strike 1.6 folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "process.h"

// UI thread; returns at once. The outcome arrives later as msgToolDone.
void runCS16Tool(const std::string& action, const std::string& title,
                 const std::string& successMessage, const std::string& failureMessage);
void repairTAB();
void checkClient();

// What a run touches outside the program. runCS16Tool copies toolOps when it accepts a
// request, so tests may swap in fakes between runs.
struct ToolOps {
    bool (*FileExists)(const std::string& path);
    ProcessResult (*RunProcess)(const std::string& program, const std::vector<std::string>& args,
                                int timeoutMS, bool captureOutput);
    std::string (*SystemDirectory)();
    int64_t (*NowMS)(); // a monotonic clock
};
ToolOps realToolOps();
extern ToolOps toolOps;

// Where the script lies under a game folder, and the powershell.exe that runs it.
std::string toolScriptPath(const std::string& cs16Path);
std::string powerShellPath(const std::string& systemFolder);

inline constexpr int toolTimeoutMS = 20000;
