// Host twin of fetchManifest: forwards to the fake a test installed, and counts the calls.
#include "http_host.h"

#include <atomic>
#include <mutex>

namespace {

struct FakeNetwork {
    std::atomic<FakeFetch> fetch{nullptr};
    std::atomic<int> count{0};
    std::mutex lock;
    std::string lastURL;
};

// Never destroyed: a detached check may still be inside it while the process exits.
FakeNetwork& network = *new FakeNetwork;

} // namespace

void setFakeFetch(FakeFetch fetch) { network.fetch.store(fetch); }

int takeFetchCount() { return network.count.exchange(0); }

std::string lastFetchURL() {
    std::lock_guard guard(network.lock);
    return network.lastURL;
}

HttpResponse fetchManifest(const std::string& url, Deadline deadline) {
    {
        std::lock_guard guard(network.lock);
        network.lastURL = url;
    }
    network.count.fetch_add(1);
    FakeFetch fetch = network.fetch.load();
    return fetch != nullptr ? fetch(url, deadline) : HttpResponse{};
}
