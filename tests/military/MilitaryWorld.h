/** @file MilitaryWorld.h A small world for the tests of divisions and armies: combat data, texts, provinces, countries with rulers, the registries, a clock and a scheduler. */
#pragma once

#include "core/CDate.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/KeywordTable.h"
#include "events/CScheduler.h"
#include "events/CTQEvent.h"
#include "military/CDivision.h"
#include "military/CMilitaryComposition.h"
#include "military/CTQUnit.h"
#include "military/CombatData.h"
#include "realm/AdvanceTable.h"
#include "realm/CCharacter.h"
#include "realm/TitleTable.h"
#include "support/KillRecordingCountry.h"
#include "support/ProvinceOwner.h"
#include "support/RecordingUnitDisplay.h"
#include "support/TempDataFolder.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <list>
#include <memory>
#include <string>
#include <vector>

/// The id kind of the characters.
constexpr std::uint16_t kCharacterKind = 6;

/// Troops of one type only.
inline CMilitaryComposition TroopsOf(int type, float count)
{
    CMilitaryComposition troops;
    troops.AddToType(type, count);
    return troops;
}

/// The combat data below (by type: heavy cavalry, light cavalry, archer cavalry,
/// pikemen, heavy infantry, archers, militia), the texts of the keys in brackets, the
/// province table with provinces 1..20 of plains, countries a (2), b (3) and the
/// rebels (1422) in the table with rulers a and b, the registries, a clock on day 10
/// of month 4 of 1100 and a scheduler. A single-player machine.
class MilitaryWorld : public ::testing::Test {
protected:
    static constexpr const char* kCombatData =
        "size = { heavy_cav = 100 light_cav = 0 archer_cav = -5 militia = 7.9 }\n"
        "attack = { heavy_cav = 6 archers = 2 militia = 1 }\n"
        "defence = { heavy_cav = 5 archers = 1 }\n"
        "upkeep = { heavy_cav = 4 militia = 0.5 }\n"
        "morale = { archers = 2 militia = 2 }\n"
        "shock = { archers = 3 }\n";

