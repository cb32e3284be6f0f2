// The window's steps for host tests, each as the window procedure runs it: the handler, its
// effects, then the end of the step over the test's own copy of the shared state (built only
// when something changed, as finishStep does over the shared tables).
#pragma once
#include "ui/input/actions.h"
#include "ui/input/focus.h"
#include "ui/input/keys.h"
#include "ui/input/player_card.h"
#include "ui/input/pointer.h"
#include "ui/input/run_effects.h"
#include "ui/input/step.h"
#include "ui/input/window_view.h"

// The end of a step whose handler returned effects; sharedChanged: a background result.
inline void endTestStep(WindowState& state, const SharedCopy& shared, const Effects& effects = {},
                        bool sharedChanged = false) {
    const bool ran = runEffects(state, effects);
    if (ran || sharedChanged || windowChanged(state)) endStep(state, shared);
}
// A background result: the shared state changed, the list is built over it.
inline void sharedStep(WindowState& state, const SharedCopy& shared) {
    endTestStep(state, shared, {}, true);
}

inline bool keyStep(WindowState& state, const SharedCopy& shared, const KeyPress& key) {
    const KeyAnswer answer = handleKey(state, key);
    endTestStep(state, shared, answer.Does);
    return answer.Handled;
}
inline void pressStep(WindowState& state, const SharedCopy& shared, const Press& press,
                      const DoubleClickLimits& limits = {}) {
    handlePress(state, press, limits);
    endTestStep(state, shared);
}
inline void releaseStep(WindowState& state, const SharedCopy& shared, int x, int y) {
    const Action action = completeClick(state, x, y);
    endTestStep(state, shared, performAction(state, action));
}
inline void actionStep(WindowState& state, const SharedCopy& shared, const Action& action) {
    endTestStep(state, shared, performAction(state, action));
}
inline void shownActionStep(WindowState& state, const SharedCopy& shared, const Action& action) {
    endTestStep(state, shared, performShownAction(state, action));
}
inline void restStep(WindowState& state, const SharedCopy& shared, int x, int y) {
    endTestStep(state, shared, pointerRested(state, x, y));
}
inline void moveStep(WindowState& state, const SharedCopy& shared, int x, int y) {
    pointerMoved(state, x, y);
    endTestStep(state, shared);
}
inline void leaveStep(WindowState& state, const SharedCopy& shared) {
    pointerLeft(state);
    endTestStep(state, shared);
}
inline void pageStep(WindowState& state, const SharedCopy& shared, Game game, Page page) {
    showGamePage(state, game, page);
    endTestStep(state, shared);
}
inline void keyboardFocusStep(WindowState& state, const SharedCopy& shared, bool has) {
    setKeyboardFocus(state, has);
    endTestStep(state, shared);
}
