/** @file CAdvanceTypeTest.cpp Tests of an advance's weapon, armour, multipliers, name and description. */
#include "realm/CAdvanceType.h"

#include "AdvanceFixture.h"
#include "realm/CAdvanceTypeGroup.h"
#include "world/CProvinceImprovementType.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Supplies the text table that names and descriptions are built from; a test loads it with
// LoadTexts before it asks for either. The heading for attack factors is a parameter, so a test
// can put in a format of its own.
class CAdvanceTypeTest : public AdvanceFixture {
protected:
    /// The texts the descriptions use, with troop type names of their own.
    static std::string Texts(const std::string& attackMultiplier = "%s against")
    {
        // The names differ from the script keys, and the improvement "Ringwork" differs from the
        // advance "Ringworks", so a text taken from the wrong entry shows up in the result.
        return TextLine("TTYPE_HEAVCAV", "Knights") + TextLine("TTYPE_LIGHCAV", "Riders") +
               TextLine("TTYPE_ARCHCAV", "Horse archers") + TextLine("TTYPE_PIKEMEN", "Pikemen") +
               TextLine("TTYPE_HEAVINF", "Men-at-arms") + TextLine("TTYPE_ARCHERS", "Archers") +
               TextLine("TTYPE_MILITIA", "Levies") + TextLine("ADV_ATTACK", "attack") +
               TextLine("ADV_ATTACKMUL", attackMultiplier) + TextLine("ADV_DEFENCE", "defence") +
               TextLine("ADV_SHOCK", "shock") + TextLine("ADV_MORALE", "morale") +
               TextLine("ADV_SIEGE", "Siege") + TextLine("ADV_IMPR", "Allows") +
               TextLine("PI_GRAND_SHIPYARD", "Shipyard") + TextLine("PI_HILL_FORT", "Ringwork") +
               TextLine("HILL_FORT_NAME", "Ringworks") +
               TextLine("NO_SUCH_ADVANCE_NAME", "No advance") + TextLine("ADV_GROUP_NAME_12", "Earthworks");
    }
};

TEST_F(CAdvanceTypeTest, WeaponValuesTruncateAndTheDescriptionRounds)
{
    LoadTexts(Texts());
    Load("category = { id = 0 group = { id = 0 shortbow = {\n"
         "  weapon = { attack = { archers = 2.7 militia = 1 } archers = { heavy_cav = 1.5 militia = 0.5 } }\n"
         "} } }");
    const CWeapon* weapon = GetAdvanceType(0)->GetWeapon();
    ASSERT_NE(weapon, nullptr);
    // The getters cut off the fraction: 2.7 reads as 2, 1.5 as 1 and 0.5 as 0.
    EXPECT_EQ(weapon->GetValue(ARCHERS), 2.0F);
    EXPECT_EQ(weapon->GetValue(HEAVY_CAV), 0.0F);
    EXPECT_EQ(weapon->GetMultiplier(ARCHERS, HEAVY_CAV), 1.0F);
    EXPECT_EQ(weapon->GetMultiplier(ARCHERS, MILITIA), 0.0F);
    // A pair the script does not give has the factor 1, whereas a missing attack value is 0.
    EXPECT_EQ(weapon->GetMultiplier(PIKEMEN, MILITIA), 1.0F);
    // 2 x (1 + 1 + 1 + 1 + 1 + 1 + 0): the factors count truncated, too.
    EXPECT_EQ(weapon->GetWeightedAttack(ARCHERS), 12.0F);
    // Pikemen have seven factors of 1 but no attack value, so the product is 0 x 7 = 0.
    EXPECT_EQ(weapon->GetWeightedAttack(PIKEMEN), 0.0F);
    EXPECT_TRUE(weapon->GetFactors(PIKEMEN) == CMilitaryComposition(true));
    // Troop types run from 0 to 6, so these are the nearest indexes on either side. Outside them
    // even the factors read 0, not their default of 1.
    for (const int outside : {-1, 7}) {
        EXPECT_EQ(weapon->GetValue(outside), 0.0F) << outside;
        EXPECT_EQ(weapon->GetMultiplier(outside, 0), 0.0F) << outside;
        EXPECT_EQ(weapon->GetMultiplier(0, outside), 0.0F) << outside;
        EXPECT_EQ(weapon->GetWeightedAttack(outside), 0.0F) << outside;
        EXPECT_TRUE(weapon->GetFactors(outside) == CMilitaryComposition()) << outside;
    }

    // The description works from the unrounded numbers: 2.7 shows as +3, and the factors 1.5 and
    // 0.5 as their distance from 1, +50 and -50 percent. Attack values of 0 and factors of 1 get
    // no line. The backslash before the percent sign is part of the text.
    EXPECT_STREQ(GetAdvanceType(0)->GetDescription(), "Archers attack +3\n"
                                                      "Levies attack +1\n"
                                                      "Archers against Knights +50\\% \n"
                                                      "Archers against Levies -50\\% \n");
}

