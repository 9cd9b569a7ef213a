/** @file CProvinceImprovementTypeTest.cpp Tests of the province improvement types: the two files, building rules, requirements, icons and texts. */
#include "world/CProvinceImprovementType.h"

#include "WorldFixture.h"
#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "realm/CTier.h"
#include "support/ProvinceOwner.h"
#include "support/RecordingSprite.h"
#include "world/CProvince.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// Each number is both the flag's position in a CProvinceImprovementTuple and the argument of
// GetProvinceImprovementType, while the test files name the types by keyword. The two must agree,
// or a test would load one type and check another. KeywordsIndicesAndNames ties the wharf, the
// small castle and the huge castle to their keywords.
constexpr int kFishingWharf = 0;
constexpr int kCivilianHarbour = 1;
constexpr int kSawmill = 4;
constexpr int kForestry = 5;
constexpr int kSmithy = 6;
constexpr int kArmory = 7;
constexpr int kMine = 8;
constexpr int kChurch = 26;
constexpr int kLibrary = 18;
constexpr int kHillFort = 39;
constexpr int kSmallCastle = 40;
constexpr int kMediumCastle = 41;
constexpr int kLargeCastle = 42;
constexpr int kHugeCastle = 43;

// Dereferences without a check, so the index must lie in 0 to kProvinceImprovementCount - 1.
// Outside that range GetProvinceImprovementType returns null.
const CProvinceImprovementType& Type(int index)
{
    return *GetProvinceImprovementType(index);
}

CProvinceImprovementTuple TupleOf(std::initializer_list<int> indices)
{
    CProvinceImprovementTuple tuple;
    for (const int index : indices) {
        tuple.Set(index);
    }
    return tuple;
}

// Load writes both improvement files and runs the real loader on them. The loaded types are shared
// by the whole program and not held by the fixture, so tests look at them through Type and
// TearDown has to unload them.
class ProvinceImprovementTypeTest : public WorldFixture {
protected:
    // Not used by name in any test. It has to exist while icons are loaded and drawn, and what was
    // drawn is then read back through Recorded.
    RecordingSprites sprites_;

    void TearDown() override
    {
        UnloadProvinceImprovements();
        WorldFixture::TearDown();
    }

    /// Writes the two improvement files and loads them.
    void Load(const std::string& db, const std::string& gfx = "")
    {
        folder_.Write("db/provinceimprovements.txt", db + "\n");
        folder_.Write("gfx/provinceimprovements.txt", gfx + "\n");
        LoadProvinceImprovements();
    }

    // Gives the message of the fatal error that loading these two texts ends in, so a whole
    // message can be compared at once.
    std::string FailureOfLoading(const std::string& db, const std::string& gfx = "")
    {
        return FailureOf([&] { Load(db, gfx); });
    }

    /// A modifier read from the statements of a block, its "}" included.
    CModifier ModifierOf(const std::string& block)
    {
        // Read starts inside the block, so the text must lack the "{" and bring its own "}", as in
        // "percentage_build_time = 0.75 }".
        folder_.Write("db/modifier.txt", block + " ");
        CScriptReader reader;
        reader.Open("db\\modifier.txt", "r");
        CModifier modifier;
        modifier.Read(reader);
        return modifier;
    }
};

TEST_F(ProvinceImprovementTypeTest, KeywordsIndicesAndNames)
{
    EXPECT_EQ(GetImprovementIndexFromToken(kw_fishing_wharf), kFishingWharf);
    EXPECT_EQ(GetImprovementIndexFromToken(kw_small_castle), kSmallCastle);
    EXPECT_EQ(GetImprovementIndexFromToken(kw_huge_castle), kHugeCastle);
    // Keywords that name no improvement map to kNoProvinceImprovement, whether or not they are
    // valid words elsewhere in the files.
    EXPECT_EQ(GetImprovementIndexFromToken(kw_looted), kNoProvinceImprovement);
    EXPECT_EQ(GetImprovementIndexFromToken(kw_yes), kNoProvinceImprovement);
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        // Token and index must be exact inverses over the whole range, because files are read by
        // token and written by index.
        EXPECT_EQ(GetImprovementIndexFromToken(GetImprovementToken(index)), index);
        EXPECT_EQ(Type(index).GetIndex(), index);
        // The criminal improvements are the closed range 36 to 38; 35 and 39 are already outside
        // it.
        EXPECT_EQ(IsCriminalImprovement(index), index >= 36 && index <= 38) << index;
    }
    // An index without an improvement gives kw_yes. As kw_yes itself maps to
    // kNoProvinceImprovement, the way back ends at "none" and never at a real type.
    EXPECT_EQ(GetImprovementToken(kNoProvinceImprovement), kw_yes);
    EXPECT_EQ(GetImprovementToken(-1), kw_yes);
    EXPECT_EQ(GetProvinceImprovementType(kNoProvinceImprovement), nullptr);
    EXPECT_EQ(GetProvinceImprovementType(-1), nullptr);

    // Each listed key gets itself in brackets as its text. PI_HUGE_CASTLE_DESC is left out on
    // purpose, so that its description must come back as the unknown string.
    LoadKeysAsTexts({"PI_FISHING_WHARF", "PI_FISHING_WHARF_DESC", "PI_HUGE_CASTLE"});
    EXPECT_STREQ(Type(kFishingWharf).GetName(), "[PI_FISHING_WHARF]");
    EXPECT_STREQ(Type(kFishingWharf).GetDescriptionKeyText(), "[PI_FISHING_WHARF_DESC]");
    EXPECT_STREQ(GetProvinceImprovementName(Type(kHugeCastle)), "[PI_HUGE_CASTLE]");
    EXPECT_STREQ(Type(kHugeCastle).GetDescriptionKeyText(), CNewText::kUnknownString);
    // A type built with an index outside the range has no text key at all and returns null, unlike
    // a valid type whose key is missing from the texts.
    EXPECT_EQ(CProvinceImprovementType(kNoProvinceImprovement).GetName(), nullptr);
    EXPECT_EQ(CProvinceImprovementType(-1).GetDescriptionKeyText(), nullptr);
}

