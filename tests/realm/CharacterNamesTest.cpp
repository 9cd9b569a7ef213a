/** @file CharacterNamesTest.cpp Tests of the name lists of the cultures and the draw of a new character's name. */
#include "realm/CharacterNames.h"

#include "core/GameRandom.h"
#include "data/CExcelParse.h"
#include "data/CNewText.h"
#include "data/DataPath.h"
#include "data/FatalError.h"
#include "realm/CultureTable.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

constexpr std::uint32_t kMale = 0;
constexpr std::uint32_t kFemale = 1;

class CharacterNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.Write("config/text.csv", "INFANT_NAME;Baby;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
    }
    void TearDown() override
    {
        FreeCharacterNames();
        DeleteTextDatabase();
    }

    void Load(const std::string& records)
    {
        folder_.Write("db/character_names.csv", records);
        LoadCharacterNames();
    }

    /// Every name drawn for the culture and sex in enough draws to meet each.
    static std::set<std::string> Drawn(int culture, std::uint32_t sex)
    {
        std::set<std::string> names;
        for (int i = 0; i < 64; ++i) {
            names.insert(GetRandomCharacterName(culture, sex));
        }
        return names;
    }

    TempDataFolder folder_;
};

using Names = std::set<std::string>;

TEST_F(CharacterNamesTest, RecordsGoToTheListOfTheirCultureAndSex)
{
    Load("#Culture;Sex;Name\r\n"
         "#norwegian;male;Commented\r\n"
         "norwegian;male;Arne\r\n"
         "Norwegian;MaLe;Bjarte\r\n"
         "norwegian;;Dagny\r\n"
         "norwegian;female;Eira\r\n"
         "norwegian;man;Frida\r\n"
         "elvish;male;Nobody\r\n"
         "cuman;male;Kutlu\r\n"
         "mongol;female;Saran\r\n");
    GameSrand(3);
    EXPECT_EQ(Drawn(2, kMale), (Names{"Arne", "Bjarte"}));
    EXPECT_EQ(Drawn(2, kFemale), (Names{"Dagny", "Eira", "Frida"}));
    // The norse draw the norwegians' names.
    EXPECT_EQ(Drawn(46, kMale), (Names{"Arne", "Bjarte"}));
    EXPECT_EQ(Drawn(46, kFemale), (Names{"Dagny", "Eira", "Frida"}));
    // A culture no culture's name matches is culture 0, as is a culture outside 0..49.
    EXPECT_EQ(Drawn(0, kMale), Names{"Nobody"});
    EXPECT_EQ(Drawn(50, kMale), Names{"Nobody"});
    EXPECT_EQ(Drawn(-1, kMale), Names{"Nobody"});
    // Cuman and pecheneg women without names of their own take the mongol women's.
    EXPECT_EQ(Drawn(31, kFemale), Names{"Saran"});
    EXPECT_EQ(Drawn(32, kFemale), Names{"Saran"});
    EXPECT_EQ(Drawn(31, kMale), Names{"Kutlu"});
    // Nobody else borrows: without names the draw gives the infant's name.
    EXPECT_EQ(Drawn(32, kMale), Names{"Baby"});
    EXPECT_EQ(Drawn(33, kFemale), Names{"Baby"});
    EXPECT_EQ(Drawn(36, kMale), Names{"Baby"});
}

TEST_F(CharacterNamesTest, WithoutMongolWomenTheCumanWomenAreInfants)
{
    Load("cuman;male;Kutlu\r\n");
    EXPECT_STREQ(GetRandomCharacterName(31, kFemale), "Baby");
    EXPECT_STREQ(GetRandomCharacterName(32, kFemale), "Baby");
    Load("");
    EXPECT_STREQ(GetRandomCharacterName(31, kMale), "Baby");
    // Loading again starts from empty lists.
    Load("german;female;Hedda\r\n");
    EXPECT_STREQ(GetRandomCharacterName(31, kMale), "Baby");
    EXPECT_STREQ(GetRandomCharacterName(14, kFemale), "Hedda");
}

TEST_F(CharacterNamesTest, ARecordWithoutANameIsFatal)
{
    EXPECT_THROW(Load("german;male;Otto\r\ngerman;male\r\ngerman;female;Hedda\r\n"), CFatalDataError);
    EXPECT_NE(std::string(GetFatalErrorText()).find("record 2"), std::string::npos) << GetFatalErrorText();
}

TEST(CharacterNamesDemoDataTest, EveryCultureAndSexHasNamesInRecordsOfThreeFields)
{
    ASSERT_TRUE(UseDataFolder(std::filesystem::path(BRANNOCH_DEMO_DATA).string()));
    CExcelParse file("db\\character_names.csv");
    const int records = file.CountLines();
    std::vector<std::string> fields;
    for (int record = 1; record <= records; ++record) {
        file.ReadRecord(fields);
        EXPECT_EQ(fields.size(), 3U) << record;
    }
    CreateTextDatabase()->LoadTextDatabase(0);
    ASSERT_NO_THROW(LoadCharacterNames()) << GetFatalErrorText();
    const std::string infant = LookupText("INFANT_NAME");
    EXPECT_NE(infant, CNewText::kUnknownString);
    for (int culture = 0; culture < kCultureCount; ++culture) {
        EXPECT_NE(GetRandomCharacterName(culture, kMale), infant) << culture;
        EXPECT_NE(GetRandomCharacterName(culture, kFemale), infant) << culture;
    }
    FreeCharacterNames();
    DeleteTextDatabase();
}

} // namespace
