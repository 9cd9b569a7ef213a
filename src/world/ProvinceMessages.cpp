/** @file ProvinceMessages.cpp The installed poster of the provinces' messages. */
#include "world/ProvinceMessages.h"

namespace {

ProvinceMessagePoster g_poster = nullptr;

} // namespace

void SetProvinceMessagePoster(ProvinceMessagePoster poster)
{
    g_poster = poster;
}

void PostProvinceMessage(std::int32_t type, std::int32_t country, const char* first, const char* second,
                         const char* third, std::int32_t province)
{
    if (g_poster != nullptr) {
        g_poster(type, country, first, second, third, province);
    }
}
