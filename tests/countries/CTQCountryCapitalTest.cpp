/** @file CTQCountryCapitalTest.cpp Tests of the choice of a capital and of the making of a new realm. */
#include "countries/CTQCountry.h"

#include "core/TagTable.h"
#include "countries/CountryObjectList.h"
#include "countries/CreateRealm.h"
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
