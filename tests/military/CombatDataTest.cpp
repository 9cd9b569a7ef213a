/** @file CombatDataTest.cpp Tests of the combat data file and the base values and equipment names of the troop types. */
#include "military/CombatData.h"

#include "data/CNewText.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "military/TroopTypes.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The combat tables, the text database and the keyword tree are global. The tree has to be built
// before a load can recognize words such as heavy_cav, and all three are dropped after each test
// so that the next one starts from nothing.
class CombatDataTest : public ::testing::Test {
protected:
    void SetUp() override { BuildKeywordTree(); }
    void TearDown() override
    {
        ResetCombatData();
        DeleteTextDatabase();
        FreeKeywordTree();
    }

    void Load(const std::string& text)
    {
        folder_.Write("db/combat.txt", text + "\n");
        LoadCombatData();
    }

    // Expects the load to throw and returns the text of that failure. If nothing was thrown the
    // expectation fails and the returned text means nothing.
    std::string FailureOfLoading(const std::string& text)
    {
        EXPECT_THROW(Load(text), CFatalDataError) << text;
        return GetFatalErrorText();
    }

    TempDataFolder folder_;
};

// Values are cut toward zero, so 7.9 becomes 7, 3.5 becomes 3 and -2.5 becomes -2, not -3. A
// repeated block adds to its table and overwrites only the types it names; types that no block
// names stay at 0.
TEST_F(CombatDataTest, EachTableKeepsWhatItsBlocksNameTruncatedAndTheRestAtZero)
{
    Load("attack = { heavy_cav = 7.9 militia = -2.5 }\n"
         "shock = { heavy_cav = 2 light_cav = 3 }\n"
         "shock = { light_cav = 5 archers = 4 }\n"
         "size = { pikemen = 150 }\n"
         "upkeep = { archer_cav = 3.5 }\n"
         "morale = { heavy_inf = 4 }\n"
         "defence = { archers = 2 }");
    // By troop type: heavy cavalry, light cavalry, archer cavalry, pikemen, heavy
    // infantry, archers, militia.
    const struct {
        const char* table;
        // The getter of the table, so that one loop can compare all seven types of each table.
        float (*value)(int);
        float expected[kTroopTypeCount];
    } tables[] = {
        {"attack", GetBaseAttack, {7, 0, 0, 0, 0, 0, -2}},
        // The second block overwrites light cavalry and adds archers; heavy cavalry stays.
        {"shock", GetBaseShock, {2, 5, 0, 0, 0, 4, 0}},
        {"upkeep", GetUpkeepWeight, {0, 0, 3, 0, 0, 0, 0}},
        {"morale", GetBaseMorale, {0, 0, 0, 0, 4, 0, 0}},
        {"defence", GetBaseDefence, {0, 0, 0, 0, 0, 2, 0}},
    };
    for (const auto& table : tables) {
        for (int type = 0; type < kTroopTypeCount; ++type) {
            EXPECT_EQ(table.value(type), table.expected[type]) << table.table << " " << type;
        }
    }
    for (int type = 0; type < kTroopTypeCount; ++type) {
        EXPECT_EQ(GetCompanySize(type), type == PIKEMEN ? 150 : 0) << type;
    }

    // A second load starts from zero again.
    Load("size = { militia = 200 }");
    // This was 7 after the first load, whose attack block the new file lacks.
    EXPECT_EQ(GetBaseAttack(HEAVY_CAV), 0.0F);
    EXPECT_EQ(GetCompanySize(PIKEMEN), 0);
    EXPECT_EQ(GetCompanySize(MILITIA), 200);
}

TEST_F(CombatDataTest, ABadFileIsFatalAndNothingEndsTheReadingEarly)
{
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"attack = { militia = 1 }\nhealth = { militia = 1 }",
         "ERROR : (unknown lhs in combatstats file) 'health = {' Line = 2 file = db\\combat.txt"},
        {"attack = { siege_train = 1 }",
         "ERROR : (unknown lhs in scenario file (military composition)) 'siege_train = 1' Line = 1 file = db\\combat.txt"},
        {"size = 100", "ERROR : (a block must follow) 'size = 100' Line = 2 file = db\\combat.txt"},
        // A word without "=" or a stray "}" would end the reading and lose the tables after it.
        {"attack = { militia = 1 }\nmorale\nsize = { militia = 100 }",
         "ERROR : (a word without \"=\" in combatstats file) 'morale = 1' Line = 3 file = db\\combat.txt"},
        {"attack = { militia = 1 } }\nsize = { militia = 100 }",
         "ERROR : (\"}\" without its \"{\" in combatstats file) 'militia = 1' Line = 1 file = db\\combat.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FailureOfLoading(c.text), c.message) << c.text;
    }
    ResetCombatData();
    // A missing file is fatal as well, so an absent combat.txt can't pass for tables full of
    // zeros.
    std::filesystem::remove(folder_.Root() / "db" / "combat.txt");
    EXPECT_THROW(LoadCombatData(), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "Couldn't open file:db\\combat.txt\n");
}

// Names are looked up by a key made for each troop type, here in the first text column. The key
// for archer cavalry begins with ARCHERS_CAV, while the combat file calls the same type
// archer_cav.
TEST_F(CombatDataTest, TheBaseEquipmentNamesComeFromTheTextDatabase)
{
    folder_.Write("config/text.csv", "HEAVY_CAV_BASE_WEAPON_NAME;Lance;;;;;;;;;;x\r\n"
                                     "MILITIA_BASE_WEAPON_NAME;Pitchfork;;;;;;;;;;x\r\n"
                                     "ARCHERS_CAV_BASE_ARMOR_NAME;Felt;;;;;;;;;;x\r\n"
                                     "HEAVY_INF_BASE_ARMOR_NAME;Mail;;;;;;;;;;x\r\n");
    CreateTextDatabase()->LoadTextDatabase(0);
    EXPECT_STREQ(GetBaseWeaponName(HEAVY_CAV), "Lance");
    EXPECT_STREQ(GetBaseWeaponName(MILITIA), "Pitchfork");
    EXPECT_STREQ(GetBaseArmorName(ARCHERS_CAV), "Felt");
    EXPECT_STREQ(GetBaseArmorName(HEAVY_INF), "Mail");
    // The types run from 0 to 6, so these are the nearest values outside on either side. They give
    // an empty string, not null, and read nothing beyond the names.
    for (const int type : {-1, 7}) {
        EXPECT_STREQ(GetBaseWeaponName(type), "") << type;
        EXPECT_STREQ(GetBaseArmorName(type), "") << type;
    }
}

} // namespace
