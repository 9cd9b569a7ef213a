/** @file CAdvanceTupleTest.cpp Tests of the set of advances: membership, group levels, network form and blocks. */
#include "realm/CAdvanceTuple.h"

#include "AdvanceFixture.h"
#include "data/CLSymbol.h"
#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

namespace {

// Goes through AddAdvance, so the order of the list does not matter, and an index outside the
// table is left out without a word.
CAdvanceTuple SetOf(std::initializer_list<int> advances)
{
    CAdvanceTuple set;
    for (const int advance : advances) {
        set.AddAdvance(advance);
    }
    return set;
}

std::basic_string<std::uint8_t> BytesOf(const CAdvanceTuple& set)
{
    // StoreBytes fills exactly kWireSize bytes. The string is built with an explicit length
    // because zero bytes are part of the data and would otherwise end it early.
    std::uint8_t bytes[CAdvanceTuple::kWireSize];
    set.StoreBytes(bytes);
    return std::basic_string<std::uint8_t>(bytes, sizeof(bytes));
}

TEST(CAdvanceTupleTest, AdvancesAreBitsOfFiveWordsSentFirstWordFirst)
{
    struct Case {
        int advance;
        std::size_t byte; ///< of the little-endian network form
        std::uint8_t bit;
    };
    // Advance n sits in word n / 32, bit n % 32, and each word is sent low byte first. For 149
    // that is word 4, bit 21: byte 4 * 4 + 21 / 8 = 18, and bit 21 % 8 = 5 within it, which is
    // 0x20.
    const Case cases[] = {
        {0, 0, 0x01}, {7, 0, 0x80}, {31, 3, 0x80}, {32, 4, 0x01}, {33, 4, 0x02}, {149, 18, 0x20},
    };
    for (const Case& c : cases) {
        // All other bytes are expected to be zero, so a stray bit anywhere in the network form
        // fails the case as well.
        std::basic_string<std::uint8_t> expected(CAdvanceTuple::kWireSize, 0);
        expected[c.byte] = c.bit;
        const CAdvanceTuple set = SetOf({c.advance});
        EXPECT_EQ(BytesOf(set), expected) << c.advance;
        EXPECT_TRUE(CAdvanceTuple::LoadBytes(expected.data()) == set) << c.advance;
    }
}

TEST(CAdvanceTupleTest, BitsAboveTheLastAdvanceFromAPeerAreDropped)
{
    const std::basic_string<std::uint8_t> allOnes(CAdvanceTuple::kWireSize, 0xFF);
    const CAdvanceTuple set = CAdvanceTuple::LoadBytes(allOnes.data());
    std::basic_string<std::uint8_t> expected = allOnes;
    // Byte 18 carries bits 144 to 151, of which only 144 to 149 are advances, leaving the low six
    // bits, 0x3F. Byte 19 carries bits 152 to 159 and is cleared whole.
    expected[18] = 0x3F;
    expected[19] = 0x00;
    EXPECT_EQ(BytesOf(set), expected);

    CAdvanceTuple every;
    for (int advance = 0; advance < kAdvanceCount; ++advance) {
        every.AddAdvance(advance);
    }
    // Loaded sets must equal sets built one advance at a time; a surplus bit kept from the peer
    // would make two sets with the same advances differ.
    EXPECT_TRUE(set == every);
    EXPECT_TRUE(every.ContainsAll(set));
}

TEST(CAdvanceTupleTest, AddRemoveAndTestOnlyInsideTheTable)
{
    CAdvanceTuple set = SetOf({5, 149});
    EXPECT_TRUE(set.HasAdvance(5));
    EXPECT_TRUE(set.HasAdvance(149));
    EXPECT_FALSE(set.HasAdvance(6));
    set.RemoveAdvance(5);
    EXPECT_FALSE(set.HasAdvance(5));

    // 150 and 159 still fall within the fifth word but lie past the last advance, so a check
    // against the word count alone would let them in. 160 is the first index past all five words.
    for (const int advance : {-1, 150, 159, 160, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        CAdvanceTuple changed = set;
        changed.AddAdvance(advance);
        EXPECT_FALSE(changed.HasAdvance(advance)) << advance;
        EXPECT_TRUE(changed == set) << advance;
        changed.RemoveAdvance(advance);
        EXPECT_TRUE(changed == set) << advance;
    }
}

TEST(CAdvanceTupleTest, ContainsAll)
{
    const CAdvanceTuple empty;
    const CAdvanceTuple set = SetOf({0, 40, 149});
    EXPECT_TRUE(set.ContainsAll(set));
    EXPECT_TRUE(set.ContainsAll(empty));
    EXPECT_TRUE(empty.ContainsAll(empty));
    EXPECT_FALSE(empty.ContainsAll(SetOf({5})));
    EXPECT_TRUE(set.ContainsAll(SetOf({149})));
    // Advance 0 is held but 148 is not; a single missing advance is enough for a no.
    EXPECT_FALSE(set.ContainsAll(SetOf({0, 148})));
    EXPECT_FALSE(SetOf({149}).ContainsAll(set));
}

class AdvanceGroupLevelTest : public AdvanceFixture {};

TEST_F(AdvanceGroupLevelTest, TheHighestHeldPositionPlusOneAtMostFour)
{
    Load("category = { id = 0 group = { id = 7\n"
         "  soft_leather = { } reinforced_leather = { } boiled_leather = { } rigid_leather = { } scaled_leather = { }\n"
         "} }");
    struct Case {
        CAdvanceTuple set;
        int level;
    };
    // The five leathers are advances 10 to 14, at positions 0 to 4. Holding 12 gives 2 + 1 = 3,
    // whether or not 10 and 11 are held; holding 14 would give 5 and is cut to 4. Holding none of
    // the group gives 1, the same as holding just the first, and the neighbours 9 and 15 do not
    // count.
    const Case cases[] = {
        {SetOf({12}), 3},     {SetOf({10}), 1},     {CAdvanceTuple(), 1}, {SetOf({14}), 4},
        {SetOf({13}), 4},     {SetOf({11}), 2},     {SetOf({10, 12}), 3}, {SetOf({11, 14, 0, 149}), 4},
        {SetOf({9, 15}), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.set.GetGroupLevel(7), c.level);
    }
    EXPECT_EQ(SetOf({14}).GetGroupLevel(8), 1); // no such group
}

/// Sets of advances in scenario and save files.
class AdvanceSetBlockTest : public AdvanceFixture {
protected:
    void TearDown() override
    {
        // The reader lets go of its file before the base fixture tears down.
        reader_.Close();
        AdvanceFixture::TearDown();
    }

    CScriptReader& Open(const std::string& text)
    {
        // One reader serves all cases, and a case may leave its file half read, so the former file
        // is closed before the next is written under the same name.
        reader_.Close();
        folder_.Write("db/set.txt", text + " ");
        reader_.Open("db\\set.txt", "r");
        return reader_;
    }

    std::string Written(CAdvanceTuple& set)
    {
        {
            // The inner scope ends the writer before the file is read back; text still held by an
            // open writer could be missing.
            CScriptReader writer;
            writer.Open("save.txt", "w");
            // The tree from Write() is handed to the section, and only the section is deleted. A
            // tree that is not handed on is deleted by the caller, as in the test below.
            auto* section = new CLSymbol(kw_advances, set.Write());
            EXPECT_EQ(section->Write(writer, 0), 0);
            delete section;
        }
        return folder_.Read("save.txt");
    }

    std::string FailureOf(const std::string& text)
    {
        CAdvanceTuple set;
        EXPECT_THROW(set.Read(Open(text)), CFatalDataError) << text;
        // EXPECT_THROW swallows the exception, so the message is fetched from the stored error
        // text afterwards.
        return GetFatalErrorText();
    }

    CScriptReader reader_;
};

TEST_F(AdvanceSetBlockTest, WritesHeldAdvancesInOrderAndReadsThemBack)
{
    CAdvanceTuple set = SetOf({149, 45, 0});
    // Advances are written by rising index (0, 45, 149), not in the order they were added, and
    // those not held are left out.
    EXPECT_EQ(Written(set), "advances = { shortbow = yes hill_fort = yes critical_thinking = yes } ");

    CAdvanceTuple empty;
    EXPECT_EQ(Written(empty), "advances = { } ");

    CLScript* block = set.Write();
    {
        CScriptReader writer;
        writer.Open("set.txt", "w");
        ASSERT_EQ(block->Write(writer, 0), 0);
    }
    delete block;
    reader_.Open("set.txt", "r");
    // Read() starts inside the block, so the caller has to consume the opening brace first.
    reader_.GetLexer()->GetToken(); // the "{"
    CAdvanceTuple read;
    EXPECT_EQ(read.Read(reader_), 0);
    EXPECT_TRUE(read == SetOf({0, 45, 149}));
    EXPECT_EQ(reader_.ReadStatement(), CScriptReader::kEndOfFile);
}

TEST_F(AdvanceSetBlockTest, OnlyYesSetsAnAdvance)
{
    struct Case {
        const char* block;
        CAdvanceTuple start;
        CAdvanceTuple expected;
    };
    // A "no" does not take away an advance already held, and 1 does not count as yes. Keys match
    // in either letter case, and stray words are passed over.
    const Case cases[] = {
        {"longbow = no }", SetOf({1}), SetOf({1})},
        {"longbow = no }", CAdvanceTuple(), CAdvanceTuple()},
        {"longbow = 1 shortbow = yes HILL_FORT = yes }", CAdvanceTuple(), SetOf({0, 45})},
        {"small_castle = yes stray words defensive_terrain = yes }", CAdvanceTuple(), SetOf({46, 50})},
        {"}", SetOf({3}), SetOf({3})},
    };
    for (const Case& c : cases) {
        CAdvanceTuple set = c.start;
        EXPECT_EQ(set.Read(Open(std::string(c.block) + " after = 1")), 0) << c.block;
        EXPECT_TRUE(set == c.expected) << c.block;
        // The statement after the block must still be there, which shows that Read() stops right
        // behind its own closing brace.
        EXPECT_EQ(reader_.ReadStatement(), CScriptReader::kStatement) << c.block;
        EXPECT_STREQ(reader_.GetLhs().text, "after") << c.block;
    }
}

TEST_F(AdvanceSetBlockTest, KeysThatAreNoAdvancesAndTheEndOfTheFileAreFatal)
{
    EXPECT_EQ(FailureOf("shortbow = yes\npikemen = yes }"),
              "ERROR : (Unknown ) 'pikemen = yes' Line = 2 file = db\\set.txt");
    // At the end of the file the message quotes the last statement that was read.
    EXPECT_EQ(FailureOf("shortbow = yes"),
              "ERROR : (end of file inside an advance set) 'shortbow = yes' Line = 1 file = db\\set.txt");
}

} // namespace
