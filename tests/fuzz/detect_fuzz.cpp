// Fuzz target: Steam and game detection fed from a Windows machine the input describes: the two
// ProgramFiles variables, the two registry values, one libraryfolders.vdf (what every Steam
// folder's file reads as) and which paths exist. The input: five texts, one a line (the
// variables; the HKCU and HKLM values, "-" for none; answers, one bit per path asked, in the order
// first asked, repeating), then the libraryfolders.vdf text.
#include <unordered_map>
#include <optional>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "base/diagnostics_host.h"
#include "base/paths.h"
#include "fuzz_support.h"
#include "steam/detect.h"
#include "steam/detect_parse.h"

namespace {

struct Machine {
    std::string X86, X64;
    std::optional<std::string> HKCU, HKLM;
    std::string Answers;
    std::string Vdf;
    std::unordered_map<std::string, bool> Asked; // each path asked (ASCII lower case), with its answer
    std::vector<std::string> Read;
    std::vector<std::string> Probes; // every PathExists call, in order
};
Machine machine;

std::string asciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return lower;
}

// The same answer for a path however often it is asked (its letters' case aside).
bool answerFor(const std::string& path) {
    const std::string key = asciiLower(path);
    auto known = machine.Asked.find(key);
    if (known != machine.Asked.end()) return known->second;
    const size_t k = machine.Asked.size();
    const bool exists = !machine.Answers.empty() &&
                        (static_cast<uint8_t>(machine.Answers[(k / 8) % machine.Answers.size()]) >> (k % 8) & 1);
    machine.Asked.emplace(key, exists);
    return exists;
}

std::string environment(const std::string& name) {
    return name == "ProgramFiles(x86)" ? machine.X86 : name == "ProgramFiles" ? machine.X64 : "";
}

// Steam's own values: SteamPath under HKCU, InstallPath under HKLM; every other value is absent.
std::optional<std::string> registry(const std::string& key, const std::string& name) {
    if (key.starts_with("HKCU") && name == "SteamPath") return machine.HKCU;
    if (key.starts_with("HKLM") && name == "InstallPath") return machine.HKLM;
    return std::nullopt;
}

std::optional<std::string> readFile(const std::string& path) {
    machine.Read.push_back(path);
    return machine.Vdf;
}

bool exists(const std::string& path) {
    machine.Probes.push_back(path);
    return answerFor(path);
}

// A Windows machine: no Unix home, so no native Linux Steam is looked for.
std::string noUnixHome() { return ""; }
std::optional<std::string> noDosPath(const std::string&) { return std::nullopt; }

bool endsWithIgnoringCase(const std::string& path, std::string_view tail) {
    return path.size() >= tail.size() && asciiLower(std::string_view(path).substr(path.size() - tail.size())) == asciiLower(tail);
}

// Whether path is a folder's file: it ends with file ("steamapps\\libraryfolders.vdf") at the
// start of an element (after a separator or a drive, or as the whole path).
bool isFileOfAFolder(const std::string& path, std::string_view file) {
    if (!endsWithIgnoringCase(path, file)) return false;
    const size_t at = path.size() - file.size();
    return at == 0 || path[at - 1] == '\\' || (at == 2 && path[1] == ':');
}

// What a found field must be: the folder of the first probe for file that answered yes, of
// every probe for it in order (joined with file, the found folder is that probe); empty when
// none did. file: {"steam.exe"}, or a game's {"steamapps", "common", game, ..., marker}, whose
// folder is the library's steamapps\common\<game>.
void checkFirstFound(const std::string& found, std::initializer_list<std::string_view> file, size_t inFolder,
                     const char* what) {
    std::string tail;
    for (std::string_view part : file) tail += (tail.empty() ? "" : "\\") + std::string(part);
    std::optional<std::string> first;
    // By ASCII lower case first (fast), then as paths compare (a path holding a NUL is the same
    // as another only byte for byte).
    std::unordered_map<std::string, std::vector<std::string>> probes;
    for (const std::string& probe : machine.Probes) {
        if (!isFileOfAFolder(probe, tail)) continue;
        std::vector<std::string>& alike = probes[asciiLower(probe)];
        for (const std::string& earlier : alike) {
            require(!samePath(earlier, probe), "no folder is looked at twice for the same thing");
        }
        alike.push_back(probe);
        if (!first && answerFor(probe)) first = probe;
    }
    require(found.empty() == !first.has_value(), what);
    if (found.empty()) return;
    require(cleanPath(found) == found, "a found folder is clean");
    std::string joined = found;
    size_t k = 0;
    for (std::string_view part : file) {
        if (k++ >= inFolder) joined = joinPath(joined, {part});
    }
    require(samePath(joined, *first), what);
    std::string gameTail;
    k = 0;
    for (std::string_view part : file) {
        if (k++ < inFolder) gameTail += (gameTail.empty() ? "" : "\\") + std::string(part);
    }
    if (inFolder > 0) require(isFileOfAFolder(found, gameTail), "a game's folder is its library's steamapps\\common\\<game>");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string_view> texts = splitInput(asText(data, size), '\n', 6);
    machine = Machine{};
    machine.X86 = texts[0];
    machine.X64 = texts[1];
    if (texts[2] != "-") machine.HKCU = std::string(texts[2]);
    if (texts[3] != "-") machine.HKLM = std::string(texts[3]);
    machine.Answers = texts[4];
    machine.Vdf = texts[5];
    takeDiagnosticLines();

    const DetectedPaths found = detectSteam(DetectOps{environment, registry, readFile, exists, noUnixHome, noDosPath});

    for (const std::string& probe : machine.Probes) require(cleanPath(probe) == probe, "every path asked is clean");
    for (const std::string& read : machine.Read) {
        require(isFileOfAFolder(read, "steamapps\\libraryfolders.vdf"), "only libraryfolders.vdf files are read");
    }
    checkFirstFound(found.Steam, {"steam.exe"}, 0, "Steam is the first folder asked that holds steam.exe");
    checkFirstFound(found.CS16, {"steamapps", "common", "Half-Life", "hl.exe"}, 3,
                    "Counter-Strike 1.6 is in the first library asked that holds it");
    checkFirstFound(found.CS2,
                    {"steamapps", "common", "Counter-Strike Global Offensive", "game", "bin", "win64", "cs2.exe"}, 3,
                    "Counter-Strike 2 is in the first library asked that holds it");
    // Bounded by what the machine names: two variables, two fixed folders, two registry values
    // and the libraries of the file, each read at most once per folder asked.
    const size_t named = 6 + libraryPathValues(machine.Vdf).size();
    require(machine.Read.size() <= 2 * named, "each Steam folder's file is read a bounded number of times");
    require(machine.Probes.size() <= 3 * 2 * named, "a bounded number of paths is asked");
    for (const std::string& line : takeDiagnosticLines()) {
        require(line.size() <= maxDiagnosticBytes && !holdsControlModel(line),
                "detection's lines are bounded and hold no control character");
    }
    return 0;
}
