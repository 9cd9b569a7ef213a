/** @file CTQCountryQueriesTest.cpp Tests of the country's queries: its top liege, its borders, its passage, its claims, distances and the computer's choice of an event's option. */
#include "countries/CTQCountry.h"

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CountryTable.h"
#include "events/CScheduler.h"
#include "events/EventTypes.h"
#include "events/ScriptEvents.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTier.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"
#include "world/CTQPort.h"
#include "world/ProvinceDistance.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include "support/ProvinceOwner.h"
#include "support/RulerTitles.h"
#include "world/ProvinceLinks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

/// Countries a (1), b (2), c (3) and d (4) in the country table, each with a ruler at
/// its court, and the province table with provinces of plains.
class CountryQueriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateProvinceTable();
        InitIdRegistries(CTQID{}, 0);
        for (std::size_t i = 0; i < countries_.size(); ++i) {
            CTQCountry& country = countries_[i];
            SetCountryAt(country.GetId().number, &country);
            rulers_[i].SetCountry(&country);
            country.SetRuler(&rulers_[i]);
        }
        for (std::int32_t id = 1; id <= 40; ++id) {
            P(id).SetProvinceId(id);
            P(id).SetTerrain(kTerrainPlains);
        }
    }
    void TearDown() override
    {
        owners_.clear();
        ClearTitleTable();
        ClearCountryTable();
        ClearIdRegistries();
        DeleteProvinceTable();
    }

    static CProvince& P(std::int32_t id) { return *GetProvince(id); }
    CTQCountry& Country(std::int32_t slot) { return countries_[static_cast<std::size_t>(slot - 1)]; }
    CCharacter& Ruler(std::int32_t slot) { return rulers_[static_cast<std::size_t>(slot - 1)]; }

    /// The country owns the provinces through their county titles.
    void Own(CTQCountry* owner, std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            owners_.push_back(std::make_unique<ProvinceOwner>(P(id), id, owner));
        }
    }

    std::array<CTQCountry, 4> countries_{CTQCountry{1}, CTQCountry{2}, CTQCountry{3}, CTQCountry{4}};
    std::array<CCharacter, 4> rulers_;
    std::vector<std::unique_ptr<ProvinceOwner>> owners_;
    RulerTitles lieges_;
};

TEST_F(CountryQueriesTest, TheTopLiegeEndsAtTheTopOfTheChain)
{
    CTQCountry courtless(5);
    EXPECT_EQ(courtless.GetTopLiege(), &courtless); // no ruler
    EXPECT_EQ(Country(1).GetTopLiege(), &Country(1)); // no liege

    lieges_.MakeVassal(Ruler(1), &Ruler(2));
    lieges_.MakeVassal(Ruler(2), &Ruler(3));
    EXPECT_EQ(Country(1).GetTopLiege(), &Country(3));
    EXPECT_EQ(Country(2).GetTopLiege(), &Country(3));

    // A liege at his vassal's own court ends the walk there.
    lieges_.MakeVassal(Ruler(4), &Ruler(1));
    Ruler(1).SetCountry(&Country(4));
    EXPECT_EQ(Country(4).GetTopLiege(), &Country(4));
}

TEST_F(CountryQueriesTest, ARulerWhoIsHisOwnLiegeLosesThatLiege)
{
    lieges_.MakeVassal(Ruler(1), &Ruler(1));
    EXPECT_EQ(Country(1).GetTopLiege(), &Country(1));
    EXPECT_EQ(Ruler(1).GetLiege(), nullptr);

    // Met on the way up, he ends the walk at his country too.
    lieges_.MakeVassal(Ruler(2), &Ruler(1));
    lieges_.MakeVassal(Ruler(1), &Ruler(1));
    EXPECT_EQ(Country(2).GetTopLiege(), &Country(1));
    EXPECT_EQ(Ruler(1).GetLiege(), nullptr);
}