    void SetUp() override
    {
        BuildKeywordTree();
        folder_.Write("db/combat.txt", kCombatData);
        LoadCombatData();
        folder_.Write("config/text.csv", "ARMYNAME;Host of %s;;;;;;;;;;x\r\n"
                                         "SNAME_INFANTRY;Inf;;;;;;;;;;x\r\n"
                                         "ARCHERS_BASE_WEAPON_NAME;Self bow;;;;;;;;;;x\r\n"
                                         "ARCHERS_BASE_ARMOR_NAME;Cap;;;;;;;;;;x\r\n"
                                         "SHORTBOW_NAME;Short bow;;;;;;;;;;x\r\n"
                                         "LONGBOW_NAME;Long bow;;;;;;;;;;x\r\n"
                                         "COMPOSITE_LONGBOW_NAME;Horn bow;;;;;;;;;;x\r\n"
                                         "REINFORCED_LONGBOW_NAME;Iron bow;;;;;;;;;;x\r\n"
                                         "HEAVY_CAV;Knights;;;;;;;;;;x\r\n"
                                         "ARCHERS;Bowmen;;;;;;;;;;x\r\n"
                                         "MILITIA;Levy;;;;;;;;;;x\r\n"
                                         "SIEGE_TRAIN;Siege train;;;;;;;;;;x\r\n"
                                         "WINTER_EQUIPMENT;Furs;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
        SetClockDate(&today_);
        InitIdRegistries(kNullId, 0);
        CreateProvinceTable();
        for (std::int32_t id = 1; id <= 20; ++id) {
            GetProvince(id)->SetProvinceId(id);
            GetProvince(id)->SetTerrain(kTerrainPlains);
        }
        for (CTQCountry* country : {&a_, &b_, &rebels_}) {
            SetCountryAt(country->GetId().number, country);
        }
        rulerA_.SetId(CTQID{kCharacterKind, 1});
        rulerB_.SetId(CTQID{kCharacterKind, 2});
        rulerA_.SetCountry(&a_);
        rulerB_.SetCountry(&b_);
        a_.SetRuler(&rulerA_);
        b_.SetRuler(&rulerB_);
        CreateScheduler();
    }

    void TearDown() override
    {
        units_.clear();
        owners_.clear();
        DeleteScheduler();
        SetSessionConnectedQuery(nullptr);
        UnloadAdvances();
        DeleteProvinceTable();
        ClearTitleTable();
        ClearCountryTable();
        ClearIdRegistries();
        SetClockDate(nullptr);
        ResetCombatData();
        DeleteTextDatabase();
        FreeKeywordTree();
    }

    /// A client of a session: the authoritative machine is another one.
    static void BecomeClient()
    {
        SetSessionConnectedQuery([] { return true; });
    }

    /// The province owned by the country through its county title and controlled by it.
    CProvince& Owned(std::int32_t id, CTQCountry* owner)
    {
        owners_.emplace_back(*GetProvince(id), id, owner);
        GetProvince(id)->LinkController(owner);
        return *GetProvince(id);
    }

    /// The province takes the religion ("catholic" ...) as its block in a scenario gives it.
    void SetReligion(CProvince& province, const std::string& religion)
    {
        folder_.Write("db/province.txt", "religion = " + religion + " }\n");
        CScriptReader reader;
        reader.Open("db\\province.txt", "r");
        province.Read(reader);
        reader.Close();
    }

    /// An army of the country standing in the province, kept by the fixture.
    CTQUnit& MakeUnit(CTQCountry* owner, std::uint32_t province = 1);
    /// A division of the unit, which owns it: the troops, and the home province.
    CDivision& AddDivision(CTQUnit& unit, const CMilitaryComposition& troops, std::int32_t home = 0);

    /// Deletes the armies the countries raised (CreateUnit), each taken out of its
    /// province first; the countries' lists are left empty.
    static void DeleteArmies(std::initializer_list<CTQCountry*> countries)
    {
        for (CTQCountry* country : countries) {
            for (CTQUnit* unit : country->GetUnits()) {
                if (CProvince* province = unit->GetProvince()) {
                    province->RemoveUnit(unit);
                }
                delete unit;
            }
            country->GetUnits().RemoveAll();
        }
    }

    /// Every event the scheduler holds, taken out in order.
    static std::vector<std::unique_ptr<CTQEvent>> TakeQueued()
    {
        std::vector<std::unique_ptr<CTQEvent>> events;
        while (CTQEvent* event = GetScheduler()->Pop()) {
            events.emplace_back(event);
        }
        return events;
    }

    CDate today_{9, 3, 1100};
    /// Armies made by the tests have figures, bars and arrows that keep what they are asked.
    RecordedUnitDisplay unitDisplay_;
    TempDataFolder folder_;
    KillRecordingCountry a_{2};
    KillRecordingCountry b_{3};
    KillRecordingCountry rebels_{kRebelSlot};
    CCharacter rulerA_;
    CCharacter rulerB_;
    std::list<ProvinceOwner> owners_;
    std::vector<std::unique_ptr<CTQUnit>> units_;
};

inline CTQUnit& MilitaryWorld::MakeUnit(CTQCountry* owner, std::uint32_t province)
{
    units_.push_back(std::make_unique<CTQUnit>(NewDynamicId(), owner));
    units_.back()->SetInProvince(province);
    return *units_.back();
}

inline CDivision& MilitaryWorld::AddDivision(CTQUnit& unit, const CMilitaryComposition& troops, std::int32_t home)
{
    auto* division = new CDivision(NewDynamicId());
    division->SetTroops(troops);
    division->SetHome(home);
    division->SetCountry(unit.GetOwnerCountry());
    division->SetUnit(&unit);
    unit.AddTail(division);
    return *division;
}
