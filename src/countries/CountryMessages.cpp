/** @file CountryMessages.cpp The installed poster of the countries' messages. */
#include "countries/CountryMessages.h"

namespace {

CountryMessagePoster g_poster = nullptr;

} // namespace

void SetCountryMessagePoster(CountryMessagePoster poster)
{
    g_poster = poster;
}

void PostCountryMessage(std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts,
                        std::int32_t province)
{
    if (g_poster != nullptr) {
        g_poster(type, country, texts, province);
    }
}
