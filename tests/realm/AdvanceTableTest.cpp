/** @file AdvanceTableTest.cpp Tests of the advance keywords, the advance file and the demo advances. */
#include "realm/AdvanceTable.h"

#include "AdvanceFixture.h"
#include "data/CNewText.h"
#include "data/CToken.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "military/TroopTypes.h"
#include "realm/CAdvanceType.h"
#include "realm/CAdvanceTypeGroup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The advances in index order, as every data file and save names them.
constexpr const char* kAdvanceKeywords =
    "shortbow longbow composite_longbow reinforced_longbow marksman_longbow slinged_javelin light_crossbow "
    "medium_crossbow heavy_crossbow arbalest soft_leather reinforced_leather boiled_leather rigid_leather "
    "scaled_leather chained_leather light_chainmail chainmail full_chainmail plated_chainmail quilted_coat "
    "scalemail half_plate platemail full_plate handaxe warhammer mace morningstar battleaxe shortsword broadsword "
    "longsword bastardsword greatsword longspear pike lance polearm heavy_lance battering_ram siege_ladders "
    "siege_towers trebuchet mangonel hill_fort small_castle medium_castle large_castle huge_castle "
    "defensive_terrain positional_combat missile_barrage drilled_pikers unitorganization offensive_terrain "
    "frontal_charge reserves dismounted_knights hierarkic_command two_field_system three_field_system "
    "stripe_ploughing soil_amelioration rooting_out wood_plows ironedged_wood_plows ironplows "
    "pitchforks_and_harrows padded_horsecollars chickens goats pigs sheep cows saltrefinery glassblowing "
    "clothmaking sugerrefinery papermaking stonepit coalpit ironworks percussion_drilling cast_iron "
    "basilican_structures brickwork_structures romanesque_vaulting cylindrical_structures gothic_buttresses "
    "road_building large_ship_building windwheel waterwheel black_coal minor_merchant_houses "
    "local_merchant_houses mint guilds reknown_merchant_houses business_contracts promissory_note "
    "letters_of_credit double_entry_bookkeeping foreign_accreditation annual_sailing local_fairs distant_trading "
    "exotic_trading international_fairs divine_rights chronicle_writing romantic_poetry heraldry oblige_noblesse "
    "divine_duty jongleurs troubadours miracle_plays carnivals the_seven_liberal_arts monastic_schools "
    "cathedral_schools universities academic_disciplines aristotelian_logics scholastics astrology "
    "natural_philosophy science sculptures musical_instruments ballads fashion_clothes vernacular_literature "
    "relics music_notation_system choir_song tapestries extravagant_decoration clerical_celibacy "
    "letters_of_indulgence inquisition formalized_lithurgy jubilee ascetism apostolic_poverty "
    "critical_bible_interpretations bible_translations critical_thinking";

// The list is the reference for the numbering: its words, taken in order, must give the indexes
// from 0 upwards, and each keyword must lead back to its index. Moving or inserting a word in the
// table would shift every index behind it.
TEST(AdvanceTableTest, KeywordsAndIndexesMapBothWays)
{
    std::istringstream words(kAdvanceKeywords);
    int index = 0;
    for (std::string word; words >> word; ++index) {
        const std::uint32_t keyword = GetAdvanceKeyword(index);
        // Stops the test at a null text, which must not be compared with a std::string.
        ASSERT_NE(GetKeywordText(keyword), nullptr) << index;
        EXPECT_EQ(GetKeywordText(keyword), word) << index;
        EXPECT_EQ(GetAdvanceIndex(keyword), index) << word;
    }
    // After the loop index is the number of words, so the list and kAdvanceCount can only change
    // together.
    EXPECT_EQ(index, kAdvanceCount);

    struct Case {
        std::uint32_t keyword;
        int index;
    };
    // The keyword numbers have gaps, so an index is not simply a distance from the first keyword:
    // hill_fort is 45 and small_castle 46, yet the number right after kw_hill_fort is no advance.
    // Other keywords, 0 and token kinds give kNoAdvance as well.
    const Case cases[] = {
        {kw_hill_fort, 45},      {kw_small_castle, 46}, {kw_medium_castle, 47},     {kw_huge_castle, 49},
        {kw_defensive_terrain, 50}, {kw_mangonel, 44},  {kw_critical_thinking, 149}, {kw_shortbow - 1, kNoAdvance},
        {kw_hill_fort + 1, kNoAdvance}, {kw_critical_thinking + 1, kNoAdvance}, {kw_pikemen, kNoAdvance},
        {kw_yes, kNoAdvance},    {0, kNoAdvance},       {kTokenString, kNoAdvance},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetAdvanceIndex(c.keyword), c.index) << c.keyword;
    }
    // One below the range, the first past its end and one far off: the keyword is then 0 and the
    // record null, so callers must check before they use either.
    for (const int outside : {-1, kAdvanceCount, 1000}) {
        EXPECT_EQ(GetAdvanceKeyword(outside), 0U) << outside;
        EXPECT_EQ(GetAdvanceType(outside), nullptr) << outside;
    }
}

