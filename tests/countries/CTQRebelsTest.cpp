/** @file CTQRebelsTest.cpp Tests of the rebels' country: the monthly merging of their armies and the looting of a province they take. */
#include "countries/CTQRebels.h"

#include "core/CDate.h"
#include "core/CSimpleScore.h"
#include "core/CTQStaticObject.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CountryTable.h"
#include "events/CScheduler.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "events/UnitEvents.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "realm/CCharacter.h"
#include "realm/TitleTable.h"
#include "support/MergeRecorder.h"
#include "support/ProvinceOwner.h"
#include "support/QueuedEvents.h"
#include "support/TempDataFolder.h"
#include "world/CProvince.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace {

/// The host's channels: the merge requests the rebels send.
MergeRecorder g_host;

/// Province 1 owned and controlled by the lord (slot 5), whose ruler has 100 prestige;
/// the rebels in slot 1422; the registries, a scheduler and a clock. The host of a
/// game unless BecomeClient.
class RebelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetClockDate(&today_);
        InitIdRegistries(kNullId, 0);
        CreateProvinceTable();
        CreateScheduler();
        for (std::int32_t id = 1; id <= 4; ++id) {
            GetProvince(id)->SetProvinceId(id);
            GetProvince(id)->SetTerrain(kTerrainPlains);
        }
        SetCountryAt(kRebelSlot, &rebels_);
        SetCountryAt(lord_.GetId().number, &lord_);
        lord_.SetRuler(&ruler_);
        ruler_.SetCountry(&lord_);
        ruler_.AddScore(CSimpleScore(0.0F, 100.0F, 0.0F));
        owners_.emplace_back(*GetProvince(1), 1, &lord_);
        GetProvince(1)->LinkController(&lord_);
        SetServerLookup([]() -> CTQStaticObject* { return &g_host; });
        g_host.merges.clear();
    }
    void TearDown() override
    {
        SetServerLookup(nullptr);
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        armies_.clear();
        owners_.clear();
        DeleteScheduler();
        DeleteProvinceTable();
        ClearTitleTable();
        ClearCountryTable();
        ClearIdRegistries();
        SetClockDate(nullptr);
    }

    static void BecomeClient()
    {
        SetSessionConnectedQuery([] { return true; });
        SetSessionHostQuery([] { return false; });
    }

    /// An idle army of the country standing in the province.
    CTQUnit& Army(CTQCountry& owner, std::int32_t province)
    {
        armies_.push_back(std::make_unique<CTQUnit>(NewDynamicId(), &owner));
        CTQUnit& unit = *armies_.back();
        unit.CTQWorldBase::SetProvince(static_cast<std::uint32_t>(province));
        GetProvince(province)->AddUnit(&unit);
        return unit;
    }

    /// The rebels take the province (111 to the rebels), as every machine handles it.
    void Take(std::int32_t province)
    {
        CTQProvChangeEvent change;
        change.SetType(CTQEVT_PROVCHANGECONTROL);
        change.SetReceiver(rebels_.GetId());
        change.Set(CTQProvChangeEventData::province, province);
        rebels_.HandleEvent(&change);
    }

    /// The ids of the armies whose disbanding waits in the scheduler.
    static std::vector<CTQID> Disbanding()
    {
        std::vector<CTQID> ids;
        for (CTQEvent* event : QueuedOfType(CTQEVT_REQUEST_DISBAND_UNIT)) {
            ids.push_back(CTQUnitEvent(*event).Get(CTQUnitEventData::unit));
        }
        return ids;
    }

    /// The province index commands of the type waiting in the scheduler: (province, index).
    static std::vector<std::pair<std::int32_t, std::int32_t>> Commands(std::uint32_t type)
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> commands;
        for (CTQEvent* event : QueuedOfType(type)) {
            const CTQIntIntEvent command(*event);
            commands.emplace_back(command.Get(CTQIntIntEventData::first), command.Get(CTQIntIntEventData::second));
        }
        return commands;
    }

    TempDataFolder folder_;
    CDate today_{1, 5, 1200};
    CTQRebels rebels_{kRebelSlot};
    CTQCountry lord_{5};
    CCharacter ruler_;
    std::list<ProvinceOwner> owners_;
    std::vector<std::unique_ptr<CTQUnit>> armies_;
};

TEST_F(RebelsTest, EachMonthTheRebelArmiesOfAProvinceMergeIntoTheFirst)
{
    CTQUnit& first = Army(rebels_, 2);
    Army(lord_, 2);
    CTQUnit& second = Army(rebels_, 2);
    CTQUnit& third = Army(rebels_, 2);
    CTQUnit& alone = Army(rebels_, 3);
    // The rebels' month does it.
    CTQGenericEvent month;
    month.SetType(CTQEVT_TIMER_MONTH);
    month.SetReceiver(kSystemId);
    EXPECT_EQ(rebels_.TimerMonth(&month), 0);
    EXPECT_EQ(g_host.merges, (std::vector<std::pair<CTQID, CTQID>>{{second.GetId(), first.GetId()},
                                                                   {third.GetId(), first.GetId()}}));
    EXPECT_FALSE(first.IsSelected());
    EXPECT_EQ(alone.GetProvinceId(), 3U);

    // A marching rebel army is no army to merge with.
    g_host.merges.clear();
    third.GetPath().AddTail(4);
    rebels_.ManageUnits();
    EXPECT_TRUE(g_host.merges.empty());

    // Only the host merges.
    third.GetPath().RemoveAll();
    BecomeClient();
    rebels_.ManageUnits();
    EXPECT_TRUE(g_host.merges.empty());
}

