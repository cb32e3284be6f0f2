// How the fetch lets go of its request: Wine's socket cut runs only under Wine, and the wait for
// WinHTTP's last callback has a bound.
#include <gtest/gtest.h>

#include "update/http.h"

namespace {

TEST(PlanRequestEnd, theSocketIsCutOnlyForACallInFlightUnderWine) {
    struct Case {
        bool InFlight;
        bool UnderWine;
        bool Cut;
    };
    const Case cases[] = {
        {true, true, true},   // Wine cancels nothing when the handle closes
        {true, false, false}, // Windows: closing the handle is the cancel; no handle values are searched
        {false, true, false}, // nothing in flight: closing is enough everywhere
        {false, false, false},
    };
    const Deadline deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (const Case& c : cases) {
        const RequestEnd plan = planRequestEnd(c.InFlight, c.UnderWine, deadline);
        EXPECT_EQ(plan.CutSocket, c.Cut) << c.InFlight << c.UnderWine;
        EXPECT_EQ(plan.WaitUntil, deadline + std::chrono::seconds(2)) << c.InFlight << c.UnderWine;
    }
}

} // namespace
