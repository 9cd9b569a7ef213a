/** @file ScriptWorldTest.cpp The small game of the condition and effect tests holds what its tables lean on. */
#include "data/Keywords.h"
#include "military/CWar.h"
#include "realm/TraitTable.h"
#include "world/ProvinceImprovementTable.h"
#include "realm/CTitle.h"
#include "script/ScriptWorld.h"

#include <gtest/gtest.h>

namespace {

using ScriptWorldTest = ScriptWorld;

TEST_F(ScriptWorldTest, TheRealmFamilyAndWarAreInPlace)
{
    // Fatal, since the lines below dereference king 1 and a null would crash the run.
    ASSERT_NE(Char(1), nullptr);
    EXPECT_EQ(Char(12)->GetLiege(), Char(10));
    EXPECT_EQ(Char(10)->GetLiege(), Char(1));
    EXPECT_EQ(Char(1)->GetLiege(), nullptr);
    EXPECT_EQ(Char(3)->GetFather(), Char(1));
    // Four steps up the male line: 8 to 3, 3 to 1, 1 to 6, 6 to 7.
    EXPECT_EQ(Char(8)->GetFather()->GetFather()->GetFather()->GetFather(), Char(7));
    EXPECT_EQ(Char(1)->GetFirstPartnerId(), Char(2)->GetId());
    // Two steps up, C449 to MILA to ALEP, so stopping at the direct liege would fail here.
    EXPECT_EQ(CountryOf("C449")->GetTopLiege(), CountryOf("ALEP"));
    // Fatal because the next line dereferences begin(). The war comes from SetUp's ListedWar and
    // UpdateWarTables, not from kGame.
    ASSERT_EQ(CountryOf("ALEP")->GetWars().GetCount(), 1u);
    EXPECT_EQ((*CountryOf("ALEP")->GetWars().begin())->GetAttacker(), Char(1));
    EXPECT_TRUE(CountryOf("ALEP")->IsAtWar());
    EXPECT_TRUE(CountryOf("POLA")->IsAtWar());
    // A vassal does not count as at war through its liege's war.
    EXPECT_FALSE(CountryOf("MILA")->IsAtWar());
    // The command follows from the leader entry of a division in kGame, not of the unit.
    EXPECT_NE(Char(1)->GetCommandedUnit(), nullptr);
    EXPECT_NE(Char(21)->GetCommandedUnit(), nullptr);
    EXPECT_TRUE(Prov(445)->HasImprovement(GetImprovementIndexFromToken(kw_church)));
    EXPECT_FALSE(Prov(448)->HasImprovement(GetImprovementIndexFromToken(kw_church)));
    EXPECT_TRUE(Char(1)->HasTrait(GetTraitIndex(kw_wise)));
    EXPECT_EQ(Prov(445)->GetOwner(), CountryOf("ALEP"));
    EXPECT_EQ(Prov(449)->GetOwner(), CountryOf("C449"));
    EXPECT_EQ(CountryOf("ALEP")->GetCapitalId(), 448);
    EXPECT_EQ(Char(13)->GetCourtPosition(), 2);
    // Only that some heir exists is checked, not who or in which order.
    EXPECT_FALSE(Char(1)->GetHeirs().IsEmpty());
}

} // namespace
