// Win32 twin: the system makes the icon from the stored image (PNG or DIB alike).
#include "base/win.h"

#include "ui/draw/icons.h"

IconHandle makeIcon(std::span<const uint8_t> data, const IcoChoice& choice, int size) {
    return iconHandleOf(CreateIconFromResourceEx(const_cast<PBYTE>(data.data() + choice.Offset),
                                                 static_cast<DWORD>(choice.Size), TRUE, 0x00030000,
                                                 size, size, 0));
}

void freeIcon(IconHandle icon) {
    DestroyIcon(hiconOf(icon));
}
