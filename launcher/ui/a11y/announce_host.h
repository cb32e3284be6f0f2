// Host twin of the WinEvents: what would have been announced, one line each
// ("focus 7", "reorder", "name 12"). UI thread, as the events are.
#pragma once
#include <string>
#include <vector>

std::vector<std::string> takeAnnounced();
