/** @file SystemInfo.h The machine's name, the current folder and the other calls that tell the game nothing here. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <cstddef>
#include <cstdint>

namespace Windows {

/// 0, leaving the buffer as it was: the game keeps its own data folder.
DWORD GetCurrentDirectory(DWORD size, char* buffer);
/// 0; the cursor stays where the player has it.
BOOL SetCursorPos(int x, int y);

/// Stores null into the pointer.
template <class T>
void ClearPointer(T** pointer)
{
    *pointer = nullptr;
}

} // namespace Windows

namespace Tarsk {

/// "mac_stub" into the buffer, cut to its size and terminated; its length.
int GetMachineName(std::uint32_t, std::uint32_t, char* buffer, std::size_t size);

/// A drawing object that a drawing context can select.
class GdiObject {
public:
    virtual void SelectInto(void* context) = 0;
    virtual void Delete() = 0;

protected:
    ~GdiObject() = default;
};

/// Selects the object into the context when both are set: the object, else null.
GdiObject* SelectGdiObject(void* context, GdiObject* object);
/// Deletes the object when set; whether it was.
bool DeleteGdiObject(GdiObject* object);

} // namespace Tarsk
