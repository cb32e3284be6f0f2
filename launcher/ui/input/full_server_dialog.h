// The question before joining a full server: a task dialog owned by the window whose buttons
// carry the launcher's Slovak labels on every system language (twins: full_server_dialog_win.cpp,
// full_server_dialog_host.cpp). UI thread.
#pragma once
#include <string>

enum class FullServerChoice {
    Wait,       // "Počkať na miesto": wait for a slot, then join by itself
    JoinAnyway, // "Pripojiť aj tak": hand over now (a player with a reserved slot)
    Cancel,     // "Zrušiť", Esc, the dialog closed
};

// Asks question with the three answers, "Počkať na miesto" the default (Enter); returns once it
// is answered. Where the dialog cannot be shown at all the answer is JoinAnyway: PRIPOJIŤ then
// does what it did before it asked.
FullServerChoice askFullServer(const std::string& question);
