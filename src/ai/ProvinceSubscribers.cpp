/** @file ProvinceSubscribers.cpp How the computer players hear of changes to a province. */
#include "ai/ProvinceSubscribers.h"

namespace {

ProvinceNotice g_lastNotice;
AreaNotice g_lastAreaNotice;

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

void NotifySeaNeighbourAdded(CTQOwnerArea& area, CTQOwnerArea& neighbour)
{
    g_lastAreaNotice = AreaNotice{AreaNotice::kSeaNeighbourAdded, &area, &neighbour};
}

void NotifySeaNeighbourRemoved(CTQOwnerArea& area, CTQOwnerArea& neighbour)
{
    g_lastAreaNotice = AreaNotice{AreaNotice::kSeaNeighbourRemoved, &area, &neighbour};
}

void NotifyLandAreaRemoved(CTQOwnerArea& area)
{
    g_lastAreaNotice = AreaNotice{AreaNotice::kLandAreaRemoved, &area, nullptr};
}

const AreaNotice& GetLastAreaNotice()
{
    return g_lastAreaNotice;
}

void ClearAreaNotice()
{
    g_lastAreaNotice = AreaNotice{};
}
