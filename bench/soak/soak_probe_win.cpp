// Soak probe (figures, not a test): reads the running launcher's resource figures from outside
// and drives its paints, for scripts/bench-soak. The launcher is found by its window class.
//   soak_probe figures N    N readings 40 ms apart; prints the least of each figure, so that
//                           threads of a refresh in flight do not count:
//                           private=BYTES handles=N threads=N gdi=N sources=...
//   soak_probe paint N      N synchronous repaints of the whole window; prints the time taken
//   soak_probe handles      one line per open handle of the launcher: value, object type, name
//   soak_probe selftest     checks the GDI and handle counts against objects made and freed here
//   soak_probe locks        this toolchain's locks: the handles one gains at its first contention
//                           and at a later one
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cwchar>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr wchar_t launcherClass[] = L"KavrinGameLauncherWindow";

// Wine's GetGuiResources answers 0. Its GDI handles live in a per-process table that the
// process's PEB points to (x64 offset 0xF8, GdiSharedHandleTable): 65,536 entries of 24 bytes,
// an entry in use has a non-zero type byte at offset 14. Windows fills GetGuiResources, so
// the table is read only when that says 0 (Windows' table is shared and would need filtering).
constexpr size_t pebGdiTableOffset = 0xF8;
constexpr size_t gdiEntrySize = 24;
constexpr size_t gdiEntryTypeOffset = 14;
constexpr size_t gdiEntryCount = 0x10000;

long gdiFromTable(HANDLE process) {
    PROCESS_BASIC_INFORMATION basic{};
    if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) return -1;
    ULONG_PTR table = 0;
    auto* pebField = reinterpret_cast<const char*>(basic.PebBaseAddress) + pebGdiTableOffset;
    if (!ReadProcessMemory(process, pebField, &table, sizeof table, nullptr) || table == 0) return -1;
    std::vector<unsigned char> entries(gdiEntryCount * gdiEntrySize);
    SIZE_T got = 0;
    if (!ReadProcessMemory(process, reinterpret_cast<void*>(table), entries.data(), entries.size(), &got)) return -1;
    long used = 0;
    for (size_t i = 0; i + gdiEntrySize <= got; i += gdiEntrySize) {
        used += entries[i + gdiEntryTypeOffset] != 0 ? 1 : 0;
    }
    return used;
}

long threadsOf(DWORD pid) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    long count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        count += entry.th32OwnerProcessID == pid ? 1 : 0;
    }
    CloseHandle(snapshot);
    return count;
}

// One system information class, in a buffer grown until it fits (empty past 64 MiB).
std::vector<unsigned char> systemInformation(SYSTEM_INFORMATION_CLASS kind) {
    std::vector<unsigned char> area(1 << 20);
    ULONG needed = 0;
    while (NtQuerySystemInformation(kind, area.data(), static_cast<ULONG>(area.size()), &needed) != 0) {
        if (area.size() >= (64u << 20)) return {};
        area.resize(std::max<size_t>(area.size() * 2, needed));
    }
    return area;
}

// The system's process list: its handle count, thread count and private pages per process.
bool systemEntryOf(DWORD pid, SYSTEM_PROCESS_INFORMATION& found) {
    std::vector<unsigned char> area = systemInformation(SystemProcessInformation);
    if (area.empty()) return false;
    for (size_t at = 0;;) {
        auto* entry = reinterpret_cast<SYSTEM_PROCESS_INFORMATION*>(area.data() + at);
        if (reinterpret_cast<ULONG_PTR>(entry->UniqueProcessId) == pid) {
            found = *entry;
            return true;
        }
        if (entry->NextEntryOffset == 0) return false;
        at += entry->NextEntryOffset;
    }
}

// The system's handle list (SystemExtendedHandleInformation): one entry per open handle, so
// the count of a process's entries is exact. Wine's process list gives the size of the
// process's handle table instead, which only ever doubles.
struct HandleEntryEx {
    void* Object;
    ULONG_PTR UniqueProcessId;
    ULONG_PTR HandleValue;
    ULONG GrantedAccess;
    USHORT CreatorBackTraceIndex;
    USHORT ObjectTypeIndex;
    ULONG HandleAttributes;
    ULONG Reserved;
};
struct HandleListEx {
    ULONG_PTR NumberOfHandles;
    ULONG_PTR Reserved;
    HandleEntryEx Handles[1];
};
constexpr auto systemExtendedHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(64);