TEST_F(RebelsTest, ATakenProvinceIsLootedGivenBackAndItsRebelsDisbanded)
{
    CProvince& province = *GetProvince(1);
    province.AddEffect(*GetProvinceEffectType(14)); // revolt
    CTQUnit& rebels = Army(rebels_, 1);
    CTQUnit& loyal = Army(lord_, 1);
    Take(1);

    EXPECT_EQ(province.GetController(), &lord_);
    EXPECT_FALSE(province.HasEffect(*GetProvinceEffectType(14)));
    EXPECT_EQ(Disbanding(), std::vector<CTQID>{rebels.GetId()});
    EXPECT_NE(Disbanding().front(), loyal.GetId());
    EXPECT_EQ(Commands(CTQEVT_ADD_PROVINCE_EFFECT), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 0}}));
    EXPECT_FLOAT_EQ(ruler_.GetScore().GetPrestige(), 75.0F);
}

TEST_F(RebelsTest, AProvinceTheyTakeFromAnOccupierIsFreedForItsOwnerUnlooted)
{
    CTQCountry occupier(6);
    SetCountryAt(6, &occupier);
    owners_.emplace_back(*GetProvince(2), 2, &lord_);
    GetProvince(2)->LinkController(&occupier);
    Take(2);

    EXPECT_EQ(GetProvince(2)->GetController(), &lord_);
    EXPECT_TRUE(Commands(CTQEVT_ADD_PROVINCE_EFFECT).empty());
    EXPECT_FLOAT_EQ(ruler_.GetScore().GetPrestige(), 100.0F);
}

TEST_F(RebelsTest, ThePlunderDestroysOneImprovementOfTwoOrMoreAndNoneOfOne)
{
    const struct {
        std::vector<int> improvements;
        std::size_t destroyed;
    } cases[] = {{{}, 0}, {{7}, 0}, {{3, 30}, 1}, {{0, 20, 43}, 1}};
    for (const auto& c : cases) {
        CProvince& province = *GetProvince(1);
        province.GetImprovements() = CProvinceImprovementTuple();
        for (const int index : c.improvements) {
            province.GetImprovements().Set(index);
        }
        province.LinkController(&lord_);
        GetScheduler()->Clear();
        Take(1);
        const auto destroyed = Commands(CTQEVT_DESTROY_PROVINCE_IMPROVEMENT);
        ASSERT_EQ(destroyed.size(), c.destroyed) << c.improvements.size();
        for (const auto& [id, index] : destroyed) {
            EXPECT_EQ(id, 1);
            EXPECT_TRUE(province.HasImprovement(index)) << "one it has: " << index;
        }
    }
}

TEST_F(RebelsTest, EveryMachineTakesThePrestigeOnlyTheHostAsksForTheRest)
{
    GetProvince(1)->GetImprovements().Set(3);
    GetProvince(1)->GetImprovements().Set(4);
    Army(rebels_, 1);
    BecomeClient();
    Take(1);
    EXPECT_EQ(GetProvince(1)->GetController(), &lord_);
    EXPECT_FLOAT_EQ(ruler_.GetScore().GetPrestige(), 75.0F);
    EXPECT_TRUE(Disbanding().empty());
    EXPECT_TRUE(Commands(CTQEVT_ADD_PROVINCE_EFFECT).empty());
    EXPECT_TRUE(Commands(CTQEVT_DESTROY_PROVINCE_IMPROVEMENT).empty());
}

TEST_F(RebelsTest, AProvinceWithoutOwnerOrAnOwnerWithoutRulerIsTakenSafely)
{
    // An owner without a ruler: no prestige to lose, the province goes back all the same.
    lord_.SetRuler(nullptr);
    Take(1);
    EXPECT_EQ(GetProvince(1)->GetController(), &lord_);

    // A vacant county held by the lord: the rebels free it for nobody, which leaves it
    // to them; they plunder it and their army there is disbanded.
    GetScheduler()->Clear();
    GetProvince(2)->LinkController(&lord_);
    CTQUnit& army = Army(rebels_, 2);
    Take(2);
    EXPECT_EQ(GetProvince(2)->GetController(), &rebels_);
    EXPECT_EQ(Disbanding(), std::vector<CTQID>{army.GetId()});
    EXPECT_EQ(Commands(CTQEVT_ADD_PROVINCE_EFFECT), (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 0}}));
}

} // namespace
