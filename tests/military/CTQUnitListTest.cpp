/** @file CTQUnitListTest.cpp Tests of the lists of armies: their sums and answers, move orders, the selection and the tooltip. */
#include "military/CTQUnitList.h"

#include "MilitaryWorld.h"
#include "RecordingUnitServer.h"
#include "core/ControllerTable.h"
#include "core/CTQStaticObject.h"
#include "events/EventTypes.h"
#include "events/UnitEvents.h"
#include "military/CDivision.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "realm/CTitle.h"
#include "support/RecordingSprite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Shared by the tests of this suite: the server lookup hands out its address, so it has to outlive
// any single test. The orders it has recorded outlive a test too, which is why a test clears them
// before it posts its own.
RecordingUnitServer g_server;

// Builds armies from plain troop numbers and lists from plain pointers, so that a test states only
// what its list is to be asked about.
class UnitListTest : public MilitaryWorld {
protected:
    void TearDown() override
    {
        // The lookup is reset after every test, even one that never set it, so that no later test
        // finds g_server by accident.
        SetServerLookup(nullptr);
        MilitaryWorld::TearDown();
    }

    /// An army of the country in the province with a division of each troop total.
    CTQUnit& Army(CTQCountry& owner, std::initializer_list<float> divisions, std::uint32_t province = 1)
    {
        CTQUnit& unit = MakeUnit(&owner, province);
        // One division per number: {100, 50} makes two divisions and 150 troops, while an empty
        // list leaves the army without divisions.
        for (const float troops : divisions) {
            AddDivision(unit, TroopsOf(MILITIA, troops));
        }
        return unit;
    }

    // Keeps the order of the arguments, which the tests rely on where the earlier army decides, as
    // with two commanders of equal rank.
    static CTQUnitList ListOf(std::initializer_list<CTQUnit*> units)
    {
        CTQUnitList list;
        for (CTQUnit* unit : units) {
            list.AddTail(unit);
        }
        return list;
    }
};

TEST_F(UnitListTest, AnEmptyListHasNothingAndForbidsNothing)
{
    CTQUnitList empty;
    CTQUnit& stranger = Army(b_, {100});
    // With b at war with a, a false answer below comes from the list being empty and not from
    // general peace.
    b_.SetAtWarWith(a_.GetId().number, true);
    EXPECT_FALSE(empty.AllInSameProvince());
    EXPECT_FALSE(empty.CanFight(&stranger));
    // The answers for an empty list are not uniform: AllCanEnter is true, but AllInSameProvince
    // and AllHostileTo are false. A caller that needs at least one army has to ask for that
    // separately.
    EXPECT_TRUE(empty.AllCanEnter(*GetProvince(1)));
    EXPECT_FALSE(empty.AllHostileTo(&a_));
    EXPECT_FALSE(empty.AnyHostileTo(&stranger));
    EXPECT_EQ(empty.GetStrongestOwner(), nullptr);
    EXPECT_EQ(empty.GetBestCommander(), nullptr);
    EXPECT_EQ(empty.GetFirstCommander(), nullptr);
    EXPECT_EQ(empty.GetTotalTroops(), 0.0F);
    EXPECT_EQ(empty.GetTooltipText(a_), "");

    // One army stands with itself; a second elsewhere does not.
    CTQUnit& here = Army(a_, {10}, 1);
    CTQUnitList list = ListOf({&here});
    EXPECT_TRUE(list.AllInSameProvince());
    list.AddTail(&Army(a_, {10}, 2));
    EXPECT_FALSE(list.AllInSameProvince());

    // A null army or country is never fought.
    EXPECT_FALSE(list.CanFight(nullptr));
    // The list holds two armies by now, so false is the answer to the null argument and not to an
    // empty list.
    EXPECT_FALSE(list.AnyHostileTo(nullptr));
    EXPECT_FALSE(list.AllHostileTo(nullptr));
}

