/** @file CountyCulturesTest.cpp Tests of the counties' tag entries taking their provinces' cultures. */
#include "countries/CountyCultures.h"

#include "core/TagTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include "world/ProvinceEventWorld.h"

#include <gtest/gtest.h>

namespace {

// Gives chosen tag entries marker cultures, copies the provinces' cultures over them and checks
// which entries changed. The provinces come from the inherited event world, while the tag table is
// global and is reset after each test.
class CountyCulturesTest : public ProvinceEventWorld {
protected:
    void TearDown() override
    {
        ResetTagTables();
        ProvinceEventWorld::TearDown();
    }
};

TEST_F(CountyCulturesTest, EachCountyTakesItsProvincesCultureAndNothingElseChanges)
{
    ReadInto(Province(5, &a_), "culture = \"Norwegian\" }");
    ReadInto(Province(999, &a_), "culture = \"none\" }");
    // Slots 0 and 1000 lie just outside the counties 1 to 999, so their markers 44 and 45 must
    // survive the copy.
    GetTagEntry(0)->culture = 44;
    GetTagEntry(1000)->culture = 45;
    GetTagEntry(5)->culture = 46;

    CopyCountyCultures();

    EXPECT_EQ(GetTagEntry(5)->culture, static_cast<std::uint32_t>(GetProvince(5)->GetCulture()));
    EXPECT_NE(GetTagEntry(5)->culture, 46U);
    EXPECT_EQ(GetTagEntry(999)->culture, static_cast<std::uint32_t>(GetProvince(999)->GetCulture()));
    EXPECT_EQ(GetTagEntry(1)->culture, static_cast<std::uint32_t>(GetProvince(1)->GetCulture()));
    // Without two differing cultures, a copy that gave every county the same value would pass.
    EXPECT_NE(GetProvince(5)->GetCulture(), GetProvince(1)->GetCulture());
    EXPECT_EQ(GetTagEntry(0)->culture, 44U);
    EXPECT_EQ(GetTagEntry(1000)->culture, 45U);
}

} // namespace