TEST_F(ProvinceImprovementTypeTest, ATypeNoFileNamesKeepsItsDefaults)
{
    // The under-construction sign is loaded for each type even when both files are empty, so its
    // bitmap must exist before Load. The header alone gives the icon its size.
    folder_.Write("gfx/interface/BDG_UC.bmp", BitmapHeader(12, 6));
    Load("", "");
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        const CProvinceImprovementType& type = Type(index);
        EXPECT_EQ(type.GetIndex(), index);
        EXPECT_TRUE(type.GetCost().IsZero());
        EXPECT_EQ(type.GetConstructionTime(), 0.0F);
        EXPECT_EQ(type.GetRequiredTier(), GetCountyTier());
        EXPECT_FALSE(type.IsUpgradeable());
        // The score modifier is a factor, so having no effect means 1 and not 0.
        EXPECT_EQ(type.GetModifiers().GetScoreModifier().GetGold(), 1.0F);
        for (int terrain = 0; terrain < kTerrainTypeCount; ++terrain) {
            EXPECT_TRUE(type.IsTerrainAllowed(terrain)) << index << " " << terrain;
        }
        EXPECT_EQ(type.GetCompletedIcon(), nullptr);
        EXPECT_EQ(type.GetBuildButton(), nullptr);
        // Every type holds its own under-construction icon.
        ASSERT_NE(type.GetUnderConstructionIcon(), nullptr);
        EXPECT_STREQ(type.GetUnderConstructionIcon()->GetImageName(), "gfx\\interface\\BDG_UC.bmp");
        EXPECT_EQ(type.GetUnderConstructionIcon()->GetWidth(), 12);
        // A pointer equal to the neighbour's would mean that the types share one icon object.
        if (index > 0) {
            EXPECT_NE(type.GetUnderConstructionIcon(), Type(index - 1).GetUnderConstructionIcon());
        }
    }
    // Unloading drops the icons but not the types: they can still be looked up and keep their
    // index.
    UnloadProvinceImprovements();
    EXPECT_EQ(Type(kSmallCastle).GetUnderConstructionIcon(), nullptr);
    EXPECT_EQ(Type(kSmallCastle).GetIndex(), kSmallCastle);
}

TEST_F(ProvinceImprovementTypeTest, TheSecondFileChangesOnlyWhatItNames)
{
    folder_.Write("gfx/first.bmp", BitmapHeader(8, 8));
    folder_.Write("gfx/second.bmp", BitmapHeader(16, 4));
    folder_.Write("gfx/button.bmp", BitmapHeader(40, 10));
    // small_castle is described three times, twice in the first file and once in the second, and
    // each block changes just the fields it names. The construction time goes from 12 to 14.5, the
    // x offset from 5 to -7 and the gold from 100 to 150.
    Load("small_castle = { cost = { gold = 100 prestige = 2 } construction_time = 12 x_offset = 5\n"
         "  upgradeable = yes required_tier = duchy completed_bitmap = \"gfx\\first.bmp\"\n"
         "  lasting_effects = { supportable = 2 tolls = 1.5 } }\n"
         "medium_castle = { required_tier = none onetime_bonus = { piety = 3 }\n"
         "  onetime_loyalty_bonus = { nobles = 0.25 } additional_return_on_investment = 0.5 }\n"
         "small_castle = { construction_time = 14.5 }",
         "small_castle = { cost = { gold = 150 } x_offset = -7 y_offset = 9 upgradeable = no\n"
         "  lasting_effects = { tolls = 2 } completed_bitmap = \"GFX\\Second.bmp\" possible_bitmap = \"gfx\\button.bmp\" }\n"
         "large_castle = { required_tier = kingdom upgradeable = 1 }");
    const CProvinceImprovementType& small = Type(kSmallCastle);
    EXPECT_EQ(small.GetCost().GetGold(), 150.0F);
    // The merge reaches into nested blocks: the second cost block names gold alone, so the
    // prestige of 2 from the first survives.
    EXPECT_EQ(small.GetCost().GetPrestige(), 2.0F);
    EXPECT_EQ(small.GetConstructionTime(), 14.5F);
    EXPECT_EQ(small.GetXOffset(), -7);
    EXPECT_EQ(small.GetYOffset(), 9);
    EXPECT_FALSE(small.IsUpgradeable());
    EXPECT_EQ(small.GetRequiredTier(), GetDuchyTier());
    EXPECT_EQ(small.GetModifiers().GetSupportTerm(), 2.0F);
    // A repeated toll factor replaces the earlier one. The result is 2 and not 1.5 * 2 = 3, while
    // the support term of 2, not named again, is kept.
    EXPECT_EQ(small.GetModifiers().GetTollFactor(), 2.0F);
    ASSERT_NE(small.GetCompletedIcon(), nullptr);
    // The name is kept as the file spells it, although the bitmap on disk is second.bmp in lower
    // case. The width of 16 shows that this file was found all the same.
    EXPECT_STREQ(small.GetCompletedIcon()->GetImageName(), "GFX\\Second.bmp");
    EXPECT_EQ(small.GetCompletedIcon()->GetWidth(), 16);
    EXPECT_EQ(small.GetCompletedIcon()->GetHeight(), 4);
    ASSERT_NE(small.GetBuildButton(), nullptr);
    EXPECT_EQ(small.GetBuildButton()->GetWidth(), 10); // a quarter: four frames side by side
    EXPECT_EQ(small.GetBuildButton()->GetHeight(), 10);

    const CProvinceImprovementType& medium = Type(kMediumCastle);
    // "none" stands for no tier at all and gives null, which differs from leaving the key out:
    // that keeps the county tier.
    EXPECT_EQ(medium.GetRequiredTier(), nullptr);
    EXPECT_EQ(medium.GetCompletionBonus().GetPiety(), 3.0F);
    EXPECT_EQ(medium.GetCompletionLoyaltyBonus().GetNobles(), 0.25F);
    EXPECT_EQ(medium.GetAdditionalReturnOnInvestment(), 0.5F);
    EXPECT_EQ(Type(kLargeCastle).GetRequiredTier(), GetKingdomTier());
    EXPECT_FALSE(Type(kLargeCastle).IsUpgradeable()); // only yes sets a flag
}

