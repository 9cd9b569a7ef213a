/** @file CProvinceTroopsTest.cpp Tests of the troops in a province: units, combats, hostile counts, supply, leaders and location value. */
#include "ProvinceWorld.h"
#include "WorldFixture.h"

#include "core/WellKnownIds.h"
#include "data/Keywords.h"
#include "military/CDivision.h"
#include "military/CTQCombatList.h"
#include "military/CTQLandCombat.h"
#include "military/CTQUnitList.h"
#include "realm/AdvanceTable.h"
#include "realm/CCharacter.h"
#include "world/AreaBuild.h"
#include "world/CTQOwnerArea.h"
#include "world/CTQPort.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceImprovementTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the list into a vector in list order, so that one EXPECT_EQ checks order, membership and
// duplicates together.
std::vector<CTQUnit*> Listed(CTQUnitList& units)
{
    std::vector<CTQUnit*> listed;
    for (CTQUnit* unit : units) {
        listed.push_back(unit);
    }
    return listed;
}

class ProvinceTroopsTest : public ProvinceWorld {};

TEST_F(ProvinceTroopsTest, TheLocalPlayersUnitsStandFirstAndEveryUnitOnce)
{
    // The countries a_, b_ and c_ have the numbers 1, 2 and 3, so this makes a_ the local player.
    // Of the four units only mine belongs to it and moves to the front; the rest keep the order in
    // which they were added.
    SetCountryController(1, kLocalPlayerController);
    CProvince& p = P(5);
    CTQUnit& first = MakeUnit(b_);
    CTQUnit& second = MakeUnit(c_);
    CTQUnit& mine = MakeUnit(a_);
    CTQUnit& computer = MakeUnit(b_);
    p.AddUnit(&first);
    p.AddUnit(&second);
    p.AddUnit(&mine);
    p.AddUnit(&computer);
    // Adding a listed unit again changes nothing: first keeps its place and appears once in the
    // expected list.
    p.AddUnit(&first);
    EXPECT_EQ(Listed(p.GetUnits()), (std::vector<CTQUnit*>{&mine, &first, &second, &computer}));

    // A unit the local player owns by another road, as the player answers it.
    CTQUnit& lent = MakeUnit(c_);
    p.AddUnit(&lent);
    EXPECT_EQ(p.GetUnits().GetTail()->data, &lent);
    // The query answers true for units of country 3, which is c_, the owner of lent. Its place is
    // settled when it is added, so it is taken out and added again to move from the tail to the
    // head.
    SetLocalPlayerUnitQuery([](const CTQUnit& unit) { return unit.GetOwner().number == 3; });
    p.RemoveUnit(&lent);
    p.AddUnit(&lent);
    EXPECT_EQ(p.GetFirstUnit(), &lent);
    EXPECT_EQ(p.GetUnits().GetCount(), 5U);

    // A unit being deleted stays out; the null province keeps none.
    CTQUnit& leaving = MakeUnit(b_);
    leaving.SetBeingDeleted(true);
    p.AddUnit(&leaving);
    EXPECT_FALSE(p.GetUnits().Contains(&leaving));
    P(0).AddUnit(&first);
    EXPECT_FALSE(P(0).HasUnits());

    CProvince& q = P(6);
    EXPECT_FALSE(q.HasUnits());
    EXPECT_EQ(q.GetFirstUnit(), nullptr);
    q.AddUnit(&first);
    EXPECT_TRUE(q.HasSingleUnit());
    q.AddUnit(&second);
    EXPECT_FALSE(q.HasSingleUnit());
    q.RemoveUnit(&first);
    q.RemoveUnit(&second);
    EXPECT_FALSE(q.HasUnits());
}

