/** @file TQ2ExportRecordsTest.cpp Condensing a game into the second format's records: owners, merged provinces, mirrored records and vassals. */
#include "scenario/TQ2ExportRecords.h"

#include "TQ2ExportWorld.h"

#include "scenario/TQ2ConversionTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Owned = std::vector<std::int32_t>;

// Builds small worlds of countries, vassals and provinces and checks the records that the export
// condenses from them. Each test arranges its world first and calls Build last, because the
// records are taken from the world as it stands at that moment. Build writes the conversion files,
// loads them and fills the shared records, which the test then reads by the second format's
// numbers: ENG is 1, FRA 2, HAB 3 and HOL 4. Several game provinces may share one record, and
// several countries may share one number.
class TQ2ExportRecordsTest : public TQ2ExportWorld {
protected:
    TQ2ExportRecords& Build()
    {
        // The order matters: the load reads the files written here, and condensing needs the
        // loaded tables to turn titles and provinces into numbers.
        WriteConversionFiles();
        // A failed load is reported but does not stop the test, since GoogleTest's ASSERT macros
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(LoadTQ2ConversionTables());
        BuildTQ2ExportRecords();
        return GetTQ2ExportRecords();
    }
};

TEST_F(TQ2ExportRecordsTest, AProvinceOfACountryWithoutANumberAddsNothing)
{
    AddCountry(5, ""); // a county, which needs no number
    Own(5, 1, 10);
    const TQ2ExportRecords& records = Build();
    EXPECT_EQ(records.provinces[10].mergedCount, 0);
    EXPECT_TRUE(records.provinces[10].owners.empty());
    // The loop covers number 0 too: a province of an unmapped county is dropped and not handed to
    // MIN, unlike that of a vassal whose top liege has no number.
    for (const TQ2CountryRecord& country : records.countries) {
        EXPECT_TRUE(country.ownedProvinces.empty());
    }
}

// A vassal's number whose home holds no country counts for the vassal's top liege;
// a top liege without a number of its own gives number 0, written as MIN.
TEST_F(TQ2ExportRecordsTest, AVassalWithoutAHomeCountryGivesItsProvinceToItsTopLiege)
{
    // ENG's home slot is filled here, so number 1 is a number that the province of vassal 1001 can
    // fall back to.
    AddCountry(1000, "ENG");
    AddCountry(1001, "FRA", false); // FRA's home slot holds nobody
    AddCountry(1002, "HAB", false);
    AddCountry(7, "");
    MakeVassal(1001, 1000);
    MakeVassal(1002, 7);
    Own(1001, 1, 10);
    Own(1002, 2, 11);
    const TQ2ExportRecords& records = Build();
    EXPECT_EQ(records.provinces[10].owners, (Owned{1}));
    EXPECT_EQ(records.countries[1].ownedProvinces, (Owned{10}));
    EXPECT_EQ(records.provinces[11].owners, (Owned{0}));
    EXPECT_EQ(records.countries[0].ownedProvinces, (Owned{11}));
    // FRA and HAB keep nothing, so each province is counted once, for the top liege alone.
    EXPECT_TRUE(records.countries[2].ownedProvinces.empty());
    EXPECT_TRUE(records.countries[3].ownedProvinces.empty());
}

