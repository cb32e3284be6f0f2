// Host tests of background work: the messages it posted, waited for. A worker posts after it
// has stored its result, so a test that looks at the message (not the stored state) never sees
// the state before the post has happened.
#pragma once
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "base/platform_host.h"

// Everything posted until message was (or a second has passed), in order.
inline std::vector<unsigned> postedUntil(unsigned message) {
    std::vector<unsigned> all;
    for (int i = 0; i < 500; ++i) {
        const std::vector<unsigned> now = takePostedMessages();
        all.insert(all.end(), now.begin(), now.end());
        if (std::find(all.begin(), all.end(), message) != all.end()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return all;
}
