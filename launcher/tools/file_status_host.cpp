// Host twin of the file-status query.
#include <sys/stat.h>

#include "file_status.h"

bool fileStatusSucceeds(const std::string& path) {
    struct stat status {};
    return path.find('\0') == std::string::npos && stat(path.c_str(), &status) == 0;
}
