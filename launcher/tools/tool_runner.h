// Runs the community's PowerShell script against the Counter-Strike 1.6 folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/process.h"

// What a run touches outside the program, passed in as one record (platformToolOps(): this
// build's files, processes and clock), so the run's checks and messages are decided apart from
// the system. A run keeps its own copy.
struct ToolOps {
    bool (*FileExists)(const std::string& path);
    // runProcess (base/process.h): folder is the child's current folder.
    ProcessResult (*RunProcess)(const std::string& program, const std::vector<std::string>& args,
                                int timeoutMS, const std::string& folder);
    std::string (*SystemDirectory)();
    int64_t (*NowMS)(); // a monotonic clock
};
ToolOps platformToolOps();

// What a run ended with: the message box's title and text (no text: nothing to say).
struct ToolResult {
    std::string Title;
    std::string Message;
};

// UI thread; returns at once. The outcome arrives later as msgToolDone; one run at a time.
void runCS16Tool(const ToolOps& ops, const std::string& action, const std::string& title,
                 const std::string& successMessage, const std::string& failureMessage);
// The two tools of the tools page, with the platform's operations or the given ones.
void repairTAB();
void repairTAB(const ToolOps& ops);
void checkClient();
void checkClient(const ToolOps& ops);

// Where the script lies under a game folder, and the powershell.exe that runs it.
std::string toolScriptPath(const std::string& cs16Path);
std::string powerShellPath(const std::string& systemFolder);

inline constexpr int toolTimeoutMS = 20000;

// A run's end: stores the result, lets the next run start, then posts msgToolDone. Any thread.
void setToolResult(const std::string& title, const std::string& message);
// UI thread, on msgToolDone: the result stored last, taken (later ones find none).
ToolResult popToolResult();
