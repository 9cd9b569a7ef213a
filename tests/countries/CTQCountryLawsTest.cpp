/** @file CTQCountryLawsTest.cpp Tests of a country's law changes: when a law may change, what a change costs vassals and estates, the rates it clamps, and the preview. */
#include "RealmWorld.h"

#include "core/CSimpleScore.h"
#include "events/CountryEvents.h"
#include "events/EventTypes.h"
#include "realm/CLawType.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// Country 1's ruler is the liege of countries 2 and 3; the ruler of 3 is his son.
/// Provinces 1 and 2 are his demesne, their estates at 0.5 (the burghers of 2 at 0.1).
class CountryLawsTest : public RealmWorld {
protected:
    // The ruler of country 1 gets his id before the ruler of 3 is given it as a parent's id,
    // because the son is recognised through that id. The ruler of 4 stays outside the hierarchy as
    // a control.
    void SetUp() override
    {
        RealmWorld::SetUp();
        MakeVassal(2, 1);
        MakeVassal(3, 1);
        Ruler(1).SetId(CTQID{10, 1});
        Ruler(3).SetParentIds(Ruler(1).GetId(), CTQID{});
        GiveDemesne(Ruler(1), {1, 2});
        ResetLoyalties();
    }

    // Law changes subtract from these values, so they are restored before each case. The stands
    // run peasants, burghers, nobles, clergy. The 0.1 in province 2 is small enough for a loss of
    // 0.2 to reach the floor of 0.
    void ResetLoyalties()
    {
        P(1).SetLoyalty(CStandsTuple(0.5F, 0.5F, 0.5F, 0.5F));
        P(2).SetLoyalty(CStandsTuple(0.5F, 0.1F, 0.5F, 0.5F));
        for (std::int32_t slot = 2; slot <= 4; ++slot) {
            Ruler(slot).SetLoyalty(0.8F);
        }
    }

    /// The country takes the event that institutes the law.
    int Institute(CTQCountry& country, std::int32_t law)
    {
        // The change goes through HandleEvent with the law and the country as plain numbers, so
        // the tests cover the handling of the number as well as the change itself.
        CTQIntCountryEvent event;
        event.SetType(CTQEVT_INSTITUTE_LAW);
        event.Set(CTQIntCountryEventData::value, law);
        event.Set(CTQIntCountryEventData::country, country.GetId().number);
        return country.HandleEvent(&event);
    }

    /// The vassals' loyalties and both demesne provinces' estates.
    void ExpectRealm(const std::string& what, float vassal2, float vassal3, const CStandsTuple& p1,
                     const CStandsTuple& p2)
    {
        EXPECT_FLOAT_EQ(Ruler(2).GetLoyalty(), vassal2) << what;
        EXPECT_FLOAT_EQ(Ruler(3).GetLoyalty(), vassal3) << what;
        // The ruler of 4 has no liege, so his loyalty must stay at 0.8 whatever law changes.
        EXPECT_FLOAT_EQ(Ruler(4).GetLoyalty(), 0.8F) << what << ": no vassal";
        for (int estate = 0; estate < 4; ++estate) {
            EXPECT_FLOAT_EQ(P(1).GetLoyalty().GetStand(estate), p1.GetStand(estate)) << what << ", estate " << estate;
            EXPECT_FLOAT_EQ(P(2).GetLoyalty().GetStand(estate), p2.GetStand(estate)) << what << ", estate " << estate;
        }
    }
};

TEST_F(CountryLawsTest, SuccessionLawsWaitTwentyYearsTheOthersFive)
{
    LoadTexts({{"IW_REALM_CANNOT_CHANGE_LAW_YET", "not before %s"}, {"MARCH", "March"}});
    CTQCountry& country = Country(1);
    // Days and months count from 0, so this is 1 March 1081. Dates are kept per law group: group 0
    // waits twenty years and group 1 five, so 1081 + 20 and 1096 + 5 both give 1101.
    country.SetLawDate(0, CDate(0, 2, 1081));
    country.SetLawDate(1, CDate(0, 2, 1096));

    // Today is 1 March 1100.
    EXPECT_EQ(country.GetNextLawChangeDate(4), CDate(0, 2, 1101));
    EXPECT_FALSE(country.CanChangeLaw(4));
    EXPECT_STREQ(country.GetLawChangeEffectText(4), "not before March 1, 1101");
    EXPECT_EQ(country.GetNextLawChangeDate(8), CDate(0, 2, 1101));
    EXPECT_FALSE(country.CanChangeLaw(8));
    // Never changed: a church law may change at once.
    EXPECT_TRUE(country.CanChangeLaw(12));
    // Law numbers run from 0 to 14, so 15 belongs to no group and yields the default date.
    EXPECT_EQ(country.GetNextLawChangeDate(15), CDate());

    // The waiting period ends on the date itself: a change is allowed on that very day, and
    // refused below on a day just before it.
    today_ = CDate(0, 2, 1101);
    EXPECT_TRUE(country.CanChangeLaw(4));
    EXPECT_TRUE(country.CanChangeLaw(8));
    today_ = CDate(29, 1, 1101);
    EXPECT_FALSE(country.CanChangeLaw(4));
}

