// Host test helper: runs standins/a2s.py as a child process and reads its datagram log.
#pragma once
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

struct LoggedDatagram {
    int64_t Port = 0;
    bool Incoming = false;
    std::vector<uint8_t> Bytes;
    double Time = 0; // when the stand-in received or sent it (Unix time, seconds)
};

// One running stand-in. Stopped (SIGTERM, then reaped) when it goes out of scope; if the
// test process dies instead, the stand-in sees its standard input close and stops too.
struct Standin {
    pid_t Pid = -1;
    int ToChild = -1;
    int FromChild = -1;
    std::vector<int64_t> Ports; // one per server line, in order
    std::string LogPath;

    Standin() = default;
    Standin(const Standin&) = delete;
    Standin& operator=(const Standin&) = delete;
    ~Standin() {
        if (Pid > 0) {
            kill(Pid, SIGTERM);
            int status = 0;
            waitpid(Pid, &status, 0);
        }
        if (ToChild >= 0) close(ToChild);
        if (FromChild >= 0) close(FromChild);
        if (!LogPath.empty()) std::filesystem::remove(LogPath);
    }
};

inline std::string readReadyLine(int fd, std::chrono::seconds limit) {
    std::string line;
    auto giveUp = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < giveUp) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) {
            continue;
        }
        char c = 0;
        if (read(fd, &c, 1) != 1) {
            break; // the stand-in ended before it was ready
        }
        if (c == '\n') {
            return line;
        }
        line.push_back(c);
    }
    return "";
}

// Starts the stand-in with one server line per port ("127.0.0.1:0 source map=de_dust2 ...") and
// waits for its ready line. bindWait: seconds to wait for ports that another run still holds.
inline bool startStandin(Standin& s, const std::vector<std::string>& specs, int bindWait = 0) {
    static std::atomic<int> counter{0};
    s.LogPath = (std::filesystem::temp_directory_path() /
                 ("kavrin-a2s-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".log"))
                    .string();
    std::filesystem::remove(s.LogPath);
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        return false;
    }
    std::vector<std::string> args = {"python3", KAVRIN_SOURCE_DIR "/standins/a2s.py", "--stdin-eof",
                                     "--log", s.LogPath, "--bind-wait", std::to_string(bindWait)};
    args.insert(args.end(), specs.begin(), specs.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    int spawned = posix_spawnp(&s.Pid, "python3", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    s.ToChild = in[1];
    s.FromChild = out[0];
    if (spawned != 0) {
        s.Pid = -1;
        return false;
    }
    std::istringstream ready(readReadyLine(s.FromChild, std::chrono::seconds(bindWait + 10)));
    std::string word;
    if (!(ready >> word) || word != "ready") {
        return false;
    }
    while (ready >> word) {
        s.Ports.push_back(std::stoll(word.substr(word.rfind(':') + 1)));
    }
    return s.Ports.size() == specs.size();
}

inline std::vector<LoggedDatagram> readLog(const Standin& s) {
    std::vector<LoggedDatagram> log;
    std::ifstream file(s.LogPath);
    std::string line;
    while (std::getline(file, line)) {
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded()) continue;
        LoggedDatagram d;
        d.Port = j.value("port", int64_t{0});
        d.Incoming = j.value("dir", std::string()) == "in";
        d.Time = j.value("t", 0.0);
        std::string hex = j.value("hex", std::string());
        for (size_t i = 0; i + 1 < hex.size(); i += 2) {
            d.Bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        }
        log.push_back(std::move(d));
    }
    return log;
}

// How many datagrams of the log came in (incoming) or went out.
inline size_t countLogged(const std::vector<LoggedDatagram>& log, bool incoming) {
    size_t count = 0;
    for (const LoggedDatagram& d : log) count += d.Incoming == incoming;
    return count;
}

// What went to or came from one port, in order.
inline std::vector<std::vector<uint8_t>> datagrams(const std::vector<LoggedDatagram>& log, int64_t port,
                                                   bool incoming) {
    std::vector<std::vector<uint8_t>> out;
    for (const LoggedDatagram& d : log) {
        if (d.Port == port && d.Incoming == incoming) out.push_back(d.Bytes);
    }
    return out;
}