TEST_F(CountryQueriesTest, ALiegeCycleEndsAtTheFirstCountryMetAgain)
{
    // 1 -> 2 -> 3 -> 1, as a bad save may leave it.
    lieges_.MakeVassal(Ruler(1), &Ruler(2));
    lieges_.MakeVassal(Ruler(2), &Ruler(3));
    lieges_.MakeVassal(Ruler(3), &Ruler(1));
    EXPECT_EQ(Country(1).GetTopLiege(), &Country(1));
    EXPECT_EQ(Country(2).GetTopLiege(), &Country(2));
    // Entering the circle from outside.
    lieges_.MakeVassal(Ruler(4), &Ruler(3));
    EXPECT_EQ(Country(4).GetTopLiege(), &Country(3));
}

TEST_F(CountryQueriesTest, ALongLiegeChainOrCycleIsWalkedToItsEndOrFirstCountryMetAgain)
{
    // Countries of slots 21 .. 33, each with its ruler: longer chains than a game makes.
    constexpr std::size_t kCount = 13;
    std::vector<std::unique_ptr<CTQCountry>> countries;
    std::array<CCharacter, kCount> rulers;
    for (std::size_t i = 0; i < kCount; ++i) {
        countries.push_back(std::make_unique<CTQCountry>(static_cast<std::int32_t>(21 + i)));
        SetCountryAt(countries[i]->GetId().number, countries[i].get());
        rulers[i].SetCountry(countries[i].get());
        countries[i]->SetRuler(&rulers[i]);
    }
    RulerTitles lieges;
    const auto at = [&](std::size_t n) { return countries[n - 1].get(); };
    // 1 -> 2 -> ... -> 12.
    for (std::size_t n = 1; n < 12; ++n) {
        lieges.MakeVassal(rulers[n - 1], &rulers[n]);
    }
    EXPECT_EQ(at(1)->GetTopLiege(), at(12));
    EXPECT_EQ(at(11)->GetTopLiege(), at(12));
    // 12 -> 10: a small circle met again after nine countries.
    lieges.MakeVassal(rulers[11], &rulers[9]);
    EXPECT_EQ(at(1)->GetTopLiege(), at(10));
    EXPECT_EQ(at(11)->GetTopLiege(), at(11));
    // 12 -> 1: a circle of twelve, and entered from outside at 12.
    lieges.MakeVassal(rulers[11], &rulers[0]);
    lieges.MakeVassal(rulers[12], &rulers[11]);
    EXPECT_EQ(at(1)->GetTopLiege(), at(1));
    EXPECT_EQ(at(5)->GetTopLiege(), at(5));
    EXPECT_EQ(at(13)->GetTopLiege(), at(12));
}

TEST_F(CountryQueriesTest, TheTopLiegeFollowsEachChangeOfTheChainAfterItWasAsked)
{
    // Countries of slots 21 .. 24 (a .. d), each with its ruler, a under b and asked once
    // so that the answer is kept; then one change of what the chain is made of, and
    // the question again.
    struct World {
        std::array<CTQCountry, 4> countries{CTQCountry{21}, CTQCountry{22}, CTQCountry{23}, CTQCountry{24}};
        std::array<CCharacter, 4> rulers;
        RulerTitles lieges;
        CTQCountry& country(char name) { return countries[static_cast<std::size_t>(name - 'a')]; }
        CCharacter& ruler(char name) { return rulers[static_cast<std::size_t>(name - 'a')]; }
        CTitle& title(char name) { return *ruler(name).GetPrimaryTitle(); }
    };
    struct Case {
        const char* change;
        std::function<void(World&)> make;
        char top;
    };
    const std::vector<Case> cases = {
        {"the liege is put under a third ruler", [](World& w) { w.lieges.MakeVassal(w.ruler('b'), &w.ruler('c')); }, 'c'},
        {"the liege's title passes to a ruler without a liege", [](World& w) { w.title('b').SetHolder(&w.ruler('c')); }, 'c'},
        {"the liege's tenure ends", [](World& w) { w.title('b').SetHolder(nullptr); }, 'a'},
        {"the liege moves to the court of d", [](World& w) { w.ruler('b').SetCountry(&w.country('d')); }, 'd'},
        {"the liege's country leaves the table", [](World&) { SetCountryAt(22, nullptr); }, 'a'},
        {"the country takes a ruler without a liege", [](World& w) { w.country('a').SetRuler(&w.ruler('c')); }, 'a'},
        {"the vassal gives up his title", [](World& w) { w.ruler('a').RemoveTitle(w.title('a')); }, 'a'},
    };
    // A tenure ends on a day: the clock must stand on one.
    const CDate today{1, 0, 1100};
    SetClockDate(&today);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        World w;
        for (std::size_t i = 0; i < w.countries.size(); ++i) {
            SetCountryAt(w.countries[i].GetId().number, &w.countries[i]);
            w.rulers[i].SetCountry(&w.countries[i]);
            w.countries[i].SetRuler(&w.rulers[i]);
        }
        w.lieges.MakeVassal(w.ruler('a'), &w.ruler('b'));
        ASSERT_EQ(w.country('a').GetTopLiege(), &w.country('b'));
        ASSERT_EQ(w.country('a').GetTopLiege(), &w.country('b')); // the kept answer
        c.make(w);
        EXPECT_EQ(w.country('a').GetTopLiege(), &w.country(c.top));
        for (const CTQCountry& country : w.countries) {
            SetCountryAt(country.GetId().number, nullptr);
        }
    }
    SetClockDate(nullptr);
}

