/** @file OptionBlockTest.cpp Option blocks of scenario descriptors become named options. */
#include "core/CConfig.h"
#include "core/CParseOption.h"
#include "data/CLexer.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/KeywordTable.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes descriptor text to a temporary file, reads each option block into a CParseOption and
// offers it to the global settings holder, which the tests then ask by tag. The texts, the keyword
// tree and the holder are created before any reading and released again after each test, so no
// option carries over.
class OptionBlockTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The first column is the key and the second the text that an option's name is turned
        // into.
        folder_.Write("config/text.csv", "OPT_FOG;Fog of war;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
        BuildKeywordTree();
        CreateConfig();
    }
    void TearDown() override
    {
        DeleteConfig();
        FreeKeywordTree();
        DeleteTextDatabase();
    }

    /// Reads every "option = { ... }" of a descriptor text into the settings holder.
    void ReadDescriptor(const std::string& text)
    {
        folder_.Write("test.cfg", text);
        CScriptReader reader;
        reader.Open("test.cfg", "r");
        while (reader.ReadStatement() == CScriptReader::kStatement) {
            auto option = std::make_unique<CParseOption>();
            option->Read(reader);
            // The holder returns the option it was offered only when it keeps it, and then owns
            // it. For a repeated tag it returns something else, so the unique_ptr still owns the
            // new option and deletes it.
            if (GetConfig()->AddParseOption(option.get()) == option.get()) {
                option.release();
            }
        }
        reader.Close();
    }

    TempDataFolder folder_;
};

} // namespace

TEST_F(OptionBlockTest, BlockFillsTagTextAndStatus)
{
    ReadDescriptor("option = { tag = fow name = OPT_FOG status = yes }\n"
                   "option = { tag = bare name = NO_SUCH_KEY status = yes }\n");
    // The lookup ignores case, while the stored tag keeps the spelling of the file.
    const CParseOption* fog = GetConfig()->FindParseOption("FOW");
    ASSERT_NE(fog, nullptr);
    EXPECT_STREQ(fog->tag, "fow");
    EXPECT_STREQ(fog->text, "Fog of war");
    EXPECT_EQ(fog->status, 1u);
    // A name missing from the text database shows its key.
    EXPECT_STREQ(GetConfig()->FindParseOption("bare")->text, "NO_SUCH_KEY");
}

TEST_F(OptionBlockTest, OnlyYesSwitchesAnOptionOn)
{
    // Option b has no status at all and d has a 1; both end up off, just like the plain no.
    ReadDescriptor("option = { tag = a status = no }\n"
                   "option = { tag = b }\n"
                   "option = { tag = c status = maybe }\n"
                   "option = { tag = d status = 1 }\n");
    for (const char* tag : {"a", "b", "c", "d"}) {
        EXPECT_EQ(GetConfig()->GetParseOptionStatus(tag), 0u) << tag;
    }
}

TEST_F(OptionBlockTest, FirstBlockOfATagWinsWhateverItsCase)
{
    ReadDescriptor("option = { tag = Feudal status = yes }\n"
                   "option = { tag = FEUDAL status = no }\n");
    EXPECT_EQ(GetConfig()->GetParseOptionStatus("fEuDaL"), 1u);
    // The second block was read in full but not added.
    EXPECT_EQ(GetConfig()->GetParseOptions().GetCount(), 1u);
}

TEST_F(OptionBlockTest, UnknownKeysAndStrayWordsAreSkipped)
{
    // Option y proves that the skipped words did not upset the reader's place: x still ended at
    // its own brace.
    ReadDescriptor("option = { colour = red tag = x stray word status = yes }\n"
                   "option = { tag = y status = yes }\n");
    EXPECT_EQ(GetConfig()->GetParseOptionStatus("x"), 1u);
    EXPECT_EQ(GetConfig()->GetParseOptionStatus("y"), 1u);
}

TEST_F(OptionBlockTest, DescriptorEndingInsideABlockEndsTheBlock)
{
    ReadDescriptor("option = { tag = cut status = yes\n");
    EXPECT_EQ(GetConfig()->GetParseOptionStatus("cut"), 1u);
}