TEST_F(TQ2ExportRecordsTest, MergedProvincesAverageTheirSumsAndTheirStartingSliders)
{
    AddCountry(1000, "ENG");
    Own(1000, 1, 10);
    Own(1000, 2, 10);
    CProvince& improved = Own(1000, 3, 11);
    Own(1000, 4, 11);
    Own(1000, 5, 11);
    // 1 takes landPolicy to 8 - 1, 35 centralization to 3 + 2, 40 offensive to 5 - 2.
    Improve(improved, {0, 35, 40});
    const TQ2ExportRecords& records = Build();

    const TQ2ProvinceRecord& two = records.provinces[10];
    EXPECT_EQ(two.mergedCount, 2);
    // A slider's starting value enters a record once, not once for each merged province, and is
    // then divided by their count: 7 becomes 3.5 for two provinces, and the landPolicy of 8
    // becomes 4.
    EXPECT_FLOAT_EQ(two.aristocracy, 3.5F);
    EXPECT_FLOAT_EQ(two.centralization, 1.5F);
    EXPECT_FLOAT_EQ(two.landPolicy, 4.0F);
    EXPECT_FLOAT_EQ(two.serfdom, 3.5F);
    EXPECT_FLOAT_EQ(two.income, 1.0F);      // 1 + 1, halved
    EXPECT_FLOAT_EQ(two.population, 1000.0F);
    EXPECT_FLOAT_EQ(two.manpower, 1.0F);
    EXPECT_FLOAT_EQ(two.value, 10.0F);      // (0 x 5 + 2 x 10) / 2

    const TQ2ProvinceRecord& three = records.provinces[11];
    // One improved province of three shifts the sum before it is divided: (8 - 1) / 3 here, (3 +
    // 2) / 3 for centralization and (5 - 2) / 3 for offensive.
    EXPECT_FLOAT_EQ(three.landPolicy, 7.0F / 3.0F);
    EXPECT_FLOAT_EQ(three.centralization, 5.0F / 3.0F);
    EXPECT_FLOAT_EQ(three.offensive, 1.0F);
    EXPECT_FLOAT_EQ(three.population, 3500.0F / 3.0F); // 1000 x 3 + 500 of improvement 0
    // The level stays a whole 1 although one province of the three was improved; it is not
    // averaged as the sums are.
    EXPECT_EQ(three.fortressLevel, 1);
}

TEST_F(TQ2ExportRecordsTest, TheMostFrequentCultureWinsAndATieGoesToTheFirst)
{
    AddCountry(1000, "ENG");
    const std::pair<int, const char*> provinces[] = {
        {1, "german"}, {2, "frankish"}, {3, "norman"}, // 14, 16, 16 for the export
        {4, "saxon"}, {5, "frankish"},                 // 14, 16
    };
    for (const auto& [id, culture] : provinces) {
        // Provinces 1 to 3 merge into record 20, 4 and 5 into record 21.
        Describe(Own(1000, id, id <= 3 ? 20 : 21), std::string("culture = ") + culture);
    }
    const TQ2ExportRecords& records = Build();
    EXPECT_EQ(records.provinces[20].cultures, (Owned{14, 16, 16}));
    // Frankish and norman share the export's 16, so together they outvote german by two to one,
    // though each of the three names occurs once.
    EXPECT_EQ(records.provinces[20].culture, 16);
    // 14 and 16 have one vote each, and 14 was listed first.
    EXPECT_EQ(records.provinces[21].culture, 14);
    // The country collects the winning culture of each merged record, not those of its five game
    // provinces.
    EXPECT_EQ(records.countries[1].cultures, (Owned{16, 14}));
}

TEST_F(TQ2ExportRecordsTest, FiveRecordsAlwaysMirrorTheirNeighbours)
{
    AddCountry(1000, "ENG");
    Own(1000, 1, 744);
    Own(1000, 2, 496);
    Own(1000, 3, 260);
    Own(1000, 4, 743); // mapped there, yet overwritten
    Own(1000, 5, 744);
    Improve(*GetProvince(5), {31});
    const TQ2ExportRecords& records = Build();
    // Each pair is the copy and then its original; 496 and 260 each serve two copies.
    const std::pair<int, int> mirrors[] = {{743, 744}, {497, 496}, {498, 496}, {261, 260}, {259, 260}};
    for (const auto& [copy, original] : mirrors) {
        EXPECT_EQ(records.provinces[copy].mergedCount, records.provinces[original].mergedCount) << copy;
        EXPECT_EQ(records.provinces[copy].owners, records.provinces[original].owners) << copy;
        EXPECT_FLOAT_EQ(records.provinces[copy].population, records.provinces[original].population) << copy;
        EXPECT_EQ(records.provinces[copy].bailiff, records.provinces[original].bailiff) << copy;
    }
    // Two provinces come from 744, where 1 and 5 merged. Province 4, mapped to 743 itself, would
    // have given a count of 1.
    EXPECT_EQ(records.provinces[743].mergedCount, 2);
    EXPECT_EQ(records.provinces[743].bailiff, 1);
    // The copies count as owned land as well, so five game provinces give eight numbers, each
    // listed once and in ascending order.
    EXPECT_EQ(records.countries[1].ownedProvinces, (Owned{259, 260, 261, 496, 497, 498, 743, 744}));
}

