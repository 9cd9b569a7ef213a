/** @file GameOpenGLView.cpp The view inside the game window: turns SDL's mouse and keyboard events into the game's window messages. */
#include "platform/shell/GameOpenGLView.h"

#include "platform/shell/GameAppDelegate.h"
#include "platform/win32/MessageQueue.h"
#include "platform/win32/Timer.h"

#include <chrono>
#include <cmath>

namespace {

using namespace Windows;

void Post(UINT message, WPARAM wParam, LPARAM lParam)
{
    Tarsk::QueueMessage(Tarsk::kViewWindowHandle, message, wParam, lParam);
}

/// y in the high half and x in the low, on 32 bits: x is not masked, so a point left of
/// the view sets the high half too, as the game has always received it.
LPARAM PointParameter(int x, int y)
{
    return (static_cast<std::uint32_t>(y) << 16) | static_cast<std::uint32_t>(x);
}

/// The first character of SDL's UTF-8 text; 0 when there is none or it is malformed.
std::uint32_t FirstCharacter(const char* text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const unsigned char lead = bytes[0];
    if (lead < 0x80) {
        return lead;
    }
    int following = 0;
    std::uint32_t character = 0;
    if ((lead & 0xE0) == 0xC0) {
        following = 1;
        character = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        following = 2;
        character = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        following = 3;
        character = lead & 0x07;
    } else {
        return 0;
    }
    for (int i = 1; i <= following; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) {
            return 0;
        }
        character = (character << 6) | (bytes[i] & 0x3F);
    }
    return character;
}

/// Keys whose character is their own code: SDL sends no text for them.
bool TypesOwnCode(std::uint32_t key)
{
    return key == 13 || key == 3 || key == 27 || key == 9 || key == 127 || Tarsk::IsFunctionKey(key);
}

/// The character SDL typed for the key-down just taken: its text event, which SDL queues
/// right behind the key; 0 when none follows.
std::uint32_t TakeTypedCharacter()
{
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 || next.type != SDL_TEXTINPUT) {
        return 0;
    }
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return FirstCharacter(next.text.text);
}

/// The virtual key of a function-key code; the code itself when it has none.
std::uint32_t FunctionVirtualKey(std::uint32_t key)
{
    if (key >= 0xF704 && key <= 0xF70F) {
        return 0x70 + (key - 0xF704);
    }
    switch (key) {
    case 0xF700: return 0x26;
    case 0xF701: return 0x28;
    case 0xF702: return 0x25;
    case 0xF703: return 0x27;
    case 0xF727:
    case 0xF746: return 0x2D;
    case 0xF728: return 0x2E;
    case 0xF729: return 0x24;
    case 0xF72B: return 0x23;
    case 0xF72C: return 0x21;
    case 0xF72D: return 0x22;
    default: return key;
    }
}

void WatchTimer(Tarsk::Timer*, void* view)
{
    static_cast<Tarsk::GameOpenGLView*>(view)->WatchMouse();
}

} // namespace

namespace Tarsk {

std::uint32_t ModifierFlagsOf(Uint16 sdlModifiers)
{
    std::uint32_t flags = 0;
    if ((sdlModifiers & KMOD_CTRL) != 0) {
        flags |= kControlFlag;
    }
    if ((sdlModifiers & KMOD_SHIFT) != 0) {
        flags |= kShiftFlag;
    }
    if ((sdlModifiers & KMOD_ALT) != 0) {
        flags |= kOptionFlag;
    }
    if ((sdlModifiers & KMOD_GUI) != 0) {
        flags |= kCommandFlag;
    }
    return flags;
}

GameOpenGLView::GameOpenGLView(int width, int height) : width_(width), height_(height) {}

GameOpenGLView::~GameOpenGLView()
{
    RemoveTimer(watch_);
}

void GameOpenGLView::AttachToWindow(SDL_Window* window)
{
    window_ = window;
    if (watch_ == nullptr) {
        watch_ = InstallTimer(std::chrono::seconds(0), std::chrono::seconds(1), WatchTimer, this);
    }
}

void GameOpenGLView::SetSize(int width, int height)
{
    width_ = width;
    height_ = height;
}

void GameOpenGLView::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        UpdateMouseTo(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        MouseButton(event.button, true);
        break;
    case SDL_MOUSEBUTTONUP:
        MouseButton(event.button, false);
        break;
    case SDL_MOUSEWHEEL:
        Wheel(event.wheel);
        break;
    case SDL_KEYDOWN:
        Key(event.key, true);
        break;
    case SDL_KEYUP:
        Key(event.key, false);
        break;
    case SDL_WINDOWEVENT:
        WindowEvent(event.window);
        break;
    default:
        // A text event without its key (an input method's) types nothing: the game reads
        // characters only from the keys.
        break;
    }
}

