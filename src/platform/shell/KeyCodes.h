/** @file KeyCodes.h The keys of SDL in the codes that the game's key translation is written for. */
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace Tarsk {

/// A key as the translation sees it: the character it types without modifiers (Backspace
/// 127, keypad Enter 3) or its function-key code (0xF700 and up), and whether it lies on
/// the numeric keypad.
struct KeyCode {
    std::uint32_t key = 0;
    bool keypad = false;
};

/// First of the function-key codes (arrows, F-keys, Home ...); they run up to 0xF7FF.
constexpr std::uint32_t kFirstFunctionKey = 0xF700;
constexpr std::uint32_t kLastFunctionKey = 0xF7FF;

constexpr bool IsFunctionKey(std::uint32_t code)
{
    return code >= kFirstFunctionKey && code <= kLastFunctionKey;
}

/// None for keys the game has no code for (media keys, the modifiers themselves).
std::optional<KeyCode> KeyCodeOf(SDL_Keycode key);

/// Control, Shift, Alt, GUI and the lock keys: they change the modifier state and type nothing.
bool IsModifierKey(SDL_Keycode key);

} // namespace Tarsk
