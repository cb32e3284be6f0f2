// How many element lists the code under test built: every call of elements() passes through a
// wrapper that counts it (the linker's --wrap, set up by kavrin_count_list_builds in
// cmake/Kavrin.cmake), so the count needs nothing in the program itself.
#pragma once
#include <cstdint>

// The lists built since the last take. The thread that builds them (the UI thread) only.
int64_t takeListBuilds();