TEST_F(ProvinceImprovementTypeTest, TerrainKeysForbidLandTypesOnly)
{
    // The list holds the terrains a block forbids; each terrain not listed must remain allowed,
    // which is how a key that hits the wrong terrain shows up.
    struct Case {
        const char* block;
        std::initializer_list<int> forbidden;
    };
    // Terrain keys are matched without regard to case, and 0 forbids just as no does. When a key
    // is repeated the last statement decides, so "plains = no plains = yes" forbids nothing.
    const Case cases[] = {
        {"plains = no", {kTerrainPlains}},
        {"Plains = no", {kTerrainPlains}},
        {"PLAINS = 0", {kTerrainPlains}},
        {"plains = no plains = yes", {}},
        {"mountain = no Hills = no forest = no march = no desert = no plains = no",
         {kTerrainMountain, kTerrainHill, kTerrainForest, kTerrainMarsh, kTerrainDesert, kTerrainPlains}},
    };
    for (const Case& c : cases) {
        Load(std::string("sawmill = { ") + c.block + " }");
        for (int terrain = 0; terrain < kTerrainTypeCount; ++terrain) {
            bool forbidden = false;
            for (const int type : c.forbidden) {
                forbidden = forbidden || type == terrain;
            }
            EXPECT_EQ(Type(kSawmill).IsTerrainAllowed(terrain), !forbidden) << c.block << ", terrain " << terrain;
        }
    }
    // A terrain number outside the range is refused, even though sawmill names no such terrain.
    EXPECT_FALSE(Type(kSawmill).IsTerrainAllowed(kTerrainTypeCount));
    EXPECT_FALSE(Type(kSawmill).IsTerrainAllowed(-1));
}

TEST_F(ProvinceImprovementTypeTest, ErrorsInTheFilesAreFatal)
{
    struct Case {
        const char* db;
        const char* gfx;
        const char* message;
    };
    // Each message holds the reason, the statement last read, its line and the file. Keys must
    // match exactly apart from case: "hill" is unknown where "hills" is accepted. Unknown names
    // inside nested blocks are fatal too, each with the message of whatever reads that block, so
    // an improvement keyword such as mine is no valid advance.
    const Case cases[] = {
        {"mine = {\nhill = no }", "",
         "ERROR : (unknown lhs in provinceimprovement file) 'hill = no' Line = 2 file = db\\provinceimprovements.txt"},
        {"mine = { sea = no }", "",
         "ERROR : (unknown lhs in provinceimprovement file) 'sea = no' Line = 1 file = db\\provinceimprovements.txt"},
        {"mine = { ocean = yes }", "",
         "ERROR : (unknown lhs in provinceimprovement file) 'ocean = yes' Line = 1 file = db\\provinceimprovements.txt"},
        {"", "mine = { }\nquarry = { }",
         "ERROR : (unknown lhs in provinceimprovement file) 'quarry = {' Line = 2 file = gfx\\provinceimprovements.txt"},
        {"mine = 5", "", "ERROR : (a block must follow) 'mine = 5' Line = 2 file = db\\provinceimprovements.txt"},
        {"mine = { cost = 5 }", "", "ERROR : (a block must follow) 'cost = 5' Line = 1 file = db\\provinceimprovements.txt"},
        {"mine = { required_province_improvements = { quarry = yes } }", "",
         "ERROR : (Unknown ) 'quarry = yes' Line = 1 file = db\\provinceimprovements.txt"},
        {"mine = { required_advances = { mine = yes } }", "",
         "ERROR : (Unknown ) 'mine = yes' Line = 1 file = db\\provinceimprovements.txt"},
        {"mine = { lasting_effects = { wealth = 2 } }", "",
         "ERROR : (unknown lhs in CModifier) 'wealth = 2' Line = 1 file = db\\provinceimprovements.txt"},
        {"mine = { cost = { gold = 5 }", "",
         "ERROR : (end of file inside a province improvement) 'gold = 5' Line = 2 file = db\\provinceimprovements.txt"},
        // Neither may end a file early and leave the rest unread.
        {"mine = { } stray\nchurch = { cost = { gold = 5 } }", "",
         "ERROR : (a word without \"=\" in provinceimprovement file) 'stray = {' Line = 2 "
         "file = db\\provinceimprovements.txt"},
        {"mine = { }", "}\nchurch = { cost = { gold = 5 } }",
         "ERROR : (\"}\" without its \"{\" in provinceimprovement file) '  ' Line = 1 "
         "file = gfx\\provinceimprovements.txt"},
    };
    // The second file is read after the first, so a case that aims at it needs a first file
    // without errors, here an empty one or "mine = { }".
    for (const Case& c : cases) {
        EXPECT_EQ(FailureOfLoading(c.db, c.gfx), c.message) << c.db << " / " << c.gfx;
    }
}

