#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "base/diagnostics_host.h"
#include "base/platform_host.h"
#include "base/threads_host.h"
#include "steam/detect.h"
#include "../support/vdf_writer.h"
#include "base/paths.h"

namespace {

using List = std::vector<std::string>;

constexpr const char* hkcu = "HKCU\\Software\\Valve\\Steam";
constexpr const char* hklm = "HKLM\\SOFTWARE\\WOW6432Node\\Valve\\Steam";
constexpr const char* x86Steam = "C:\\Program Files (x86)\\Steam";
constexpr const char* x64Steam = "C:\\Program Files\\Steam";

// A Windows-like machine: variables, registry values by key and value name, files and other
// paths; every operation is logged. Paths match ignoring case, as on Windows.
struct FakeMachine {
    std::map<std::string, std::string> Environment;
    std::map<std::pair<std::string, std::string>, std::string> Registry;
    std::vector<std::pair<std::string, std::string>> Files;
    List Existing;
    // Under Wine: the Unix home (empty: Windows) and Wine's DOS path of each Unix path it maps.
    std::string Home;
    std::map<std::string, std::string> Dos;
    List Log;
};

FakeMachine& machine = *new FakeMachine;

std::string fakeEnvironment(const std::string& name) {
    machine.Log.push_back("env " + name);
    auto found = machine.Environment.find(name);
    return found == machine.Environment.end() ? "" : found->second;
}

std::optional<std::string> fakeRegistry(const std::string& key, const std::string& name) {
    machine.Log.push_back("registry " + key + " " + name);
    auto found = machine.Registry.find({key, name});
    if (found == machine.Registry.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> fakeRead(const std::string& path) {
    machine.Log.push_back("read " + path);
    for (const auto& [filePath, text] : machine.Files) {
        if (samePath(filePath, path)) return text;
    }
    return std::nullopt;
}

bool fakeExists(const std::string& path) {
    machine.Log.push_back("exists " + path);
    for (const auto& [filePath, text] : machine.Files) {
        if (samePath(filePath, path)) return true;
    }
    return containsPath(machine.Existing, path);
}

std::string fakeUnixHome() {
    machine.Log.push_back("home");
    return machine.Home;
}

std::optional<std::string> fakeDosPath(const std::string& unixPath) {
    machine.Log.push_back("dos " + unixPath);
    auto found = machine.Dos.find(unixPath);
    if (found == machine.Dos.end()) return std::nullopt;
    return found->second;
}

const DetectOps fakeOps{fakeEnvironment, fakeRegistry, fakeRead, fakeExists, fakeUnixHome, fakeDosPath};

void addVdf(const std::string& folder, const List& libraries) {
    machine.Files.push_back({folder + "\\steamapps\\libraryfolders.vdf", libraryfoldersVdf(libraries)});
}

void addFile(const std::string& path) { machine.Files.push_back({path, ""}); }

std::string halfLife(const std::string& library) { return library + "\\steamapps\\common\\Half-Life"; }
std::string cs2(const std::string& library) {
    return library + "\\steamapps\\common\\Counter-Strike Global Offensive";
}
std::string cs2Exe(const std::string& library) { return cs2(library) + "\\game\\bin\\win64\\cs2.exe"; }

// The logged lines that start with prefix and end with suffix, with both cut off: the order
// in which detection asked about each folder.
List logged(const std::string& prefix, const std::string& suffix) {
    List found;
    for (const std::string& line : machine.Log) {
        if (line.starts_with(prefix) && line.ends_with(suffix) && line.size() >= prefix.size() + suffix.size()) {
            found.push_back(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()));
        }
    }
    return found;
}

// With no steam.exe anywhere, the steam.exe probes list every candidate in order.
List candidatesProbed() { return logged("exists ", "\\steam.exe"); }
List halfLifeProbes() { return logged("exists ", "\\steamapps\\common\\Half-Life\\hl.exe"); }

struct Detect : ::testing::Test {
    void SetUp() override { machine = FakeMachine{}; }
};

TEST_F(Detect, withBothVariablesUnsetTheFixedPathsComeFirst) {
    machine.Registry[{hklm, "InstallPath"}] = "D:\\Steam";
    DetectedPaths found = detectSteam(fakeOps);
    EXPECT_EQ(found.Steam + found.CS16 + found.CS2, "");
    EXPECT_EQ(logged("env ", ""), (List{"ProgramFiles(x86)", "ProgramFiles"}));
    EXPECT_EQ(candidatesProbed(), (List{x86Steam, x64Steam, "D:\\Steam"}));
}

TEST_F(Detect, variablesComeBeforeFixedPathsThatRepeatThem) {
    machine.Environment["ProgramFiles(x86)"] = "C:\\Program Files (x86)";
    machine.Environment["ProgramFiles"] = "E:\\Apps\\";
    detectSteam(fakeOps);
    EXPECT_EQ(candidatesProbed(), (List{x86Steam, "E:\\Apps\\Steam", x64Steam}));
}

// Each key is asked for the value Steam writes there, as Steam writes it: the user's SteamPath
// in lower case with forward slashes (here repeating the first candidate), the installer's
// InstallPath as the folder was chosen.
TEST_F(Detect, bothRegistryKeysAreReadAndTheirValuesAreCandidates) {
    machine.Registry[{hkcu, "SteamPath"}] = "c:/program files (x86)/steam";
    machine.Registry[{hklm, "InstallPath"}] = "D:\\Hry\\Steam";
    detectSteam(fakeOps);
    EXPECT_EQ(logged("registry ", ""),
              (List{"HKCU\\Software\\Valve\\Steam SteamPath",
                    "HKLM\\SOFTWARE\\WOW6432Node\\Valve\\Steam InstallPath"}));
    EXPECT_EQ(candidatesProbed(), (List{x86Steam, x64Steam, "D:\\Hry\\Steam"}));
}

// A Steam in a folder of its own, for a Windows user who has never run it (no SteamPath of
// theirs): the installer's machine-wide InstallPath alone finds it. The machine's key holds no
// SteamPath, and one put there is not read.
TEST_F(Detect, aMachineWideInstallIsFoundThroughInstallPathAlone) {
    machine.Registry[{hklm, "InstallPath"}] = "D:\\Games\\Steam";
    machine.Registry[{hklm, "SteamPath"}] = "E:\\NotSteams";
    addFile("D:\\Games\\Steam\\steam.exe");
    addFile("E:\\NotSteams\\steam.exe");
    addVdf("D:\\Games\\Steam", {"D:\\Games\\Steam"});
    addFile(halfLife("D:\\Games\\Steam") + "\\hl.exe");
    DetectedPaths found = detectSteam(fakeOps);
    EXPECT_EQ(found.Steam, "D:\\Games\\Steam");
    EXPECT_EQ(found.CS16, halfLife("D:\\Games\\Steam"));
    EXPECT_EQ(candidatesProbed(), (List{x86Steam, x64Steam, "D:\\Games\\Steam"}));
}

// The value is taken as stored: letters outside ASCII and runs of spaces stay as they are, and
// a missing first key does not stop the second from being read.
TEST_F(Detect, registryValuesArriveExactly) {
    machine.Registry[{hklm, "InstallPath"}] = "c:/hry/\xC4\xBE" "ubo  \xC5\xA1team \xD0\x96";
    detectSteam(fakeOps);
    EXPECT_EQ(logged("registry ", "").size(), 2u);
    EXPECT_EQ(candidatesProbed(),
              (List{x86Steam, x64Steam, "c:\\hry\\\xC4\xBE" "ubo  \xC5\xA1team \xD0\x96"}));
}

TEST_F(Detect, gamesComeFromTheLibrariesThatSteamNames) {
    addFile(std::string(x86Steam) + "\\steam.exe");
    // Names itself (nothing new), a library, and a key with a capital P that must not count.
    addVdf(x86Steam, {x86Steam, "D:\\SteamLibrary"});
    machine.Files.back().second += "\"Path\"\t\t\"E:\\\\Ignored\"\n";
    addFile(halfLife("D:\\SteamLibrary") + "\\hl.exe");
    addFile(cs2Exe(x86Steam));
    DetectedPaths found = detectSteam(fakeOps);
    EXPECT_EQ(found.Steam, x86Steam);
    EXPECT_EQ(found.CS16, "D:\\SteamLibrary\\steamapps\\common\\Half-Life");
    EXPECT_EQ(found.CS2, "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Counter-Strike Global Offensive");
    EXPECT_EQ(halfLifeProbes(), (List{x86Steam, x64Steam, "D:\\SteamLibrary"}));
    for (const std::string& line : machine.Log) EXPECT_EQ(line.find("Ignored"), std::string::npos) << line;
}

TEST_F(Detect, aLibraryHoldingSteamExeBecomesTheSteamFolder) {
    addVdf(x64Steam, {"F:\\Games\\Steam"});
    addFile("F:\\Games\\Steam\\steam.exe");
    EXPECT_EQ(detectSteam(fakeOps).Steam, "F:\\Games\\Steam");
}

TEST_F(Detect, aHalfLifeFolderWithoutHlExeIsPassedOver) {
    addVdf(x86Steam, {"D:\\Lib1", "D:\\Lib2", "D:\\Lib3"});
    machine.Existing.push_back(halfLife("D:\\Lib1"));
    addFile(halfLife("D:\\Lib2") + "\\hl.exe");
    addFile(halfLife("D:\\Lib3") + "\\hl.exe");
    addFile(cs2Exe("D:\\Lib3"));
    DetectedPaths found = detectSteam(fakeOps);
    EXPECT_EQ(found.CS16, halfLife("D:\\Lib2"));
    EXPECT_EQ(found.CS2, cs2("D:\\Lib3"));
    EXPECT_EQ(found.Steam, "");
    // Once found, a game is not looked for again.
    EXPECT_EQ(halfLifeProbes(), (List{x86Steam, x64Steam, "D:\\Lib1", "D:\\Lib2"}));
}

TEST_F(Detect, librariesNamedByLibrariesAreSearchedForGamesButAreNoSteamCandidates) {
    // The first pass adds D:\Lib1 but does not read it; the second reads it and finds
    // E:\Lib2 and an untrimmed " G:\Lib3" (which does not exist).
    addVdf(x86Steam, {"D:\\Lib1"});
    addVdf("D:\\Lib1", {"E:\\Lib2", " G:\\Lib3", "d:\\lib1"});
    addFile("E:\\Lib2\\steam.exe");
    addFile(halfLife("E:\\Lib2") + "\\hl.exe");
    DetectedPaths found = detectSteam(fakeOps);
    EXPECT_EQ(found.Steam, "");
    EXPECT_EQ(found.CS16, halfLife("E:\\Lib2"));
    EXPECT_EQ(candidatesProbed(), (List{x86Steam, x64Steam, "D:\\Lib1"}));
    EXPECT_EQ(logged("exists ", "\\game\\bin\\win64\\cs2.exe"),
              (List{cs2(x86Steam), cs2(x64Steam), cs2("D:\\Lib1"), cs2("E:\\Lib2"), cs2(" G:\\Lib3")}));
    // Each vdf of the first candidates is read in both passes; D:\Lib1's only in the second.
    EXPECT_EQ(logged("read ", "\\steamapps\\libraryfolders.vdf"),
              (List{x86Steam, x64Steam, x86Steam, x64Steam, "D:\\Lib1"}));
}

TEST_F(Detect, startStoresThePathsBeforeItPosts) {
    addFile(std::string(x86Steam) + "\\steam.exe");
    addVdf(x86Steam, {"D:\\Lib"});
    addFile(halfLife("D:\\Lib") + "\\hl.exe");
    setDetectedPaths("", "", "");
    takePostedMessages();
    hwndMain.store(reinterpret_cast<WindowHandle>(0x1234));
    startDetectSteam(fakeOps);
    std::vector<unsigned> posted;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (posted.empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        posted = takePostedMessages();
    }
    hwndMain.store(nullptr);
    EXPECT_EQ(posted, std::vector<unsigned>{msgDetectDone});
    DetectedPaths stored = getDetectedPaths();
    EXPECT_EQ(stored.Steam, x86Steam);
    EXPECT_EQ(stored.CS16, halfLife("D:\\Lib"));
    EXPECT_EQ(stored.CS2, "");
}

} // namespace

namespace {

// Where Steam and each game were looked for and found, one line each.
TEST_F(Detect, whereEachWasLookedForAndFoundIsSaid) {
    addFile(std::string(x86Steam) + "\\steam.exe");
    addVdf(x86Steam, {"D:\\Lib"});
    addFile(halfLife("D:\\Lib") + "\\hl.exe");
    takeDiagnosticLines();
    detectSteam(fakeOps);
    EXPECT_EQ(takeDiagnosticLines(),
              (List{"kavrin: steam: Steam looked for in 3 folders: C:\\Program Files (x86)\\Steam; C:\\Program "
                    "Files\\Steam; D:\\Lib",
                    "kavrin: steam: Steam found at C:\\Program Files (x86)\\Steam",
                    "kavrin: steam: games looked for in 3 libraries: C:\\Program Files (x86)\\Steam; C:\\Program "
                    "Files\\Steam; D:\\Lib",
                    "kavrin: steam: Counter-Strike 1.6 found at D:\\Lib\\steamapps\\common\\Half-Life",
                    "kavrin: steam: Counter-Strike 2 not found: no Counter-Strike Global "
                    "Offensive\\game\\bin\\win64\\cs2.exe in them"}));
}

// Detection whose thread cannot start finds nothing, and the window is told so: a Steam that
// a detection would have found stays unknown.
TEST_F(Detect, aDetectionThatCannotStartEndsWithNothingFound) {
    addFile(std::string(x86Steam) + "\\steam.exe");
    ASSERT_EQ(detectSteam(fakeOps).Steam, x86Steam) << "the machine's Steam is one a detection finds";
    machine.Log.clear();
    setDetectedPaths("", "", "");
    takePostedMessages();
    hwndMain.store(reinterpret_cast<WindowHandle>(0x1234));
    refuseThreadStarts(1);
    startDetectSteam(fakeOps);
    hwndMain.store(nullptr);
    EXPECT_EQ(takePostedMessages(), std::vector<unsigned>{msgDetectDone});
    EXPECT_EQ(getDetectedPaths().Steam, "");
    EXPECT_TRUE(machine.Log.empty());
}

} // namespace

// --- under Wine: the native Linux Steam in the player's Unix home ---------------------------

namespace {

constexpr const char* home = "/home/ana";
constexpr const char* nativeSteam = "Z:\\home\\ana\\.local\\share\\Steam";
constexpr const char* flatpakSteam = "Z:\\home\\ana\\.var\\app\\com.valvesoftware.Steam\\.local\\share\\Steam";
constexpr const char* unixLibrary = "/mnt/hry/SteamLibrary";
constexpr const char* dosLibrary = "Z:\\mnt\\hry\\SteamLibrary";

// A Linux player's machine as Wine maps it: ~/.steam/steam and ~/.steam/root are links to
// ~/.local/share/Steam (Wine resolves them to one DOS path), the Flatpak folder exists too.
void underWine() {
    machine.Home = home;
    machine.Dos["/home/ana/.steam/steam"] = nativeSteam;
    machine.Dos["/home/ana/.steam/root"] = nativeSteam;
    machine.Dos["/home/ana/.local/share/Steam"] = nativeSteam;
    machine.Dos["/home/ana/.var/app/com.valvesoftware.Steam/.local/share/Steam"] = flatpakSteam;
    machine.Dos[unixLibrary] = dosLibrary;
}

// The native Steam as Steam lays it out: steam.sh, Counter-Strike 1.6 in its own folder, CS2 in
// a second library; its libraryfolders.vdf names both by their Unix paths.
void addNativeSteam() {
    addFile(std::string(nativeSteam) + "\\steam.sh");
    addVdf(nativeSteam, {"/home/ana/.local/share/Steam", unixLibrary});
    addFile(halfLife(nativeSteam) + "\\hl_linux");
    addFile(cs2(dosLibrary) + "\\game\\bin\\linuxsteamrt64\\cs2");
}

List steamShProbes() { return logged("exists ", "\\steam.sh"); }

TEST_F(Detect, theNativeSteamsFoldersComeAfterTheWindowsOnesAndItsLinksCountOnce) {
    underWine();
    machine.Registry[{hklm, "InstallPath"}] = "D:\\Steam";
    detectSteam(fakeOps);
    EXPECT_EQ(logged("dos ", ""),
              (List{"/home/ana/.steam/steam", "/home/ana/.steam/root", "/home/ana/.local/share/Steam",
                    "/home/ana/.var/app/com.valvesoftware.Steam/.local/share/Steam"}));
    EXPECT_EQ(candidatesProbed(), (List{x86Steam, x64Steam, "D:\\Steam", nativeSteam, flatpakSteam}));
}

TEST_F(Detect, theNativeSteamAndItsGamesAreFoundByTheirLinuxMarkers) {
    underWine();
    addNativeSteam();
    DetectedPaths found = detectSteam(fakeOps);
    EXPECT_EQ(found.Steam, nativeSteam);
    EXPECT_TRUE(found.NativeSteam);
    EXPECT_EQ(found.CS16, halfLife(nativeSteam));
    EXPECT_TRUE(found.NativeCS16);
    EXPECT_EQ(found.CS2, cs2(dosLibrary)); // named by its Unix path, found by Wine's DOS path
    // steam.exe everywhere first, then steam.sh.
    EXPECT_EQ(candidatesProbed(), (List{x86Steam, x64Steam, nativeSteam, flatpakSteam, dosLibrary}));
    EXPECT_EQ(steamShProbes(), (List{x86Steam, x64Steam, nativeSteam}));
}

// A Windows Steam and its games in the prefix win over the native ones wherever they are found,
// also when the native Steam's folder comes first in the list.
TEST_F(Detect, aWindowsSteamInThePrefixKeepsGoingFirst) {
    underWine();
    addNativeSteam();
    addFile(std::string(flatpakSteam) + "\\steam.exe");
    addFile(halfLife(x64Steam) + "\\hl.exe");
    DetectedPaths found = detectSteam(fakeOps);
    EXPECT_EQ(found.Steam, flatpakSteam);
    EXPECT_FALSE(found.NativeSteam);
    EXPECT_EQ(found.CS16, halfLife(x64Steam));
    EXPECT_FALSE(found.NativeCS16);
    EXPECT_EQ(found.CS2, cs2(dosLibrary)); // the prefix has none: the native one is taken
    EXPECT_EQ(steamShProbes(), List{});
    EXPECT_EQ(logged("exists ", "\\hl_linux"), List{});
}

// Only Unix paths are Wine's to map; one that Wine maps to nothing stays as it is (and is
// never found). On Windows (no Unix home) nothing native is asked for or looked for, and a
// vdf's values are taken as they always were.
TEST_F(Detect, onlyUnixValuesAreMappedAndOnlyUnderWine) {
    addVdf(x86Steam, {unixLibrary, "D:\\\\Lib", "/nowhere"});
    detectSteam(fakeOps);
    EXPECT_EQ(logged("dos ", ""), List{});
    EXPECT_EQ(steamShProbes(), List{});
    EXPECT_EQ(candidatesProbed(), (List{x86Steam, x64Steam, "\\mnt\\hry\\SteamLibrary", "D:\\Lib", "\\nowhere"}));

    machine = FakeMachine{};
    underWine();
    addVdf(x86Steam, {unixLibrary, "D:\\\\Lib", "/nowhere"});
    detectSteam(fakeOps);
    EXPECT_EQ(logged("dos /", "").size(), 4u + 2u * 2u); // the home's four, then each pass's two
    EXPECT_EQ(candidatesProbed(),
              (List{x86Steam, x64Steam, nativeSteam, flatpakSteam, dosLibrary, "D:\\Lib", "\\nowhere"}));
}

// Where the native Steam and each game were looked for and found; long lists of folders a few
// at a time, so that each line is read whole.
TEST_F(Detect, underWineWhereTheNativeSteamWasLookedForAndFoundIsSaid) {
    underWine();
    addNativeSteam();
    takeDiagnosticLines();
    detectSteam(fakeOps);
    EXPECT_EQ(takeDiagnosticLines(),
              (List{"kavrin: steam: under Wine: the native Linux Steam looked for under /home/ana: "
                    "Z:\\home\\ana\\.local\\share\\Steam; " + std::string(flatpakSteam),
                    "kavrin: steam: Steam looked for in 5 folders: C:\\Program Files (x86)\\Steam; "
                    "C:\\Program Files\\Steam; Z:\\home\\ana\\.local\\share\\Steam; " + std::string(flatpakSteam),
                    "kavrin: steam: Steam looked for in 5 folders (more): " + std::string(dosLibrary),
                    "kavrin: steam: Steam found at Z:\\home\\ana\\.local\\share\\Steam (the native Linux "
                    "Steam: steam.sh)",
                    "kavrin: steam: games looked for in 5 libraries: C:\\Program Files (x86)\\Steam; "
                    "C:\\Program Files\\Steam; Z:\\home\\ana\\.local\\share\\Steam; " + std::string(flatpakSteam),
                    "kavrin: steam: games looked for in 5 libraries (more): " + std::string(dosLibrary),
                    "kavrin: steam: Counter-Strike 1.6 found at " + halfLife(nativeSteam) + " (native: hl_linux)",
                    "kavrin: steam: Counter-Strike 2 found at " + cs2(dosLibrary) +
                        " (native: game\\bin\\linuxsteamrt64\\cs2)"}));

    machine = FakeMachine{};
    machine.Home = home; // Wine maps none of the native folders
    detectSteam(fakeOps);
    const List nothing = takeDiagnosticLines();
    ASSERT_EQ(nothing.size(), 6u);
    EXPECT_EQ(nothing[0], "kavrin: steam: under Wine: the native Linux Steam looked for under /home/ana: Wine "
                          "maps none of its folders");
    EXPECT_EQ(nothing[2], "kavrin: steam: Steam not found: no steam.exe or steam.sh in any of them");
    EXPECT_EQ(nothing[4], "kavrin: steam: Counter-Strike 1.6 not found: no Half-Life\\hl.exe or "
                          "Half-Life\\hl_linux in them");
}

} // namespace