TEST_F(CAdvanceTypeTest, ArmourAndMultipliers)
{
    Load("category = { id = 0 group = { id = 0\n"
         "  soft_leather = { armor = { defence = { pikemen = 3.9 } } }\n"
         "  positional_combat = { combat_multiplier = { shock = { pikemen = 2.5 } morale = { militia = 0.5 } } }\n"
         "  drilled_pikers = { combat_multiplier = { shock = { pikemen = 2 heavy_inf = 3 } } }\n"
         "} }");
    const CArmor* armor = GetAdvanceType(10)->GetArmor();
    ASSERT_NE(armor, nullptr);
    EXPECT_EQ(armor->GetValue(PIKEMEN), 3.0F);
    // Armour not given in the script is 0, unlike shock and morale, which default to 1.
    EXPECT_EQ(armor->GetValue(ARCHERS), 0.0F);
    EXPECT_EQ(armor->GetValue(7), 0.0F);

    const CCombatMultiplier* read = GetAdvanceType(51)->GetCombatMultiplier();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetShock(PIKEMEN), 2.0F);
    EXPECT_EQ(read->GetShock(ARCHERS), 1.0F);
    EXPECT_EQ(read->GetMorale(MILITIA), 0.0F);
    EXPECT_EQ(read->GetMorale(-1), 0.0F);

    // A country's multiplier: the default times that of every held advance.
    CCombatMultiplier country;
    country.Multiply(*read);
    country.Multiply(*GetAdvanceType(53)->GetCombatMultiplier());
    // The product uses the full values, 2.5 x 2 = 5. Had the fraction been dropped before
    // multiplying, the result would be 4.
    EXPECT_EQ(country.GetShock(PIKEMEN), 5.0F);
    EXPECT_EQ(country.GetShock(HEAVY_INF), 3.0F);
    EXPECT_EQ(country.GetMorale(MILITIA), 0.0F);
    EXPECT_EQ(country.GetMorale(HEAVY_CAV), 1.0F);
    country.Scale(2.0F);
    EXPECT_EQ(country.GetShock(PIKEMEN), 10.0F);
    // Morale read 0 before scaling because 0.5 was cut off by the getter only; the stored 0.5 x 2
    // gives 1.
    EXPECT_EQ(country.GetMorale(MILITIA), 1.0F);
    EXPECT_EQ(country.GetMorale(HEAVY_CAV), 2.0F);
}

