/** @file CursorFunctions.cpp Win32's cursor calls on the game window. */
#include "platform/win32/CursorFunctions.h"

#include "platform/shell/GameAppDelegate.h"
#include "platform/shell/GameWindowWrapper.h"

#include <SDL.h>

#include <utility>

namespace {

// Answers the game's cursor calls through the window wrapper's view and SDL. An installed source,
// while there is one, decides the pointer's position before the window is looked at.
Tarsk::CursorPosSource g_cursorPosSource;

} // namespace

namespace Windows {

int ShowCursor(BOOL show)
{
    const Tarsk::GameWindowWrapper* wrapper = Tarsk::GetWindowWrapper();
    if (wrapper != nullptr && wrapper->RenderView() != nullptr) {
        wrapper->RenderView()->SetCursorVisible(show != 0);
    }
    return 0;
}

BOOL GetCursorPos(POINT* point)
{
    if (point == nullptr) {
        return 1;
    }
    if (g_cursorPosSource) {
        *point = g_cursorPosSource();
        return 1;
    }
    *point = POINT{};
    const Tarsk::GameWindowWrapper* wrapper = Tarsk::GetWindowWrapper();
    if (wrapper == nullptr) {
        return 1;
    }
    const RECT frame = wrapper->WindowRect();
    // Relative to the window, like the live position: a frame from 100 to 900 across gives x =
    // 400.
    if (!Tarsk::IsApplicationActive()) {
        *point = POINT{(frame.right - frame.left) / 2, (frame.bottom - frame.top) / 2};
        return 1;
    }
    int x = 0;
    int y = 0;
    // SDL answers in desktop coordinates, hence the subtraction below: x = 500 with the frame's
    // left at 100 gives 400.
    SDL_GetGlobalMouseState(&x, &y);
    *point = POINT{x - frame.left, y - frame.top};
    return 1;
}

} // namespace Windows

namespace Tarsk {

void SetCursorPosSource(CursorPosSource source)
{
    g_cursorPosSource = std::move(source);
}

} // namespace Tarsk