TEST_F(TQ2ExportRecordsTest, VassalsKeptApartAreListedOnceAndMergedOnesLowerTheMerge)
{
    AddCountry(1000, "ENG");
    AddCountry(1001, "FRA");
    AddCountry(1002, "HAB");
    AddCountry(1003, "HOL", false); // not HOL's home: neither listed nor merged
    AddCountry(1004, "ENG", false); // merged into its liege's number
    AddCountry(1005, "ENG", false);
    for (const int vassal : {1001, 1002, 1003, 1004}) {
        MakeVassal(vassal, 1000);
    }
    MakeVassal(1005, 1001); // under FRA, so under ENG at the top
    const TQ2ExportRecords& records = Build();
    const TQ2CountryRecord& england = records.countries[1];
    // FRA and HAB sit in their home slots and stay separate vassals. HOL does not, and 1004 and
    // 1005 share England's own number, so none of these is listed.
    EXPECT_EQ(england.vassals, (Owned{2, 3}));
    EXPECT_FLOAT_EQ(england.value, 100.0F);
    // 1004 and 1005 merge into England, two vassals for a total of -6. 1005 counts here although
    // its direct liege is FRA, because the top liege decides.
    EXPECT_FLOAT_EQ(england.vassalMerge, -6.0F);
    EXPECT_FLOAT_EQ(records.countries[2].value, 0.0F);
    EXPECT_TRUE(records.countries[4].vassals.empty());
    EXPECT_FLOAT_EQ(records.countries[4].vassalMerge, 0.0F);
}

TEST_F(TQ2ExportRecordsTest, RulersSumTheirGoldAndTheLastSetsTheReligion)
{
    AddCountry(1000, "ENG");
    AddCountry(1001, "ENG", false);
    MakeVassal(1001, 1000); // a vassal: its ruler's culture is not the country's
    Ruler(1001).SetCulture(5);
    // Both rulers carry 7 and 9 in the other two scores; those must not show up in the gold sums.
    Ruler(1000).AddScore(CSimpleScore(100.0F, 7.0F, 9.0F));
    Ruler(1001).AddScore(CSimpleScore(-30.0F, 7.0F, 9.0F));
    Ruler(1001).SetReligion(2);
    Ruler(1000).SetCulture(3); // swedish: norse for the export
    const TQ2ExportRecords& records = Build();
    const TQ2CountryRecord& england = records.countries[1];
    // 100 - 30 = 70: a debt lowers the sum. The three gold fields each hold the full sum, not a
    // share of it.
    EXPECT_FLOAT_EQ(england.treasuryGold, 70.0F);
    EXPECT_FLOAT_EQ(england.diplomatsGold, 70.0F);
    EXPECT_FLOAT_EQ(england.stabilityGold, 70.0F);
    // The religion comes from 1001, the later slot, even though it is a vassal, while the culture
    // below comes from the independent 1000.
    EXPECT_EQ(england.religion, 2);
    EXPECT_EQ(england.culture, 46);
}

// The rankings put the largest value first and break ties by the lower number, the
// same on every machine.
TEST_F(TQ2ExportRecordsTest, RankingsGoByValueThenByNumber)
{
    AddCountry(1000, "ENG");
    AddCountry(1001, "FRA");
    AddCountry(1002, "HAB");
    // The record numbers run against the order of the countries, so a ranking that merely kept the
    // order of insertion would not pass.
    Own(1000, 1, 30);
    Own(1001, 2, 20);
    Own(1002, 3, 10);
    Improve(*GetProvince(2), {31}); // value 100
    Advance(*GetProvince(1), {149}); // value 20
    const TQ2ExportRecords& records = Build();
    // Both sizes must hold before the first five entries are copied out, as a shorter ranking
    // would be read past its end.
    ASSERT_EQ(records.provinceRanking.size(), 1615U);
    // 20 leads with 100, then 30 with 20, then the plain province 10. The records without a
    // province tie, so 0 comes before 1.
    EXPECT_EQ(Owned(records.provinceRanking.begin(), records.provinceRanking.begin() + 5),
              (Owned{20, 30, 10, 0, 1}));
    ASSERT_EQ(records.countryRanking.size(), 296U);
    // HAB's plain province does not lift it above the empty number 0, so 3 follows 0 by the lower
    // number.
    EXPECT_EQ(Owned(records.countryRanking.begin(), records.countryRanking.begin() + 5), (Owned{2, 1, 0, 3, 4}));
}

} // namespace
