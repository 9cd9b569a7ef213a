/** @file WorldNotices.cpp The installed listener of the world's notices. */
#include "world/WorldNotices.h"

namespace {

WorldListener g_listener;

} // namespace

void SetWorldListener(const WorldListener& listener)
{
    g_listener = listener;
}

void NotifyProvinceSubscribers(std::int32_t topic, CTQCountry* oldOwner, CProvince& province)
{
    if (g_listener.provinceChanged != nullptr) {
        g_listener.provinceChanged(topic, oldOwner, province);
    }
}

void NotifySeaNeighbourAdded(CTQOwnerArea& area, CTQOwnerArea& neighbour)
{
    if (g_listener.seaNeighbourAdded != nullptr) {
        g_listener.seaNeighbourAdded(area, neighbour);
    }
}

void NotifySeaNeighbourRemoved(CTQOwnerArea& area, CTQOwnerArea& neighbour)
{
    if (g_listener.seaNeighbourRemoved != nullptr) {
        g_listener.seaNeighbourRemoved(area, neighbour);
    }
}

void NotifyLandAreaRemoved(CTQOwnerArea& area)
{
    if (g_listener.landAreaRemoved != nullptr) {
        g_listener.landAreaRemoved(area);
    }
}
