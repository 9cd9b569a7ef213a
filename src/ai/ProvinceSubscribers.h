/** @file ProvinceSubscribers.h How the computer players hear of changes to a province. */
#pragma once

#include <cstdint>

class CProvince;
class CTQCountry;
class CTQOwnerArea;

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

/// What the areas last told the computer players.
struct AreaNotice {
    enum Kind : std::int32_t { kNone, kSeaNeighbourAdded, kSeaNeighbourRemoved, kLandAreaRemoved };
    Kind kind = kNone;
    const CTQOwnerArea* area = nullptr;
    const CTQOwnerArea* other = nullptr; ///< the neighbouring area; null for a removed area
};

/// Stand-ins until the computer players arrive: the real calls act on the authoritative
/// machine when the first area is a land area of a computer player's country and the
/// second a sea area (its coasts), or when a land area of such a country goes. Here the
/// notice is only kept, that its sending can be watched; the addresses are never
/// followed, as a removed area is freed right after.
void NotifySeaNeighbourAdded(CTQOwnerArea& area, CTQOwnerArea& neighbour);
void NotifySeaNeighbourRemoved(CTQOwnerArea& area, CTQOwnerArea& neighbour);
void NotifyLandAreaRemoved(CTQOwnerArea& area);
/// The last area notice sent; kNone before the first.
const AreaNotice& GetLastAreaNotice();
void ClearAreaNotice();