// A suite name of its own, because GoogleTest wants all tests of a suite to share one fixture
// class, and AdvanceTableTest is already used with plain TEST.
class AdvanceFileTest : public AdvanceFixture {};

TEST_F(AdvanceFileTest, GroupsAndRecordsTakeTheirPlaceFromTheFile)
{
    // Group id 31 appears twice on purpose, under category 2 and again under category 0, to show
    // what a lookup by id does with a duplicate.
    Load("category = { id = 2\n"
         "  group = { id = 31 shortbow = { siege = 1.5 } hill_fort = { } }\n"
         "  group = { id = 30 critical_thinking = { } }\n"
         "}\n"
         "category = { id = 0 group = { id = 31 longbow = { } } }");

    const CList<CAdvanceTypeGroup*>& groups = GetAdvanceTypeGroups();
    ASSERT_EQ(groups.GetCount(), 3U);
    std::vector<int> ids;
    for (const CAdvanceTypeGroup* group : groups) {
        ids.push_back(group->GetId());
    }
    // The list keeps the order of the file and both groups with the id 31; nothing is sorted or
    // merged.
    EXPECT_EQ(ids, (std::vector<int>{31, 30, 31}));

    // The lookup returns the first group with the id, hence category 2. The later group 31 can be
    // reached only through the list.
    const CAdvanceTypeGroup* first = GetAdvanceTypeGroup(31);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetCategory(), 2);
    // Positions follow the order of the blocks within the group, not the index: shortbow stands at
    // 0, and hill_fort, index 45, right after it at 1.
    EXPECT_EQ(first->GetAdvanceIndex(0), 0);
    EXPECT_EQ(first->GetAdvanceIndex(1), 45);
    EXPECT_EQ(first->GetAdvance(1), GetAdvanceType(45));
    // Positions 2 and 4 exist but are unfilled, while 5 and -1 lie outside the five. All of them
    // answer alike, so a caller can walk the positions without asking how many are filled.
    for (const int empty : {2, 4, 5, -1}) {
        EXPECT_EQ(first->GetAdvanceIndex(empty), kNoAdvance) << empty;
        EXPECT_EQ(first->GetAdvance(empty), nullptr) << empty;
    }
    EXPECT_EQ(GetAdvanceTypeGroup(29), nullptr);

    const CAdvanceType* hillFort = GetAdvanceType(45);
    EXPECT_EQ(hillFort->GetIndex(), 45);
    EXPECT_EQ(hillFort->GetGroupId(), 31);
    EXPECT_EQ(hillFort->GetCategoryId(), 2);
    // An exact comparison is fine here, since 1.5 has an exact binary form.
    EXPECT_EQ(GetAdvanceType(0)->GetSiege(), 1.5F);
    // longbow comes from the second group 31 and has that group's category, 0. Each record holds
    // its own category, so the shared id does not mix them up.
    EXPECT_EQ(GetAdvanceType(1)->GetCategoryId(), 0);
    EXPECT_EQ(GetAdvanceType(149)->GetGroupId(), 30);

    // An advance that no group lists keeps the defaults of its record, its own index too.
    const CAdvanceType* unlisted = GetAdvanceType(77);
    EXPECT_EQ(unlisted->GetIndex(), 77);
    // The default group id is 0, which a file may also give to a real group, so a 0 alone does not
    // show that an advance is listed.
    EXPECT_EQ(unlisted->GetGroupId(), 0);
    EXPECT_EQ(unlisted->GetWeapon(), nullptr);
}

