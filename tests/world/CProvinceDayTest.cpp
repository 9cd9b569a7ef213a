/** @file CProvinceDayTest.cpp Tests of a province's daily asks: a due construction completes, a vacant county gets a holder. */
#include "ProvinceEventWorld.h"

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "events/CScheduler.h"
#include "events/ClockEvents.h"
#include "realm/CTitle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

/// The world with a scheduler, through which the provinces' requests reach the host.
class ProvinceDayTest : public ProvinceEventWorld {
protected:
    void SetUp() override
    {
        ProvinceEventWorld::SetUp();
        CreateScheduler();
    }
    void TearDown() override
    {
        DeleteScheduler();
        ProvinceEventWorld::TearDown();
    }

    /// The province's day, then every request it queued.
    static void Day(CProvince& province)
    {
        CTQTimerEvent day;
        day.SetType(CTQEVT_TIMER_DAY);
        day.SetReceiver(kSystemId);
        province.HandleEvent(&day);
        GetScheduler()->ExecuteDue();
    }
};

TEST_F(ProvinceDayTest, ADueConstructionAsksUntilTheHostCompletesIt)
{
    const CProvinceImprovementType& church = Improvement(26, "construction_time = 2");
    CProvince& p = Province(5, &a_);
    p.StartConstruction(church);
    today_.AddDays(59);
    Day(p);
    EXPECT_TRUE(p.IsConstructing()) << "a day early";
    today_.AddDays(1);
    Day(p);
    EXPECT_FALSE(p.IsConstructing());
    EXPECT_TRUE(p.HasImprovement(26));
}

TEST_F(ProvinceDayTest, AConstructionNobodyOwnsAsksNothing)
{
    const CProvinceImprovementType& church = Improvement(26, "construction_time = 0");
    CProvince& sea = Province(3, nullptr, kTerrainOcean);
    sea.StartConstruction(church);
    CTQTimerEvent day;
    day.SetType(CTQEVT_TIMER_DAY);
    sea.HandleEvent(&day);
    EXPECT_TRUE(GetScheduler()->IsImmediateEmpty());
    EXPECT_TRUE(sea.IsConstructing());
}

TEST_F(ProvinceDayTest, OnlyACountyWhoseLastHolderHasGoneGetsANewHolder)
{
    CCharacter holder;
    CTitle open(5);
    open.SetHolder(&holder);
    CTitle never(6);
    CTitle vacant(7);
    CCharacter late;
    late.SetId(CTQID{4712, 500});
    vacant.SetHolder(&late);
    vacant.SetHolder(nullptr);
    const struct {
        std::int32_t id;
        CTitle* title;
        std::size_t holdings;
    } cases[] = {{5, &open, 1}, {6, &never, 0}, {7, &vacant, 2}};
    for (const auto& c : cases) {
        CProvince& p = Province(c.id, nullptr);
        SetTitleAt(c.id, c.title);
        Day(p);
        Day(p);
        EXPECT_EQ(static_cast<std::size_t>(c.title->GetHoldings().GetCount()), c.holdings) << c.id;
        SetTitleAt(c.id, nullptr);
    }
    // The heir is made at the rebels' court and holds the county from today.
    const CTitleHolding& now = *vacant.GetLastHolding();
    EXPECT_FALSE(now.HasEnded());
    EXPECT_EQ(now.start, today_);
    CCharacter* heir = now.holder;
    ASSERT_NE(heir, nullptr);
    EXPECT_EQ(vacant.GetHolder(), heir);
    EXPECT_EQ(heir->GetCountry(), &rebels_);
}

TEST_F(ProvinceDayTest, AClientLeavesAVacantCountyToTheHostAndDrawsNothing)
{
    SetSessionConnectedQuery([] { return true; });
    SetSessionHostQuery([] { return false; });
    CCharacter late;
    late.SetId(CTQID{4712, 500});
    CTitle vacant(7);
    vacant.SetHolder(&late);
    vacant.SetHolder(nullptr);
    CProvince& p = Province(7, nullptr);
    SetTitleAt(7, &vacant);
    GameSrand(77);
    Day(p);
    const int next = GameRand();
    GameSrand(77);
    EXPECT_EQ(next, GameRand()) << "a client draws no heir";
    EXPECT_EQ(vacant.GetHoldings().GetCount(), 1U) << "only the late holder's ended holding";
    EXPECT_EQ(vacant.GetHolder(), nullptr);
    SetTitleAt(7, nullptr);
    SetSessionConnectedQuery(nullptr);
    SetSessionHostQuery(nullptr);
}

} // namespace
