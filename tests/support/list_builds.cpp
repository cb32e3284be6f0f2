// The counting wrapper of elements(const View&): the linker sends every call of the program's
// function here (--wrap of its mangled name) and the real one is __real_ of that name.
#include "list_builds.h"

#include "ui/view/elements.h"

namespace {

int64_t builds = 0;

} // namespace

extern "C" Elements __real__Z8elementsRK4View(const View& view);

extern "C" Elements __wrap__Z8elementsRK4View(const View& view) {
    ++builds;
    return __real__Z8elementsRK4View(view);
}

int64_t takeListBuilds() {
    const int64_t taken = builds;
    builds = 0;
    return taken;
}
