// Host twin of the detection operations: POSIX environment and files; there is no Windows
// system folder here, so no program ever starts.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "detect.h"

namespace {

std::string environmentHost(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

ProcessResult runSystemProgramHost(const std::string&, const std::vector<std::string>&, int) {
    return ProcessResult{};
}

std::optional<std::string> readFileHost(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::string data;
    char buffer[16384];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) data.append(buffer, got);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return data;
}

bool pathExistsHost(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

} // namespace

DetectOps platformDetectOps() {
    return DetectOps{environmentHost, runSystemProgramHost, readFileHost, pathExistsHost};
}
