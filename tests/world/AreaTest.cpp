/** @file AreaTest.cpp Tests of the area objects: their build after a scenario, and the land areas following every change of controller. */
#include "world/AreaBuild.h"

#include "ProvinceLinks.h"
#include "WorldNoticeLog.h"
#include "core/CDate.h"
#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "support/TempDataFolder.h"
#include "world/AreaLists.h"
#include "world/AreaOperations.h"
#include "world/AreaUpdate.h"
#include "world/CProvince.h"
#include "world/CProvinceListFile.h"
#include "world/CTQLandArea.h"
#include "world/CTQPort.h"
#include "world/CTQSeaArea.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::int32_t> Members(CTQOwnerArea* area)
{
    std::vector<std::int32_t> ids;
    if (area != nullptr) {
        for (const CProvince* province : area->GetProvinces()) {
            ids.push_back(province->GetProvinceId());
        }
    }
    return ids;
}

/// The contact count of a's record for b; 0 when a has none.
std::int32_t Contacts(CTQOwnerArea* a, CTQOwnerArea* b)
{
    const CTQNeighborArea* record = a->FindNeighbour(b);
    return record != nullptr ? record->count : 0;
}

std::vector<CTQLandArea*> LandAreas(CTQCountry& country)
{
    std::vector<CTQLandArea*> areas;
    for (CTQLandArea* area : country.GetLandAreas()) {
        areas.push_back(area);
    }
    return areas;
}

/// The province table with provinces of plain land, countries 1..3 and a clock.
class AreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallWorldNoticeLog();
        CreateProvinceTable();
        SetClockDate(&today_);
        for (CTQCountry* country : {&a_, &b_, &c_}) {
            SetCountryAt(country->GetId().number, country);
        }
        for (std::int32_t id = 1; id < kProvinceCount; ++id) {
            P(id).SetProvinceId(id);
            P(id).SetTerrain(kTerrainPlains);
        }
    }
    void TearDown() override
    {
        DeleteAllAreas();
        ClearAreaLists();
        ClearCountryTable();
        SetClockDate(nullptr);
        RemoveWorldNoticeLog();
        DeleteProvinceTable();
    }

    static CProvince& P(std::int32_t id) { return *GetProvince(id); }
    static CTQOwnerArea* AreaOf(std::int32_t id) { return P(id).GetArea(); }
    static void Control(CTQCountry& country, std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            P(id).LinkController(&country);
        }
    }

    /// Province 1 of the terrain (held by a when land) leads to b's 2, and 2 not back:
    /// the area of 1 names that of 2, which does not name it. 2 touches a's 3 both ways.
    /// When 2 passes to c, its old area leaves no record of it in the area of 1.
    void ExpectNoRecordLeftBehindAOneWayLinkFrom(std::int32_t terrain)
    {
        P(1).SetTerrain(terrain);
        P(1).AddAdjacency({2, 0, 0});
        Chain({2, 3});
        if (terrain == kTerrainPlains) {
            Control(a_, {1});
        }
        Control(a_, {3});
        Control(b_, {2});
        BuildAreas();
        ASSERT_EQ(Contacts(AreaOf(1), AreaOf(2)), 1);
        ASSERT_EQ(Contacts(AreaOf(2), AreaOf(1)), 0);

        P(2).SetController(&c_);

        // The new area of 2 may take the freed one's address: the record is proved gone
        // by the empty list.
        EXPECT_TRUE(AreaOf(1)->GetNeighbours().IsEmpty());
        EXPECT_EQ(Contacts(AreaOf(3), AreaOf(2)), 1);
        EXPECT_EQ(Contacts(AreaOf(2), AreaOf(3)), 1);
    }

    TempDataFolder folder_;
    CDate today_{1, 1, 1100};
    CTQCountry a_{1};
    CTQCountry b_{2};
    CTQCountry c_{3};
};

