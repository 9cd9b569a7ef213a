/** @file CProvinceDayTest.cpp Tests of a province's daily asks: a due construction completes, a vacant county gets a holder. */
#include "ProvinceEventWorld.h"

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "events/CScheduler.h"
#include "events/CTQInheritEvent.h"
#include "events/CharacterEvents.h"
#include "events/ClockEvents.h"
#include "events/EventFactory.h"
#include "realm/CTitle.h"
#include "support/HostChannelStandIns.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

/// A copy of every request that reached the character server, which then answers as
/// the stand-in does.
std::vector<std::unique_ptr<CTQEvent>> g_characterRequests;

int KeepCharacterRequest(CTQEvent* event)
{
    g_characterRequests.emplace_back(CreateEventFromNet(event));
    return host_channel_stand_ins::HandleCharacterRequest(event);
}

/// The world with a scheduler, through which the provinces' requests reach the host.
class ProvinceDayTest : public ProvinceEventWorld {
protected:
    void SetUp() override
    {
        ProvinceEventWorld::SetUp();
        CreateScheduler();
    }
    // Undoes SetUp in reverse: the scheduler goes while the world it was created in still stands.
    void TearDown() override
    {
        DeleteScheduler();
        ProvinceEventWorld::TearDown();
    }

    /// The province's day, then every request it queued.
    static void Day(CProvince& province)
    {
        // The timer event goes straight to the province and not through the scheduler. ExecuteDue
        // then runs only what the province queued in answer, so the effects can be checked as soon
        // as Day returns.
        CTQTimerEvent day;
        day.SetType(CTQEVT_TIMER_DAY);
        day.SetReceiver(kSystemId);
        province.HandleEvent(&day);
        GetScheduler()->ExecuteDue();
    }
};

TEST_F(ProvinceDayTest, ADueConstructionAsksUntilTheHostCompletesIt)
{
    // A construction time of 2 comes to 60 days here: after 59 days the building still stands
    // unfinished, and the day after completes it.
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
    // With a time of 0 the construction is due at once, so the missing owner is what keeps the
    // province from asking.
    const CProvinceImprovementType& church = Improvement(26, "construction_time = 0");
    CProvince& sea = Province(3, nullptr, kTerrainOcean);
    sea.StartConstruction(church);
    // Day is not used here because its ExecuteDue would carry out a queued request before the
    // queue could be looked at.
    CTQTimerEvent day;
    day.SetType(CTQEVT_TIMER_DAY);
    sea.HandleEvent(&day);
    EXPECT_TRUE(GetScheduler()->IsImmediateEmpty());
    EXPECT_TRUE(sea.IsConstructing());
}

TEST_F(ProvinceDayTest, OnlyACountyWhoseLastHolderHasGoneGetsANewHolder)
{
    // The three titles differ in their past: one is held, one was never held, and one had a holder
    // who was taken away again, which leaves an ended holding behind.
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
        // Holdings expected after two days. The vacant title gets 2, the ended one and the heir's;
        // the held title keeps its 1 and the never held one stays at 0.
        std::size_t holdings;
    } cases[] = {{5, &open, 1}, {6, &never, 0}, {7, &vacant, 2}};
    for (const auto& c : cases) {
        CProvince& p = Province(c.id, nullptr);
        SetTitleAt(c.id, c.title);
        Day(p);
        // The second day shows that the heir fills the vacancy: a county still taken for vacant
        // would get a third holding.
        Day(p);
        EXPECT_EQ(static_cast<std::size_t>(c.title->GetHoldings().GetCount()), c.holdings) << c.id;
        // The titles are locals of this test, so the world must not keep pointers to them.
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

TEST_F(ProvinceDayTest, AVacantCountysHolderIsAManOfItsPeopleWhoInheritsFromTheLastHolder)
{
    CCharacter late;
    late.SetId(CTQID{4712, 500});
    CTitle vacant(7);
    vacant.SetHolder(&late);
    vacant.SetHolder(nullptr);
    CProvince& p = Province(7, nullptr);
    p.SetReligion(3);
    p.SetCulture(11);
    SetTitleAt(7, &vacant);
    // Draws the first number after seed 77, then seeds again, so the day draws that same number.
    // The test therefore holds only while the heir's seed is the first draw of the province's day.
    GameSrand(77);
    const auto seed = static_cast<std::uint32_t>(GameRand());
    GameSrand(77);
    g_characterRequests.clear();
    SetChannelHandler(HostChannel::Characters, &KeepCharacterRequest);
    Day(p);
    InstallHostChannelStandIns();
    SetTitleAt(7, nullptr);

    // The size is asserted, not just expected, because the lines below index both requests. Their
    // order matters too: the heir must exist before he can inherit.
    ASSERT_EQ(g_characterRequests.size(), 2U);
    ASSERT_EQ(g_characterRequests[0]->GetType(), CTQEVT_CHARACTER_CREATION);
    ASSERT_EQ(g_characterRequests[1]->GetType(), CTQEVT_INHERIT);
    using C = CTQCharacterCreationEventData;
    const CTQCharacterCreationEvent create(*g_characterRequests[0]);
    EXPECT_EQ(create.Get(C::country), (CTQID{kCountryKind, 1422}));
    EXPECT_EQ(create.Get(C::seed), seed);
    // Born in the county, a man, of the kind made for empty titles, of its religion and culture.
    const std::uint32_t values[] = {7, 0, 2, 3, 11};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(create.Get(C::values.At(i)), values[i]) << "value " << i;
    }
    EXPECT_EQ(create.Get(C::parent), kNullId);

    using I = CTQInheritEventData;
    const CTQInheritEvent inherit(*g_characterRequests[1]);
    // The inheritance names the character by the id the creation request carried, which ties the
    // two requests together.
    EXPECT_EQ(inherit.Get(I::first), create.Get(C::character));
    EXPECT_EQ(inherit.Get(I::second), (CTQID{4712, 500})) << "the last holder";
    ASSERT_EQ(inherit.Get(I::titles), 1U);
    EXPECT_EQ(inherit.Get(I::ids.At(0)), (CTQID{kTitleKind, 7}));
    ASSERT_NE(vacant.GetHolder(), nullptr);
    EXPECT_EQ(vacant.GetHolder()->GetId(), create.Get(C::character));
    // The list is global, so the copies are dropped here and do not stay for a later test.
    g_characterRequests.clear();
}

TEST_F(ProvinceDayTest, AClientLeavesAVacantCountyToTheHostAndDrawsNothing)
{
    // Connected but not the host is what makes this game a client. Both queries are global and are
    // reset at the end of the test.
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
    // If the day drew nothing, this is the first number after seed 77, the same as the one drawn
    // after seeding again. One draw by the client would shift it and put its random sequence out
    // of step.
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
