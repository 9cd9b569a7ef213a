/** @file CharacterWindowShower.h The character window's current character as the battle's portraits set it: shown next time, the window left closed. */
#pragma once

#include <functional>

class CCharacter;

/// Makes the character the character window's current one without opening it.
using CharacterWindowShower = std::function<void(CCharacter&)>;

/// The character window installs its shower; empty, the click sets nothing.
void SetCharacterWindowShower(CharacterWindowShower shower);
void ShowInCharacterWindow(CCharacter& character);
