// The full server's question as a task dialog of Common Controls 6 (the exe's manifest asks for
// that version), owned by the window: custom buttons, so the labels are the launcher's own.
#include <windows.h>

#include <commctrl.h>

#include <iterator>

#include "base/diagnostics.h"
#include "base/state.h"
#include "base/system_libraries_win.h"
#include "base/texts.h"
#include "base/win.h"
#include "ui/input/full_server_dialog.h"

namespace {

using TaskDialogIndirectFn = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// The answers' ids; "Zrušiť" is IDCANCEL, so Esc and the close box answer it too.
constexpr int idWait = 100;
constexpr int idJoinAnyway = 101;

// comctl32 is loaded from System32 by name at the first question and stays loaded; the
// activation context of the exe's manifest gives version 6, the one with task dialogs.
TaskDialogIndirectFn taskDialogIndirect() {
    static const TaskDialogIndirectFn bound = [] {
        HMODULE library = loadSystemLibrary(L"comctl32.dll");
        FARPROC found = library != nullptr ? GetProcAddress(library, "TaskDialogIndirect") : nullptr;
        if (library != nullptr && found == nullptr) {
            diagnose("libraries", "comctl32.dll has no TaskDialogIndirect (not version 6): a full server "
                                  "is joined without asking");
        }
        return reinterpret_cast<TaskDialogIndirectFn>(reinterpret_cast<void*>(found));
    }();
    return bound;
}

} // namespace

FullServerChoice askFullServer(const std::string& question) {
    const TaskDialogIndirectFn show = taskDialogIndirect();
    if (show == nullptr) return FullServerChoice::JoinAnyway;
    const auto title = utf16(textWindowTitle);
    const auto text = utf16(question);
    const auto wait = utf16(textWaitForSlot);
    const auto join = utf16(textJoinAnyway);
    const auto cancel = utf16(textCancel);
    const TASKDIALOG_BUTTON buttons[] = {
        {idWait, wideOrNull(wait)}, {idJoinAnyway, wideOrNull(join)}, {IDCANCEL, wideOrNull(cancel)}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = hwndOf(hwndMain.load());
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = wideOrNull(title);
    config.pszMainIcon = TD_INFORMATION_ICON;
    config.pszMainInstruction = wideOrNull(text);
    config.cButtons = static_cast<UINT>(std::size(buttons));
    config.pButtons = buttons;
    config.nDefaultButton = idWait;
    int pressed = IDCANCEL;
    const HRESULT shown = show(&config, &pressed, nullptr, nullptr);
    if (FAILED(shown)) {
        diagnose("window", "the full server's question could not be shown (" + errorText(static_cast<uint32_t>(shown)) +
                               "): joined without asking");
        return FullServerChoice::JoinAnyway;
    }
    if (pressed == idWait) return FullServerChoice::Wait;
    return pressed == idJoinAnyway ? FullServerChoice::JoinAnyway : FullServerChoice::Cancel;
}
