/** @file CGameMap.cpp The game map's hand-over of system events to the provinces. */
#include "world/CGameMap.h"

#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "events/SystemReceivers.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/ProvinceTable.h"

#include <memory>

namespace {

constexpr int kConsumed = 3;

std::unique_ptr<CGameMap> g_map;

} // namespace

CGameMap::CGameMap() : CTQObj("d")
{
    GetSystemReceivers().gameMap = [this](CTQEvent* event) { return HandleEvent(event); };
}

CGameMap::~CGameMap()
{
    GetSystemReceivers().gameMap = nullptr;
}

int CGameMap::HandleEvent(CTQEvent* event)
{
    // The border pseudo-provinces above 1003 take no events.
    if (GetProvince(0) != nullptr) {
        for (std::int32_t id = 0; id < kProvinceCount; ++id) {
            if (GetProvince(id)->HandleEvent(event) == kConsumed) {
                return kConsumed;
            }
        }
    }
    switch (event->GetType()) {
    case CTQEVT_REFRESHMAP:
        RefreshMapMode();
        break;
    case CTQEVT_TIMER_MONTH:
        RefreshMapMode();
        InvalidateMap();
        break;
    default:
        break;
    }
    return 0;
}

CGameMap* GetGameMap()
{
    return g_map.get();
}

CGameMap* CreateGameMap()
{
    if (g_map == nullptr) {
        g_map = std::make_unique<CGameMap>();
    }
    return g_map.get();
}

void DeleteGameMap()
{
    g_map.reset();
}