void GameOpenGLView::SetCursorVisible(bool visible)
{
    wantVisible_ = visible;
    UpdateMouseTo(lastX_, lastY_);
}

void GameOpenGLView::WatchMouse()
{
    if (window_ == nullptr) {
        return;
    }
    int x = 0;
    int y = 0;
    PointerInView(x, y);
    UpdateMouseTo(x, y);
    AddWindowMessageForModifiers(ModifierFlagsOf(static_cast<Uint16>(SDL_GetModState())));
}

void GameOpenGLView::PointerInView(int& x, int& y) const
{
    int windowX = 0;
    int windowY = 0;
    SDL_GetGlobalMouseState(&x, &y);
    SDL_GetWindowPosition(window_, &windowX, &windowY);
    x -= windowX;
    y -= windowY;
}

void GameOpenGLView::UpdateMouseTo(int x, int y)
{
    lastX_ = x;
    lastY_ = y;
    ownMouse_ = false;
    int postX = static_cast<int>(std::trunc(width_ * 0.5));
    int postY = static_cast<int>(std::trunc(height_ * 0.5));
    const bool inside = x >= 0 && x < width_ && y >= 0 && y < height_;
    if (IsApplicationActive() && keyWindow_ && inside) {
        ownMouse_ = true;
        postX = x;
        postY = y;
    }
    if (ownMouse_) {
        if (wantVisible_ != systemMouseVisible_) {
            ShowSystemCursor(wantVisible_);
        }
    } else if (!systemMouseVisible_) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        ShowSystemCursor(true);
    }
    WPARAM buttons = 0;
    if (isLeftDown_) {
        buttons |= MK_LBUTTON;
    }
    if (isRightDown_) {
        buttons |= MK_RBUTTON;
    }
    Post(WM_MOUSEMOVE, buttons, PointParameter(postX, postY));
}

void GameOpenGLView::ShowSystemCursor(bool visible)
{
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    systemMouseVisible_ = visible;
}

void GameOpenGLView::MouseButton(const SDL_MouseButtonEvent& event, bool down)
{
    const LPARAM point = PointParameter(event.x, event.y);
    if (event.button == SDL_BUTTON_RIGHT) {
        Post(down ? WM_RBUTTONDOWN : WM_RBUTTONUP, down ? MK_RBUTTON : 0, point);
        isRightDown_ = down;
        return;
    }
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    UpdateMouseTo(event.x, event.y);
    const bool doubleClick = event.clicks > 1;
    if (down) {
        // SDL's button events carry no modifiers: Control is read from the keyboard's state
        // as the button goes down, and the release follows that press.
        wasRightClick_ = (SDL_GetModState() & KMOD_CTRL) != 0;
        if (wasRightClick_) {
            Post(doubleClick ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN, MK_RBUTTON, point);
        } else {
            Post(doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, point);
        }
        isRightDown_ = wasRightClick_;
        isLeftDown_ = !wasRightClick_;
        return;
    }
    if (wasRightClick_) {
        Post(WM_RBUTTONUP, 0, point);
        isRightDown_ = false;
        wasRightClick_ = false;
    } else {
        Post(WM_LBUTTONUP, 0, point);
        isLeftDown_ = false;
    }
}