TEST_F(CountryLawsTest, AChangeIsDatedAndCostsWhatTheLawGivenUpCosts)
{
    const CStandsTuple untouched1(0.5F, 0.5F, 0.5F, 0.5F);
    const CStandsTuple untouched2(0.5F, 0.1F, 0.5F, 0.5F);
    struct Case {
        const char* what;
        int from;
        int to;
        float vassal2;
        float vassal3;
        CStandsTuple p1;
        CStandsTuple p2;
    };
    // The cost depends on the law given up and, for some laws, on the new one too. Enacting the
    // same succession law again still costs, while the same law of group 1 does not. Popular to
    // royal prerogative takes 0.2 from peasants and burghers: 0.5 becomes 0.3, but the burghers of
    // province 2 go from 0.1 to 0.0, not below.
    const Case cases[] = {
        {"succession law enacted again: vassals -0.5, nobles and clergy -0.2", 1, 1, 0.3F, 0.3F,
         CStandsTuple(0.5F, 0.5F, 0.3F, 0.3F), CStandsTuple(0.5F, 0.1F, 0.3F, 0.3F)},
        {"group 1 enacted again: nothing given up", 9, 9, 0.8F, 0.8F, untouched1, untouched2},
        {"royal prerogative given up: the vassal sons -0.3", 7, 8, 0.8F, 0.5F, untouched1, untouched2},
        {"feudal contract to popular: vassals -0.2", 8, 10, 0.6F, 0.6F, untouched1, untouched2},
        {"traditional custom given up: every estate -0.1", 9, 7, 0.8F, 0.8F, CStandsTuple(0.4F, 0.4F, 0.4F, 0.4F),
         CStandsTuple(0.4F, 0.0F, 0.4F, 0.4F)},
        {"popular to royal prerogative: peasants and burghers -0.2", 10, 7, 0.8F, 0.8F,
         CStandsTuple(0.3F, 0.3F, 0.5F, 0.5F), CStandsTuple(0.3F, 0.0F, 0.5F, 0.5F)},
        {"church law: only the date", 13, 14, 0.8F, 0.8F, untouched1, untouched2},
    };
    for (const Case& c : cases) {
        ResetLoyalties();
        CTQCountry& country = Country(1);
        // The law given up is read from the country, so it must be in force before the event. This
        // also displaces the law of the same group left by the previous row.
        country.SetLaw(c.from, true);
        EXPECT_EQ(Institute(country, c.to), 3) << c.what;
        EXPECT_TRUE(country.HasLaw(c.to)) << c.what;
        // The date belongs to the group of the law, which is what makes the waiting period cover
        // every law in that group.
        EXPECT_EQ(country.GetLawDate(GetLawType(c.to)->GetGroup()), today_) << c.what;
        ExpectRealm(c.what, c.vassal2, c.vassal3, c.p1, c.p2);
    }
}

TEST_F(CountryLawsTest, TheRatesAreClampedUnderTheOldLawsThenTheLawIsEnacted)
{
    // Under the feudal contract scutage is at most 0.5; under royal prerogative 1.0.
    CTQCountry& country = Country(1);
    country.SetLaw(8, true);
    // The setter accepts 0.9 although the law in force allows 0.5; the limit is applied when the
    // law changes. Were the new law enacted first, its limit of 1.0 would let 0.9 stand, so the
    // 0.5 expected below proves the order.
    country.SetScutageRate(0.9F);
    Institute(country, 7);
    EXPECT_EQ(country.GetScutageRate(), 0.5F);
    EXPECT_TRUE(country.HasLaw(7));
    EXPECT_FALSE(country.HasLaw(8));
}

TEST_F(CountryLawsTest, ALawNumberOutsideTheTableIsIgnored)
{
    // The number comes from another machine. Nothing runs, not even the clamp.
    CTQCountry& country = Country(1);
    country.SetLaw(8, true);
    country.SetScutageRate(0.9F);
    for (int law : {15, -1, 1000}) {
        // The event returns 3 here just as for a valid law, so the result doesn't tell whether a
        // law was enacted.
        EXPECT_EQ(Institute(country, law), 3) << law;
        EXPECT_EQ(country.GetLawDate(0), CDate()) << law;
        ExpectRealm(std::to_string(law), 0.8F, 0.8F, CStandsTuple(0.5F, 0.5F, 0.5F, 0.5F),
                    CStandsTuple(0.5F, 0.1F, 0.5F, 0.5F));
    }
    // A rate still above the feudal limit shows that the handler stopped before clamping.
    EXPECT_EQ(country.GetScutageRate(), 0.9F);
    EXPECT_TRUE(country.HasLaw(1));
    EXPECT_TRUE(country.HasLaw(8));
    EXPECT_TRUE(country.HasLaw(13));
}

