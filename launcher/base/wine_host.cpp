// Host twin: the native build is not under Wine, unless a test says it is (wine_host.h).
#include "base/wine.h"

#include <atomic>

#include "base/wine_host.h"

namespace {

std::atomic<bool> pretendWine{false};

} // namespace

bool runningUnderWine() { return pretendWine.load(); }

std::string wineVersion() { return pretendWine.load() ? "8.0" : ""; }

void setUnderWine(bool underWine) { pretendWine.store(underWine); }