TEST_F(CountryQueriesTest, CoastalShareAndCapitalAreaPorts)
{
    // Demesne 10, 11, 12, 13. 10 lies on the ocean 20, its sea zone; 11 beside the
    // ocean too, but its sea zone 21 is a river; 12 and 13 inland.
    P(20).SetTerrain(kTerrainOcean);
    P(21).SetTerrain(kTerrainRiver);
    Own(&Country(1), {10, 11, 12, 13});
    Link(10, 20);
    Link(11, 20);
    P(10).SetSeaZone(20);
    P(11).SetSeaZone(21);
    for (const std::int32_t id : {10, 11, 12, 13}) {
        Ruler(1).GetDemesne().AddTail(id);
    }
    // Ports in 10 and 11 (area 3) and 12 (area 4); the capital 10, the fallback 12.
    for (const std::int32_t id : {10, 11, 12}) {
        P(id).SetPort(new CTQPort);
    }
    for (const std::int32_t id : {10, 11}) {
        P(id).SetAreaIndex(3);
    }
    P(12).SetAreaIndex(4);
    P(13).SetAreaIndex(3);
    Country(1).SetCapitalId(10);
    Country(1).SetFallbackCapitalId(12);
    P(10).LinkController(&Country(1));

    Country(1).UpdateBorders();
    EXPECT_FLOAT_EQ(Country(1).GetCoastalShare(), 0.25F);
    EXPECT_EQ(Country(1).GetCapitalAreaPorts(), 2);

    // Without control of the capital the fallback's area counts.
    P(10).LinkController(&Country(2));
    Country(1).UpdateBorders();
    EXPECT_EQ(Country(1).GetActiveCapitalId(), 12);
    EXPECT_EQ(Country(1).GetCapitalAreaPorts(), 1);

    // A country without a ruler has no demesne: everything reads 0.
    Country(1).SetRuler(nullptr);
    EXPECT_TRUE(Country(1).GetDemesne().IsEmpty());
    Country(1).UpdateBorders();
    EXPECT_EQ(Country(1).GetCoastalShare(), 0.0F);
    EXPECT_EQ(Country(1).GetCapitalAreaPorts(), 0);
}

TEST_F(CountryQueriesTest, WhileTheCapitalIsOccupiedTheFallbackCapitalsAreaIsTheCapitalArea)
{
    CTQLandArea capitalArea;
    CTQLandArea fallbackArea;
    P(10).SetArea(&capitalArea);
    P(12).SetArea(&fallbackArea);
    Country(1).SetCapitalId(10);
    Country(1).SetFallbackCapitalId(12);
    P(10).LinkController(&Country(1));
    EXPECT_EQ(Country(1).GetCapitalArea(), &capitalArea);
    P(10).LinkController(&Country(2));
    EXPECT_EQ(Country(1).GetCapitalArea(), &fallbackArea);
    Country(1).SetFallbackCapitalId(0);
    EXPECT_EQ(Country(1).GetCapitalArea(), nullptr);
    P(10).SetArea(nullptr);
    P(12).SetArea(nullptr);
}

