// The click tracker's steps.
#include "ui/input/click_tracker.h"

#include <cstdlib>

namespace {

bool withinDoubleClick(const ClickTracker& t, const Action& target, const Press& press,
                       const DoubleClickLimits& limits) {
    const uint32_t elapsed = press.TimeMS - t.Last.TimeMS; // wrap-safe: unsigned difference
    return t.HasLast && t.LastOn == target && elapsed < limits.TimeMS && // less than: Windows' rule
           2 * std::abs(press.Device.X - t.Last.Device.X) <= limits.Width &&
           2 * std::abs(press.Device.Y - t.Last.Device.Y) <= limits.Height;
}

} // namespace

void pressOn(ClickTracker& tracker, const Action& target, const Press& press,
             const DoubleClickLimits& limits) {
    tracker.Pressed = true;
    tracker.Repeat = target.Kind != ActionKind::None &&
                     withinDoubleClick(tracker, target, press, limits);
    tracker.PressedOn = target;
    tracker.At = press;
}

Action releaseOn(ClickTracker& tracker, const Action& target) {
    bool acts = tracker.Pressed && !tracker.Repeat && target == tracker.PressedOn &&
                target.Kind != ActionKind::None;
    if (acts) {
        tracker.HasLast = true;
        tracker.LastOn = target;
        tracker.Last = tracker.At;
    }
    tracker.Pressed = false;
    tracker.Repeat = false;
    return acts ? target : Action{};
}

void cancelPress(ClickTracker& tracker) {
    tracker.Pressed = false;
    tracker.Repeat = false;
}
