// Win32 twin of the file-status query.
#include <windows.h>

#include "app/win.h"
#include "file_status.h"

bool fileStatusSucceeds(const std::string& path) {
    std::optional<std::u16string> wide = utf16(path);
    if (!wide) return false;
    return GetFileAttributesW(wideOrNull(wide)) != INVALID_FILE_ATTRIBUTES;
}
