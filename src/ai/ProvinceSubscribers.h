/** @file ProvinceSubscribers.h How the computer players hear of changes to a province. */
#pragma once

#include <cstdint>

class CProvince;
class CTQCountry;

/// The topic of a province's change of owner.
constexpr std::int32_t kOwnerChangeTopic = 19;

/// What a province last told the computer players.
struct ProvinceNotice {
    std::int32_t topic = 0;
    CTQCountry* oldOwner = nullptr;
    CProvince* province = nullptr;
};

/// Stand-in until the computer players arrive: the real call hands the province and the
/// old owner to the handler of every subscriber of the topic. No computer player
/// subscribes yet, so the notice is only kept, that its sending can be watched.
void NotifyProvinceSubscribers(std::int32_t topic, CTQCountry* oldOwner, CProvince& province);
/// The last notice sent; all empty before the first.
const ProvinceNotice& GetLastProvinceNotice();
/// Forgets the last notice.
void ClearProvinceNotice();