TEST_F(UnitListTest, TroopsAndDivisionsAddUpByOwnerAndByWhoMadeTheWar)
{
    // a is at war with b; b has declared nothing.
    a_.SetAtWarWith(b_.GetId().number, true);
    // The armies hold 2, 1 and 1 divisions, 4 in all, with 150 + 30 + 20 = 200 troops. The owner a
    // appears twice, with b between, so a count by owner must go through the whole list.
    CTQUnit& first = Army(a_, {100, 50});
    CTQUnit& second = Army(b_, {30});
    CTQUnit& third = Army(a_, {20});
    const CTQUnitList list = ListOf({&first, &second, &third});

    EXPECT_EQ(list.GetTotalTroops(), 200.0F);
    EXPECT_EQ(list.GetComposition().GetValues()[MILITIA], 200.0F);
    EXPECT_EQ(list.CountDivisions(), 4U);
    EXPECT_FLOAT_EQ(list.GetWeightedSize(), first.GetWeightedSize() + second.GetWeightedSize() + third.GetWeightedSize());
    // The counts are taken while this table is being filled, so the list and the war must be set
    // up before it. The war is flagged on a's side only, which tells the two directions apart:
    // CountEnemyDivisions(b_) finds a's 3 divisions, CountHostileDivisions(b_) finds 0.
    const struct {
        const char* what;
        std::uint32_t divisions;
        std::uint32_t expected;
    } cases[] = {
        {"a's own", list.CountDivisionsOf(a_), 3},
        {"b's own", list.CountDivisionsOf(b_), 1},
        {"owners at war with b", list.CountEnemyDivisions(b_), 3},
        {"owners at war with a", list.CountEnemyDivisions(a_), 0},
        {"owners b is at war with", list.CountHostileDivisions(b_), 0},
        {"owners a is at war with", list.CountHostileDivisions(a_), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.divisions, c.expected) << c.what;
    }
    EXPECT_TRUE(list.ContainsOwner(&b_));
    EXPECT_FALSE(list.ContainsOwner(&rebels_));
    EXPECT_TRUE(ListOf({&first, &third}).AllHostileTo(&b_));
    EXPECT_FALSE(list.AllHostileTo(&b_)) << "b's own army is not at war with b";
}

TEST_F(UnitListTest, TheStrongestOwnerIsTheOneWhoseDivisionsFirstPassedTheOthers)
{
    // Division counts of the armies in list order, and the owner expected.
    struct Entry {
        CTQCountry* owner;
        int divisions;
    };
    // Drawing level does not take the lead. In the third case b has 1, a passes with 2, and b's
    // next army only makes it 2 to 2, so a stays. In the fourth b reaches 3 against 2 and takes
    // the lead back.
    const struct {
        const char* what;
        std::vector<Entry> armies;
        CTQCountry* strongest;
    } cases[] = {
        {"one army", {{&b_, 1}}, &b_},
        {"a leads, b draws level", {{&a_, 2}, {&b_, 1}, {&b_, 1}}, &a_},
        {"b leads, a passes", {{&b_, 1}, {&a_, 2}, {&b_, 1}}, &a_},
        {"b leads, a passes, b passes again", {{&b_, 1}, {&a_, 2}, {&b_, 2}}, &b_},
    };
    for (const auto& c : cases) {
        // A new list for each case keeps the armies of earlier cases, which still exist in the
        // world, out of the count.
        CTQUnitList list;
        for (const Entry& entry : c.armies) {
            CTQUnit& unit = MakeUnit(entry.owner);
            for (int i = 0; i < entry.divisions; ++i) {
                AddDivision(unit, TroopsOf(MILITIA, 10));
            }
            list.AddTail(&unit);
        }
        EXPECT_EQ(list.GetStrongestOwner(), c.strongest) << c.what;
    }
}