TEST_F(ProvinceImprovementTypeTest, RequirementsThatLeadBackToATypeAreFatal)
{
    struct Case {
        const char* db;
        const char* gfx;
        const char* message;
    };
    // The first case is the shortest circle, a type that requires itself. In the second, 41
    // requires 42, 42 requires 43 and 43 requires 41, with the first link in one file and the rest
    // in the other. The message names medium_castle, the lowest index of the three.
    const Case cases[] = {
        {"small_castle = { required_province_improvements = { small_castle = yes } }", "",
         "provinceimprovement small_castle requires itself through required_province_improvements"},
        // The second file closes the circle.
        {"medium_castle = { required_province_improvements = { large_castle = yes } }",
         "large_castle = { required_province_improvements = { huge_castle = yes } }\n"
         "huge_castle = { required_province_improvements = { medium_castle = yes } }",
         "provinceimprovement medium_castle requires itself through required_province_improvements"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureOfLoading(c.db, c.gfx), c.message) << c.db << " / " << c.gfx;
    }

    // A circle in the first file that the second one breaks is no circle.
    Load("mine = { required_province_improvements = { improved_mine = yes } }\n"
         "improved_mine = { required_province_improvements = { mine = yes } }",
         "mine = { required_province_improvements = { improved_mine = no } }");
    // kMine + 1 is improved_mine. Its need of the mine stays while the opposite link is gone, so
    // circles are looked for after both files are in. This load also shows that loading starts
    // from fresh types: the castle circle of the failed load before it is not named here and must
    // not survive.
    EXPECT_EQ(Type(kMine + 1).GetAllRequirements().Get(kMine), 1U);
    EXPECT_EQ(Type(kMine).GetAllRequirements().Get(kMine + 1), 0U);
}

TEST_F(ProvinceImprovementTypeTest, RequirementsCloseOverChains)
{
    // The blocks are deliberately not in chain order: large_castle is linked to medium_castle
    // before medium_castle has named small_castle. Chains can therefore be closed only once all
    // blocks are read.
    Load("large_castle = { required_province_improvements = { medium_castle = yes } }\n"
         "medium_castle = { required_province_improvements = { small_castle = yes } }\n"
         "huge_castle = { required_province_improvements = { large_castle = yes church = yes } }");
    // From huge_castle the chain runs 43 to 42 to 41 to 40, with church, 26, as a direct side
    // branch. The type itself is not part of its own requirements.
    const CProvinceImprovementTuple all = Type(kHugeCastle).GetAllRequirements();
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        const bool required = index == kSmallCastle || index == kMediumCastle || index == kLargeCastle || index == kChurch;
        EXPECT_EQ(all.Get(index), required ? 1U : 0U) << index;
    }
    const CProvinceImprovementTuple large = Type(kLargeCastle).GetAllRequirements();
    EXPECT_EQ(large.Get(kMediumCastle), 1U);
    EXPECT_EQ(large.Get(kSmallCastle), 1U);
    EXPECT_EQ(large.Get(kHugeCastle), 0U);

    // The same relation asked from the other end: does something in the set need this type,
    // directly or through others? large_castle needs small_castle through medium_castle, although
    // its own block does not say so.
    EXPECT_TRUE(Type(kSmallCastle).IsRequiredByAny(TupleOf({kLargeCastle})));
    EXPECT_TRUE(Type(kSmallCastle).IsRequiredByAny(TupleOf({kChurch, kMediumCastle})));
    // A type does not count as requiring itself, so its own presence in the set changes nothing.
    EXPECT_FALSE(Type(kSmallCastle).IsRequiredByAny(TupleOf({kSmallCastle, kChurch})));
    EXPECT_FALSE(Type(kHugeCastle).IsRequiredByAny(TupleOf({kLargeCastle})));
    EXPECT_FALSE(Type(kHillFort).IsRequiredByAny(TupleOf({kHugeCastle})));
    EXPECT_FALSE(Type(kSmallCastle).IsRequiredByAny(CProvinceImprovementTuple()));
}

