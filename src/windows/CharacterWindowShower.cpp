/** @file CharacterWindowShower.cpp The installed shower of the character window. */
#include "windows/CharacterWindowShower.h"

#include <utility>

namespace {
CharacterWindowShower g_shower;
}

void SetCharacterWindowShower(CharacterWindowShower shower)
{
    g_shower = std::move(shower);
}

void ShowInCharacterWindow(CCharacter& character)
{
    if (g_shower) {
        g_shower(character);
    }
}