TEST_F(ProvinceTroopsTest, CombatsComeFirstAndTheListGoesWithTheLast)
{
    CProvince& p = P(5);
    EXPECT_FALSE(p.HasCombat());
    // No list exists before the first combat. Creating one makes the list, enters the battle in it
    // and registers the battle under its id, which is how FindDynamicObject finds it below.
    CTQLandCombat* battle = p.CreateLandCombat(CDate(3, 4, 1101), CTQID{4712, 1});
    ASSERT_NE(p.GetCombats(), nullptr);
    EXPECT_TRUE(p.GetCombats()->IsOwning());
    EXPECT_TRUE(p.HasCombat());
    EXPECT_EQ(&battle->GetProvince(), &p);
    EXPECT_EQ(battle->GetStartDate(), CDate(3, 4, 1101));
    EXPECT_EQ(FindDynamicObject(CTQID{4712, 1}), battle);

    // AddCombat hands this heap object to the owning list, so the test never deletes it itself.
    // DeleteCombat destroys it further down, and the pointer is dead from then on.
    auto* siege = new CTQLandCombat(p, CTQID{4712, 2});
    p.AddCombat(siege);
    EXPECT_EQ(p.GetCombats()->GetHead()->data, siege);

    // An id that names no combat deletes and removes nothing.
    p.RemoveCombat(CTQID{4712, 9});
    EXPECT_EQ(p.GetCombats()->GetCount(), 2U);
    p.RemoveCombat(CTQID{4712, 1});
    // Removal by id destroys the combat as well as unlisting it, so battle must not be used after
    // this. The list itself stays because siege is still in it.
    EXPECT_EQ(FindDynamicObject(CTQID{4712, 1}), nullptr);
    ASSERT_NE(p.GetCombats(), nullptr);
    EXPECT_EQ(p.GetCombats()->GetCount(), 1U);
    p.DeleteCombat(siege);
    EXPECT_EQ(p.GetCombats(), nullptr);
    EXPECT_FALSE(p.HasCombat());

    // A list emptied behind the province's back still goes on the next removal.
    CTQLandCombat outside(p, CTQID{4712, 3});
    p.AddCombat(&outside);
    // The list owns its combats but outside is a local object, so it has to be taken out by hand;
    // an owning list that still held it would delete an object that was never allocated with new.
    p.GetCombats()->Remove(&outside);
    p.RemoveCombat(CTQID{4712, 8});
    EXPECT_EQ(p.GetCombats(), nullptr);
}

TEST_F(ProvinceTroopsTest, AChangeOfOwnerRefreshesTheStatusOfEveryUnitThere)
{
    Hold(a_, {7});
    CTQUnit& exiled = MakeUnit(a_);
    exiled.SetInProvince(7);
    // Each unit starts with the opposite of the status it should end with, exiled true and
    // ownerless false, so both final checks can pass only if the change of owner works the status
    // out again.
    exiled.SetExiled(true);
    // A unit without an owner is built directly with null, and units_ keeps it alive for the rest
    // of the test.
    units_.push_back(std::make_unique<CTQUnit>(nullptr));
    CTQUnit& ownerless = *units_.back();
    ownerless.SetInProvince(7);
    ASSERT_FALSE(ownerless.IsExiled());

    // A country may stand in every province, so only an army of nobody is exiled.
    P(7).ChangeOwner(&b_);
    EXPECT_FALSE(exiled.IsExiled());
    EXPECT_TRUE(ownerless.IsExiled());
}

TEST_F(ProvinceTroopsTest, HostileUnitsAndDivisionCounts)
{
    War(a_, b_);
    CProvince& p = P(5);
    CTQUnit& enemy = Station(b_, 5, 2);
    CTQUnit& retreating = Station(b_, 5, 4);
    // Mode 0 already counts as a retreat. HasHostileUnits passes over such a unit, while
    // HasUnitsHostileTo and the division counts include it.
    retreating.SetRetreatMode(0);
    Station(a_, 5, 3);
    Station(c_, 5, 5);

    struct Case {
        std::int32_t country;
        bool hostile;
        bool hostileTo;
    };
    const Case cases[] = {
        {1, true, true},   // b's armies
        {2, true, true},   // a's army
        {3, false, false}, // at peace with all
        {kRebelSlot, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.HasHostileUnits(c.country), c.hostile) << c.country;
        EXPECT_EQ(p.HasUnitsHostileTo(c.country), c.hostileTo) << c.country;
    }
    // Only a retreating enemy left: ignored by the one, counted by the other.
    p.GetUnits().Remove(&enemy);
    // Taking the tail twice relies on the order of the Station calls above, b, b, a, c: with the
    // first b army gone, c's and then a's army stand last, and the retreating one remains.
    p.GetUnits().Remove(p.GetUnits().GetTail()->data); // c's army
    p.GetUnits().Remove(p.GetUnits().GetTail()->data); // a's army
    EXPECT_FALSE(p.HasHostileUnits(1));
    EXPECT_TRUE(p.HasUnitsHostileTo(1));
    p.GetUnits().AddTail(&enemy);

    // The earlier armies of a and c have left the list, so new ones of the same size take their
    // places for the counts.
    Station(a_, 5, 3);
    Station(c_, 5, 5);
    // The results start at 9 to show that CountDivisions overwrites them instead of adding to
    // them.
    std::uint32_t hostile = 9;
    std::uint32_t other = 9;
    std::uint32_t own = 9;
    p.CountDivisions(a_, hostile, other, own);
    // Both armies of b count for a, 2 + 4 = 6, the retreating one included. For c, at war with
    // nobody, those 6 and a's 3 make 9 others.
    EXPECT_EQ(hostile, 6U);
    EXPECT_EQ(other, 5U);
    EXPECT_EQ(own, 3U);
    p.CountDivisions(c_, hostile, other, own);
    EXPECT_EQ(hostile, 0U);
    EXPECT_EQ(other, 9U);
    EXPECT_EQ(own, 5U);

    // Around: land neighbours only, and only the enemies' divisions.
    Link(5, 6);
    Link(5, 7);
    Link(5, 8);
    P(7).SetTerrain(kTerrainOcean);
    Station(b_, 6, 1);
    Station(c_, 6, 10);
    Station(b_, 7, 20);
    Station(b_, 8, 7);
    // Province 6 gives 1 and province 8 gives 7. The 20 divisions in the ocean province, c's 10
    // and b's armies in province 5 itself are left out.
    EXPECT_EQ(p.CountHostileDivisionsAround(a_), 8U);
    EXPECT_EQ(p.CountHostileDivisionsAround(c_), 0U);
}

