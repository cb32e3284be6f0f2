// What the shell answered one hand-over (base/shell.h hands over; base/shell_wine.h decides what
// a refusal does under Wine).
#pragma once
#include <cstdint>

// What the shell answered one hand-over: accepted, or refused with the system's error
// (GetLastError after the refusal) and the SE_ERR_* code the shell left in place of a result
// (SE_ERR_NOASSOC, 31: nothing handles the target; SE_ERR_FNF, 2: no such file or folder).
struct ShellResult {
    bool Succeeded = false;
    uint32_t Error = 0;
    int Code = 0;

    bool operator==(const ShellResult&) const = default;
};
