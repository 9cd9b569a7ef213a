/** @file SaveChecksumTest.cpp The runner's checksum: FNV-1a over the save's text as it would be written, the same for one game and another for another. */
#include "SaveChecksum.h"

#include "data/CScriptReader.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "scenario/ScenarioWorld.h"
#include "scenario/WriteSaveGame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The published FNV-1a (64 bits) values; the text may come in any pieces.
TEST(ChecksumSinkTest, HashesTheTextAsFnv1aWhateverItsPieces)
{
    struct Case {
        std::vector<std::string> pieces;
        std::uint64_t hash;
    };
    const Case cases[] = {
        {{}, 0xcbf29ce484222325ULL},
        {{"a"}, 0xaf63dc4c8601ec8cULL},
        {{"foobar"}, 0x85944171f73967e8ULL},
        {{"foo", "", "b", "ar"}, 0x85944171f73967e8ULL},
    };
    for (const Case& c : cases) {
        ChecksumSink sink;
        for (const std::string& piece : c.pieces) {
            sink.Put(piece.data(), piece.size());
        }
        EXPECT_EQ(sink.GetHash(), c.hash) << ::testing::PrintToString(c.pieces);
    }
}

class SaveChecksumTest : public ScenarioWorld {
protected:
    void SetUp() override
    {
        ScenarioWorld::SetUp();
        Load("name = \"Probe\" globaldata = { startdate = { year = 1100 month = may day = 9 } } "
             "character = { id = { type = 6 id = 1 } name = \"Ole\" date = { year = 1070 } tag = " + king_ + " } "
             "title = { tag = " + king_ + " holder = { character = { type = 6 id = 1 } startdate = { year = 1090 } } } "
             "country = { tag = " + king_ + " ruler = { character = { type = 6 id = 1 } } }");
    }

    /// FNV-1a over the save file of the game as it stands.
    std::uint64_t SavedFileHash()
    {
        CScriptReader writer;
        writer.Open("scenarios\\out.tqg", "w");
        EXPECT_EQ(WriteSaveGame(writer), 0);
        writer.Close();
        const std::string text = folder_.Read("scenarios/out.tqg");
        ChecksumSink sink;
        sink.Put(text.data(), text.size());
        return sink.GetHash();
    }

    CCharacter& Ole() { return *Characters().GetHead()->data; }

    const std::string king_ = GetTagFromId(1263);
};

TEST_F(SaveChecksumTest, IsTheHashOfTheSaveFileAsItWouldBeWritten)
{
    EXPECT_EQ(SaveChecksum(), SavedFileHash());
    Ole().SetName("Sven");
    EXPECT_EQ(SaveChecksum(), SavedFileHash());
}

TEST_F(SaveChecksumTest, OneGameGivesOneChecksumAndAChangedGameAnother)
{
    const std::uint64_t first = SaveChecksum();
    EXPECT_EQ(SaveChecksum(), first);

    Ole().SetName("Olf");
    const std::uint64_t renamed = SaveChecksum();
    EXPECT_NE(renamed, first);
    Ole().SetName("Ole");
    EXPECT_EQ(SaveChecksum(), first);

    // A title that was never held is not saved; once held it is, vacant again or not.
    LookupTitle(1000)->SetHolder(&Ole());
    const std::uint64_t holding = SaveChecksum();
    LookupTitle(1000)->SetHolder(nullptr);
    const std::uint64_t heldOnce = SaveChecksum();
    EXPECT_NE(holding, first);
    EXPECT_NE(heldOnce, first);
    EXPECT_NE(heldOnce, holding);
}

} // namespace
