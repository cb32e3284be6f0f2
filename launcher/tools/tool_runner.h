// Runs the community's PowerShell script against the Counter-Strike 1.6 folder.
#pragma once
#include <string>

// UI thread; returns at once. The outcome arrives later as msgToolDone.
void runCS16Tool(const std::string& action, const std::string& title,
                 const std::string& successMessage, const std::string& failureMessage);
void repairTAB();
void checkClient();