TEST_F(AdvanceFileTest, IdsCountFromWhereTheyStand)
{
    // The records take the group and category ids as read so far.
    Load("category = { group = { shortbow = { } id = 4 longbow = { } } id = 1 group = { id = 5 pike = { } } }");
    // Until an id has been read it is -1. shortbow stands before "id = 4" and keeps -1, longbow
    // after it gets 4, and both miss the category id that follows their group. pike comes after
    // both ids and has 5 and 1.
    EXPECT_EQ(GetAdvanceType(0)->GetGroupId(), -1);
    EXPECT_EQ(GetAdvanceType(0)->GetCategoryId(), -1);
    EXPECT_EQ(GetAdvanceType(1)->GetGroupId(), 4);
    EXPECT_EQ(GetAdvanceType(1)->GetCategoryId(), -1);
    EXPECT_EQ(GetAdvanceType(36)->GetCategoryId(), 1);
    // The group itself ends up with the id 4 and still holds shortbow at position 0, although
    // shortbow's own record says -1. Data files should therefore put the id first.
    EXPECT_EQ(GetAdvanceTypeGroup(4)->GetAdvanceIndex(0), 0);
}

TEST_F(AdvanceFileTest, ALaterBlockReplacesAndReloadingStartsAfresh)
{
    Load("category = { id = 0 group = { id = 0\n"
         "  shortbow = { weapon = { attack = { archers = 2 } } armor = { defence = { archers = 1 } } }\n"
         "  shortbow = { weapon = { attack = { militia = 3 } } }\n"
         "} }");
    const CAdvanceType* shortbow = GetAdvanceType(0);
    ASSERT_NE(shortbow->GetWeapon(), nullptr);
    // The second weapon block takes the place of the first as a whole: the 2 for archers is not
    // carried over, and a troop type the block does not name has 0. The armor stays, because the
    // second shortbow block does not mention it.
    EXPECT_EQ(shortbow->GetWeapon()->GetValue(ARCHERS), 0.0F);
    EXPECT_EQ(shortbow->GetWeapon()->GetValue(MILITIA), 3.0F);
    EXPECT_NE(shortbow->GetArmor(), nullptr);
    EXPECT_EQ(GetAdvanceTypeGroup(0)->GetAdvanceIndex(1), 0); // listed twice, placed twice

    // There is no UnloadAdvances in between; loading itself drops the groups and the records'
    // contents of the load before.
    Load("category = { id = 1 group = { id = 9 longbow = { } } }");
    EXPECT_EQ(GetAdvanceTypeGroups().GetCount(), 1U);
    EXPECT_EQ(GetAdvanceType(0)->GetWeapon(), nullptr);
    EXPECT_EQ(GetAdvanceType(0)->GetArmor(), nullptr);
    EXPECT_EQ(GetAdvanceType(0)->GetGroupId(), 0);
}

TEST_F(AdvanceFileTest, TheTopLevelHoldsStatementsUpToTheEndOfTheFile)
{
    Load("");
    EXPECT_EQ(GetAdvanceTypeGroups().GetCount(), 0U);
    // Neither may end the file early and leave the rest unread.
    EXPECT_EQ(FailureOf("category = { id = 0 group = { id = 1 shortbow = { } } }\n"
                        "}\n"
                        "category = { id = 0 group = { id = 2 longbow = { } } }"),
              "ERROR : (\"}\" without its \"{\" in advance file) 'shortbow = {' Line = 2 file = db\\advances.txt");
    EXPECT_EQ(FailureOf("category = { id = 0 }\nstray\ncategory = { id = 1 }"),
              "ERROR : (a word without \"=\" in advance file) 'stray = 0' Line = 3 file = db\\advances.txt");
}

