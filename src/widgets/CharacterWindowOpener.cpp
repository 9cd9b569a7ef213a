/** @file CharacterWindowOpener.cpp The installed opener of the character window. */
#include "widgets/CharacterWindowOpener.h"

#include <utility>

namespace {
CharacterWindowOpener g_opener;
}

void SetCharacterWindowOpener(CharacterWindowOpener opener)
{
    g_opener = std::move(opener);
}

void OpenCharacterWindow(CCharacter& character)
{
    if (g_opener) {
        g_opener(character);
    }
}