TEST_F(UnitListTest, CommandersAreFoundByTitlesOrderCountryAndId)
{
    // The titles are declared before the characters that list them, so they are destroyed after
    // them.
    CTitle county(5);
    CTitle otherCounty(6);
    CTitle duchy(1000);
    CCharacter count;
    CCharacter otherCount;
    CCharacter duke;
    count.SetId(CTQID{kCharacterKind, 50});
    otherCount.SetId(CTQID{kCharacterKind, 51});
    duke.SetId(CTQID{kCharacterKind, 52});
    count.GetTitles().AddTail(&county);
    otherCount.GetTitles().AddTail(&otherCounty);
    duke.GetTitles().AddTail(&duchy);
    count.SetCountry(&a_);
    otherCount.SetCountry(&b_);
    duke.SetCountry(&b_);

    // Standing first without a commander, this army shows that the searches pass over it instead
    // of stopping with null.
    CTQUnit& leaderless = Army(a_, {10});
    CTQUnit& counts = Army(a_, {10});
    counts.GetHead()->data->SetCommander(&count);
    CTQUnit& others = Army(b_, {10});
    others.GetHead()->data->SetCommander(&otherCount);
    CTQUnitList list = ListOf({&leaderless, &counts, &others});

    EXPECT_EQ(list.GetBestCommander(), &count) << "two counts tie: the earlier army's";
    EXPECT_EQ(list.GetFirstCommander(), &count);
    EXPECT_EQ(list.GetHostileCommander(a_), nullptr) << "a is at war with nobody";
    a_.SetAtWarWith(b_.GetId().number, true);
    // Only a's own war flag has changed since the call above; b has declared nothing, so the
    // answer follows the wars of the country passed in.
    EXPECT_EQ(list.GetHostileCommander(a_), &otherCount);
    EXPECT_EQ(list.FindByCommander(51), &others);
    // The duke exists but leads no army in this list yet, and the search covers only the
    // commanders of its armies.
    EXPECT_EQ(list.FindByCommander(52), nullptr);

    CTQUnit& dukes = Army(b_, {10});
    dukes.GetHead()->data->SetCommander(&duke);
    // Added at the tail, the duke still wins below: rank is compared first, and the order in the
    // list only settles a tie.
    list.AddTail(&dukes);
    EXPECT_EQ(list.GetBestCommander(), &duke) << "a duchy outweighs a county";
}

TEST_F(UnitListTest, RefreshingShowsTheNormalFlagUnlessRetreating)
{
    const RecordingSprites sprites;
    CTQUnit& standing = Army(a_, {10}, 1);
    CTQUnit& retreating = Army(a_, {10}, 1);
    CTQUnit& nowhere = Army(a_, {10}, 0);
    // All three start as exiled, so a cleared flag proves that the refresh reached the army, and a
    // flag still set proves that it was skipped.
    standing.SetExiled(true);
    retreating.SetExiled(true);
    retreating.SetRetreatMode(1);
    nowhere.SetExiled(true);
    CTQUnitList list = ListOf({&standing, &retreating, &nowhere});
    list.RefreshProvinceStatus();

    // The owner has access everywhere.
    EXPECT_FALSE(standing.IsExiled());
    EXPECT_STREQ(standing.GetFlag()->GetImageName(), "gfx\\map\\flags\\flag.bmp");
    EXPECT_FALSE(retreating.IsExiled());
    // The refresh ends the exile but leaves the retreat as it is, and the retreat decides which
    // flag is shown.
    EXPECT_TRUE(retreating.IsRetreating());
    EXPECT_STREQ(retreating.GetFlag()->GetImageName(), "gfx\\map\\flags\\flag_retreat.bmp");
    EXPECT_TRUE(nowhere.IsExiled()) << "an army without a province is left alone";
}

TEST_F(UnitListTest, MoveOrdersReachTheUnitServerForEveryArmyNotInRetreat)
{
    SetServerLookup([]() -> CTQStaticObject* { return &g_server; });
    g_server.orders.clear();
    CTQUnit& first = Army(a_, {10});
    // The retreating army stands in the middle, so the order recorded for the last one shows that
    // the loop skips it and goes on.
    CTQUnit& retreating = Army(a_, {10});
    retreating.SetRetreatMode(1);
    CTQUnit& last = Army(a_, {10});
    const CTQUnitList list = ListOf({&first, &retreating, &last});
    const CDate orderDate(12, 3, 1100);

    list.PostQueuedMoveOrders(7, orderDate);
    list.PostMoveOrders(8, orderDate, false);
    using Order = RecordingUnitServer::Order;
    // Each call goes through the list in order before the next begins. The queued call is recorded
    // with true, the other with the false passed to it.
    EXPECT_EQ(g_server.orders, (std::vector<Order>{{first.GetId(), 7, true, orderDate},
                                                   {last.GetId(), 7, true, orderDate},
                                                   {first.GetId(), 8, false, orderDate},
                                                   {last.GetId(), 8, false, orderDate}}));

    // A client's orders go to the host; none is carried out here.
    g_server.orders.clear();
    // The lookup still returns g_server, so the empty record comes from being a client and not
    // from a missing server.
    BecomeClient();
    list.PostQueuedMoveOrders(7, orderDate);
    EXPECT_TRUE(g_server.orders.empty());
}