TEST_F(AreaTest, BuildMakesOneLandAreaPerTouchingGroupOfAController)
{
    Chain({1, 2, 3, 4});
    Link(2, 4);
    Control(a_, {1, 2, 5});
    Control(b_, {3, 4});
    P(6).SetTerrain(kTerrainOcean);
    BuildAreas();

    const std::vector<CTQLandArea*> areasOfA = LandAreas(a_);
    ASSERT_EQ(areasOfA.size(), 2U);
    EXPECT_EQ(Members(areasOfA[0]), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Members(areasOfA[1]), std::vector<std::int32_t>{5});
    ASSERT_EQ(LandAreas(b_).size(), 1U);
    EXPECT_EQ(AreaOf(4), AreaOf(3));
    // 2-3 and 2-4 are two contacts on either side.
    EXPECT_EQ(Contacts(AreaOf(1), AreaOf(3)), 2);
    EXPECT_EQ(Contacts(AreaOf(3), AreaOf(1)), 2);
    EXPECT_EQ(Contacts(AreaOf(5), AreaOf(1)), 0);
    EXPECT_EQ(AreaOf(1)->GetMainProvince(), 1U);
    EXPECT_FLOAT_EQ(AreaOf(1)->GetAverageLevelFactor(), 0.25F);
    ASSERT_NE(AreaOf(6), nullptr);
    EXPECT_NE(AreaOf(6)->AsSeaArea(), nullptr);
    EXPECT_TRUE(GetLakeAreas().IsEmpty());

    DeleteAllAreas();
    EXPECT_EQ(AreaOf(1), nullptr);
    EXPECT_TRUE(a_.GetLandAreas().IsEmpty());
    EXPECT_TRUE(GetSeaAreas().IsEmpty());
    // Outside a game a change of controller makes no area.
    P(1).SetController(&b_);
    EXPECT_EQ(AreaOf(1), nullptr);
    EXPECT_TRUE(b_.GetLandAreas().IsEmpty());
}

TEST_F(AreaTest, TheMainProvinceIsTheFirstWithAHarbourElseTheFirstAndNoneOnceEmpty)
{
    CTQLandArea area;
    area.AddProvince(&P(1));
    area.AddProvince(&P(2));
    area.AddProvince(&P(3));
    P(2).SetPort(new CTQPort);
    P(3).SetPort(new CTQPort);
    UpdateMainProvince(area);
    EXPECT_EQ(area.GetMainProvince(), 2U);
    area.RemoveProvince(&P(2));
    EXPECT_EQ(area.GetMainProvince(), 3U);
    area.RemoveProvince(&P(3));
    EXPECT_EQ(area.GetMainProvince(), 1U);
    area.RemoveProvince(&P(1));
    EXPECT_EQ(area.GetMainProvince(), 0U);
}

TEST_F(AreaTest, SeaAreasJoinOceansOfOneRegionAndALakeOnlyFromTheLowerId)
{
    // Lake 9 < ocean 10 starts the area that takes in 10 and 11; ocean 12 lies in
    // another region. Ocean 15 < lake 20: the ocean's area never takes in the lake.
    std::string list;
    const auto record = [&list](int id, const char* region, const char* terrain) {
        list += std::to_string(id) + ";PROV;;" + region + ";-;0;" + terrain + "\r\n";
    };
    record(9, "region_sea", "sea");
    record(10, "region_sea", "ocean");
    record(11, "REGION_SEA", "ocean");
    record(12, "britain", "ocean");
    record(15, "region_sea", "ocean");
    record(20, "region_sea", "sea");
    folder_.Write("db/seas.csv", list);
    CProvinceListFile file("db\\seas.csv");
    for (const std::int32_t id : {9, 10, 11, 12, 15, 20}) {
        P(id).ReadListRecord(file, {});
    }
    Chain({9, 10, 11, 12});
    Link(15, 20);
    BuildAreas();

    EXPECT_EQ(Members(AreaOf(9)), (std::vector<std::int32_t>{9, 10, 11}));
    EXPECT_EQ(Members(AreaOf(12)), std::vector<std::int32_t>{12});
    EXPECT_EQ(Members(AreaOf(15)), std::vector<std::int32_t>{15});
    EXPECT_EQ(Members(AreaOf(20)), std::vector<std::int32_t>{20});
    EXPECT_EQ(Contacts(AreaOf(9), AreaOf(12)), 1);
    EXPECT_EQ(Contacts(AreaOf(20), AreaOf(15)), 1);
    EXPECT_EQ(GetSeaAreas().GetCount(), 4U);
    EXPECT_TRUE(GetLakeAreas().IsEmpty());
}

