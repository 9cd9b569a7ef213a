/** @file CharacterMessages.cpp The installed poster of the characters' messages. */
#include "realm/CharacterMessages.h"

namespace {

// Passes each message to the one installed poster, or drops it while there is none; the three-text
// form pads its texts with null to six and takes the same path.
CharacterMessagePoster g_poster = nullptr;

} // namespace

void SetCharacterMessagePoster(CharacterMessagePoster poster)
{
    g_poster = poster;
}

void PostCharacterMessage(std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts)
{
    if (g_poster != nullptr) {
        g_poster(type, country, texts);
    }
}

void PostCharacterMessage(std::int32_t type, std::int32_t country, const char* first, const char* second,
                          const char* third)
{
    PostCharacterMessage(type, country, CharacterMessageTexts{first, second, third, nullptr, nullptr, nullptr});
}
