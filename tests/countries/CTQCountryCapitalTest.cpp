/** @file CTQCountryCapitalTest.cpp Tests of the choice of a capital and of the making of a new realm. */
#include "countries/CTQCountry.h"

#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CountryObjectList.h"
#include "countries/CreateRealm.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "realm/CTitle.h"

#include "RealmWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

/// Provinces without an owner, so that their estates add nothing and a score is the
/// economic value 10 x 10 with the bonuses and multipliers; all centres at one point
/// unless a case moves them. The ruler of 1 shares neither the provinces' culture nor
/// their religion unless a case says so.
class CountryCapitalTest : public RealmWorld {
protected:
    void SetUp() override
    {
        RealmWorld::SetUp();
        P(399).SetEconomy(10.0F);
        Ruler(1).SetCulture(P(5).GetCulture() + 1);
        Ruler(1).SetReligion(kReligionMuslim);
    }
    void TearDown() override
    {
        DeleteCountryObjectList();
        ResetTagTables();
        RealmWorld::TearDown();
    }

    std::int32_t Choose(std::int32_t capital, std::initializer_list<std::int32_t> demesne)
    {
        Ruler(1).GetDemesne().RemoveAll();
        GiveDemesne(Ruler(1), demesne);
        Country(1).SetCapitalId(capital);
        Country(1).UpdateCapital();
        EXPECT_EQ(Country(1).GetFallbackCapitalId(), Country(1).GetCapitalId());
        return Country(1).GetCapitalId();
    }
};

TEST_F(CountryCapitalTest, TheBestDemesneProvinceBecomesTheCapitalTheEarlierOfEquals)
{
    EXPECT_EQ(Choose(0, {6, 5}), 6) << "equal scores";
    EXPECT_EQ(Choose(0, {5, 6}), 5) << "equal scores";
    EXPECT_EQ(Choose(7, {}), 7) << "no demesne keeps the capital";
    EXPECT_EQ(Choose(0, {}), 0) << "no demesne keeps no capital";
    // Without a capital the distances run from 399, which counts as the capital: it is
    // kept only when it is in the demesne and wins.
    EXPECT_EQ(Choose(0, {5}), 5);
    EXPECT_EQ(Choose(0, {5, 399}), 399);
    // The capital's own province scores ten times.
    EXPECT_EQ(Choose(6, {5, 6}), 6);
}

TEST_F(CountryCapitalTest, TheOwnKingdomsBonusComesBeforeTheMultipliers)
{
    // All share the ruler's culture and religion (x 15). Province 5 lies in the country's
    // own kingdom: (100 + 10000) x 15, against the capital 6 at 100 x 10 x 15; had the
    // bonus come after the multipliers, 1500 + 10000 would lose to 15000.
    Ruler(1).SetCulture(P(5).GetCulture());
    Ruler(1).SetReligion(P(5).GetReligion());
    P(5).SetGroupIds(0, 1);
    EXPECT_EQ(Choose(6, {6, 5}), 5);
    // The own duchy counts the same, and both together twice.
    P(5).SetGroupIds(1, 0);
    EXPECT_EQ(Choose(6, {6, 5}), 5);
}

TEST_F(CountryCapitalTest, ScoresBelowOneCountAsOneSoTheFirstProvinceWins)
{
    // 20000 and 30000 map pixels from 399: 100 - 200 and 100 - 300 both count as 1.
    P(399).SetCentrePoint(CProvince::Point{0, 0});
    P(5).SetCentrePoint(CProvince::Point{0, 20000});
    P(6).SetCentrePoint(CProvince::Point{0, 30000});
    EXPECT_EQ(Choose(0, {6, 5}), 6);
    // Near enough, the nearer one wins.
    P(5).SetCentrePoint(CProvince::Point{0, 5000});
    EXPECT_EQ(Choose(0, {6, 5}), 5);
}

