/** @file CharacterWindowCharacter.cpp The installed question for the character window's character. */
#include "widgets/CharacterWindowCharacter.h"

#include <utility>

namespace {
CharacterWindowCharacterQuery g_query;
}

void SetCharacterWindowCharacterQuery(CharacterWindowCharacterQuery query)
{
    g_query = std::move(query);
}

CCharacter* GetCharacterWindowCharacter()
{
    return g_query ? g_query() : nullptr;
}
