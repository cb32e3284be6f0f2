// Win32 twin: the system makes the icon from the stored image (PNG or DIB alike).
#include "base/win.h"

#include "icons.h"

IconHandle iconFromICO(std::span<const uint8_t> data, int wanted) {
    IcoChoice choice = chooseIcoImage(data, wanted);
    if (!choice.OK) {
        return nullptr;
    }
    return CreateIconFromResourceEx(const_cast<PBYTE>(data.data() + choice.Offset),
                                    static_cast<DWORD>(choice.Size), TRUE, 0x00030000, wanted,
                                    wanted, 0);
}