TEST_F(CountryCapitalTest, AnOwnedProvincesEstatesAddTheirPrestigeAndGold)
{
    // Province 6 has an owner: its estates yield him 5.5 gold at the rates 0.5, so it
    // scores 100 + 5.5 against 5's economic value alone.
    Own(Country(2), {6});
    const struct {
        float economyOf5;
        std::int32_t expected;
    } cases[] = {{10.0F, 6}, {10.5F, 6}, {10.6F, 5}};
    for (const auto& c : cases) {
        P(5).SetEconomy(c.economyOf5);
        EXPECT_EQ(Choose(0, {5, 6}), c.expected) << "province 5 of economic value " << c.economyOf5;
    }
}

/// The day step's tick loop, sent to every country: a dated one is a day's.
void TickLoop(CTQCountry& country)
{
    CTQGenericEvent event;
    event.SetType(CTQEVT_TIMER_TICK_LOOP);
    event.SetReceiver(kSystemId);
    event.SetDate(CDate(0, 0, 1066));
    EXPECT_EQ(country.HandleEvent(&event), 0);
}

TEST_F(CountryCapitalTest, AnOccupiedCapitalFallsBackToTheBestControlledProvinceAtTheTickLoop)
{
    // Country 1 owns, controls and holds 5, 6 and 7, its capital 5, when 5 is occupied.
    // A province scores 1 (101 a core), + 20 of the ruler's culture, + 10 of his
    // religion, + its economic value and fortress level, - its distance from the
    // capital in hundreds of pixels; at least 1; the first of equals.
    Own(Country(1), {5, 6, 7});
    const struct {
        const char* what;
        void (*change)(CTQCountry& country, CCharacter& ruler);
        std::int32_t fallback;
    } cases[] = {
        {"equals: the first", [](CTQCountry&, CCharacter&) {}, 6},
        {"a core", [](CTQCountry& country, CCharacter&) { country.GetCoreProvinces().AddTail(7); }, 7},
        {"his culture", [](CTQCountry&, CCharacter& ruler) { P(7).SetCulture(ruler.GetCulture()); }, 7},
        {"his religion", [](CTQCountry&, CCharacter& ruler) { P(7).SetReligion(ruler.GetReligion()); }, 7},
        {"economic value", [](CTQCountry&, CCharacter&) { P(7).SetEconomy(10.5F); }, 7},
        {"a fortress", [](CTQCountry&, CCharacter&) { P(7).SetFortressLevel(1); }, 7},
        // 6 at 20 (11 - 20 counts as 1), 7 at 9.99 (11 - 9.99 = 1.01).
        {"the distance",
         [](CTQCountry&, CCharacter&) {
             P(6).SetCentrePoint(CProvince::Point{0, 2000});
             P(7).SetCentrePoint(CProvince::Point{0, 999});
         },
         7},
        {"both below one count as one",
         [](CTQCountry&, CCharacter&) {
             P(6).SetCentrePoint(CProvince::Point{0, 3000});
             P(7).SetCentrePoint(CProvince::Point{0, 2000});
         },
         6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        P(5).LinkController(&Country(1));
        for (const std::int32_t id : {6, 7}) {
            P(id).SetCulture(P(5).GetCulture());
            P(id).SetReligion(P(5).GetReligion());
            P(id).SetEconomy(10.0F);
            P(id).SetFortressLevel(0);
            P(id).SetCentrePoint(P(5).GetCentrePoint());
        }
        Country(1).GetCoreProvinces().RemoveAll();
        ASSERT_EQ(Choose(5, {5, 6, 7}), 5);
        c.change(Country(1), Ruler(1));
        TickLoop(Country(1));
        EXPECT_EQ(Country(1).GetFallbackCapitalId(), 5) << "while the capital is controlled";
        P(5).LinkController(&Country(2));
        TickLoop(Country(1));
        EXPECT_EQ(Country(1).GetCapitalId(), 5) << "still owned";
        EXPECT_EQ(Country(1).GetFallbackCapitalId(), c.fallback);
    }
    // With nothing left to control, the capital itself is the fallback.
    P(6).LinkController(&Country(2));
    P(7).LinkController(&Country(2));
    TickLoop(Country(1));
    EXPECT_EQ(Country(1).GetFallbackCapitalId(), 5);
}

TEST_F(CountryCapitalTest, ACapitalLostToAnotherIsChosenAgainFromTheDemesneAtTheTickLoop)
{
    Own(Country(1), {6, 7});
    Own(Country(2), {5});
    GiveDemesne(Ruler(1), {6, 7});
    Country(1).SetCapitalId(5);
    TickLoop(Country(1));
    EXPECT_EQ(Country(1).GetCapitalId(), 6);
    EXPECT_EQ(Country(1).GetFallbackCapitalId(), 6);

    // Still in the demesne, the lost capital is chosen again and dropped once more.
    Ruler(1).GetDemesne().RemoveAll();
    GiveDemesne(Ruler(1), {5, 6});
    P(5).SetEconomy(20.0F);
    Country(1).SetCapitalId(5);
    TickLoop(Country(1));
    EXPECT_EQ(Country(1).GetCapitalId(), 0);
    EXPECT_EQ(Country(1).GetFallbackCapitalId(), 0);
}

TEST_F(CountryCapitalTest, AKnightOrderRepublicOrChurchHoldsTheNonFeudalLawAtTheTickLoop)
{
    // Law 6; a feudal realm is left as it is.
    Own(Country(1), {5});
    GiveDemesne(Ruler(1), {5});
    const struct {
        std::int32_t government;
        bool law;
    } cases[] = {{CTQCountry::kFeudal, false}, {CTQCountry::kRepublic, true}, {CTQCountry::kEcclesiastical, true},
                 {CTQCountry::kKnightOrder, true}};
    for (const auto& c : cases) {
        Country(1).SetLaw(6, false);
        Country(1).SetGovernment(c.government);
        TickLoop(Country(1));
        EXPECT_EQ(Country(1).HasLaw(6), c.law) << c.government;
    }
}

/// A new realm's county title and its holder.
class CreateRealmTest : public CountryCapitalTest {
protected:
    void SetUp() override
    {
        CountryCapitalTest::SetUp();
        SetTitleAt(5, &county_);
        SetTitleAt(1005, &duchy_);
        GiveDemesne(holder_, {5});
    }
    void TearDown() override
    {
        holder_.SetCountry(nullptr);
        SetTitleAt(5, nullptr);
        SetTitleAt(1005, nullptr);
        CountryCapitalTest::TearDown();
    }

    CTitle county_{5};
    CTitle duchy_{1005};
    CCharacter holder_;
};

TEST_F(CreateRealmTest, ARealmNeedsACountyAndTakesTheHighestFreeSlotBelowTheRebels)
{
    CList<CTQID> titles;
    titles.AddTail(duchy_.GetId());
    EXPECT_EQ(CreateRealm(titles, &holder_, 0), nullptr);
    EXPECT_EQ(GetCountryAt(1421), nullptr);

    titles.AddTail(county_.GetId());
    CTQCountry taken(1421);
    SetCountryAt(1421, &taken);
    CTQCountry* realm = CreateRealm(titles, &holder_, 0);
    ASSERT_NE(realm, nullptr);
    EXPECT_EQ(realm, GetCountryAt(1420));
    EXPECT_EQ(realm->GetRuler(), &holder_);
    EXPECT_EQ(holder_.GetCountry(), realm);
    EXPECT_TRUE(realm->GetMembers().Contains(&holder_));
    EXPECT_FALSE(realm->GetCourtiers().Contains(&holder_));
    EXPECT_EQ(realm->GetCapitalId(), 5);
    SetCountryAt(1421, nullptr);
}

TEST_F(CreateRealmTest, WithEverySlotTakenNoRealmIsMade)
{
    CList<CTQID> titles;
    titles.AddTail(county_.GetId());
    CTQCountry filler(1000);
    std::vector<std::int32_t> filled;
    for (std::int32_t slot = 1; slot < 1422; ++slot) {
        if (GetCountryAt(slot) == nullptr) {
            SetCountryAt(slot, &filler);
            filled.push_back(slot);
        }
    }
    EXPECT_EQ(CreateRealm(titles, &holder_, 0), nullptr);
    EXPECT_EQ(GetCountryAt(0), nullptr);
    EXPECT_EQ(holder_.GetCountry(), nullptr);
    for (const std::int32_t slot : filled) {
        SetCountryAt(slot, nullptr);
    }
}

} // namespace