TEST_F(CountryLawsTest, ThePreviewNamesWhatAChangeWouldCost)
{
    LoadTexts({{"IW_REALM_SUCCESSION_LAW_CHANGE_EFFECT", "vassals displeased"},
               {"IW_REALM_ANTAGONIZE_SONS", "sons"},
               {"IW_REALM_ANTAGONIZE_VASSALS", "vassals"},
               {"IW_REALM_ANTAGONIZE_ALL_MODERATLY", "everyone"},
               {"IW_REALM_ANTAGONIZE_BURGERS_AND_PEASANTS", "burghers and peasants"},
               {"IW_REALM_PRESTIGE_LOST", "prestige %.0f"},
               {"IW_REALM_PIETY_LOST", "piety %.0f"}});
    CTQCountry& country = Country(1);
    struct Case {
        int from;
        int to;
        const char* text;
    };
    // Each effect is a line ending in a newline, and an amount of zero adds no line. So 12 to 13
    // gives prestige 25, then piety 50, while 11 to 14 costs no piety and names prestige alone.
    const Case cases[] = {
        {1, 4, "vassals displeased\n"},
        {7, 8, "sons\n"},
        {8, 10, "vassals\n"},
        {9, 7, "everyone\n"},
        {10, 7, "burghers and peasants\n"},
        {9, 9, ""},
        {11, 14, "prestige 200\n"},
        {14, 11, "piety 200\n"},
        {12, 13, "prestige 25\npiety 50\n"},
        {13, 13, ""},
    };
    for (const Case& c : cases) {
        // Setting a law directly leaves the group's date unset, so no waiting period applies and
        // the text describes the cost instead of the date.
        country.SetLaw(c.from, true);
        EXPECT_STREQ(country.GetLawChangeEffectText(c.to), c.text) << c.from << " to " << c.to;
    }
}

TEST_F(CountryLawsTest, TheChurchLawsCostIsOnlyPreviewed)
{
    CTQCountry& country = Country(1);
    country.SetLaw(11, true);
    const CSimpleScore cost = country.GetChurchLawChangeCost(12);
    EXPECT_EQ(cost.GetGold(), 0.0F);
    EXPECT_EQ(cost.GetPrestige(), 100.0F);
    EXPECT_EQ(cost.GetPiety(), 25.0F);
    // Law 4 is a succession law, so it has no church cost even with a church law in force.
    EXPECT_TRUE(country.GetChurchLawChangeCost(4).IsZero());

    // The ruler can afford the 100 prestige and 25 piety, so an unchanged 300 of each shows that
    // enacting the law itself charges nothing.
    Ruler(1).AddScore(CSimpleScore(0.0F, 300.0F, 300.0F));
    Institute(country, 12);
    EXPECT_EQ(Ruler(1).GetScore().GetPrestige(), 300.0F);
    EXPECT_EQ(Ruler(1).GetScore().GetPiety(), 300.0F);

    // Without a church law in force a change costs nothing.
    country.SetLaw(12, false);
    EXPECT_TRUE(country.GetChurchLawChangeCost(14).IsZero());
}

TEST_F(CountryLawsTest, EveryChurchLawChangeHasItsOwnPrestigeAndPiety)
{
    // Rows: the law in force, 11 "REGAL_SUPREMACY" .. 14 "CHURCH_SUPREMACY"; columns: the
    // new law 11 .. 14; each cell (prestige, piety).
    const float costs[4][4][2] = {
        {{0, 0}, {100, 25}, {50, 25}, {200, 0}},
        {{25, 100}, {0, 0}, {25, 50}, {50, 25}},
        {{25, 50}, {50, 25}, {0, 0}, {100, 25}},
        {{0, 200}, {25, 50}, {25, 100}, {0, 0}},
    };
    CTQCountry& country = Country(1);
    for (int current = 0; current < 4; ++current) {
        // Setting a church law replaces the one from the previous round, so exactly one row of the
        // table applies at a time.
        country.SetLaw(11 + current, true);
        for (int next = 0; next < 4; ++next) {
            SCOPED_TRACE(std::to_string(11 + current) + " to " + std::to_string(11 + next));
            const CSimpleScore cost = country.GetChurchLawChangeCost(11 + next);
            EXPECT_EQ(cost.GetGold(), 0.0F);
            EXPECT_EQ(cost.GetPrestige(), costs[current][next][0]);
            EXPECT_EQ(cost.GetPiety(), costs[current][next][1]);
        }
        // Checked once for each law in force, since the number 15 must cost nothing whichever row
        // is current.
        EXPECT_TRUE(country.GetChurchLawChangeCost(15).IsZero()) << "a law outside the church's";
    }
}

} // namespace