TEST_F(CountryQueriesTest, AForeignProvinceCountsForEveryDemesneProvinceItTouches)
{
    // a's demesne 10 and 11; 30 (b's) touches both, 31 (c's) touches 10, 12 (a's own)
    // and 20 (ocean, nobody's) count for nobody.
    P(20).SetTerrain(kTerrainOcean);
    Own(&Country(1), {10, 11, 12});
    Own(&Country(2), {30});
    Own(&Country(3), {31});
    for (const auto& [from, to] : std::initializer_list<std::pair<std::int32_t, std::int32_t>>{
             {10, 30}, {11, 30}, {10, 31}, {10, 12}, {11, 20}}) {
        Link(from, to);
    }
    Ruler(1).GetDemesne().AddTail(10);
    Ruler(1).GetDemesne().AddTail(11);

    Country(1).UpdateBorders();
    struct Case {
        std::int32_t slot;
        bool borders;
        float share;
    };
    const Case cases[] = {
        {2, true, 2.0F / 3.0F}, {3, true, 1.0F / 3.0F}, {1, false, 0.0F}, {4, false, 0.0F},
        {-1, false, 0.0F},      {1423, false, 0.0F},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Country(1).BordersOn(c.slot), c.borders) << c.slot;
        EXPECT_FLOAT_EQ(Country(1).GetBorderShare(c.slot), c.share) << c.slot;
    }

    // The next pass starts afresh: c's province has left c's realm.
    owners_.back()->SetOwner(nullptr);
    Country(1).UpdateBorders();
    EXPECT_FALSE(Country(1).BordersOn(3));
    EXPECT_EQ(Country(1).GetBorderShare(3), 0.0F);
    EXPECT_FLOAT_EQ(Country(1).GetBorderShare(2), 1.0F);
}

TEST_F(CountryQueriesTest, PassageByWarFaithOrOneTopLiege)
{
    // Rulers: 1 catholic, 2 moslem, 3 of religion 5 ("none"), 4 orthodox.
    Ruler(2).SetReligion(2);
    Ruler(3).SetReligion(5);
    Ruler(4).SetReligion(1);
    EXPECT_TRUE(Country(1).CanPassThrough(4));  // catholic and orthodox: one faith
    EXPECT_FALSE(Country(1).CanPassThrough(2)); // another faith, at peace
    EXPECT_FALSE(Country(1).CanPassThrough(7)); // no country there
    EXPECT_TRUE(Country(1).CanPassThrough(kRebelSlot));

    Country(1).SetAtWarWith(2, true);
    EXPECT_TRUE(Country(1).CanPassThrough(2));
    Country(1).SetAtWarWith(2, false);
    Country(1).SetAtWarWithReligion(2, true);
    EXPECT_TRUE(Country(1).CanPassThrough(2));

    // Religion 5 has no faith-war mark: the mark of religion 0 does not stand in for it.
    Country(2).SetAtWarWithReligion(0, true);
    EXPECT_FALSE(Country(2).CanPassThrough(3));

    // A vassal of the same top liege may pass.
    lieges_.MakeVassal(Ruler(3), &Ruler(2));
    EXPECT_TRUE(Country(2).CanPassThrough(3));
    EXPECT_TRUE(Country(3).CanPassThrough(2));
}