void GameOpenGLView::Wheel(const SDL_MouseWheelEvent& event)
{
    float deltaY = event.preciseY;
    if (event.direction == SDL_MOUSEWHEEL_FLIPPED) {
        deltaY = -deltaY;
    }
    const auto notches = static_cast<std::int32_t>(deltaY * 20);
    Post(WM_MOUSEWHEEL, static_cast<std::uint32_t>(notches) << 16, PointParameter(event.mouseX, event.mouseY));
}

void GameOpenGLView::Key(const SDL_KeyboardEvent& event, bool down)
{
    const std::uint32_t flags = ModifierFlagsOf(event.keysym.mod);
    if (IsModifierKey(event.keysym.sym)) {
        AddWindowMessageForModifiers(flags);
        return;
    }
    const std::optional<KeyCode> key = KeyCodeOf(event.keysym.sym);
    if (!key) {
        return;
    }
    std::uint32_t character = key->key;
    // With Command SDL types nothing: the key stands for itself, as a shortcut.
    if (down && !TypesOwnCode(key->key) && (flags & kCommandFlag) == 0) {
        character = TakeTypedCharacter();
    }
    HandleKey(*key, character, down, flags);
}

void GameOpenGLView::WindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        keyWindow_ = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        keyWindow_ = false;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        SetSize(event.data1, event.data2);
        break;
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_LEAVE:
        if (window_ != nullptr) {
            int x = 0;
            int y = 0;
            PointerInView(x, y);
            UpdateMouseTo(x, y);
        }
        break;
    default:
        break;
    }
}

void GameOpenGLView::HandleKey(KeyCode key, std::uint32_t character, bool down, std::uint32_t flags)
{
    if (down) {
        if (character == 3) {
            character = 13;
        } else if (character == 127) {
            character = 8;
        }
        if (key.keypad && character >= '0' && character <= '9') {
            // The keypad digits as their own virtual keys, not as the digits.
            Post(WM_CHAR, 0x60 + (character - '0'), 0);
        } else if (character != 0 && !IsFunctionKey(character)) {
            Post(WM_CHAR, character, 0);
        }
    }
    std::uint32_t virtualKey = key.key;
    if (virtualKey == 3) {
        virtualKey = 0x0D;
    } else if (virtualKey == 127) {
        virtualKey = 0x08;
    } else {
        virtualKey = FunctionVirtualKey(virtualKey);
    }
    if (key.keypad && virtualKey >= 0x2E && virtualKey <= 0x39) {
        if (virtualKey == 0x2E) {
            virtualKey = 0x6E;
        } else if (virtualKey >= 0x30) {
            virtualKey = 0x60 + (virtualKey - 0x30);
        }
    }
    if (key.key >= 'a' && key.key <= 'z') {
        virtualKey = key.key - 'a' + 'A';
    }
    if (IsFunctionKey(virtualKey)) {
        return;
    }
    AddWindowMessageForModifiers(flags);
    Post(down ? WM_KEYDOWN : WM_KEYUP, virtualKey, 0);
}

void GameOpenGLView::AddWindowMessageForModifiers(std::uint32_t flags)
{
    // Command makes no message: its shortcuts reach the game through the key filter.
    static constexpr struct {
        std::uint32_t flag;
        WPARAM virtualKey;
    } kModifiers[] = {{kControlFlag, 0x11}, {kShiftFlag, 0x10}, {kOptionFlag, 0x12}};
    for (const auto& modifier : kModifiers) {
        const bool now = (flags & modifier.flag) != 0;
        if (now != ((knownModifiers_ & modifier.flag) != 0)) {
            Post(now ? WM_KEYDOWN : WM_KEYUP, modifier.virtualKey, 0);
        }
    }
    knownModifiers_ = flags;
}

} // namespace Tarsk
