/** @file AttritionTest.cpp Tests of the army's monthly attrition: its rate, the text that explains it and its sum along a path. */
#include "military/CTQUnit.h"

#include "MilitaryWorld.h"
#include "core/ControllerTable.h"
#include "data/Keywords.h"
#include "events/DivisionEvents.h"
#include "events/EventTypes.h"
#include "events/UnitEvents.h"
#include "military/CDivision.h"
#include "military/CTQLandCombat.h"
#include "military/CTQUnitServer.h"
#include "military/CTQUnitList.h"
#include "world/CProvinceEffectType.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceImprovementTable.h"
#include "world/TerrainTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

/// Province 1 belongs to a, province 2 to b; the "rich" effect lets a province support
/// 5,000 troops more, "typhoid_fever" costs 3% a month, "poor" gives 1% back.
class AttritionTest : public MilitaryWorld {
protected:
    void SetUp() override
    {
        MilitaryWorld::SetUp();
        folder_.Write("db/ProvinceEffects.txt", "rich = { effects = { supportable = 5000 } }\n"
                                                "typhoid_fever = { effects = { attrition = 0.03 } }\n"
                                                "poor = { effects = { attrition = -0.01 } }\n");
        LoadProvinceEffects();
        Owned(1, &a_);
        Owned(2, &b_);
        GetProvince(1)->AddEffect(*GetProvinceEffectType(kRich));
        GetProvince(2)->AddEffect(*GetProvinceEffectType(kRich));
        SetCountryController(a_.GetId().number, kLocalPlayerController);
        SetCountryController(b_.GetId().number, kLocalPlayerController);
        SetCountryAt(mongols_.GetId().number, &mongols_);
        SetCountryController(mongols_.GetId().number, kLocalPlayerController);
    }
    void TearDown() override
    {
        UnloadProvinceEffects();
        SetCountryController(a_.GetId().number, kComputerController);
        SetCountryController(b_.GetId().number, kComputerController);
        SetCountryController(mongols_.GetId().number, kComputerController);
        MilitaryWorld::TearDown();
    }

    static constexpr int kRich = 13;
    static constexpr int kTyphoid = 9;
    static constexpr int kPoor = 11;

    /// An army of the owner in the province, its troops the province's support plus
    /// the excess.
    CTQUnit& Army(CTQCountry& owner, std::uint32_t province, float excess)
    {
        CTQUnit& unit = MakeUnit(&owner, province);
        AddDivision(unit, TroopsOf(MILITIA, GetProvince(static_cast<std::int32_t>(province))->GetSupportLimit() + excess));
        GetProvince(static_cast<std::int32_t>(province))->AddUnit(&unit);
        return unit;
    }

    KillRecordingCountry mongols_{kGoldenHordeSlot};
};

