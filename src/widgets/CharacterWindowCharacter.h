/** @file CharacterWindowCharacter.h The character the character window shows, as the console's character commands ask it. */
#pragma once

#include <functional>

class CCharacter;

/// The character window's current character; null when it shows none.
using CharacterWindowCharacterQuery = std::function<CCharacter*()>;

/// The character window installs its answer while it exists; empty, no character is
/// current.
void SetCharacterWindowCharacterQuery(CharacterWindowCharacterQuery query);
CCharacter* GetCharacterWindowCharacter();
