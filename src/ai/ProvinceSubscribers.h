/** @file ProvinceSubscribers.h How the computer players hear of changes to a province. */
#pragma once

#include <cstdint>

class CProvince;
class CTQCountry;
class CTQOwnerArea;

/// What a province last told the computer players.
struct ProvinceNotice {
    std::int32_t topic = 0;
    CTQCountry* oldOwner = nullptr;
    CProvince* province = nullptr;
};

/// What the areas last told the computer players.
struct AreaNotice {
    enum Kind : std::int32_t { kNone, kSeaNeighbourAdded, kSeaNeighbourRemoved, kLandAreaRemoved };
    Kind kind = kNone;
    const CTQOwnerArea* area = nullptr;
    const CTQOwnerArea* other = nullptr; ///< the neighbouring area; null for a removed area
};

/// Stand-in until the computer players arrive: installs the world's listener. The real
/// province notice hands the province and the old owner to the handler of every
/// subscriber of the topic, and the real area notices act on the authoritative machine
/// when the first area is a land area of a computer player's country and the second a
/// sea area (its coasts), or when a land area of such a country goes. No computer
/// player subscribes yet, so each notice is only kept, that its sending can be watched;
/// the addresses are never followed, as a removed area is freed right after.
void InstallProvinceSubscribers();

/// Empties the computer players' subscriptions at the end of a game. Stand-in until
/// the computer players subscribe: there is nothing to empty yet.
void ClearAISubscriptions();

/// The last notice sent; all empty before the first.
const ProvinceNotice& GetLastProvinceNotice();
/// Forgets the last notice.
void ClearProvinceNotice();
/// The last area notice sent; kNone before the first.
const AreaNotice& GetLastAreaNotice();
void ClearAreaNotice();
