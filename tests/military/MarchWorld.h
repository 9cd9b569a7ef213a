/** @file MarchWorld.h A small world for the tests of marching: linked provinces, the host of a session whose network messages are kept, and a unit server. */
#pragma once

#include "MilitaryWorld.h"
#include "events/CTQNetEvent.h"
#include "events/EventFactory.h"
#include "events/EventTypes.h"
#include "events/UnitEvents.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "military/CTQUnitServer.h"
#include "world/AreaBuild.h"
#include "world/ProvinceLinks.h"
#include "world/TerrainTable.h"

#include <cstdint>
#include <memory>
#include <vector>

/// MilitaryWorld on the host of a connected session: what is sent to the other
/// machines is rebuilt and kept in order. Plains take 5 days to cross (a step costs
/// ten times the terrain cost), forest no time at all. A third country c (4) is at
/// peace with everyone; every province's map point is (100 x id, 10 x id).
class MarchWorld : public MilitaryWorld {
protected:
    void SetUp() override
    {
        MilitaryWorld::SetUp();
        savedCosts_ = TerrainCost;
        TerrainCost[kTerrainPlains] = 0.5;
        TerrainCost[kTerrainForest] = 0.0;
        SetCountryAt(c_.GetId().number, &c_);
        for (std::int32_t id = 1; id <= 20; ++id) {
            GetProvince(id)->SetCentrePoint(CPoint{100 * id, 10 * id});
        }
        SetSessionConnectedQuery([] { return true; });
        SetSessionHostQuery([] { return true; });
        Sent().clear();
        CTQNetEvent::SetSessionSender([](CTQNetEvent& raw) {
            Sent().emplace_back(CreateEventFromNet(&raw));
            return true;
        });
    }

    void TearDown() override
    {
        if (AreAreasBuilt()) {
            DeleteAllAreas();
        }
        CTQNetEvent::SetSessionSender(nullptr);
        SetSessionHostQuery(nullptr);
        Sent().clear();
        TerrainCost = savedCosts_;
        MilitaryWorld::TearDown();
    }

    static std::vector<std::unique_ptr<CTQEvent>>& Sent()
    {
        static std::vector<std::unique_ptr<CTQEvent>> sent;
        return sent;
    }

    /// Forgets what was sent so far.
    static void ClearSent()
    {
        GetScheduler()->SendOutgoing();
        Sent().clear();
    }

    /// The types sent to the other machines since the last ClearSent, in order.
    static std::vector<std::uint32_t> SentTypes()
    {
        GetScheduler()->SendOutgoing();
        std::vector<std::uint32_t> types;
        for (const auto& event : Sent()) {
            types.push_back(event->GetType());
        }
        return types;
    }

    /// The last event of the type sent, rebuilt; null when none was.
    static const CTQEvent* LastSent(std::uint32_t type)
    {
        GetScheduler()->SendOutgoing();
        for (auto at = Sent().rbegin(); at != Sent().rend(); ++at) {
            if ((*at)->GetType() == type) {
                return at->get();
            }
        }
        return nullptr;
    }

    /// A move order (50) for the unit, posted here.
    int Order(CTQUnit& unit, std::uint32_t destination, bool replace = true)
    {
        CTQUnitMoveAddDestEvent order;
        order.SetType(CTQEVT_UNITMOVE_ADD_DEST);
        order.SetReceiver(kUnitServerId);
        order.Set(CTQUnitMoveAddDestEventData::unit, unit.GetId());
        order.Set(CTQUnitMoveAddDestEventData::destination, static_cast<std::uint16_t>(destination));
        order.Set(CTQUnitMoveAddDestEventData::replace, replace);
        return server_.HandleEvent(&order);
    }

    /// An army of the country with one division of 100 militia, in the province.
    CTQUnit& Army(CTQCountry* owner, std::uint32_t province)
    {
        CTQUnit& unit = MakeUnit(owner, province);
        AddDivision(unit, TroopsOf(MILITIA, 100.0F));
        return unit;
    }

    /// The province's path as ids.
    static std::vector<int> PathOf(const CTQUnit& unit)
    {
        std::vector<int> ids;
        for (const int id : unit.GetPath()) {
            ids.push_back(id);
        }
        return ids;
    }

    static CDate DaysAfter(CDate date, int days)
    {
        date.AddDays(days);
        return date;
    }

    KillRecordingCountry c_{4};
    CTQUnitServer server_;
    std::array<double, kTerrainTypeCount> savedCosts_{};
};