TEST_F(AdvanceFileTest, FaultsInTheFileAreFatal)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"advance = { }", "ERROR : (unknown lhs in advance file) 'advance = {' Line = 1 file = db\\advances.txt"},
        {"category = { name = 1 }", "ERROR : (unknown lhs in advance file) 'name = 1' Line = 1 file = db\\advances.txt"},
        {"category = { group = { pikemen = { } } }",
         "ERROR : (unknown lhs in advance file) 'pikemen = {' Line = 1 file = db\\advances.txt"},
        {"category = { group = { shortbow = { attack = { } } } }",
         "ERROR : (unknown lhs in advance file) 'attack = {' Line = 1 file = db\\advances.txt"},
        {"category = { group = { shortbow = { weapon = { defence = { } } } } }",
         "ERROR : (unknown lhs in advances file (weapon)) 'defence = {' Line = 1 file = db\\advances.txt"},
        {"category = { group = { shortbow = { armor = { attack = { } } } } }",
         "ERROR : (unknown lhs in advances file (armor)) 'attack = {' Line = 1 file = db\\advances.txt"},
        {"category = { group = { shortbow = { combat_multiplier = { defence = { } } } } }",
         "ERROR : (unknown lhs in advances file (combat multiplier)) 'defence = {' Line = 1 "
         "file = db\\advances.txt"},
        {"category = { group = { shortbow = { weapon = { attack = { siege_train = 1 } } } } }",
         "ERROR : (unknown lhs in scenario file (military composition)) 'siege_train = 1' Line = 1 "
         "file = db\\advances.txt"},
        {"category = { group = { shortbow = { lasting_effects = { shock = 1 } } } }",
         "ERROR : (unknown lhs in CModifier) 'shock = 1' Line = 1 file = db\\advances.txt"},
        {"category = { group = { id = 1\n"
         "shortbow = { } longbow = { } composite_longbow = { } reinforced_longbow = { } marksman_longbow = { }\n"
         "arbalest = { } } }",
         "ERROR : (more than five advances in a group) 'arbalest = {' Line = 3 file = db\\advances.txt"},
        {"category = { group = { shortbow = 3 } }",
         "ERROR : (a block must follow) 'shortbow = 3' Line = 1 file = db\\advances.txt"},
        {"category = { group = { shortbow = { weapon = yes } } }",
         "ERROR : (a block must follow) 'weapon = yes' Line = 1 file = db\\advances.txt"},
        {"category = { group = { shortbow = { armor = { defence = 2 } } } }",
         "ERROR : (a block must follow) 'defence = 2' Line = 1 file = db\\advances.txt"},
    };
    for (const Case& c : cases) {
        // The whole text is compared, so wording, quoted statement, line and file name are all
        // fixed. The loads follow one another in a single test, so a failed load must leave a
        // state from which the next can start.
        EXPECT_EQ(FailureOf(c.text), c.error) << c.text;
    }
}

TEST_F(AdvanceFileTest, TheEndOfTheFileInsideABlockIsFatal)
{
    // Each text breaks off inside a different block. In the last three the inner troop list is
    // closed, so the end of the file falls into the attack, defence or shock block's parent.
    const char* const texts[] = {
        "category = { id = 0",
        "category = { group = { id = 1",
        "category = { group = { shortbow = { siege = 1",
        "category = { group = { shortbow = { weapon = { attack = { archers = 1 } ",
        "category = { group = { shortbow = { armor = { defence = { archers = 1 } ",
        "category = { group = { shortbow = { combat_multiplier = { shock = { archers = 1 } ",
    };
    for (const char* text : texts) {
        const std::string error = FailureOf(text);
        // rfind with position 0 tries only the start of the text, so this asks whether the error
        // begins with the phrase. The rest differs from row to row.
        EXPECT_EQ(error.rfind("ERROR : (end of file inside a block of the advance file)", 0), 0U) << error;
    }
    // Here the troop list itself is still open, so its own reader reports the end, in its own
    // words. The line is 2 because Load ends the text with a line break.
    EXPECT_EQ(FailureOf("category = { group = { shortbow = { weapon = { attack = { archers = 1"),
              "ERROR : (end of file inside a military composition block) 'archers = 1' Line = 2 "
              "file = db\\advances.txt");
}

TEST(AdvanceTableTest, AMissingFileIsFatal)
{
    TempDataFolder folder;
    // The temporary folder has no advance file, and the failure to open it is reported through the
    // same exception as a fault in its text.
    EXPECT_THROW(LoadAdvances(), CFatalDataError);
    EXPECT_EQ(std::string(GetFatalErrorText()).rfind("Couldn't open file:", 0), 0U) << GetFatalErrorText();
    // Called after the failed load too, so nothing of it stays behind for the next test.
    UnloadAdvances();
}

