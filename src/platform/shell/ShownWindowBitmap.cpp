/** @file ShownWindowBitmap.cpp What the X server shows of the game window, written as a bitmap file. */
#include "platform/shell/ShownWindowBitmap.h"

#include "platform/shell/GameWindowWrapper.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace Tarsk {

namespace {

// Copies the game window's picture from the X server into a 24-bit BMP file. SaveShownWindow finds
// the window through the wrapper, fetches its pixels as one XImage, builds the whole file in a
// string and writes it in one go. The headers come first and depend on the padded row size, so
// that is worked out before any pixel is added. Put16 and Put32 append numbers low byte first,
// whatever the byte order of the machine.
constexpr std::uint32_t kHeadersSize = 14 + 40;

void Put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

/// The file and information headers of a 24-bit picture, rows padded to 4 bytes.
std::string Headers(std::uint32_t width, std::uint32_t height, std::uint32_t rowSize)
{
    std::string out = "BM";
    // The file size counts both headers and the padded rows: a 5 x 2 picture has rows of 16 bytes,
    // so 54 + 16 * 2 = 86.
    Put32(out, kHeadersSize + rowSize * height);
    Put32(out, 0);
    Put32(out, kHeadersSize);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 24);
    // Six zero words fill the information header up to the 40 bytes it declares: 16 bytes are
    // written before them and 6 * 4 = 24 here.
    for (int word = 0; word < 6; ++word) {
        Put32(out, 0);
    }
    return out;
}

} // namespace

bool SaveShownWindow(const char* path)
{
    GameWindowWrapper* wrapper = GetWindowWrapper();
    SDL_Window* window = wrapper != nullptr ? wrapper->GetGameWindow() : nullptr;
    SDL_SysWMinfo info;
    // SDL reads the version before it fills the structure, so it must be set before the call
    // below; the subsystem is looked at only once that call has succeeded.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    // Rounds the row up to a multiple of 4 bytes: 5 pixels take 15 bytes and give 16, 4 pixels
    // take 12 and stay at 12.
    const auto rowSize = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
    std::string bytes = Headers(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), rowSize);
    // A positive height in the header means that the bottom row comes first, hence the count
    // downwards.
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // The format wants blue, green, red; the shifts take blue from the pixel's lowest byte
            // and red from its third.
            row += static_cast<char>(pixel & 0xFF);
            row += static_cast<char>((pixel >> 8) & 0xFF);
            row += static_cast<char>((pixel >> 16) & 0xFF);
        }
        row.resize(rowSize, '\0');
        bytes += row;
    }
    XDestroyImage(image);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open ignores the write and stays failed, so this one test covers
    // both steps.
    return static_cast<bool>(file);
}

} // namespace Tarsk
