// The end of a step: one build, one comparison.
#include "ui/input/step.h"

#include "base/repaint.h"
#include "ui/a11y/announce.h"
#include "ui/input/run_effects.h"
#include "ui/input/window_view.h"
#include "ui/view/focus_order.h"

namespace {

// Readers hear of the focus when it lands on another child (a page change that keeps it on its
// button says nothing twice), and only while the window has the keyboard focus.
void tellFocus(WindowState& state, const ReaderChildren& children) {
    const int child = reportedFocus(children, state.HasKeyboardFocus);
    const ElementId id = child > 0 ? idOf(children[static_cast<size_t>(child) - 1].Of) : ElementId{};
    if (child != 0 && (child != state.AnnouncedChild || !(id == state.AnnouncedId))) {
        announceFocus(state.Window, child);
    }
    state.AnnouncedChild = child;
    state.AnnouncedId = id;
}

void tellReaders(WindowState& state, const ReaderChildren& before, const ReaderChildren& after) {
    const ReaderEvents events = readerEvents(before, after);
    if (events.Reorder) announceReorder(state.Window);
    for (int child : events.NameChanged) announceNameChange(state.Window, child);
    if (events.Shown != 0) announceShown(state.Window, events.Shown);
    tellFocus(state, after);
}

// The focus follows the shown targets: a target gone (a page change) gives it to the first.
void keepFocusShown(WindowState& state, View& view, Elements& list) {
    const Action kept = keptFocus(focusOrder(list), state.Focused);
    if (kept == state.Focused) return;
    state.Focused = kept;
    view.Focus = kept;
    for (Element& e : list) {
        e.Focused = e.Shown && e.Role == ElementRole::Button && kept.Kind != ActionKind::None && e.Does == kept;
    }
}

// Whether a paint of after would show what a paint of before shows: the focus is drawn only
// with the cues, so an unseen focus change paints nothing.
bool drawnAlike(const Elements& before, const Elements& after, bool cues) {
    if (before.size() != after.size()) return false;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        if (cues) return false;
        Element unfocused = after[i];
        unfocused.Focused = before[i].Focused;
        if (!(unfocused == before[i])) return false;
    }
    return true;
}

} // namespace

bool windowChanged(const WindowState& state) {
    return !state.Frame.Built || !(shownState(state) == state.Frame.Shown);
}

void finishStep(WindowState& state, const Effects& effects, bool sharedChanged) {
    const bool ran = runEffects(state, effects);
    if (ran || sharedChanged || windowChanged(state)) endStep(state, copySharedState(state));
}

void endStep(WindowState& state, const SharedCopy& shared) {
    View view = windowView(state, shared);
    Elements list = elements(view);
    keepFocusShown(state, view, list);
    ReaderChildren children = readerChildren(list);
    const bool first = !state.Frame.Built;
    const bool cues = view.FocusCues || state.Frame.View.FocusCues;
    if (first || view.FocusCues != state.Frame.View.FocusCues || !drawnAlike(state.Frame.List, list, cues)) {
        invalidate();
    }
    if (!first) tellReaders(state, state.Frame.Children, children);
    state.Frame.Shared = shared;
    state.Frame.View = std::move(view);
    state.Frame.List = std::move(list);
    state.Frame.Children = std::move(children);
    state.Frame.Shown = shownState(state);
    state.Frame.Built = true;
}
