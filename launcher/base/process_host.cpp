// Host twin of the process runner, on POSIX: the child leads a process group of its own so the
// deadline can end the whole tree, as the job does on Windows. A child that ends on its own
// leaves what it started running. Its current folder is the one given when that is a folder,
// else "/" (the host's stand-in for the system folder).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "base/process.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

bool isFolder(const std::string& path) {
    struct stat status {};
    return path.starts_with('/') && stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool spawnChild(const std::string& program, const std::vector<std::string>& args,
                const std::string& folder, pid_t& pid) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, isFolder(folder) ? folder.c_str() : "/");
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    int failed = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0;
}

// Polls for the child's end until the deadline (a few ms of lag do not matter here).
bool waitUntil(pid_t pid, Clock::time_point deadline, int& status) {
    while (true) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return true;
        if (done < 0 || Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         int timeoutMS, const std::string& folder) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMS);
    ProcessResult result;
    pid_t pid = 0;
    result.Started = program.starts_with('/') && spawnChild(program, args, folder, pid);
    if (!result.Started) return result;
    int status = 0;
    if (waitUntil(pid, deadline, status)) {
        result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }
    result.TimedOut = true;
    kill(-pid, SIGKILL); // the child and everything in its group
    waitpid(pid, &status, 0);
    return result;
}

std::string systemDirectory() {
    return "C:\\windows\\system32";
}
