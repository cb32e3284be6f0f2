// The hand-over to the Linux desktop under Wine (see shell_wine.h): when it is taken.
#include "base/shell_wine.h"

#include "base/diagnostics.h"
#include "base/files.h"

namespace {

constexpr int seErrNoAssoc = 31; // SE_ERR_NOASSOC: nothing is registered for the target

bool isSteamAddress(const std::string& target) {
    constexpr std::string_view scheme = "steam:";
    if (target.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        const char c = target[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != scheme[i]) return false;
    }
    return true;
}

} // namespace

bool goesToLinuxDesktop(const std::string& target, const ShellResult& refused, bool underWine,
                        bool nativeSteam) {
    return underWine && nativeSteam && !refused.Succeeded && refused.Code == seErrNoAssoc &&
           isSteamAddress(target);
}

bool openLinuxFolder(const std::string& folder) {
    if (!pathExists(folder)) {
        diagnose("shell", "the Linux desktop was not handed " + folder + ": it is no longer there");
        return false;
    }
    return openOnLinuxDesktop(folder);
}