TEST_F(ProvinceImprovementTypeTest, OnlyAnUpgradeableTypeIsHiddenByAnOverlappingIcon)
{
    // All icons are 10 x 10, so the offsets alone decide the overlaps. small_castle covers 0 to 9
    // both ways, medium_castle 5 to 14, church starts at x 10, library at y 10, and mine covers -9
    // to 0, which leaves the single pixel 0, 0 in common with small_castle.
    folder_.Write("gfx/icon.bmp", BitmapHeader(10, 10));
    Load("", "small_castle = { upgradeable = yes completed_bitmap = \"gfx\\icon.bmp\" }\n"
             "medium_castle = { x_offset = 5 y_offset = 5 completed_bitmap = \"gfx\\icon.bmp\" }\n"
             "large_castle = { upgradeable = yes }\n"
             "church = { upgradeable = yes x_offset = 10 completed_bitmap = \"gfx\\icon.bmp\" }\n"
             "library = { upgradeable = yes y_offset = 10 completed_bitmap = \"gfx\\icon.bmp\" }\n"
             "mine = { upgradeable = yes x_offset = -9 y_offset = -9 completed_bitmap = \"gfx\\icon.bmp\" }");
    struct Case {
        int type;
        std::initializer_list<int> present;
        bool hidden;
    };
    // Hiding takes an upgradeable type, an icon of its own and a present type whose icon shares at
    // least one pixel with it. Requirements play no part at this level. Church and medium_castle
    // share x 10 to 14 and y 5 to 9.
    const Case cases[] = {
        {kSmallCastle, {kMediumCastle}, true},
        {kMediumCastle, {kSmallCastle}, false}, // not upgradeable
        {kLargeCastle, {kSmallCastle}, false},  // no icon of its own
        {kSmallCastle, {kLargeCastle}, false},  // the other has no icon
        {kChurch, {kSmallCastle}, false},       // touching at the right edge only
        {kLibrary, {kSmallCastle}, false},      // touching at the bottom edge only
        {kChurch, {kMediumCastle}, true},
        {kMine, {kSmallCastle}, true},          // one pixel in common
        {kSmallCastle, {kChurch, kLibrary, kLargeCastle}, false},
        {kSmallCastle, {}, false},
    };
    for (const Case& c : cases) {
        // The asking type need not be in the set, as it is the others' icons that are compared
        // with its own.
        EXPECT_EQ(Type(c.type).OverlapsPresentIcon(TupleOf(c.present)), c.hidden) << c.type;
    }
}

TEST_F(ProvinceImprovementTypeTest, LongChainsAreLinkedOnceAtLoading)
{
    // Every type requires every earlier one: asking each link's chain afresh would take
    // about 2^44 steps for the last type.
    std::string file;
    // Type 0 gets no block since nothing comes before it. Type n names all n earlier ones, so the
    // last block is the longest and each earlier type is reachable by a great many paths.
    for (int index = 1; index < kProvinceImprovementCount; ++index) {
        file += std::string(GetKeywordText(GetImprovementToken(index))) + " = { required_province_improvements = {";
        for (int earlier = 0; earlier < index; ++earlier) {
            file += std::string(" ") + GetKeywordText(GetImprovementToken(earlier)) + " = yes";
        }
        file += " } }\n";
    }
    Load(file);
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        for (int other = 0; other < kProvinceImprovementCount; ++other) {
            EXPECT_EQ(Type(index).GetAllRequirements().Get(other), other < index ? 1U : 0U) << index << " " << other;
        }
        // huge_castle is the last link and requires all the types before it, so the answer is true
        // below its index and false for itself.
        EXPECT_EQ(Type(index).IsRequiredByAny(TupleOf({kHugeCastle})), index < kHugeCastle) << index;
    }

    // Unloading forgets the chains with the rest.
    UnloadProvinceImprovements();
    // The types outlive unloading, so a chain kept in them would still answer here with the
    // requirements of files no longer loaded.
    EXPECT_EQ(Type(kHugeCastle).GetAllRequirements().Get(kFishingWharf), 0U);
}

TEST_F(ProvinceImprovementTypeTest, AProvinceHidesTheIconOfAnImprovementUnderItsUpgrade)
{
    // With equal icon sizes, an offset of 0 means full overlap. Only hill_fort is moved, by 20,
    // which is more than the width of 10 and keeps it clear of large_castle.
    folder_.Write("gfx/icon.bmp", BitmapHeader(10, 10));
    Load("", "small_castle = { upgradeable = yes completed_bitmap = \"gfx\\icon.bmp\" }\n"
             "medium_castle = { required_province_improvements = { small_castle = yes } completed_bitmap = \"gfx\\icon.bmp\" }\n"
             "hill_fort = { upgradeable = yes x_offset = 20 completed_bitmap = \"gfx\\icon.bmp\" }\n"
             "large_castle = { required_province_improvements = { hill_fort = yes } completed_bitmap = \"gfx\\icon.bmp\" }\n"
             "church = { upgradeable = yes completed_bitmap = \"gfx\\icon.bmp\" }\n"
             "library = { required_province_improvements = { mine = yes } completed_bitmap = \"gfx\\icon.bmp\" }\n"
             "mine = { completed_bitmap = \"gfx\\icon.bmp\" }");
    struct Case {
        int type;
        std::initializer_list<int> present;
        bool hidden;
    };
    // The province adds a condition to the overlap test: something present must also require the
    // type. Each false case takes away one condition and leaves the others in place, and an index
    // without a type is answered with false.
    const Case cases[] = {
        {kSmallCastle, {kSmallCastle, kMediumCastle}, true},
        {kSmallCastle, {kSmallCastle}, false},  // nothing present requires it
        {kHillFort, {kLargeCastle}, false},     // required, but the icons lie apart
        {kChurch, {kMediumCastle}, false},      // overlapping, but not required
        {kMine, {kLibrary}, false},             // required and overlapping, but no upgrade
        {kNoProvinceImprovement, {kSmallCastle, kMediumCastle}, false},
    };
    for (const Case& c : cases) {
        CProvince province;
        province.GetImprovements() = TupleOf(c.present);
        // The call answers true when the icon is to be hidden, not when prerequisites are met, so
        // a caller must not read it as permission to build.
        EXPECT_EQ(province.CheckImprovementPrerequisites(c.type), c.hidden) << c.type;
    }
}