TEST_F(ProvinceTroopsTest, SupportLimitFollowsTheTerrain)
{
    struct Case {
        std::int32_t terrain;
        float limit;
    };
    // Each limit is a base of 100 plus an amount for the terrain, so plains give 100 + 4000 and
    // the three kinds of water give the base alone.
    const Case cases[] = {
        {kTerrainForest, 2600.0F}, {kTerrainHill, 2100.0F},   {kTerrainMarsh, 1600.0F},
        {kTerrainMountain, 2100.0F}, {kTerrainPlains, 4100.0F}, {kTerrainDesert, 1600.0F},
        {kTerrainOcean, 100.0F},   {kTerrainRiver, 100.0F},   {kTerrainLake, 100.0F},
    };
    for (const Case& c : cases) {
        P(5).SetTerrain(c.terrain);
        EXPECT_EQ(P(5).GetSupportLimit(), c.limit) << c.terrain;
    }
}

TEST_F(ProvinceTroopsTest, PickLeaderTakesRulerMarshalCourtThenTheDefault)
{
    Hold(a_, {5, 6});
    a_.SetCapitalId(5);
    CCharacter ruler;
    CCharacter marshal;
    CCharacter boy;
    CCharacter woman;
    CCharacter knight;
    const CDate adult(1, 1, 1070);
    for (CCharacter* man : {&ruler, &marshal, &woman, &knight}) {
        man->SetBirthDate(adult);
    }
    boy.SetBirthDate(CDate(1, 1, 1090));
    woman.SetGender(CCharacter::kFemale);
    a_.SetRuler(&ruler);
    a_.SetMarshal(&marshal);
    a_.GetMembers().RemoveAll(); // the holders of its provinces are not this court
    // The boy and the woman stand ahead of the knight, so the search has to pass over both to
    // reach him. The marshal is not among the members and can be found only through his office.
    for (CCharacter* member : {&ruler, &boy, &woman, &knight}) {
        a_.GetMembers().AddTail(member);
    }
    EXPECT_EQ(P(5).PickLeader(), &ruler);
    EXPECT_EQ(P(6).PickLeader(), &marshal); // no capital
    CDivision command;
    // A ruler who already commands a unit is not available, even in his capital, so the choice
    // falls to the marshal.
    ruler.SetCommandedUnit(&command);
    EXPECT_EQ(P(5).PickLeader(), &marshal);
    marshal.SetTrait(CCharacter::kTraitLeper, true);
    // The ruler commands, the boy is young, the woman may not lead: the knight.
    EXPECT_EQ(P(5).PickLeader(), &knight);
    knight.SetDeathDate(CDate(1, 1, 1099));
    // With the knight dead nobody at court is fit, and no character has the default id yet, so the
    // result is null.
    EXPECT_EQ(P(5).PickLeader(), nullptr);

    CCharacter soldier;
    // Giving the soldier the default id is enough for PickLeader to find him as the last resort,
    // though he belongs to no court.
    soldier.SetIdParts(kDefaultCharacterId.type, kDefaultCharacterId.number);
    EXPECT_EQ(P(5).PickLeader(), &soldier);
}

