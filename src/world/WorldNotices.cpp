/** @file WorldNotices.cpp The installed listener of the world's notices. */
#include "world/WorldNotices.h"

namespace {

// Every hook starts null, and each notice tests just its own, so a listener may fill in some hooks
// and leave the rest silent.
WorldListener g_listener;

} // namespace

void SetWorldListener(const WorldListener& listener)
{
    // The set is replaced whole, never merged: a hook left null in the new listener silences the
    // one installed before.
    g_listener = listener;
}

void NotifyProvinceSubscribers(std::int32_t topic, CTQCountry* oldOwner, CProvince& province)
{
    if (g_listener.provinceChanged != nullptr) {
        g_listener.provinceChanged(topic, oldOwner, province);
    }
}

void NotifyAreaAdded(CTQOwnerArea& area, CTQOwnerArea& neighbour)
{
    if (g_listener.areaAdded != nullptr) {
        g_listener.areaAdded(area, neighbour);
    }
}

void NotifyAreaRemoved(CTQOwnerArea& area, CTQOwnerArea& neighbour)
{
    if (g_listener.areaRemoved != nullptr) {
        g_listener.areaRemoved(area, neighbour);
    }
}

void NotifyAreaDissolved(CTQOwnerArea& area)
{
    if (g_listener.areaDissolved != nullptr) {
        g_listener.areaDissolved(area);
    }
}
