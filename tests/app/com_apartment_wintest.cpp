// The UI thread's apartment, entered at start: a single-threaded apartment, and a thread that
// cannot be one is said in a diagnostic line.
#include <gtest/gtest.h>

#include "app/com_apartment_win.h"

#include <objbase.h>

#include <string>
#include <thread>

#include "../support/debug_lines_win.h"

namespace {

// What the calling thread's apartment is: APTTYPE_STA, APTTYPE_MAINSTA, APTTYPE_MTA, or -1 for
// none.
int apartmentType() {
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) ? static_cast<int>(type) : -1;
}

template <typename F>
void onThreadOfItsOwn(F f) {
    std::thread thread(f);
    thread.join();
}

TEST(ComApartment, theThreadBecomesASingleThreadedApartmentAndLeavesIt) {
    onThreadOfItsOwn([] {
        EXPECT_EQ(apartmentType(), -1) << "a new thread is in no apartment";
        ASSERT_TRUE(enterComApartment());
        const int type = apartmentType();
        EXPECT_TRUE(type == APTTYPE_STA || type == APTTYPE_MAINSTA) << type;
        EXPECT_TRUE(enterComApartment()) << "a second call finds it entered";
        leaveComApartment();
        EXPECT_EQ(apartmentType(), -1) << "left at the end: no count left over";
    });
}

TEST(ComApartment, aThreadInTheMultiThreadedApartmentIsSaid) {
    catchDebugLines();
    takeDebugLines();
    onThreadOfItsOwn([] {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
        EXPECT_FALSE(enterComApartment());
        leaveComApartment(); // leaves nothing it did not enter
        EXPECT_EQ(apartmentType(), APTTYPE_MTA);
        CoUninitialize();
    });
    bool said = false;
    for (const std::string& line : takeDebugLines()) {
        said = said || line.rfind("kavrin: com: the UI thread is not a single-threaded apartment (", 0) == 0;
    }
    EXPECT_TRUE(said);
}

} // namespace