TEST_F(UnitListTest, TheSelectionHoldsThePlayersArmiesAndDeselectsThemWhenItGoes)
{
    SetCountryController(a_.GetId().number, kLocalPlayerController);
    CTQUnit& mine = Army(a_, {10});
    CTQUnit& other = Army(a_, {10});
    EXPECT_TRUE(CTQSelectedUnitList::CheckSelectable(mine));
    EXPECT_FALSE(CTQSelectedUnitList::CheckSelectable(Army(b_, {10})));
    {
        // The inner scope ends the selection's life before the last check, which tests what its
        // destructor does.
        CTQSelectedUnitList selection;
        selection.Append(&mine);
        selection.Append(&other);
        EXPECT_TRUE(mine.IsSelected());
        selection.RemoveUnit(&mine);
        EXPECT_FALSE(mine.IsSelected());
        EXPECT_FALSE(selection.Contains(&mine));
        EXPECT_TRUE(other.IsSelected());

        CTQUnitList moved;
        // The army has left the selection but still exists, so it can go into an ordinary list;
        // MoveAllTo then empties that list into the other.
        CTQUnitList source = ListOf({&mine});
        source.MoveAllTo(moved);
        EXPECT_TRUE(source.IsEmpty());
        EXPECT_TRUE(moved.Contains(&mine));
    }
    EXPECT_FALSE(other.IsSelected()) << "the selection deselects what it held as it goes";
}

/// The tooltip's lines, from the formats "%s:\n", "%s        (%.f)" and "\n- %s (%d)".
class UnitListTooltipTest : public UnitListTest {
protected:
    // An empty list of divisions is allowed and gives an army whose tooltip has a heading line but
    // no division lines.
    CTQUnit& Named(CTQCountry& owner, const char* name, std::initializer_list<std::pair<const char*, float>> divisions)
    {
        CTQUnit& unit = MakeUnit(&owner);
        unit.SetName(name);
        for (const auto& [divisionName, troops] : divisions) {
            AddDivision(unit, TroopsOf(MILITIA, troops)).SetName(divisionName);
        }
        list_.AddTail(&unit);
        return unit;
    }
    CTQUnitList list_;
};

TEST_F(UnitListTooltipTest, TheViewersOwnArmiesAloneHaveNoHeading)
{
    Named(a_, "Red host", {{"Levy", 300}, {"Guard", 50}});
    Named(a_, "Blue host", {{"Levy", 20}});
    // The number behind an army's name is the sum of its divisions, 300 + 50 = 350. Each division
    // line brings its own leading newline, so a further newline is needed only between armies and
    // none ends the text.
    EXPECT_EQ(list_.GetTooltipText(a_), "Red host        (350)\n- Levy (300)\n- Guard (50)\n"
                                        "Blue host        (20)\n- Levy (20)");
}

TEST_F(UnitListTooltipTest, WithAForeignArmyEveryGroupHasItsCountrysHeading)
{
    a_.SetName("Alba");
    b_.SetName("Bern");
    Named(a_, "Red host", {{"Levy", 300}});
    Named(b_, "Grey host", {{"Militia", 40}});
    Named(a_, "Blue host", {});
    // The list runs Red, Grey, Blue, but the text gathers armies by country, so Blue moves up
    // beside Red. Without divisions it shows 0 troops.
    EXPECT_EQ(list_.GetTooltipText(a_), "Alba:\nRed host        (300)\n- Levy (300)\nBlue host        (0)\n"
                                        "Bern:\nGrey host        (40)\n- Militia (40)");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with Alba. It does so for b as well: the viewer's group is not moved to the
    // front.
    EXPECT_EQ(list_.GetTooltipText(b_).rfind("Alba:\n", 0), 0U) << "the viewer's own group is named too";
}

TEST_F(UnitListTooltipTest, ALongListIsCutAt26624Characters)
{
    CTQUnit& unit = Named(a_, "Host", {});
    const std::string name(100, 'x');
    for (int i = 0; i < 300; ++i) {
        AddDivision(unit, TroopsOf(MILITIA, 1)).SetName(name.c_str());
    }
    const std::string text = list_.GetTooltipText(a_);
    ASSERT_EQ(text.size(), 26624U);
    // The cut shortens the text only: the army's total still counts all 300 divisions.
    EXPECT_EQ(text.rfind("Host        (300)\n- " + name + " (1)\n- ", 0), 0U);
}

} // namespace