TEST(AdvanceTableTest, TheDemoAdvancesLoadWithTheirTexts)
{
    const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
    // Goes through the fixture's steps by hand, because the data comes from the demo's folder and
    // not from a temporary one. Without that folder the checks below would mean nothing, so the
    // test stops here.
    ASSERT_TRUE(UseDataFolder(demo.string()));
    BuildKeywordTree();
    CreateTextDatabase()->LoadTextDatabase(0);
    ASSERT_NO_THROW(LoadAdvances()) << GetFatalErrorText();

    // Every advance stands in exactly one group of at most five, every group in a
    // category 0 warfare, 1 economy or 2 culture, and every text is there.
    std::set<int> listed;
    std::set<int> groupIds;
    int positions = 0;
    const CNewText& texts = *GetTextDatabase();
    for (const CAdvanceTypeGroup* group : GetAdvanceTypeGroups()) {
        // insert reports false for an id already seen. GetAdvanceTypeGroup finds only the first
        // group with an id, so a second one would be hidden from it.
        EXPECT_TRUE(groupIds.insert(group->GetId()).second) << group->GetId();
        EXPECT_GE(group->GetCategory(), 0);
        EXPECT_LE(group->GetCategory(), 2);
        // A missing text comes back as kUnknownString and not as null, so the check compares
        // contents.
        EXPECT_STRNE(group->GetName(), CNewText::kUnknownString) << group->GetId();
        for (int position = 0; position < CAdvanceTypeGroup::kPositions; ++position) {
            const CAdvanceType* advance = group->GetAdvance(position);
            // Groups may have fewer than five advances; unfilled positions are skipped and not
            // counted.
            if (advance == nullptr) {
                continue;
            }
            ++positions;
            listed.insert(advance->GetIndex());
            // This also catches an id written after its advances, since their records would still
            // hold -1.
            EXPECT_EQ(advance->GetGroupId(), group->GetId());
            EXPECT_EQ(advance->GetCategoryId(), group->GetCategory());
            EXPECT_STRNE(advance->GetName(), CNewText::kUnknownString) << advance->GetIndex();
        }
    }
    // The two counts together prove that each advance is listed exactly once. With one listed
    // twice and another left out, there would still be 150 positions but only 149 different
    // indexes.
    EXPECT_EQ(positions, kAdvanceCount);
    EXPECT_EQ(listed.size(), static_cast<std::size_t>(kAdvanceCount));
    // Even the index for no advance has a text of its own in the table.
    EXPECT_STRNE(CAdvanceType(kNoAdvance).GetName(), CNewText::kUnknownString);
    for (const char* key : {"ADV_ATTACK", "ADV_ATTACKMUL", "ADV_DEFENCE", "ADV_SHOCK", "ADV_MORALE", "ADV_IMPR",
                            "ADV_SIEGE"}) {
        EXPECT_STRNE(texts.GetText(key), CNewText::kUnknownString) << key;
    }
    for (int type = 0; type < kTroopTypeCount; ++type) {
        EXPECT_STRNE(GetTroopTypeName(type), CNewText::kUnknownString) << type;
        EXPECT_STRNE(GetTroopTypeDescription(type), CNewText::kUnknownString) << type;
    }
    // The demo has something of each kind to describe.
    EXPECT_NE(GetAdvanceType(0)->GetWeapon(), nullptr);
    // The indexes follow the keyword list above: 10 is soft_leather, 50 defensive_terrain, 43
    // trebuchet and 60 two_field_system. A change to the demo's file that empties one of these
    // needs another example here.
    EXPECT_NE(GetAdvanceType(10)->GetArmor(), nullptr);
    EXPECT_NE(GetAdvanceType(50)->GetCombatMultiplier(), nullptr);
    EXPECT_GT(GetAdvanceType(43)->GetSiege(), 0.0F);
    EXPECT_STRNE(GetAdvanceType(60)->GetDescription(), "");

    // The same order as in the fixture's TearDown: advances, then texts, then the keyword tree.
    UnloadAdvances();
    DeleteTextDatabase();
    FreeKeywordTree();
}

} // namespace
