/** @file ComputerMapWorld.h A fixture for the tests of computer countries on a small map: a computer country that notes its kills, a neighbour of another faith, war requests recorded and the game's war list. */
#pragma once

#include "ai/CTQAI.h"
#include "countries/GlobalWarList.h"
#include "events/EventTypes.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CWar.h"

#include "SeedNextDraw.h"
#include "WarRequests.h"
#include "military/MilitaryWorld.h"
#include "support/RulerTitles.h"
#include "support/TestWars.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

/// A computer country that notes the divisions it kills instead of killing them.
class RecordingComputer : public CTQAI {
public:
    void PostKillDivisionEvent(CDivision* division, std::int32_t first, std::int32_t second) override
    {
        kills.push_back({division, first, second});
    }
    struct Kill {
        CDivision* division;
        std::int32_t first;
        std::int32_t second;
        friend bool operator==(const Kill&, const Kill&) = default;
    };
    std::vector<Kill> kills;
};

/// The computer country in slot 4, capital province 1, beside country b (3), capital
/// province 2, half a hundred pixels away, both in the region "france" (5) and in its
/// area 40; b's ruler is a Moslem. The war requests are recorded; the game's war list is
/// the fixture's.
class ComputerMapWorld : public MilitaryWorld {
protected:
    static constexpr std::int32_t kComputer = 4;

    void SetUp() override
    {
        MilitaryWorld::SetUp();
        static WarRecordingServer server;
        SetServerLookup([]() -> CTQStaticObject* { return &server; });
        WarRequests().clear();
        ServerTypes().clear();
        SetGlobalWarList(&wars_);
        ai_.SetId(CTQID{CTQCountry::kIdKind, kComputer});
        SetCountryAt(kComputer, &ai_);
        ruler_.SetId(CTQID{kCharacterKind, 4});
        ruler_.SetCountry(&ai_);
        ai_.SetRuler(&ruler_);
        rulerB_.SetReligion(2);
        Capital(ai_, 1, {0, 0});
        Capital(b_, 2, {50, 0});
        ai_.SetBordersOn(3, true);
        b_.SetBordersOn(kComputer, true);
    }
    void TearDown() override
    {
        // The king lets go of its armies while they still exist.
        ai_.ReleaseAI();
        for (CTQCountry* country : {static_cast<CTQCountry*>(&ai_), static_cast<CTQCountry*>(&b_)}) {
            country->GetUnits().RemoveAll();
        }
        SetGlobalWarList(nullptr);
        DeleteWars(wars_);
        SetServerLookup(nullptr);
        WarRequests().clear();
        ServerTypes().clear();
        MilitaryWorld::TearDown();
    }

    static constexpr std::int32_t kRegion = 5;
    static constexpr std::int32_t kArea = 40;

    static void Capital(CTQCountry& country, std::int32_t id, CProvince::Point at)
    {
        CProvince& province = *GetProvince(id);
        province.SetCentrePoint(at);
        Place(id, kRegion, kArea);
        province.SetEconomy(1.0F);
        country.SetCapitalId(id);
    }
    /// The province lies in the region (0..16) and in the area (0..121).
    static void Place(std::int32_t id, std::int32_t region, std::int32_t area)
    {
        GetProvince(id)->SetRegionIndex(region);
        GetProvince(id)->SetAreaIndex(area);
    }
    /// An army of the country standing in the province with divisions of the troops.
    CTQUnit& Army(CTQCountry& owner, std::uint32_t province, std::initializer_list<float> troops)
    {
        CTQUnit& unit = MakeUnit(&owner, province);
        for (const float count : troops) {
            AddDivision(unit, TroopsOf(6, count));
        }
        owner.GetUnits().AddTail(&unit);
        return unit;
    }
    std::vector<std::int32_t> DisbandRequests()
    {
        std::vector<std::int32_t> units;
        for (const auto& event : TakeQueued()) {
            if (event->GetType() == CTQEVT_REQUEST_DISBAND_UNIT) {
                units.push_back(event->GetType());
            }
        }
        return units;
    }

    RecordingComputer ai_;
    CCharacter ruler_;
    CList<CWar*> wars_;
    RulerTitles titles_;
};