TEST_F(CountryQueriesTest, ClaimsOnACountryDropStaleIds)
{
    // The ruler of 1 claims 30 and 32 (held in 2), 31 (held in 3), and once a claim
    // that has been deleted since.
    Own(&Country(2), {30, 32});
    Own(&Country(3), {31});
    CClaim on30(30, Ruler(1).GetId());
    CClaim on31(31, Ruler(1).GetId());
    CClaim on32(32, Ruler(1).GetId());
    auto gone = std::make_unique<CClaim>(30, Ruler(1).GetId());
    for (CClaim* claim : {&on30, gone.get(), &on31, &on32}) {
        claim->AssignNewId();
        Ruler(1).GetClaims().AddTail(claim->GetId());
    }
    const CTQID goneId = gone->GetId();
    gone.reset();

    const auto ids = [](const CList<CTQID>& list) {
        std::vector<CTQID> out;
        for (const CTQID id : list) {
            out.push_back(id);
        }
        return out;
    };
    EXPECT_EQ(ids(Country(1).GetClaimsOn(2)), (std::vector<CTQID>{on30.GetId(), on32.GetId()}));
    EXPECT_EQ(ids(Ruler(1).GetClaims()), (std::vector<CTQID>{on30.GetId(), on31.GetId(), on32.GetId()}));
    EXPECT_FALSE(Ruler(1).GetClaims().Contains(goneId));
    EXPECT_EQ(ids(Country(1).GetClaimsOn(3)), (std::vector<CTQID>{on31.GetId()}));
    EXPECT_TRUE(Country(1).HasClaimOn(3));
    EXPECT_FALSE(Country(1).HasClaimOn(4));
    EXPECT_FALSE(Country(2).HasClaimOn(2));

    Country(1).SetRuler(nullptr);
    EXPECT_TRUE(Country(1).GetClaimsOn(2).IsEmpty());
}

TEST_F(CountryQueriesTest, AClaimFoundEarlyStillLetsTheStaleIdsBehindItGo)
{
    // The ruler of 1 claims 30 (held in 2) first, and after it two claims deleted since.
    Own(&Country(2), {30});
    CClaim on30(30, Ruler(1).GetId());
    on30.AssignNewId();
    Ruler(1).GetClaims().AddTail(on30.GetId());
    std::vector<CTQID> goneIds;
    for (const std::uint32_t title : {30U, 31U}) {
        auto gone = std::make_unique<CClaim>(title, Ruler(1).GetId());
        gone->AssignNewId();
        Ruler(1).GetClaims().AddTail(gone->GetId());
        goneIds.push_back(gone->GetId());
    }
    EXPECT_TRUE(Country(1).HasClaimOn(2));
    EXPECT_EQ(Ruler(1).GetClaims().GetCount(), 1U);
    for (const CTQID id : goneIds) {
        EXPECT_FALSE(Ruler(1).GetClaims().Contains(id));
    }
}

TEST_F(CountryQueriesTest, TheClaimedSlotsAreEveryCountryHoldingAClaimedTitleAndTheStaleIdsGo)
{
    // The ruler of 1 claims 30 (held in 2), once a claim deleted since, then 31 (held in
    // 3): one walk finds both countries and drops the stale id between them.
    Own(&Country(2), {30});
    Own(&Country(3), {31});
    CClaim on30(30, Ruler(1).GetId());
    CClaim on31(31, Ruler(1).GetId());
    auto gone = std::make_unique<CClaim>(30, Ruler(1).GetId());
    for (CClaim* claim : {&on30, gone.get(), &on31}) {
        claim->AssignNewId();
        Ruler(1).GetClaims().AddTail(claim->GetId());
    }
    const CTQID goneId = gone->GetId();
    gone.reset();

    const CSlotSet claimed = Country(1).GetClaimedSlots();
    EXPECT_TRUE(claimed.Test(2));
    EXPECT_TRUE(claimed.Test(3));
    EXPECT_FALSE(claimed.Test(1));
    EXPECT_FALSE(claimed.Test(4));
    EXPECT_FALSE(Ruler(1).GetClaims().Contains(goneId));
    EXPECT_TRUE(Ruler(1).GetClaims().Contains(on30.GetId()));
    EXPECT_TRUE(Ruler(1).GetClaims().Contains(on31.GetId()));
    Country(1).SetRuler(nullptr);
    EXPECT_FALSE(Country(1).GetClaimedSlots().Test(2));
}

TEST_F(CountryQueriesTest, TheCapitalIsTheProvinceOfItsId)
{
    EXPECT_EQ(Country(1).GetCapital(), &P(0)); // no capital: province 0
    Country(1).SetCapitalId(12);
    EXPECT_EQ(Country(1).GetCapital(), &P(12));
}

