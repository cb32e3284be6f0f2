// Host twin of the process runner, on POSIX: the child leads a process group of its own so
// the deadline can end the whole tree, as the job object does on Windows.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "process.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

void drainPipe(int fd, std::string* output) {
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        output->append(buffer, static_cast<size_t>(got));
    }
}

bool spawnChild(const std::string& program, const std::vector<std::string>& args, int outFd,
                pid_t& pid) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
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
                         int timeoutMS, bool captureOutput) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMS);
    ProcessResult result;
    int pipeFds[2] = {-1, -1};
    if (captureOutput && pipe2(pipeFds, O_CLOEXEC) != 0) return result;
    pid_t pid = 0;
    result.Started = program.starts_with('/') && spawnChild(program, args, pipeFds[1], pid);
    if (pipeFds[1] >= 0) close(pipeFds[1]);
    std::thread reader;
    if (result.Started && captureOutput) reader = std::thread(drainPipe, pipeFds[0], &result.Output);
    if (result.Started) {
        int status = 0;
        if (waitUntil(pid, deadline, status)) {
            result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        } else {
            result.TimedOut = true;
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        // Whatever the child left running in its group goes with it.
        kill(-pid, SIGKILL);
    }
    if (reader.joinable()) reader.join();
    if (pipeFds[0] >= 0) close(pipeFds[0]);
    return result;
}

std::string systemDirectory() {
    return "C:\\windows\\system32";
}
