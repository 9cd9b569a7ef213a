/** @file GameOpenGLView.h The view inside the game window: turns SDL's mouse and keyboard events into the game's window messages. */
#pragma once

#include "platform/shell/KeyCodes.h"
#include "platform/win32/WinTypes.h"

#include <SDL.h>

#include <cstdint>

namespace Tarsk {

struct Timer;

/// The window handle that the view's messages carry: not the one CreateWindowEx hands out.
inline Windows::HWND const kViewWindowHandle = reinterpret_cast<Windows::HWND>(std::uintptr_t{0xFFFFFFFC});

/// Modifier state as the key translation keeps it.
enum ModifierFlag : std::uint32_t {
    kShiftFlag = 0x20000,
    kControlFlag = 0x40000,
    kOptionFlag = 0x80000,
    kCommandFlag = 0x100000,
};

/// Control, Shift, Alt and GUI of SDL are Control, Shift, Option and Command.
std::uint32_t ModifierFlagsOf(Uint16 sdlModifiers);

/// Posts every mouse and key event into the message queue (time and point 0), and shows
/// the system cursor only when the game does not own the pointer or wants its cursor shown.
/// The game owns the pointer while it lies inside the view, the window has the keyboard
/// focus and the application is active; a pointer it does not own is reported at the
/// view's centre, so the game never follows it outside.
class GameOpenGLView {
public:
    GameOpenGLView(int width, int height);
    ~GameOpenGLView();
    GameOpenGLView(const GameOpenGLView&) = delete;
    GameOpenGLView& operator=(const GameOpenGLView&) = delete;

    /// Set-up in its window: from now on the pointer and the modifiers are looked at every
    /// second, so that what changed outside the window is caught up.
    void AttachToWindow(SDL_Window* window);
    /// The view resizes with its window.
    void SetSize(int width, int height);

    /// One event from SDL. A key-down that types a character takes the text event that SDL
    /// queues behind it, so that WM_CHAR comes before WM_KEYDOWN.
    void HandleEvent(const SDL_Event& event);

    /// Whether the game wants its cursor shown (ShowCursor); setting it evaluates the pointer again.
    void SetCursorVisible(bool visible);
    bool CursorVisible() const { return wantVisible_; }
    /// The pointer was the game's at the last evaluation.
    bool OwnMouse() const { return ownMouse_; }
    /// Whether the view shows the system cursor now.
    bool SystemCursorVisible() const { return systemMouseVisible_; }
    /// After a display reset the system cursor is shown whatever the view did.
    void ResetSystemCursorFlag(bool visible) { systemMouseVisible_ = visible; }

    /// The periodic look at the pointer and the modifiers.
    void WatchMouse();

private:
    void UpdateMouseTo(int x, int y);
    void ShowSystemCursor(bool visible);
    void MouseButton(const SDL_MouseButtonEvent& event, bool down);
    void Wheel(const SDL_MouseWheelEvent& event);
    void Key(const SDL_KeyboardEvent& event, bool down);
    void WindowEvent(const SDL_WindowEvent& event);
    void HandleKey(KeyCode key, std::uint32_t character, bool down, std::uint32_t flags);
    void AddWindowMessageForModifiers(std::uint32_t flags);
    void PointerInView(int& x, int& y) const;

    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    Timer* watch_ = nullptr;
    bool keyWindow_ = false;         ///< the window has the keyboard focus
    bool wantVisible_ = true;
    bool ownMouse_ = false;
    bool systemMouseVisible_ = true;
    bool wasRightClick_ = false;     ///< the left button went down with Control: the right button
    bool isLeftDown_ = false;
    bool isRightDown_ = false;
    std::uint32_t knownModifiers_ = 0; ///< the modifier state last turned into messages
    int lastX_ = 0;                  ///< where the pointer was last evaluated
    int lastY_ = 0;
};

} // namespace Tarsk