long long handlesListed(DWORD pid) {
    std::vector<unsigned char> area = systemInformation(systemExtendedHandleInformation);
    if (area.empty()) return -1;
    const auto* list = reinterpret_cast<const HandleListEx*>(area.data());
    size_t room = (area.size() - offsetof(HandleListEx, Handles)) / sizeof(HandleEntryEx);
    long long count = 0;
    for (size_t i = 0; i < std::min<size_t>(list->NumberOfHandles, room); ++i) {
        if (list->Handles[i].UniqueProcessId == pid) ++count;
    }
    return count;
}

// What one handle of another process is, through a copy of it here: "Type" or "Type name".
std::wstring describeHandle(HANDLE process, ULONG_PTR value) {
    HANDLE copy = nullptr;
    if (!DuplicateHandle(process, reinterpret_cast<HANDLE>(value), GetCurrentProcess(), &copy, 0, FALSE,
                         DUPLICATE_SAME_ACCESS)) {
        return L"(cannot be copied)";
    }
    std::vector<unsigned char> area(4096);
    std::wstring text = L"(unknown type)";
    auto* info = reinterpret_cast<UNICODE_STRING*>(area.data());
    if (NtQueryObject(copy, ObjectTypeInformation, area.data(), static_cast<ULONG>(area.size()), nullptr) == 0) {
        text.assign(info->Buffer, info->Length / sizeof(wchar_t));
    }
    if (NtQueryObject(copy, ObjectNameInformation, area.data(), static_cast<ULONG>(area.size()), nullptr) == 0 &&
        info->Length > 0) {
        text += L" " + std::wstring(info->Buffer, info->Length / sizeof(wchar_t));
    }
    CloseHandle(copy);
    return text;
}

// The launcher's handles from the system's handle list, each with what it is, so that two
// lists taken at different times show which object a change in the count is.
int printHandles(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_DUP_HANDLE, FALSE, pid);
    std::vector<unsigned char> area = systemInformation(systemExtendedHandleInformation);
    if (process == nullptr || area.empty()) {
        std::fprintf(stderr, "soak_probe: cannot list the handles of process %lu\n", pid);
        return 1;
    }
    const auto* list = reinterpret_cast<const HandleListEx*>(area.data());
    size_t room = (area.size() - offsetof(HandleListEx, Handles)) / sizeof(HandleEntryEx);
    for (size_t i = 0; i < std::min<size_t>(list->NumberOfHandles, room); ++i) {
        const HandleEntryEx& entry = list->Handles[i];
        if (entry.UniqueProcessId != pid) continue;
        std::wstring what = describeHandle(process, entry.HandleValue);
        std::printf("%#llx %ls\n", static_cast<unsigned long long>(entry.HandleValue), what.c_str());
    }
    CloseHandle(process);
    return 0;
}

struct Figures {
    long long Private = 0;
    long long Handles = 0;
    long long Threads = 0;
    long long Gdi = 0;
    std::string Sources;
};

// Wine 8 answers some of the usual calls with 0 for another process; each figure then comes
// from where Wine does keep it, and Sources says so:
//   private: PrivateUsage is 0; PagefileUsage (the same commit figure on Windows) carries the
//            process's anonymous resident memory (Linux RssAnon).
//   handles: GetProcessHandleCount gives 0; the process's entries in the system's handle list
//            are counted (the process list's figure, a table size, is the last resort).
//   gdi:     GetGuiResources gives 0; the process's GDI handle table is counted instead.
bool readFigures(DWORD pid, Figures& out) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (process == nullptr) return false;
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    DWORD handles = 0;
    GetProcessHandleCount(process, &handles);
    SYSTEM_PROCESS_INFORMATION listed{};
    systemEntryOf(pid, listed);
    out.Private = static_cast<long long>(memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage);
    long long inList = handles != 0 ? -1 : handlesListed(pid);
    out.Handles = handles != 0 ? handles : inList > 0 ? inList : listed.HandleCount;
    out.Threads = threadsOf(pid);
    DWORD gui = GetGuiResources(process, GR_GDIOBJECTS);
    out.Gdi = gui != 0 ? gui : gdiFromTable(process);
    out.Sources = std::string(memory.PrivateUsage != 0 ? "private:PrivateUsage" : "private:PagefileUsage") +
                  (handles != 0  ? ",handles:GetProcessHandleCount"
                   : inList > 0 ? ",handles:handle-list"
                                : ",handles:process-list") +
                  ",threads:toolhelp" + (gui != 0 ? ",gdi:GetGuiResources" : ",gdi:handle-table");
    CloseHandle(process);
    return true;
}

