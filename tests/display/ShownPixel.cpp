/** @file ShownPixel.cpp Reading back what a window shows on the X server. */
#include "display/ShownPixel.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Asks the X server for a one-pixel image and splits its value into 8-bit channels, red on top:
// 0xFF8000 gives {255, 128, 0}.
std::array<int, 3> ShownPixel(SDL_Window* window, int x, int y)
{
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the caller's version filled in before the call, or it fails.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return {-1, -1, -1};
    }
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {-1, -1, -1};
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}