/// A plains province of an owner that can build, with the rules of one type each.
class ImprovementRulesTest : public ProvinceImprovementTypeTest {
protected:
    // The income is measured first and then written into the files as a minimum, so the limits fit
    // whatever the province yields. The terrain must be set before that, because water yields
    // nothing.
    void SetUp() override
    {
        ProvinceImprovementTypeTest::SetUp();
        province_.SetTerrain(kTerrainPlains);
        income_ = GetProvinceStandsScore(province_.GetModifier(), province_).GetGold();
        char income[32];
        char below[32];
        // Nine significant digits are enough to bring any float back exactly. The smithy's minimum
        // then equals the income to the last bit, which the strict comparison needs; fewer digits
        // could put it slightly above or below.
        std::snprintf(income, sizeof(income), "%.9g", static_cast<double>(income_));
        std::snprintf(below, sizeof(below), "%.9g", static_cast<double>(income_ - 0.01F));
        // Each of the types 0 to 7 has at most one rule, so a changed digit in Allowed points to
        // one cause. The wharf has none and serves as the control, and the mine collects the
        // settings that are expected not to matter.
        Load(std::string("fishing_wharf = { }\n"
                         "civilian_harbour = { require_coastal = yes }\n"
                         "naval_harbour = { require_capital = yes }\n"
                         "grand_shipyard = { required_province_improvements = { fishing_wharf = yes civilian_harbour = yes } }\n"
                         "sawmill = { required_advances = { shortbow = yes longbow = yes } }\n"
                         "forestry = { plains = no }\n"
                         "smithy = { minimum_income = ") + income + " }\n"
             "armory = { minimum_income = " + below + " }\n"
             "mine = { prohibiting_province_improvements = { fishing_wharf = yes } required_tier = kingdom\n"
             "         upgradeable = yes require_capital = no require_coastal = no }");
    }

    /// The types of 0..8 that the rules allow in the province, as a text of 0 and 1.
    std::string Allowed() const
    {
        std::string allowed;
        for (int index = kFishingWharf; index <= kMine; ++index) {
            // One digit per type in index order, so the position in the text is the type's number:
            // a 1 at position 4, counted from 0, means the sawmill is allowed.
            allowed += Type(index).CanBuildIn(nullptr, province_) ? '1' : '0';
        }
        return allowed;
    }

    CTQCountry owner_{1};
    CProvince province_;
    // Refers to the two members above and must stay declared after them: members are built in this
    // order and destroyed in reverse, so the link is gone before the province and the owner are.
    ProvinceOwner ownership_{province_, 1, &owner_};
    float income_ = 0.0F;
};

TEST_F(ImprovementRulesTest, EveryRuleMustHold)
{
    // The armory's minimum is the income less 0.01 and has to stay above zero to mean anything. In
    // the starting state the wharf, the armory and the mine pass; the smithy fails because the
    // income must exceed its minimum and not merely reach it.
    ASSERT_GT(income_, 0.01F);
    //                 wharf civil naval yard saw forestry smithy armory mine
    EXPECT_EQ(Allowed(), "100000011");

    // Each condition is switched on, checked and taken back before the next, so that one digit
    // changes at a time against the starting text 100000011.
    province_.SetCoastal(true);
    EXPECT_EQ(Allowed(), "110000011");
    province_.SetCoastal(false);

    // The capital rule compares the owner's capital id with this province's id, so the naval
    // harbour becomes possible without any change to the province.
    owner_.SetCapitalId(province_.GetProvinceId());
    EXPECT_EQ(Allowed(), "101000011");
    owner_.SetCapitalId(0);

    // Prohibiting improvements, the tier and the upgrade flag play no part.
    province_.GetImprovements().Set(kFishingWharf);
    EXPECT_EQ(Allowed(), "100000011");
    // The shipyard needs both the wharf and the harbour, so it appears only with this second one.
    // The wharf's own digit stays 1 although the wharf now stands: CanBuildIn does not ask what is
    // already built, CanBuildImprovement does.
    province_.GetImprovements().Set(kCivilianHarbour);
    EXPECT_EQ(Allowed(), "100100011");
    province_.GetImprovements() = CProvinceImprovementTuple();

    CAdvanceTuple advances;
    // One of the sawmill's two advances is not enough. After 1 and 7 have been added as well, both
    // named advances are held and its digit turns to 1.
    advances.AddAdvance(0);
    province_.SetAdvances(advances);
    EXPECT_EQ(Allowed(), "100000011");
    advances.AddAdvance(1);
    advances.AddAdvance(7);
    province_.SetAdvances(advances);
    EXPECT_EQ(Allowed(), "100010011");
    province_.SetAdvances(CAdvanceTuple());

    province_.SetTerrain(kTerrainForest);
    EXPECT_EQ(Allowed(), "100001011");
    // Water has no owner, so it yields nothing, and no minimum lies below nothing.
    province_.SetTerrain(kTerrainOcean);
    // Even the wharf, which names no minimum, drops out: its minimum is 0, and an income of 0 does
    // not exceed it.
    EXPECT_EQ(Allowed(), "000000000");
    province_.SetTerrain(kTerrainPlains);

    // Without an owner the province yields nothing, and no minimum lies below nothing.
    ownership_.SetOwner(nullptr);
    EXPECT_EQ(Allowed(), "000000000");
}

