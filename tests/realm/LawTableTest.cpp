/** @file LawTableTest.cpp Tests of the law table: the law keywords, the law file and its faults, the laws' texts and the demo law file. */
#include "realm/LawTable.h"

#include "data/CNewText.h"
#include "data/DataPath.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "realm/CLawType.h"
#include "support/LoadedLawTable.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

/// A throw-away data folder with the keyword tree, for law files written on the spot.
class LawFileTest : public ::testing::Test {
protected:
    void SetUp() override { BuildKeywordTree(); }
    void TearDown() override
    {
        FreeLawTable();
        DeleteTextDatabase();
        FreeKeywordTree();
    }

    void Load(const std::string& text)
    {
        folder_.Write("db/laws.txt", text + "\n");
        LoadLawTable();
    }

    std::string FailureOf(const std::string& text)
    {
        EXPECT_THROW(Load(text), CFatalDataError) << text;
        return GetFatalErrorText();
    }

    static int GroupOf(int law) { return GetLawType(law)->GetGroup(); }

    TempDataFolder folder_;
};

TEST_F(LawFileTest, KeywordsNameTheFifteenLawsInOrder)
{
    // salic_primogeniture_law is keyword 778, church_supremacy 792.
    for (int law = 0; law < kLawCount; ++law) {
        EXPECT_EQ(GetLawIndex(778U + static_cast<unsigned>(law)), law);
        EXPECT_EQ(GetLawKeyword(law), 778U + static_cast<unsigned>(law));
    }
    EXPECT_EQ(GetLawIndex(777), kNoLaw);
    EXPECT_EQ(GetLawIndex(793), kNoLaw);
    EXPECT_EQ(GetLawType(15), nullptr);
    EXPECT_EQ(GetLawType(-1), nullptr);
    EXPECT_TRUE(CanChangeLaws());
}

TEST_F(LawFileTest, EveryLawTakesTheGroupOfItsBlock)
{
    Load(kThreeGroupLawFile);
    for (int law = 0; law < kLawCount; ++law) {
        EXPECT_EQ(GetLawType(law)->GetIndex(), law);
        EXPECT_EQ(GroupOf(law), law <= 6 ? 0 : (law <= 10 ? 1 : 2)) << law;
    }
    // A "}" that closes no block ends the file there.
    Load(std::string(kThreeGroupLawFile) + "}\nnonsense = 5");
    EXPECT_EQ(GroupOf(14), 2);

    // Freed, no law repeals another.
    FreeLawTable();
    EXPECT_EQ(GroupOf(3), CLawType::kNoGroup);
}

TEST_F(LawFileTest, FaultsAreFatal)
{
    const std::string all = kThreeGroupLawFile;
    struct Case {
        std::string file;
        const char* message;
    };
    const Case cases[] = {
        {"worldmarket = { group = 0 }\n" + all, "unknown lhs in law file"},
        {"elective_law = { price = 1 }\n" + all, "unknown lhs in law file"},
        {"elective_law = 0\n" + all, "a block must follow"},
        // The file ends inside a block: an error, never a loop.
        {all + "elective_law = { group = 0", "end of file"},
        // A law the file gives no group would leave a country under two laws of a kind.
        {"salic_primogeniture_law = { group = 0 }", "gives the law semisalic_primogeniture_law no group"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(FailureOf(c.file).find(c.message), std::string::npos) << c.file << "\n" << GetFatalErrorText();
    }
    std::filesystem::remove(folder_.Root() / "db" / "laws.txt");
    EXPECT_THROW(LoadLawTable(), CFatalDataError);
    EXPECT_NE(std::string(GetFatalErrorText()).find("Couldn't open file:"), std::string::npos);
}

TEST_F(LawFileTest, NamesAndDescriptionsComeFromTheLawsTextKeys)
{
    folder_.Write("config/law_names.csv", "SALIC_PRIMOGENITURE_LAW;Salic;;;;;;;;;;x\r\n"
                                          "SALIC_PRIMOGENITURE_LAW_DESC;Sons only;;;;;;;;;;x\r\n"
                                          "ECCLESICAL_BALANCE;Balance;;;;;;;;;;x\r\n");
    CreateTextDatabase()->LoadTextDatabase(0);
    EXPECT_STREQ(GetLawType(0)->GetName(), "Salic");
    EXPECT_STREQ(GetLawType(0)->GetDescription(), "Sons only");
    EXPECT_STREQ(GetLawType(13)->GetName(), "Balance");
    EXPECT_STREQ(GetLawType(13)->GetDescription(), CNewText::kUnknownString);
}

TEST(LawDemoDataTest, TheDemoLawFileGivesTheThreeGroupsAndEveryLawItsTexts)
{
    ASSERT_TRUE(UseDataFolder(std::filesystem::path(BRANNOCH_DEMO_DATA).string()));
    BuildKeywordTree();
    CreateTextDatabase()->LoadTextDatabase(0);
    ASSERT_NO_THROW(LoadLawTable()) << GetFatalErrorText();
    for (int law = 0; law < kLawCount; ++law) {
        EXPECT_EQ(GetLawType(law)->GetGroup(), law <= 6 ? 0 : (law <= 10 ? 1 : 2)) << law;
        EXPECT_STRNE(GetLawType(law)->GetName(), CNewText::kUnknownString) << law;
        EXPECT_STRNE(GetLawType(law)->GetDescription(), CNewText::kUnknownString) << law;
    }
    FreeLawTable();
    DeleteTextDatabase();
    FreeKeywordTree();
}

} // namespace