// The value is the mean of up to three terms: the province's own factor (0.25, or 0.4 with a level
// counter of 1), the area's first average, left out with a port, and one minus its second average,
// left out in the capital's area. Province 10 has all three: 1.85 / 3.
TEST_F(ProvinceTroopsTest, LocationValueReadsTheAreaAverages)
{
    // Two land areas of a: the capital's (5, 6) and another (8), and one of b (10).
    Hold(a_, {5, 6, 8});
    Hold(b_, {10});
    Link(5, 6);
    a_.SetCapitalId(5);
    P(8).SetPort(new CTQPort);
    // Owners and links must be set before this, since they decide which provinces share an area.
    // The averages come after it because they are stored in the areas; those set through province
    // 5 also serve province 6.
    BuildAreas();
    ASSERT_NE(P(5).GetArea(), nullptr);
    P(5).GetArea()->SetAverages(0.5F, 0.2F);
    P(8).GetArea()->SetAverages(0.3F, 0.6F);
    P(6).SetLevelCounter(1); // factor 0.4
    P(10).GetArea()->SetAverages(0.7F, 0.1F);

    EXPECT_FLOAT_EQ(P(6).GetLocationValue(), (0.4F + 0.5F) / 2.0F);
    EXPECT_FLOAT_EQ(P(8).GetLocationValue(), (0.25F + 1.0F - 0.6F) / 2.0F); // a port
    EXPECT_FLOAT_EQ(P(10).GetLocationValue(), (0.25F + 0.7F + 1.0F - 0.1F) / 3.0F);
    EXPECT_EQ(P(12).GetLocationValue(), 0.0F); // no owner
    DeleteAllAreas();
}

/// The support text over tiny advance, improvement and effect files.
class SupportTextTest : public WorldFixture {
protected:
    void TearDown() override
    {
        // The three tables are loaded by free functions and do not end with the fixture, so they
        // are unloaded here before the base class tears down the rest.
        UnloadAdvances();
        UnloadProvinceImprovements();
        UnloadProvinceEffects();
        WorldFixture::TearDown();
    }
};

TEST_F(SupportTextTest, ListsTheBaseTheTerrainAndEveryHoldingWithSupply)
{
    folder_.Write("config/text.csv", "BASE_SUPPORT;Base %d|;;;;;;;;;;x\r\nPLAINS_NAME;Plains;;;;;;;;;;x\r\n"
                                     "SHORTBOW_NAME;Bows;;;;;;;;;;x\r\nLONGBOW_NAME;Longbows;;;;;;;;;;x\r\n"
                                     "PI_FISHING_WHARF;Wharf;;;;;;;;;;x\r\nPE_LOOTED;Looted;;;;;;;;;;x\r\n");
    CreateTextDatabase()->LoadTextDatabase(0);
    // The composite longbow has only a toll effect. The province receives it too, but it must add
    // no line to the text.
    folder_.Write("db/advances.txt", "category = { id = 0 group = { id = 0\n"
                                     " shortbow = { lasting_effects = { supportable = 2 } }\n"
                                     " longbow = { lasting_effects = { supportable = -1.5 } }\n"
                                     " composite_longbow = { lasting_effects = { tolls = 2 } } } }\n");
    LoadAdvances();
    folder_.Write("db/provinceimprovements.txt", "fishing_wharf = { lasting_effects = { supportable = 30 } }\n");
    folder_.Write("gfx/provinceimprovements.txt", "\n");
    LoadProvinceImprovements();
    folder_.Write("db/ProvinceEffects.txt", "looted = { effects = { supportable = -200 } }\n");
    LoadProvinceEffects();

    CProvince province;
    province.SetTerrain(kTerrainPlains);
    CAdvanceTuple advances;
    for (const std::uint32_t keyword : {kw_shortbow, kw_longbow, kw_composite_longbow}) {
        advances.AddAdvance(GetAdvanceIndex(keyword));
    }
    province.SetAdvances(advances);
    province.GetImprovements().Set(GetImprovementIndexFromToken(kw_fishing_wharf));
    province.GetEffects().Set(GetEffectIndexFromToken(kw_looted));

    // The base and the terrain share the first line, then come advances, improvements and effects.
    // A positive amount is written with "+ " before it, a negative one with an extra space and its
    // own sign.
    EXPECT_EQ(std::string(province.GetSupportText()), "Base 100|Plains +4000\n"
                                                      "Bows: + 2.00\n"
                                                      "Longbows:  -1.50\n"
                                                      "Wharf: + 30.00\n"
                                                      "Looted:  -200.00\n");
}

} // namespace