TEST_F(ImprovementRulesTest, TheProvinceBuildsOnlyWhatItLacksAndTheRulesAllow)
{
    // The province joins two questions, whether the improvement is absent and whether the rules of
    // its type hold. The wharf has no rules of its own here, so its refusal after being set can
    // come from its presence alone.
    EXPECT_TRUE(province_.CanBuildImprovement(kFishingWharf));
    EXPECT_FALSE(province_.CanBuildImprovement(kForestry)); // no plains
    EXPECT_FALSE(province_.CanBuildImprovement(kCivilianHarbour)); // no coast
    province_.GetImprovements().Set(kFishingWharf);
    EXPECT_FALSE(province_.CanBuildImprovement(kFishingWharf));
    province_.GetImprovements().Clear(kFishingWharf);
    // These indices have no type object, so they have to be turned away before a type is looked up
    // and used.
    for (const int index : {-1, kNoProvinceImprovement}) {
        EXPECT_FALSE(province_.CanBuildImprovement(index)) << index;
    }
}

TEST_F(ProvinceImprovementTypeTest, TheDescriptionListsCostTimeBonusesAndEffects)
{
    // Texts are also supplied for bonuses that must not appear, such as the prestige and burghers
    // lines, so a line printed by mistake would be plainly readable in the failure.
    LoadKeysAsTexts({"GOLD_COST", "CONSTRUCTION_TIME", "MONTHS", "GOLD_COMPLETION_BONUS", "PRESTIGE_COMPLETION_BONUS",
                     "PIETY_COMPLETION_BONUS", "PEASANTS_LOYALTY_COMPLETION_BONUS", "BURGHERS_LOYALTY_COMPLETION_BONUS",
                     "CLERGY_LOYALTY_COMPLETION_BONUS", "NOBLES_LOYALTY_COMPLETION_BONUS", "SUPPORT_MODIFIER"});
    Load("fishing_wharf = { cost = { gold = 120.4 prestige = 9 } construction_time = 12 }\n"
         "church = { cost = { gold = 60 } construction_time = 7\n"
         "  onetime_bonus = { gold = 10 piety = 5 } onetime_loyalty_bonus = { peasants = 0 clergy = 0.6 nobles = 2 }\n"
         "  lasting_effects = { supportable = 2 } }");
    CProvince province;
    // The cost line shows gold alone, with 120.4 printed as 120; the prestige of 9 is not listed.
    // Bonuses and effects that are absent leave no lines, and the text ends in an empty line.
    EXPECT_STREQ(Type(kFishingWharf).GetDescription(province), "[GOLD_COST] 120\n[CONSTRUCTION_TIME] 12 [MONTHS]\n\n");

    // The months are the province's, truncated.
    province.SetModifier(ModifierOf("percentage_build_time = 0.75 }"));
    // The months are 7 * 0.75 = 5.25, shown as 5. The clergy's 0.6 is rounded to 1 rather than cut
    // to 0, so months and loyalty follow different rules. The peasants' bonus of 0 gets no line,
    // like the prestige and burghers bonuses the file leaves out.
    EXPECT_STREQ(Type(kChurch).GetDescription(province), "[GOLD_COST] 60\n"
                                                         "[CONSTRUCTION_TIME] 5 [MONTHS]\n"
                                                         "[GOLD_COMPLETION_BONUS] 10\n"
                                                         "[PIETY_COMPLETION_BONUS] 5\n"
                                                         "[CLERGY_LOYALTY_COMPLETION_BONUS] 1\n"
                                                         "[NOBLES_LOYALTY_COMPLETION_BONUS] 2\n"
                                                         "[SUPPORT_MODIFIER] +2\n\n");
    // The modifier text is the last part of the description by itself, without the closing empty
    // line.
    EXPECT_STREQ(Type(kChurch).GetModifierText(), "[SUPPORT_MODIFIER] +2\n");
}