TEST_F(AttritionTest, TheRateByPlaceSizePayAndOwner)
{
    struct Case {
        const char* what;
        CTQCountry* owner;
        std::uint32_t province;
        float excess;       ///< troops over the province's support
        float pay;          ///< the owner's army pay level
        bool computer;      ///< the owner is played by the computer
        bool war;           ///< b is at war with the owner
        float rate;
    };
    const Case cases[] = {
        {"own realm, within the limit, paid", &a_, 1, 0, 1, false, false, 0.0F},
        {"own realm, 5,000 under the limit", &a_, 1, -5000, 1, false, false, 0.0F},
        {"foreign", &a_, 2, 0, 1, false, false, 0.01F},
        {"foreign, computer", &a_, 2, 0, 1, true, false, 0.005F},
        {"hostile", &a_, 2, 0, 1, false, true, 0.02F},
        {"hostile, computer", &a_, 2, 0, 1, true, true, 0.01F},
        {"10,000 over", &a_, 1, 10000, 1, false, false, 0.2F},
        {"10,000 over, Mongol", &mongols_, 1, 10000, 1, false, false, 0.02F},
        {"foreign, 10,000 over", &a_, 2, 10000, 1, false, false, 0.2F},
        {"unpaid", &a_, 1, 0, 0, false, false, 0.2F},
        {"half paid", &a_, 1, 0, 0.5F, false, false, 0.1F},
        {"unpaid, 5,000 under the limit", &a_, 1, -5000, 0, false, false, 0.1F},
        {"foreign, 5,000 under: the floor", &a_, 2, -5000, 1, false, false, 0.01F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTQUnit& unit = Army(*c.owner, c.province, c.excess);
        c.owner->SetUpkeepRate(c.pay);
        SetCountryController(c.owner->GetId().number, c.computer ? kComputerController : kLocalPlayerController);
        b_.SetAtWarWith(c.owner->GetId().number, c.war);
        EXPECT_NEAR(unit.GetAttrition(*GetProvince(static_cast<std::int32_t>(c.province))), c.rate, 1e-6F);
        GetProvince(static_cast<std::int32_t>(c.province))->RemoveUnit(&unit);
    }
}

TEST_F(AttritionTest, OnWaterAndInTheNullProvinceOnePercentWhateverTheSize)
{
    for (const std::int32_t terrain : {kTerrainOcean, kTerrainRiver, kTerrainLake}) {
        GetProvince(3)->SetTerrain(terrain);
        for (const float troops : {10.0F, 1e6F}) {
            CTQUnit& unit = MakeUnit(&a_, 3);
            AddDivision(unit, TroopsOf(MILITIA, troops));
            GetProvince(3)->AddUnit(&unit);
            EXPECT_FLOAT_EQ(unit.GetAttrition(*GetProvince(3)), 0.01F) << terrain << " " << troops;
            EXPECT_FLOAT_EQ(unit.GetAttrition(*GetProvince(0)), 0.01F);
            GetProvince(3)->RemoveUnit(&unit);
        }
    }
}

TEST_F(AttritionTest, EveryArmyOfTheProvinceCountsAgainstItsSupport)
{
    // Two armies of 5,000 over half the support each: together 10,000 over, 20% each.
    const float half = GetProvince(1)->GetSupportLimit() / 2;
    CTQUnit& first = Army(a_, 1, 5000 - half);
    CTQUnit& second = Army(a_, 1, 5000 - half);
    EXPECT_NEAR(first.GetAttrition(*GetProvince(1)), 0.2F, 1e-6F);
    EXPECT_NEAR(second.GetAttrition(*GetProvince(1)), 0.2F, 1e-6F);
}

TEST_F(AttritionTest, TheProvincesEffectsAddTheirTerms)
{
    CTQUnit& unit = Army(a_, 1, 0);
    GetProvince(1)->AddEffect(*GetProvinceEffectType(kTyphoid));
    EXPECT_NEAR(unit.GetAttrition(*GetProvince(1)), 0.03F, 1e-6F);
    GetProvince(1)->AddEffect(*GetProvinceEffectType(kPoor));
    EXPECT_NEAR(unit.GetAttrition(*GetProvince(1)), 0.02F, 1e-6F);
}

TEST_F(AttritionTest, TheProvincesAdvancesAndImprovementsAddTheirTermsToo)
{
    folder_.Write("db/advances.txt", "category = { id = 0 group = { id = 0\n"
                                     " shortbow = { lasting_effects = { attrition = 0.02 } } } }\n");
    LoadAdvances();
    folder_.Write("db/provinceimprovements.txt", "fishing_wharf = { lasting_effects = { attrition = 0.05 } }\n");
    folder_.Write("gfx/provinceimprovements.txt", "\n");
    LoadProvinceImprovements();
    CTQUnit& unit = Army(a_, 1, 0);
    CAdvanceTuple advances;
    advances.AddAdvance(GetAdvanceIndex(kw_shortbow));
    GetProvince(1)->SetAdvances(advances);
    EXPECT_NEAR(unit.GetAttrition(*GetProvince(1)), 0.02F, 1e-6F);
    GetProvince(1)->GetImprovements().Set(GetImprovementIndexFromToken(kw_fishing_wharf));
    EXPECT_NEAR(unit.GetAttrition(*GetProvince(1)), 0.07F, 1e-6F);
    UnloadProvinceImprovements();
}

TEST_F(AttritionTest, ProvincesWithoutOwnerOrControllerAreForeign)
{
    // A vacant county, and one nobody controls: neither the own realm nor hostile.
    CTQUnit& unit = Army(a_, 3, 0);
    EXPECT_NEAR(unit.GetAttrition(*GetProvince(3)), 0.01F, 1e-6F);
    GetProvince(2)->LinkController(nullptr);
    b_.SetAtWarWith(a_.GetId().number, true);
    CTQUnit& guest = Army(a_, 2, 0);
    EXPECT_NEAR(guest.GetAttrition(*GetProvince(2)), 0.01F, 1e-6F);
    // An owner without a ruler is its own top liege.
    a_.SetRuler(nullptr);
    Owned(4, &a_);
    CTQUnit& home = Army(a_, 4, 0);
    EXPECT_NEAR(home.GetAttrition(*GetProvince(4)), 0.0F, 1e-6F);
}

TEST_F(AttritionTest, TheTextExplainsInPercentages)
{
    folder_.Write("config/text.csv", "ATTR_AT_SEA;Sea %.f\\n;;;;;;;;;;x\r\n"
                                     "OVERSUPPORT;Over %.1f\\n;;;;;;;;;;x\r\n"
                                     "LACKOFPAY;Pay %.f\\n;;;;;;;;;;x\r\n"
                                     "MINCAP_HOSTILE;Hostile %.f\\n;;;;;;;;;;x\r\n"
                                     "MINCAP_NEUTRAL;Neutral %.f\\n;;;;;;;;;;x\r\n"
                                     "PE_TYPHOID;Typhoid;;;;;;;;;;x\r\n"
                                     "PE_POOR;Poor;;;;;;;;;;x\r\n"
                                     "PE_RICH;Rich;;;;;;;;;;x\r\n");
    DeleteTextDatabase();
    CreateTextDatabase()->LoadTextDatabase(0);

    // The text database ends its lines with CR LF, the province's lines end with LF.
    // At sea, nothing else counts.
    GetProvince(3)->SetTerrain(kTerrainOcean);
    EXPECT_EQ(MakeUnit(&a_, 3).GetAttritionText(*GetProvince(3)), "Sea 1\r\n");

    // In its own realm: no least loss; the excess counts the army's own troops only.
    CTQUnit& unit = Army(a_, 1, 1000);
    Army(b_, 1, 5000);
    a_.SetUpkeepRate(0.75F);
    GetProvince(1)->AddEffect(*GetProvinceEffectType(kTyphoid));
    GetProvince(1)->AddEffect(*GetProvinceEffectType(kPoor));
    EXPECT_EQ(unit.GetAttritionText(*GetProvince(1)), "Over 2.0\r\nPay 5\r\nTyphoid: + 3.00\nPoor:  -1.00\n");

    // Abroad the least loss closes the text.
    CTQUnit& guest = Army(a_, 2, -1);
    a_.SetUpkeepRate(1.0F);
    EXPECT_EQ(guest.GetAttritionText(*GetProvince(2)), "Neutral 1\r\n");
    b_.SetAtWarWith(a_.GetId().number, true);
    EXPECT_EQ(guest.GetAttritionText(*GetProvince(2)), "Hostile 2\r\n");
    // Exactly at the support there is no excess to show.
    b_.SetAtWarWith(a_.GetId().number, false);
    EXPECT_EQ(Army(a_, 2, 0).GetAttritionText(*GetProvince(2)), "Neutral 1\r\n");
}

TEST_F(AttritionTest, ThePathSumsTheRatesKeepingTheTotalWhole)
{
    // Provinces 5 to 7 crowded by b, 75,000 over their support: 150% a month each.
    for (const std::int32_t id : {5, 6, 7}) {
        Army(b_, static_cast<std::uint32_t>(id), 75000);
    }
    CTQUnit& unit = MakeUnit(&a_, 1);
    EXPECT_EQ(unit.GetPathAttrition(), 0) << "no path";
    for (const std::int32_t id : {5, 6, 7}) {
        unit.GetPath().AddTail(id);
    }
    EXPECT_EQ(unit.GetPathAttrition(), 3); // 1, 2, 3
    GetProvince(6)->SetTerrain(kTerrainRiver);
    EXPECT_EQ(unit.GetPathAttrition(), 2); // 1, 1.01, 2.5
}

/// The month's pass over every country's armies, on the host.
class MonthlyAttritionTest : public AttritionTest {
protected:
    /// An army of the country with one division of each troop total, in the country's
    /// list and its province's.
    CTQUnit& Listed(CTQCountry& owner, std::uint32_t province, std::initializer_list<float> divisions)
    {
        CTQUnit& unit = MakeUnit(&owner, province);
        for (const float troops : divisions) {
            AddDivision(unit, TroopsOf(MILITIA, troops));
        }
        GetProvince(static_cast<std::int32_t>(province))->AddUnit(&unit);
        owner.GetUnits().AddTail(&unit);
        return unit;
    }

    /// The militia each queued loss takes, by division, and the armies whose
    /// disbanding was asked for.
    struct Month {
        std::vector<std::pair<CTQID, float>> losses;
        std::vector<CTQID> disbanded;
    };
    Month Run()
    {
        CTQUnitServer server;
        server.ApplyMonthlyAttrition();
        Month month;
        for (const auto& event : TakeQueued()) {
            if (event->GetType() == CTQEVT_DIVISION_LOSSES) {
                const CTQDivisionLossesEvent record(*event);
                EXPECT_TRUE(event->GetSendToNet());
                EXPECT_EQ(record.Get(CTQDivisionLossesEventData::value3), 0.0F) << "no loss of morale";
                month.losses.emplace_back(event->GetReceiver(), record.Get(CTQDivisionLossesEventData::losses)[MILITIA]);
            } else if (event->GetType() == CTQEVT_REQUEST_DISBAND_UNIT) {
                month.disbanded.push_back(CTQUnitEvent(*event).Get(CTQUnitEventData::unit));
            }
        }
        return month;
    }

    void TearDown() override
    {
        for (CTQCountry* country : {static_cast<CTQCountry*>(&a_), static_cast<CTQCountry*>(&b_),
                                    static_cast<CTQCountry*>(&mongols_)}) {
            country->GetUnits().RemoveAll();
        }
        AttritionTest::TearDown();
    }
};

TEST_F(MonthlyAttritionTest, EachDivisionLosesTheRateOfItsTroops)
{
    // Abroad at 1%: 1,000 and 200 troops lose 10 and 2.
    CTQUnit& abroad = Listed(a_, 2, {1000, 200});
    // At home: nothing.
    Listed(a_, 1, {1000});
    // A Mongol horde abroad: each division a third of 1%.
    CTQUnit& horde = Listed(mongols_, 2, {3000});
    const Month month = Run();
    const auto division = [](const CTQUnit& unit, int index) {
        const auto* node = unit.GetHead();
        for (int i = 0; i < index; ++i) {
            node = node->next;
        }
        return node->data->GetId();
    };
    ASSERT_EQ(month.losses.size(), 3U);
    EXPECT_EQ(month.losses[0].first, division(abroad, 0));
    EXPECT_NEAR(month.losses[0].second, 10.0F, 1e-3F);
    EXPECT_EQ(month.losses[1].first, division(abroad, 1));
    EXPECT_NEAR(month.losses[1].second, 2.0F, 1e-3F);
    EXPECT_EQ(month.losses[2].first, division(horde, 0));
    EXPECT_NEAR(month.losses[2].second, 10.0F, 1e-3F);
    EXPECT_TRUE(month.disbanded.empty());
    EXPECT_TRUE(a_.kills.empty());
}

TEST_F(MonthlyAttritionTest, DivisionsLeftWithoutATroopAreKilledAndAnArmyOfNoneIsDisbanded)
{
    // Province 3 is crowded 75,000 over its support: 150% a month.
    Listed(b_, 3, {75000 + GetProvince(3)->GetSupportLimit()});
    b_.GetUnits().RemoveAll();
    CTQUnit& wiped = Listed(a_, 3, {100, 50});
    // Abroad at 1%: a division of half a troop has none left, the other keeps its own.
    CTQUnit& thinned = Listed(a_, 2, {0.5F, 1000});
    // The half troop is b's levy serving in a's army: b, its own country, disbands it.
    thinned.GetHead()->data->SetCountry(&b_);
    const Month month = Run();
    std::vector<CDivision*> killed;
    for (const auto& kill : a_.kills) {
        EXPECT_EQ(kill.first, 0);
        EXPECT_EQ(kill.second, 0);
        killed.push_back(kill.division);
    }
    EXPECT_EQ(killed, (std::vector<CDivision*>{wiped.GetHead()->data, wiped.GetTail()->data}));
    ASSERT_EQ(b_.kills.size(), 1U);
    EXPECT_EQ(b_.kills[0].division, thinned.GetHead()->data);
    EXPECT_EQ(month.disbanded, std::vector<CTQID>{wiped.GetId()});
}

TEST_F(MonthlyAttritionTest, ArmiesInCombatAndArmiesBeingRemovedLoseNothing)
{
    CTQUnit& fighting = Listed(a_, 2, {1000});
    CTQLandCombat battle(*GetProvince(2), CTQID{4712, 90});
    fighting.EnterCombat(battle.GetId(), false);
    CTQUnit& gone = Listed(a_, 2, {1000});
    a_.GetUnits().Lock();
    a_.GetUnits().Remove(&gone);
    EXPECT_TRUE(Run().losses.empty());
    EXPECT_FALSE(a_.GetUnits().IsLocked()) << "the pass unlocks the list";
    EXPECT_FALSE(a_.GetUnits().Contains(&gone));
    fighting.LeaveCombat(battle.GetId());
}

} // namespace
