// Placeholders until the tool runner lands.
#include "tool_runner.h"

void runCS16Tool(const std::string& action, const std::string& title,
                 const std::string& successMessage, const std::string& failureMessage) {}
void repairTAB() {}
void checkClient() {}