TEST_F(CountryQueriesTest, CourtVacanciesByTierLessAdultMembers)
{
    CDate today{0, 0, 1100};
    SetClockDate(&today);
    const struct {
        const CTier* tier;
        int adults;
        int children;
        std::int32_t vacancies;
    } cases[] = {
        {GetKingdomTier(), 3, 0, 5},
        {GetDuchyTier(), 2, 3, 4},
        {GetCountyTier(), 3, 2, 1},
        {GetCountyTier(), 5, 0, 0}, // not -1
        {GetDuchyTier(), 7, 0, 0},
    };
    for (const auto& c : cases) {
        CTQCountry court{5};
        court.SetTier(c.tier);
        std::vector<std::unique_ptr<CCharacter>> people;
        for (int i = 0; i < c.adults + c.children; ++i) {
            auto& person = people.emplace_back(std::make_unique<CCharacter>());
            person->SetBirthDate(i < c.adults ? CDate{0, 0, 1084} : CDate{1, 0, 1084}); // 16, or a day short
            court.GetMembers().AddTail(person.get());
        }
        EXPECT_EQ(court.GetCourtVacancies(), c.vacancies) << c.adults << " adults, " << c.children << " children";
        court.GetMembers().RemoveAll();
    }
    SetClockDate(nullptr);
}

TEST_F(CountryQueriesTest, AFullCourtOpensAPlaceOnlyWhenAnAdultLeaves)
{
    CDate today{0, 0, 1100};
    SetClockDate(&today);
    CTQCountry court{5};
    court.SetTier(GetCountyTier());
    std::vector<std::unique_ptr<CCharacter>> people;
    const auto join = [&](const CDate& born) {
        auto& person = people.emplace_back(std::make_unique<CCharacter>());
        person->SetBirthDate(born);
        court.GetMembers().AddTail(person.get());
        return person.get();
    };
    const CDate adult{0, 0, 1084};
    const CDate child{1, 0, 1084}; // a day short of 16
    CCharacter* first = nullptr;
    CCharacter* young = nullptr;
    const struct {
        const char* change;
        std::function<void()> make;
        std::int32_t vacancies;
    } steps[] = {
        {"three adults and a child", [&] { first = join(adult); join(adult); join(adult); young = join(child); }, 1},
        {"asked again", [] {}, 1},
        {"the child comes of age", [&] { today = CDate{1, 0, 1100}; }, 0},
        {"a child joins the full court", [&] { join(CDate{0, 0, 1095}); }, 0},
        {"an adult leaves", [&] { court.GetMembers().Remove(first); }, 1},
        {"an adult joins again", [&] { join(adult); }, 0},
        {"the court becomes a duchy", [&] { court.SetTier(GetDuchyTier()); }, 2},
        {"the one come of age leaves", [&] { court.GetMembers().Remove(young); }, 3},
    };
    for (const auto& step : steps) {
        step.make();
        EXPECT_EQ(court.GetCourtVacancies(), step.vacancies) << step.change;
    }
    court.GetMembers().RemoveAll();
    SetClockDate(nullptr);
}

TEST_F(CountryQueriesTest, DistancesGoTheShortWayRoundTheSeam)
{
    struct Case {
        CProvince::Point a;
        CProvince::Point b;
        float distance;
    };
    const Case cases[] = {
        {{100, 50}, {9100, 50}, 4.72F},  // 9000 apart: 472 the other way round
        {{9100, 50}, {100, 50}, 4.72F},
        {{0, 0}, {4736, 0}, 47.36F},     // half the map is still measured directly
        {{0, 0}, {4737, 0}, 47.35F},
        {{1000, 1000}, {1300, 1400}, 5.0F},
        {{9000, 0}, {300, 400}, 8.6947F}, // 772 across the seam, 400 down
    };
    for (const Case& c : cases) {
        P(1).SetCentrePoint(c.a);
        P(2).SetCentrePoint(c.b);
        EXPECT_NEAR(GetProvinceDistance(P(1), P(2)), c.distance, 1e-4F) << c.a.x << " " << c.b.x;
    }
    EXPECT_EQ(GetProvinceDistance(P(1), P(1)), 0.0F);
}

