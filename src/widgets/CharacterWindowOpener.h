/** @file CharacterWindowOpener.h The character window as the portraits open it: shown on the character clicked. */
#pragma once

#include <functional>

class CCharacter;

/// Shows the character window on the character.
using CharacterWindowOpener = std::function<void(CCharacter&)>;

/// The character window installs its opener; empty, a click on a portrait opens nothing.
void SetCharacterWindowOpener(CharacterWindowOpener opener);
void OpenCharacterWindow(CCharacter& character);
