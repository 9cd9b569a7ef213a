/** @file ProvinceSubscribers.cpp How the computer players hear of changes to a province. */
#include "ai/ProvinceSubscribers.h"

namespace {

ProvinceNotice g_lastNotice;

} // namespace

void NotifyProvinceSubscribers(std::int32_t topic, CTQCountry* oldOwner, CProvince& province)
{
    g_lastNotice = ProvinceNotice{topic, oldOwner, &province};
}

const ProvinceNotice& GetLastProvinceNotice()
{
    return g_lastNotice;
}

void ClearProvinceNotice()
{
    g_lastNotice = ProvinceNotice{};
}
