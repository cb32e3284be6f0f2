// The click tracker's steps.
#include "ui/input/click_tracker.h"

#include <cstdlib>

namespace {

bool withinDoubleClick(const ClickTracker& t, const Action& target, int x, int y, int64_t timeMS,
                       const DoubleClickLimits& limits) {
    return t.HasLast && t.LastOn == target && timeMS - t.LastMS <= limits.TimeMS &&
           2 * std::abs(x - t.LastX) <= limits.Width && 2 * std::abs(y - t.LastY) <= limits.Height;
}

} // namespace

void pressOn(ClickTracker& tracker, const Action& target, int x, int y, int64_t timeMS,
             const DoubleClickLimits& limits) {
    tracker.Pressed = true;
    tracker.Repeat = target.Kind != ActionKind::None &&
                     withinDoubleClick(tracker, target, x, y, timeMS, limits);
    tracker.PressedOn = target;
    tracker.PressMS = timeMS;
    tracker.PressX = x;
    tracker.PressY = y;
}

Action releaseOn(ClickTracker& tracker, const Action& target) {
    bool acts = tracker.Pressed && !tracker.Repeat && target == tracker.PressedOn &&
                target.Kind != ActionKind::None;
    if (acts) {
        tracker.HasLast = true;
        tracker.LastOn = target;
        tracker.LastMS = tracker.PressMS;
        tracker.LastX = tracker.PressX;
        tracker.LastY = tracker.PressY;
    }
    tracker.Pressed = false;
    tracker.Repeat = false;
    return acts ? target : Action{};
}

void cancelPress(ClickTracker& tracker) {
    tracker.Pressed = false;
    tracker.Repeat = false;
}