TEST_F(CAdvanceTypeTest, DescriptionTakesEveryPartInOrder)
{
    LoadTexts(Texts());
    Load("category = { id = 0 group = { id = 0 shortbow = {\n"
         "  siege = 1.5\n"
         "  lasting_effects = { percentage_build_time = 0.8 supportable = 2 }\n"
         "  combat_multiplier = { shock = { pikemen = 2 } }\n"
         "  armor = { defence = { militia = 1 } }\n"
         "  weapon = { attack = { archers = 1 } }\n"
         "} longbow = { } } }");
    CAdvanceTuple shortbow;
    shortbow.AddAdvance(0);
    // Improvement 39 is given advance 0 alone, improvement 3 advances 0 and 5. Both appear among
    // the "Allows" lines, so being one of several requirements is enough.
    GetProvinceImprovementType(39)->SetRequiredAdvances(shortbow);
    shortbow.AddAdvance(5);
    GetProvinceImprovementType(3)->SetRequiredAdvances(shortbow);
    const CAdvanceType* advance = GetAdvanceType(0);
    const std::string effects = advance->GetLastingEffects().GetDescription();
    // The effects text is taken as it comes, to keep its wording out of this test, but it must not
    // be empty or its place in the description would go unchecked.
    EXPECT_NE(effects, "");
    // Copied into a string, because the next call for any advance writes over the same buffer.
    const std::string description = advance->GetDescription();
    // The script gives its parts in the opposite order, so the order here comes from the
    // description itself. Shock and morale list all seven troop types, even those left at 1, and
    // the siege value 1.5 is rounded to 2.
    EXPECT_EQ(description, "Archers attack +1\n"
                           "Levies defence +1\n"
                           "Knights shock +1\nRiders shock +1\nHorse archers shock +1\nPikemen shock +2\n"
                           "Men-at-arms shock +1\nArchers shock +1\nLevies shock +1\n"
                           "Knights morale +1\nRiders morale +1\nHorse archers morale +1\nPikemen morale +1\n"
                           "Men-at-arms morale +1\nArchers morale +1\nLevies morale +1\n" +
                               effects + "Allows: Shipyard\nAllows: Ringwork\nSiege +2\n");
    // The requirements are emptied again so that they do not linger in improvement types another
    // test may look up. The checks above are all EXPECT, so this is reached even when one fails.
    GetProvinceImprovementType(39)->SetRequiredAdvances(CAdvanceTuple());
    GetProvinceImprovementType(3)->SetRequiredAdvances(CAdvanceTuple());

    // One buffer for all advances; a bare advance describes nothing.
    const char* shared = advance->GetDescription();
    // A bare advance still resets the buffer, so the pointer taken before now reads as empty too.
    // Callers that need a description for longer have to copy it.
    EXPECT_STREQ(GetAdvanceType(1)->GetDescription(), "");
    EXPECT_EQ(GetAdvanceType(1)->GetDescription(), shared);
}

TEST_F(CAdvanceTypeTest, AHeadingTextThatDoesNotFitItsArgumentShowsAsItStands)
{
    LoadTexts(Texts("%d against %s"));
    Load("category = { group = { longbow = { weapon = { attack = { } light_cav = { archers = 2 } } } } }");
    // The heading's argument is a troop name, which "%d" cannot take, so the text is shown
    // unformatted and "Riders" does not appear. The rest of the line follows as usual: a factor of
    // 2 is +100 percent.
    EXPECT_STREQ(GetAdvanceType(1)->GetDescription(), "%d against %s Archers +100\\% \n");
}

TEST_F(CAdvanceTypeTest, NamesAndPictures)
{
    LoadTexts(Texts());
    EXPECT_STREQ(GetAdvanceType(45)->GetName(), "Ringworks");
    // Advance 46 has no name in the loaded texts, which gives the placeholder string rather than
    // an empty name.
    EXPECT_STREQ(GetAdvanceType(46)->GetName(), CNewText::kUnknownString);
    EXPECT_STREQ(CAdvanceType(kNoAdvance).GetName(), "No advance");
    // An index below the table gets the same name as kNoAdvance.
    EXPECT_STREQ(CAdvanceType(-1).GetName(), "No advance");
    EXPECT_STREQ(GetAdvancePicture(GetAdvanceType(3)), "gfx\\interface\\tech_missile_bows.bmp");

    Load("category = { group = { id = 12 } group = { id = -4 } }");
    EXPECT_STREQ(GetAdvanceTypeGroup(12)->GetName(), "Earthworks");
    // A negative group id is accepted on loading; it merely finds no text for its name.
    EXPECT_STREQ(GetAdvanceTypeGroup(-4)->GetName(), CNewText::kUnknownString);
}

} // namespace