TEST_F(ProvinceImprovementTypeTest, TheWindowsIconsStandAtTheOffsetsWithTheSignCentredOnTheIcon)
{
    // The icon 17 x 4, the sign 12 x 7: the sign stands (17 - 12) / 2 = 2 right and
    // (4 - 7) / 2 = -1 (toward zero, not -2) below the icon's corner. The build button's
    // frames are 10 x 10.
    folder_.Write("gfx/icon.bmp", BitmapHeader(17, 4));
    folder_.Write("gfx/button.bmp", BitmapHeader(40, 10));
    folder_.Write("gfx/interface/BDG_UC.bmp", BitmapHeader(12, 7));
    // The three types differ in what they own: small_castle has icon and button, medium_castle a
    // button alone, and large_castle neither, while the under-construction sign is loaded for all
    // of them.
    Load("", "small_castle = { x_offset = 5 y_offset = 9 completed_bitmap = \"gfx\\icon.bmp\"\n"
             "  possible_bitmap = \"gfx\\button.bmp\" }\n"
             "medium_castle = { possible_bitmap = \"gfx\\button.bmp\" }");
    CProvinceImprovementType& small = *GetProvinceImprovementType(kSmallCastle);
    CProvinceImprovementType& buttonOnly = *GetProvinceImprovementType(kMediumCastle);
    CProvinceImprovementType& bare = *GetProvinceImprovementType(kLargeCastle);
    using Drawing = RecordingSprite::Drawing;

    const auto surface = MakeBlankSprite(200, 300, 16);
    // The window origin 100, 200 plus the offsets 5, 9 gives 105, 209.
    small.DrawCompletedIcon(*surface, 100, 200);
    EXPECT_EQ(Recorded(*surface).GetDrawings(), (std::vector<Drawing>{{"gfx\\icon.bmp", 105, 209}}));
    // The surface records each drawing, so it is cleared to keep the next comparison free of the
    // previous one.
    surface->Clear();
    // Draws the completed icon first and the sign after it, so the sign lies on top. The recorded
    // list is compared in order. The sign's place is 105 + 2 = 107 and 209 - 1 = 208.
    small.DrawUnderConstruction(*surface, 100, 200);
    EXPECT_EQ(Recorded(*surface).GetDrawings(),
              (std::vector<Drawing>{{"gfx\\icon.bmp", 105, 209}, {"gfx\\interface\\BDG_UC.bmp", 107, 208}}));
    surface->Clear();
    // The sign is centred on the completed icon, and without that icon neither call draws
    // anything, although both types do own a sign.
    for (CProvinceImprovementType* type : {&buttonOnly, &bare}) {
        type->DrawCompletedIcon(*surface, 100, 200);
        type->DrawUnderConstruction(*surface, 100, 200);
    }
    EXPECT_TRUE(Recorded(*surface).GetDrawings().empty()) << "no completed icon, nothing drawn";

    // The icon covers x 105..121, y 209..212; the button x 105..114, y 209..218; the sign
    // x 107..118, y 208..214.
    struct Case {
        CProvinceImprovementType* type;
        std::int32_t x, y;
        bool built, underConstruction;
    };
    // Built counts a point in the icon or in the button, and under construction a point in the
    // icon or in the sign. The rows pick points that lie in just one of the three, and pixels on
    // both sides of an edge: 121 is the icon's last column and 122 is already outside.
    const Case cases[] = {
        {&small, 105, 209, true, true},   // the icon's corner
        {&small, 121, 212, true, true},   // the icon's last pixel
        {&small, 122, 209, false, false}, // right of everything
        {&small, 106, 215, true, false},  // the button below the icon
        {&small, 110, 208, false, true},  // the sign above the icon
        {&small, 118, 214, false, true},  // the sign's last pixel
        {&small, 119, 214, false, false},
        {&small, 104, 209, false, false},
        {&buttonOnly, 0, 0, true, false}, // offsets 0: the button alone counts as built
        {&buttonOnly, 9, 9, true, false},
        {&buttonOnly, 10, 9, false, false},
        {&bare, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        // The two types without offsets are tested with the window at 0, 0, so their rows can be
        // read as plain icon coordinates. small_castle uses the same origin as the drawings above.
        const std::int32_t windowX = c.type == &small ? 100 : 0;
        const std::int32_t windowY = c.type == &small ? 200 : 0;
        EXPECT_EQ(c.type->HitTestBuilt(windowX, windowY, c.x, c.y), c.built) << c.type->GetIndex() << " " << c.x << ", " << c.y;
        EXPECT_EQ(c.type->HitTestUnderConstruction(windowX, windowY, c.x, c.y), c.underConstruction)
            << c.type->GetIndex() << " " << c.x << ", " << c.y;
    }
}

} // namespace

// One who weighs every type for a province keeps its income between the types: it is
// worked out only when a type's other needs are met, is the province's own income, and
// a kept one decides the income rule for the next type as the fresh one would.
TEST_F(ImprovementRulesTest, TheIncomeIsWorkedOutOnceAndKeptForTheNextType)
{
    std::optional<float> income;
    // No coast and no plains: the income is not asked.
    EXPECT_FALSE(province_.CanBuildImprovement(kCivilianHarbour, income));
    EXPECT_FALSE(province_.CanBuildImprovement(kForestry, income));
    // Coast and terrain are judged before the income, so a refusal on either leaves the optional
    // empty and the cost of working out the income is not paid.
    EXPECT_FALSE(income.has_value());

    // The smithy asks its minimum of exactly the income: not above it, so refused, and
    // the income is now kept.
    EXPECT_FALSE(province_.CanBuildImprovement(kSmithy, income));
    ASSERT_TRUE(income.has_value());
    EXPECT_EQ(*income, income_);
    // Both types are decided from the value the smithy left behind: it lies 0.01 above the
    // armory's minimum and above the wharf's 0.
    EXPECT_TRUE(province_.CanBuildImprovement(kArmory, income));
    EXPECT_TRUE(province_.CanBuildImprovement(kFishingWharf, income));

    // A kept income is the one the rule reads, so one that does not fit the province
    // shows that nothing was worked out afresh.
    std::optional<float> richer = income_ + 1.0F;
    // The smithy was refused with the true income a few lines up. It passes now because the value
    // handed in is 1 higher, and that value must come back unchanged.
    EXPECT_TRUE(province_.CanBuildImprovement(kSmithy, richer));
    EXPECT_EQ(*richer, income_ + 1.0F);
    // A kept 0 is a real value and not the same as an empty optional. It is used as it stands and
    // fails even the wharf's minimum of 0, although the province's true income would pass.
    std::optional<float> poorer = 0.0F;
    EXPECT_FALSE(province_.CanBuildImprovement(kFishingWharf, poorer));

    // A present improvement is refused before the rules are asked.
    province_.GetImprovements().Set(kFishingWharf);
    std::optional<float> untouched;
    EXPECT_FALSE(province_.CanBuildImprovement(kFishingWharf, untouched));
    // An optional that is still empty shows that the refusal came from the improvement's presence,
    // since the wharf's remaining rules all hold and would have led on to the income.
    EXPECT_FALSE(untouched.has_value());
}