TEST_F(AreaTest, ATakenProvinceWithoutFriendlyNeighboursStartsANewArea)
{
    Chain({1, 2, 3});
    Control(a_, {1, 2, 3});
    BuildAreas();
    CTQOwnerArea* const home = AreaOf(1);

    P(3).SetController(&b_);
    ASSERT_EQ(LandAreas(b_).size(), 1U);
    EXPECT_EQ(AreaOf(3), LandAreas(b_)[0]);
    EXPECT_EQ(Members(AreaOf(3)), std::vector<std::int32_t>{3});
    EXPECT_EQ(Members(home), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Contacts(home, AreaOf(3)), 1);
    EXPECT_EQ(Contacts(AreaOf(3), home), 1);
    EXPECT_EQ(LastAreaNotice().kind, AreaNotice::kNeighbourAdded);

    // Giving a province to its own controller changes nothing.
    UpdateProvinceArea(P(3), &b_, &b_);
    EXPECT_EQ(Members(LandAreas(b_)[0]), std::vector<std::int32_t>{3});
    EXPECT_EQ(Contacts(home, AreaOf(3)), 1);
}

/// Province 3 of country 3 lies between two land areas of country 1 on the chain 1..6
/// and is taken by country 1; without a larger east, province 6 is country 2's.
void ExpectMerge(CTQCountry& taker, CTQCountry& loser, bool largerEast)
{
    CTQOwnerArea* const west = GetProvince(1)->GetArea();
    CTQOwnerArea* const east = GetProvince(4)->GetArea();
    CTQOwnerArea* const lost = GetProvince(3)->GetArea();
    CTQOwnerArea* const survivor = largerEast ? east : west;

    GetProvince(3)->SetController(&taker);

    EXPECT_EQ(GetProvince(3)->GetArea(), survivor);
    EXPECT_EQ(Members(survivor), largerEast ? (std::vector<std::int32_t>{4, 5, 6, 1, 2, 3})
                                            : (std::vector<std::int32_t>{1, 2, 4, 5, 3}));
    EXPECT_EQ(LandAreas(taker), std::vector<CTQLandArea*>{survivor->AsLandArea()});
    EXPECT_TRUE(loser.GetLandAreas().IsEmpty());
    EXPECT_EQ(LastAreaNotice().kind, AreaNotice::kDissolved);
    EXPECT_EQ(Contacts(survivor, lost), 0);
    EXPECT_EQ(Contacts(survivor, survivor), 0);
    if (!largerEast) {
        CTQOwnerArea* const other = GetProvince(6)->GetArea();
        EXPECT_EQ(Contacts(survivor, other), 1);
        EXPECT_EQ(Contacts(other, survivor), 1);
        EXPECT_EQ(survivor->GetNeighbours().GetCount(), 1U);
    } else {
        EXPECT_TRUE(survivor->GetNeighbours().IsEmpty());
    }
}

TEST_F(AreaTest, AProvinceBetweenTwoEqualAreasOfItsTakerMergesThemIntoTheFirstMet)
{
    Chain({1, 2, 3, 4, 5, 6});
    Control(a_, {1, 2, 4, 5});
    Control(c_, {3});
    Control(b_, {6});
    BuildAreas();
    ExpectMerge(a_, c_, false);
}

TEST_F(AreaTest, AProvinceBetweenTwoAreasOfItsTakerMergesThemIntoTheLarger)
{
    Chain({1, 2, 3, 4, 5, 6});
    Control(a_, {1, 2, 4, 5, 6});
    Control(c_, {3});
    BuildAreas();
    ExpectMerge(a_, c_, true);
}

TEST_F(AreaTest, TheLastProvinceLeavingRemovesItsAreaEverywhere)
{
    Chain({1, 2, 3});
    Control(a_, {1, 3});
    Control(b_, {2});
    BuildAreas();

    P(2).SetController(&c_);

    EXPECT_TRUE(b_.GetLandAreas().IsEmpty());
    EXPECT_EQ(LastAreaNotice().kind, AreaNotice::kNeighbourAdded);
    for (const std::int32_t id : {1, 3}) {
        // The new area may take the freed one's address, so the old entry is proved gone
        // by the count: the new area is the one neighbour left.
        EXPECT_EQ(AreaOf(id)->GetNeighbours().GetCount(), 1U);
        EXPECT_EQ(Contacts(AreaOf(id), AreaOf(2)), 1);
    }
    ASSERT_EQ(LandAreas(c_).size(), 1U);
    EXPECT_EQ(Members(AreaOf(2)), std::vector<std::int32_t>{2});
}