int printFigures(HWND window, int readings) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    Figures least;
    for (int i = 0; i < readings; ++i) {
        Figures now;
        if (!readFigures(pid, now)) {
            std::fprintf(stderr, "soak_probe: cannot open process %lu\n", pid);
            return 1;
        }
        if (i == 0) least = now;
        least.Private = std::min(least.Private, now.Private);
        least.Handles = std::min(least.Handles, now.Handles);
        least.Threads = std::min(least.Threads, now.Threads);
        least.Gdi = std::min(least.Gdi, now.Gdi);
        Sleep(40);
    }
    std::printf("private=%lld handles=%lld threads=%lld gdi=%lld sources=%s\n", least.Private, least.Handles,
                least.Threads, least.Gdi, least.Sources.c_str());
    return 0;
}

// RDW_UPDATENOW has the window's thread paint before the call returns (a sent WM_PAINT), so
// the loop runs at the launcher's own paint speed.
int paint(HWND window, int count) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("paints=%d seconds=%.1f\n", count, seconds);
    return 0;
}

// Both counts must follow objects made and freed here one for one.
int selftest() {
    long before = gdiFromTable(GetCurrentProcess());
    std::vector<HBRUSH> made;
    for (int i = 0; i < 100; ++i) made.push_back(CreateSolidBrush(RGB(i, 0, 0)));
    long during = gdiFromTable(GetCurrentProcess());
    for (HBRUSH brush : made) DeleteObject(brush);
    long after = gdiFromTable(GetCurrentProcess());
    std::printf("getguiresources=%lu table_before=%ld with_100_brushes=%ld after=%ld\n",
                GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before, during, after);
    DWORD self = GetCurrentProcessId();
    long long handlesBefore = handlesListed(self);
    std::vector<HANDLE> events;
    for (int i = 0; i < 100; ++i) events.push_back(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    long long handlesDuring = handlesListed(self);
    for (HANDLE event : events) CloseHandle(event);
    long long handlesAfter = handlesListed(self);
    std::printf("handles_before=%lld with_100_events=%lld after=%lld\n", handlesBefore, handlesDuring,
                handlesAfter);
    bool gdiFollows = during == before + 100 && after == before;
    bool handlesFollow = handlesDuring == handlesBefore + 100 && handlesAfter == handlesBefore;
    return gdiFollows && handlesFollow ? 0 : 1;
}

// The handles this process gains while a second thread keeps taking the lock that the first
// one takes a million times (winpthreads makes a lock's kernel object at its first contention).
template <typename Lock, typename Take, typename Compete>
long long handlesGainedByContention(Lock& lock, Take take, Compete compete) {
    long long before = handlesListed(GetCurrentProcessId());
    std::atomic<bool> stop{false};
    std::thread other([&] {
        while (!stop) compete(lock);
    });
    for (int i = 0; i < 1000000; ++i) take(lock);
    stop = true;
    other.join();
    return handlesListed(GetCurrentProcessId()) - before;
}

int locks() {
    std::thread([] {}).join(); // the first thread's own objects are not the lock's
    std::mutex plain;
    std::shared_mutex shared;
    auto exclusive = [](auto& lock) { std::lock_guard hold(lock); };
    auto reader = [](std::shared_mutex& lock) { std::shared_lock hold(lock); };
    long long plainFirst = handlesGainedByContention(plain, exclusive, exclusive);
    long long plainLater = handlesGainedByContention(plain, exclusive, exclusive);
    long long sharedFirst = handlesGainedByContention(shared, exclusive, reader);
    long long sharedLater = handlesGainedByContention(shared, exclusive, reader);
    std::printf("std::mutex +%lld handles at its first contention, +%lld later; std::shared_mutex +%lld, "
                "+%lld later\n", plainFirst, plainLater, sharedFirst, sharedLater);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wcscmp(argv[1], L"selftest") == 0) return selftest();
    if (argc == 2 && std::wcscmp(argv[1], L"locks") == 0) return locks();
    HWND window = FindWindowW(launcherClass, nullptr);
    if (window == nullptr) {
        std::fprintf(stderr, "soak_probe: no launcher window\n");
        return 1;
    }
    if (argc == 3 && std::wcscmp(argv[1], L"figures") == 0) return printFigures(window, std::max(1, _wtoi(argv[2])));
    if (argc == 3 && std::wcscmp(argv[1], L"paint") == 0) return paint(window, _wtoi(argv[2]));
    if (argc == 2 && std::wcscmp(argv[1], L"handles") == 0) return printHandles(window);
    std::fprintf(stderr, "usage: soak_probe figures N | paint N | handles | selftest | locks\n");
    return 2;
}
