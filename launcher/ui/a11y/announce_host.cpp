// Host twin of the WinEvents: records them.
#include "ui/a11y/announce_host.h"

#include "ui/a11y/announce.h"

namespace {

std::vector<std::string>& announced = *new std::vector<std::string>;

} // namespace

void announceFocus(WindowHandle, int childId) {
    announced.push_back("focus " + std::to_string(childId));
}

void announceShown(WindowHandle, int childId) {
    announced.push_back("show " + std::to_string(childId));
}

void announceReorder(WindowHandle) {
    announced.push_back("reorder");
}

void announceNameChange(WindowHandle, int childId) {
    announced.push_back("name " + std::to_string(childId));
}

std::vector<std::string> takeAnnounced() {
    std::vector<std::string> taken;
    taken.swap(announced);
    return taken;
}