TEST_F(AreaTest, AnAreaThatGoesLeavesNoRecordOfItBehindAOneWayLinkFromLand)
{
    ExpectNoRecordLeftBehindAOneWayLinkFrom(kTerrainPlains);
}

TEST_F(AreaTest, AnAreaThatGoesLeavesNoRecordOfItBehindAOneWayLinkFromTheSea)
{
    ExpectNoRecordLeftBehindAOneWayLinkFrom(kTerrainOcean);
}

TEST_F(AreaTest, ContactCountsFollowEveryProvincePairBetweenTwoAreas)
{
    Chain({1, 2, 3, 4});
    Link(1, 3);
    Link(2, 4);
    Control(a_, {1, 2});
    Control(b_, {3, 4});
    BuildAreas();
    CTQOwnerArea* const west = AreaOf(1);
    CTQOwnerArea* const east = AreaOf(3);
    EXPECT_EQ(Contacts(west, east), 3);
    EXPECT_EQ(Contacts(east, west), 3);

    P(4).SetController(&c_);
    CTQOwnerArea* const taken = AreaOf(4);
    EXPECT_EQ(Contacts(west, east), 2);
    EXPECT_EQ(Contacts(east, west), 2);
    EXPECT_EQ(Contacts(west, taken), 1);
    EXPECT_EQ(Contacts(east, taken), 1);

    P(3).SetController(&c_);
    EXPECT_EQ(AreaOf(3), taken);
    EXPECT_EQ(Members(taken), (std::vector<std::int32_t>{4, 3}));
    EXPECT_EQ(Contacts(west, taken), 3);
    EXPECT_EQ(Contacts(taken, west), 3);
    EXPECT_EQ(west->GetNeighbours().GetCount(), 1U);
    EXPECT_EQ(LastAreaNotice().kind, AreaNotice::kDissolved);
    EXPECT_EQ(LastAreaNotice().area, east);
}

TEST_F(AreaTest, TheNeighboursStampChangesWithEveryRecordAddedRemovedOrClearedAndNoTwoAreasShareOne)
{
    // Two land areas made by hand and a third to link; a count changed in place keeps
    // the stamp, as the records name the same areas.
    CTQLandArea a;
    CTQLandArea b;
    CTQLandArea c;
    EXPECT_NE(a.GetNeighboursStamp(), b.GetNeighboursStamp());
    EXPECT_NE(b.GetNeighboursStamp(), c.GetNeighboursStamp());
    struct Step {
        const char* what;
        std::function<void()> apply;
        bool renews;
    };
    const Step steps[] = {
        {"a record of b added", [&] { AdjustNeighbourArea(a, b, 2); }, true},
        {"b's count raised in place", [&] { AdjustNeighbourArea(a, b, 1); }, false},
        {"b's count lowered, the record stays", [&] { AdjustNeighbourArea(a, b, -2); }, false},
        {"a record of c added", [&] { a.AddNeighbour(&c, 1); }, true},
        {"b's record removed", [&] { AdjustNeighbourArea(a, b, -1); }, true},
        {"no record of b to remove", [&] { a.RemoveNeighbour(&b); }, false},
        {"every record cleared", [&] { a.ClearNeighbours(); }, true},
    };
    for (const Step& step : steps) {
        const std::uint64_t before = a.GetNeighboursStamp();
        step.apply();
        EXPECT_EQ(a.GetNeighboursStamp() != before, step.renews) << step.what;
        EXPECT_NE(a.GetNeighboursStamp(), b.GetNeighboursStamp()) << step.what;
        EXPECT_NE(a.GetNeighboursStamp(), c.GetNeighboursStamp()) << step.what;
    }
}

