/** @file CountrySubscribers.cpp The installed notice of the computer players' country-pair subscribers. */
#include "countries/CountrySubscribers.h"

namespace {

CountryPairNotice g_notice = nullptr;

} // namespace

void SetCountryPairNotice(CountryPairNotice notice)
{
    g_notice = notice;
}

void NotifyCountryPairSubscribers(std::int32_t topic, std::int32_t hook, std::int32_t value, CTQCountry* country,
                                  CProvince& province)
{
    if (g_notice != nullptr) {
        g_notice(topic, hook, value, country, province);
    }
}
