/** @file SlotIndexesTest.cpp The kept sets of country slots: by the region of the capital and by who plays, as capitals, regions and the table change. */
#include "countries/SlotIndexes.h"

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Slots = std::vector<std::int32_t>;

/// A country the computer plays.
class ComputerCountry : public CTQCountry {
public:
    using CTQCountry::CTQCountry;
    bool IsAI() const override { return true; }
};

Slots Walked(const CSlotSet& set)
{
    Slots slots;
    set.ForEach([&](std::int32_t slot) { slots.push_back(slot); });
    return slots;
}

/// Provinces 1..3 in the regions 2, 2 and 9; the countries at the table's first and
/// last slot and at 5 are played by nobody, the one at 700 by the computer.
class SlotIndexesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateProvinceTable();
        const std::int32_t regions[] = {2, 2, 9};
        for (std::int32_t id = 1; id <= 3; ++id) {
            GetProvince(id)->SetProvinceId(id);
            GetProvince(id)->SetRegionIndex(regions[id - 1]);
        }
        first_.SetCapitalId(1);
        computer_.SetCapitalId(2);
        last_.SetCapitalId(3);
        for (CTQCountry* country : {&first_, &noCapital_, static_cast<CTQCountry*>(&computer_), &last_}) {
            SetCountryAt(country->GetId().number, country);
        }
    }
    void TearDown() override
    {
        ClearCountryTable();
        DeleteProvinceTable();
    }

    CTQCountry first_{0};
    CTQCountry noCapital_{5};
    ComputerCountry computer_{700};
    CTQCountry last_{1422};
};

TEST_F(SlotIndexesTest, TheSetsFollowTheCapitalsTheirRegionsAndTheTable)
{
    struct Step {
        const char* what;
        Slots region2;
        Slots region9;
        Slots unplayed;
        Slots played;
    };
    const auto check = [](const Step& step) {
        EXPECT_EQ(Walked(GetCapitalRegionSlots(2)), step.region2) << step.what;
        EXPECT_EQ(Walked(GetCapitalRegionSlots(9)), step.region9) << step.what;
        EXPECT_EQ(Walked(GetUnplayedSlots()), step.unplayed) << step.what;
        EXPECT_EQ(Walked(GetComputerPlayedSlots()), step.played) << step.what;
    };
    check({"as set up", {0, 700}, {1422}, {0, 5, 1422}, {700}});

    first_.SetCapitalId(3);
    check({"the first slot's capital moved to region 9", {700}, {0, 1422}, {0, 5, 1422}, {700}});

    GetProvince(2)->SetRegionIndex(9);
    check({"the computer's capital now lies in region 9", {}, {0, 700, 1422}, {0, 5, 1422}, {700}});

    noCapital_.SetCapitalId(1);
    last_.SetCapitalId(0);
    check({"5 took a capital in region 2, the last slot gave its up", {5}, {0, 700}, {0, 5, 1422}, {700}});

    SetCountryAt(700, nullptr);
    SetCountryAt(1422, nullptr);
    check({"700 and the last slot left the table", {5}, {0}, {0, 5}, {}});

    SetCountryAt(700, &computer_);
    check({"the computer back in the table", {5}, {0, 700}, {0, 5}, {700}});

    ClearCountryTable();
    check({"the table cleared", {}, {}, {}, {}});
}

TEST_F(SlotIndexesTest, RegionsOutsideTheMapShareOneSetAndProvincesMadeAgainAreLookedUpAgain)
{
    GetProvince(3)->SetRegionIndex(-1);
    EXPECT_EQ(Walked(GetCapitalRegionSlots(-1)), (Slots{1422}));
    EXPECT_EQ(Walked(GetCapitalRegionSlots(17)), (Slots{1422})) << "one past the regions";
    EXPECT_EQ(Walked(GetCapitalRegionSlots(9)), (Slots{}));
    EXPECT_EQ(Walked(GetCapitalRegionSlots(16)), (Slots{})) << "the last region is a region of its own";

    // The provinces made again stand in region 0 until they are given theirs, as the
    // null province 0 does, which a country without a capital is looked up in.
    DeleteProvinceTable();
    CreateProvinceTable();
    EXPECT_EQ(Walked(GetCapitalRegionSlots(0)), (Slots{0, 5, 700, 1422}));
    EXPECT_EQ(Walked(GetCapitalRegionSlots(2)), (Slots{}));
    EXPECT_EQ(Walked(GetCapitalRegionSlots(-1)), (Slots{}));
    DeleteProvinceTable();
    EXPECT_EQ(Walked(GetCapitalRegionSlots(0)), (Slots{})) << "no table, no capital";
    CreateProvinceTable();
}

} // namespace