TEST_F(AreaTest, ALeavingProvincesFormerNeighboursJoinANewAreaOrAnotherOne)
{
    // 4 touches nothing of country 1 once 3 is gone: it starts an area of its own, and
    // takes its contact with country 3's 5 along.
    Chain({1, 2, 3, 4, 5});
    Control(a_, {1, 2, 3, 4});
    Control(c_, {5});
    BuildAreas();
    CTQOwnerArea* const home = AreaOf(1);
    P(3).SetController(&b_);
    EXPECT_EQ(Members(home), (std::vector<std::int32_t>{1, 2}));
    ASSERT_NE(AreaOf(4), home);
    EXPECT_EQ(Members(AreaOf(4)), std::vector<std::int32_t>{4});
    EXPECT_EQ(LandAreas(a_), (std::vector<CTQLandArea*>{home->AsLandArea(), AreaOf(4)->AsLandArea()}));
    EXPECT_EQ(Contacts(AreaOf(3), home), 1);
    EXPECT_EQ(Contacts(home, AreaOf(3)), 1);
    EXPECT_EQ(Contacts(AreaOf(3), AreaOf(4)), 1);
    EXPECT_EQ(Contacts(AreaOf(4), AreaOf(3)), 1);
    EXPECT_EQ(Contacts(home, AreaOf(4)), 0);
    EXPECT_EQ(Contacts(AreaOf(4), AreaOf(5)), 1);
    EXPECT_EQ(Contacts(AreaOf(5), AreaOf(4)), 1);
    EXPECT_EQ(Contacts(home, AreaOf(5)), 0);
    EXPECT_EQ(Contacts(AreaOf(5), home), 0);
    EXPECT_EQ(FindAreaFault(), "");
}