/// A scripted event of the test with its four weights, whatever the scope.
class WeightedEvent : public CGameEventOptions {
public:
    explicit WeightedEvent(std::array<float, kOptionCount> weights) : weights_(weights) {}
    CTQID GetEventId() const override { return CTQID{kScriptedGameEventKind, 4242}; }
    float GetOptionWeight(int option, const TQEventScope&) const override
    {
        return weights_[static_cast<std::size_t>(option)];
    }

private:
    std::array<float, kOptionCount> weights_;
};

class ComputerCountry : public CTQCountry {
public:
    using CTQCountry::CTQCountry;
    bool IsAI() const override { return true; }
};

class EventOptionTest : public ::testing::Test {
protected:
    void SetUp() override { CreateScheduler(); }
    void TearDown() override { DeleteScheduler(); }

    /// The option of the selection the country queued; -1 when it queued none.
    static int QueuedOption()
    {
        using D = CTQSelectEffectEventEventData;
        CTQEvent* queued = GetScheduler()->Pop();
        if (queued == nullptr) {
            return -1;
        }
        std::unique_ptr<CTQEvent> owned(queued);
        const auto* selection = dynamic_cast<const CTQSelectEffectEventEvent*>(queued);
        EXPECT_NE(selection, nullptr);
        EXPECT_EQ(queued->GetType(), CTQEVT_SELECT_EFFECT_EVENT);
        EXPECT_EQ(queued->GetReceiver(), kScriptedEventManagerId);
        EXPECT_EQ(selection->Get(D::event), (CTQID{kScriptedGameEventKind, 4242}));
        EXPECT_EQ(selection->Get(D::scope), kScope);
        EXPECT_EQ(GetScheduler()->Pop(), nullptr);
        return static_cast<int>(selection->Get(D::option));
    }

    static constexpr TQEventScope kScope{0, CTQID{10, 77}, CTQID{}, 99};
    ComputerCountry computer_{5};
};

TEST_F(EventOptionTest, OnlyAComputerCountryChooses)
{
    CTQCountry player(6);
    EXPECT_EQ(player.SelectGameEventOption(WeightedEvent({10, 10, 10, 10}), kScope), 0);
    EXPECT_EQ(QueuedOption(), -1);

    // No weight at all: option 0.
    EXPECT_EQ(computer_.SelectGameEventOption(WeightedEvent({0, 0, 0, 0}), kScope), 0);
    EXPECT_EQ(QueuedOption(), 0);
    // All the weight on one option.
    computer_.SelectGameEventOption(WeightedEvent({0, 0, 0, 3}), kScope);
    EXPECT_EQ(QueuedOption(), 3);
}

TEST_F(EventOptionTest, EqualWeightsGiveThresholdsOfAQuarterEach)
{
    // Weights 10 each become 25 percent each: thresholds 25, 50, 75, 100.
    const std::array<float, 4> quarters = {25.0F, 25.0F, 25.0F, 25.0F};
    const int rolls[][2] = {{0, 0}, {24, 0}, {25, 1}, {49, 1}, {50, 2}, {74, 2}, {75, 3}, {99, 3}};
    for (const auto& [roll, option] : rolls) {
        EXPECT_EQ(CTQCountry::PickEventOption(quarters, roll), option) << roll;
    }
    // Thresholds are whole percents: thirds give 33, 66, 99, 99, so a roll of 99 is under
    // none of them and falls back to option 0.
    const std::array<float, 4> thirds = {100.0F / 3, 100.0F / 3, 100.0F / 3, 0.0F};
    EXPECT_EQ(CTQCountry::PickEventOption(thirds, 98), 2);
    EXPECT_EQ(CTQCountry::PickEventOption(thirds, 99), 0);

    // The computer's draw: the roll is the game's next number modulo 100.
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
        GameSrand(seed);
        const int roll = GameRand() % 100;
        GameSrand(seed);
        computer_.SelectGameEventOption(WeightedEvent({10, 10, 10, 10}), kScope);
        EXPECT_EQ(QueuedOption(), roll / 25) << "roll " << roll;
    }
}

} // namespace
