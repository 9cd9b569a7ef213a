/** @file KeyCodes.cpp The keys of SDL in the codes that the game's key translation is written for. */
#include "platform/shell/KeyCodes.h"

namespace {

using Tarsk::KeyCode;

// Maps SDL key codes to the game's own codes without keeping any state. KeyCodeOf settles
// Backspace first, then asks FunctionKey and KeypadKey, and takes what is left as the character
// itself. That order matters, because some SDL codes would otherwise pass as the wrong character
// or be dropped as typing none.
constexpr std::uint32_t kUp = 0xF700;
constexpr std::uint32_t kF1 = 0xF704;
// Follows F12 directly: 0xF704 + 11 is 0xF70F.
constexpr std::uint32_t kF13 = 0xF710;
constexpr std::uint32_t kInsert = 0xF727;
constexpr std::uint32_t kDeleteForward = 0xF728;
constexpr std::uint32_t kHome = 0xF729;
constexpr std::uint32_t kEnd = 0xF72B;
constexpr std::uint32_t kPageUp = 0xF72C;
constexpr std::uint32_t kPageDown = 0xF72D;
constexpr std::uint32_t kHelp = 0xF746;

// The flag keeps a keypad digit apart from the same digit in the main row, since both carry the
// same character.
std::optional<KeyCode> KeypadKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_KP_0: return KeyCode{'0', true};
    case SDLK_KP_1: return KeyCode{'1', true};
    case SDLK_KP_2: return KeyCode{'2', true};
    case SDLK_KP_3: return KeyCode{'3', true};
    case SDLK_KP_4: return KeyCode{'4', true};
    case SDLK_KP_5: return KeyCode{'5', true};
    case SDLK_KP_6: return KeyCode{'6', true};
    case SDLK_KP_7: return KeyCode{'7', true};
    case SDLK_KP_8: return KeyCode{'8', true};
    case SDLK_KP_9: return KeyCode{'9', true};
    case SDLK_KP_PERIOD: return KeyCode{'.', true};
    case SDLK_KP_DIVIDE: return KeyCode{'/', true};
    case SDLK_KP_MULTIPLY: return KeyCode{'*', true};
    case SDLK_KP_MINUS: return KeyCode{'-', true};
    case SDLK_KP_PLUS: return KeyCode{'+', true};
    case SDLK_KP_EQUALS: return KeyCode{'=', true};
    case SDLK_KP_ENTER: return KeyCode{3, true};
    default: return std::nullopt;
    }
}

std::optional<KeyCode> FunctionKey(SDL_Keycode key)
{
    // SDL's codes for F1 to F12 and F13 to F24 are two separate runs, so each has its own base. F5
    // lies 4 past F1 and gives 0xF708.
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return KeyCode{kF1 + static_cast<std::uint32_t>(key - SDLK_F1)};
    }
    if (key >= SDLK_F13 && key <= SDLK_F24) {
        return KeyCode{kF13 + static_cast<std::uint32_t>(key - SDLK_F13)};
    }
    switch (key) {
    case SDLK_UP: return KeyCode{kUp};
    case SDLK_DOWN: return KeyCode{kUp + 1};
    case SDLK_LEFT: return KeyCode{kUp + 2};
    case SDLK_RIGHT: return KeyCode{kUp + 3};
    case SDLK_INSERT: return KeyCode{kInsert};
    case SDLK_DELETE: return KeyCode{kDeleteForward};
    case SDLK_HOME: return KeyCode{kHome};
    case SDLK_END: return KeyCode{kEnd};
    case SDLK_PAGEUP: return KeyCode{kPageUp};
    case SDLK_PAGEDOWN: return KeyCode{kPageDown};
    case SDLK_HELP: return KeyCode{kHelp};
    default: return std::nullopt;
    }
}

} // namespace

namespace Tarsk {

std::optional<KeyCode> KeyCodeOf(SDL_Keycode key)
{
    // SDL's Backspace is character 8 and would otherwise leave at the end as 8 instead of 127.
    if (key == SDLK_BACKSPACE) {
        return KeyCode{127};
    }
    // Has to precede the character case: SDL's Delete is 127, which would come out the same as
    // Backspace.
    if (std::optional<KeyCode> code = FunctionKey(key)) {
        return code;
    }
    // Keypad codes carry SDL's scancode bit, so the test below would reject them if they were not
    // caught here.
    if (std::optional<KeyCode> code = KeypadKey(key)) {
        return code;
    }
    // SDL names a key by the character it types, unless it types none.
    if ((key & SDLK_SCANCODE_MASK) != 0 || key <= 0) {
        return std::nullopt;
    }
    // Letters arrive in lower case whatever Shift does: the A key gives 97.
    return KeyCode{static_cast<std::uint32_t>(key)};
}

// KeyCodeOf returns none for all of these, so a caller needs this test to tell them from other
// keys without a code.
bool IsModifierKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_MODE:
        return true;
    default:
        return false;
    }
}

} // namespace Tarsk
