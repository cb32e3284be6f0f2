// Host tests of background work: the messages it posted, waited for. A worker posts after it
// has stored its result, so a test that looks at the message (not the stored state) never sees
// the state before the post has happened.
#pragma once
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "base/platform_host.h"

namespace posted_detail {

struct Posts {
    std::mutex Lock;
    std::condition_variable Came;
    std::vector<unsigned> Seen;
};
inline Posts& posts() {
    static Posts& made = *new Posts;
    return made;
}
inline void observe(unsigned message) {
    {
        std::lock_guard guard(posts().Lock);
        posts().Seen.push_back(message);
    }
    posts().Came.notify_all();
}

} // namespace posted_detail

// Everything posted until message was, in order: woken by each post, 10 s at most (a hang
// guard, never reached by a test that passes).
inline std::vector<unsigned> postedUntil(unsigned message) {
    using posted_detail::posts;
    setPostObserver(posted_detail::observe);
    std::vector<unsigned> all;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::unique_lock lock(posts().Lock);
    for (;;) {
        // A post recorded before this take is in it; one after it wakes the wait below (its
        // observer waits for the lock this thread holds until then).
        posts().Seen.clear();
        const std::vector<unsigned> now = takePostedMessages();
        all.insert(all.end(), now.begin(), now.end());
        if (std::find(all.begin(), all.end(), message) != all.end()) break;
        if (!posts().Came.wait_until(lock, giveUp, [] { return !posts().Seen.empty(); })) break;
    }
    return all;
}
