/** @file ProvinceSubscribers.cpp How the computer players hear of changes to a province. */
#include "ai/ProvinceSubscribers.h"

#include "world/WorldNotices.h"

namespace {

// Holds a single notice, not a queue: each new one overwrites the last, so a reader must look
// before the next is sent.
ProvinceNotice g_lastNotice;
AreaNotice g_lastAreaNotice;

void KeepProvinceNotice(std::int32_t topic, CTQCountry* oldOwner, CProvince& province)
{
    g_lastNotice = ProvinceNotice{topic, oldOwner, &province};
}

void KeepSeaNeighbourAdded(CTQOwnerArea& area, CTQOwnerArea& neighbour)
{
    // Both kinds of sea notice and the land notice share one slot, and the kind tells them apart.
    g_lastAreaNotice = AreaNotice{AreaNotice::kSeaNeighbourAdded, &area, &neighbour};
}

void KeepSeaNeighbourRemoved(CTQOwnerArea& area, CTQOwnerArea& neighbour)
{
    g_lastAreaNotice = AreaNotice{AreaNotice::kSeaNeighbourRemoved, &area, &neighbour};
}

void KeepLandAreaRemoved(CTQOwnerArea& area)
{
    g_lastAreaNotice = AreaNotice{AreaNotice::kLandAreaRemoved, &area, nullptr};
}

} // namespace

void InstallProvinceSubscribers()
{
    // The listener must be installed before any notice can be kept; until then both slots hold
    // their empty defaults.
    SetWorldListener({&KeepProvinceNotice, &KeepSeaNeighbourAdded, &KeepSeaNeighbourRemoved, &KeepLandAreaRemoved});
}

const ProvinceNotice& GetLastProvinceNotice()
{
    return g_lastNotice;
}

void ClearProvinceNotice()
{
    // A fresh value resets every field, so no old pointer lingers.
    g_lastNotice = ProvinceNotice{};
}

const AreaNotice& GetLastAreaNotice()
{
    return g_lastAreaNotice;
}

void ClearAreaNotice()
{
    g_lastAreaNotice = AreaNotice{};
}

void ClearAISubscriptions()
{
}