TEST_F(AreaTest, AFormerNeighbourJoinsTheNewAreaOfAnotherItTouches)
{
    Chain({1, 2, 3, 4, 5});
    Link(3, 5);
    Control(a_, {1, 2, 3, 4, 5});
    BuildAreas();
    CTQOwnerArea* const home = AreaOf(1);
    P(3).SetController(&b_);
    // 4 starts the new area; 5, met after it, finds it through 4.
    EXPECT_EQ(Members(home), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(AreaOf(5), AreaOf(4));
    EXPECT_EQ(Members(AreaOf(4)), (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(LandAreas(a_).size(), 2U);
    EXPECT_EQ(Contacts(AreaOf(3), AreaOf(4)), 2);
    EXPECT_EQ(Contacts(AreaOf(4), AreaOf(3)), 2);
    EXPECT_EQ(Contacts(AreaOf(3), home), 1);
}

TEST_F(AreaTest, OnlyTheFormerNeighboursAreReFiled)
{
    // 2 and 4 each still touch the area through 1 and 5, so the area stays whole
    // although the loss of 3 cut it in two.
    Chain({1, 2, 3, 4, 5});
    Control(a_, {1, 2, 3, 4, 5});
    BuildAreas();
    CTQOwnerArea* const home = AreaOf(1);
    P(3).SetController(&b_);
    EXPECT_EQ(Members(home), (std::vector<std::int32_t>{1, 2, 4, 5}));
    EXPECT_EQ(LandAreas(a_).size(), 1U);
    EXPECT_EQ(Contacts(AreaOf(3), home), 2);
}

TEST_F(AreaTest, AReFiledNeighbourOfAnotherAreaOfTheControllerKeepsItThroughASplitAndAMerge)
{
    // Country 1 holds 1..6 and, apart, 10..12; 13 is country 3's. 1, 2 and 3 touch each
    // other, 1 and 3 touch 4; 4 - 5 - 6 and 3 - 13 - 10 - 11 - 12 are chains.
    Link(1, 2);
    Link(1, 3);
    Link(1, 4);
    Link(2, 3);
    Link(3, 4);
    Link(4, 5);
    Link(5, 6);
    Chain({10, 11, 12});
    Link(13, 10);
    Link(13, 3);
    Control(a_, {1, 2, 3, 4, 5, 6, 10, 11, 12});
    Control(c_, {13});
    BuildAreas();
    CTQOwnerArea* const home = AreaOf(4);
    CTQOwnerArea* const apart = AreaOf(10);

    // 2 and 3 touch the rest only through 1 and 4, neither settled when they are met:
    // they start an area of their own, which touches the old one at 3 - 4.
    P(1).SetController(&b_);
    CTQOwnerArea* const split = AreaOf(3);
    ASSERT_NE(split, home);
    EXPECT_EQ(Members(split), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(Members(home), (std::vector<std::int32_t>{4, 5, 6}));
    P(2).SetController(&b_);
    EXPECT_EQ(Members(split), std::vector<std::int32_t>{3});

    // 4 leaves the old area with its two last provinces around it; 3 touches no province
    // of the country with an area, but it lies in an area of its own and stays there.
    P(4).SetController(&b_);
    EXPECT_EQ(FindAreaFault(), "");
    EXPECT_EQ(AreaOf(3), split);
    EXPECT_EQ(Members(split), std::vector<std::int32_t>{3});
    EXPECT_EQ(Members(home), (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(LandAreas(a_), (std::vector<CTQLandArea*>{home->AsLandArea(), apart->AsLandArea(), split->AsLandArea()}));

    // 13 joins the larger area of 10 with 3's: the area that goes takes every pointer with it.
    P(13).SetController(&a_);
    EXPECT_EQ(FindAreaFault(), "");
    EXPECT_EQ(AreaOf(3), apart);
    EXPECT_EQ(Members(apart), (std::vector<std::int32_t>{10, 11, 12, 3, 13}));
    EXPECT_EQ(Members(home), (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(LandAreas(a_), (std::vector<CTQLandArea*>{home->AsLandArea(), apart->AsLandArea()}));
    // 13 touches nothing new once merged: the last word is the dissolving of 3's old area.
    EXPECT_EQ(LastAreaNotice().kind, AreaNotice::kDissolved);
    EXPECT_EQ(LastAreaNotice().area, split);

    // 3's area is the merged one: its leaving counts contacts with live areas only.
    P(3).SetController(&b_);
    EXPECT_EQ(FindAreaFault(), "");
    EXPECT_EQ(Members(apart), (std::vector<std::int32_t>{10, 11, 12, 13}));
    EXPECT_EQ(AreaOf(3), AreaOf(1));
}

TEST_F(AreaTest, TheCheckOfTheAreasNamesEachBreakOfTheirBookkeeping)
{
    Chain({1, 2, 3});
    Control(a_, {1, 2});
    Control(b_, {3});
    BuildAreas();
    CTQOwnerArea* const west = AreaOf(1);
    CTQOwnerArea* const east = AreaOf(3);
    ASSERT_EQ(FindAreaFault(), "");

    struct Case {
        const char* fault;
        void (*breakIt)(CTQOwnerArea* west, CTQOwnerArea* east, CTQCountry& third);
        void (*mendIt)(CTQOwnerArea* west, CTQOwnerArea* east, CTQCountry& third);
    };
    const Case cases[] = {
        {"province 2 names an area that does not list it",
         [](CTQOwnerArea*, CTQOwnerArea* e, CTQCountry&) { GetProvince(2)->SetArea(e); },
         [](CTQOwnerArea* w, CTQOwnerArea*, CTQCountry&) { GetProvince(2)->SetArea(w); }},
        {"country slot 3 keeps an empty land area",
         [](CTQOwnerArea*, CTQOwnerArea*, CTQCountry& c) { c.AddLandArea(new CTQLandArea); },
         [](CTQOwnerArea*, CTQOwnerArea*, CTQCountry& c) {
             CTQLandArea* const empty = c.GetLandAreas().GetHead()->data;
             c.RemoveLandArea(empty);
             delete empty;
         }},
        {"a land area of country slot 1 lists province 3, which names another",
         [](CTQOwnerArea* w, CTQOwnerArea*, CTQCountry&) { w->AddProvince(GetProvince(3)); },
         [](CTQOwnerArea* w, CTQOwnerArea*, CTQCountry&) { w->RemoveProvince(GetProvince(3)); }},
        {"a neighbour record has lost its mirror",
         [](CTQOwnerArea* w, CTQOwnerArea* e, CTQCountry&) { w->FindNeighbour(e)->count += 1; },
         [](CTQOwnerArea* w, CTQOwnerArea* e, CTQCountry&) { w->FindNeighbour(e)->count -= 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        c.breakIt(west, east, c_);
        EXPECT_EQ(FindAreaFault(), c.fault);
        c.mendIt(west, east, c_);
        EXPECT_EQ(FindAreaFault(), "");
    }
}

TEST_F(AreaTest, TheHomeAreaIsTheCapitalsArea)
{
    Chain({1, 2});
    Control(a_, {1});
    Control(b_, {2});
    a_.SetCapitalId(1);
    BuildAreas();

    EXPECT_TRUE(IsControllersHomeArea(*AreaOf(1)));
    EXPECT_FALSE(IsControllersHomeArea(*AreaOf(2)));
    EXPECT_EQ(GetAreaController(*AreaOf(2)), &b_);
    EXPECT_TRUE(FindNeighbourAreaNode(AreaOf(1)->GetNeighbours(), AreaOf(2)));
    EXPECT_FALSE(FindNeighbourAreaNode(AreaOf(1)->GetNeighbours(), AreaOf(1)));
}

} // namespace
