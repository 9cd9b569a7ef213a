/** @file SystemInfo.cpp The machine's name, the current folder and the other calls that tell the game nothing here. */
#include "platform/win32/SystemInfo.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace Windows {

DWORD GetCurrentDirectory(DWORD, char*)
{
    return 0;
}

BOOL SetCursorPos(int, int)
{
    return 0;
}

} // namespace Windows

namespace Tarsk {

int GetMachineName(std::uint32_t, std::uint32_t, char* buffer, std::size_t size)
{
    constexpr std::string_view kName = "mac_stub";
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    const std::size_t length = std::min(kName.size(), size - 1);
    std::memcpy(buffer, kName.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

GdiObject* SelectGdiObject(void* context, GdiObject* object)
{
    if (context == nullptr || object == nullptr) {
        return nullptr;
    }
    object->SelectInto(context);
    return object;
}

bool DeleteGdiObject(GdiObject* object)
{
    if (object == nullptr) {
        return false;
    }
    object->Delete();
    return true;
}

} // namespace Tarsk
