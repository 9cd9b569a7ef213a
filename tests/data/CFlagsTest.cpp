/** @file CFlagsTest.cpp The named flags: reading, writing, the 16-bit counters and their names. */
#include "data/CFlags.h"

#include "data/CLSymbol.h"
#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

class CFlagsTest : public ::testing::Test {
protected:
    void SetUp() override { BuildKeywordTree(); }
    void TearDown() override { FreeKeywordTree(); }

    /// Opens the reader on the text, placed as the global data reader leaves it: after
    /// the "{" of the flags entry.
    void OpenBlock(const std::string& body)
    {
        folder_.Write("flags.txt", "flags = { " + body);
        reader_.Open("flags.txt", "r");
        ASSERT_EQ(reader_.ReadStatement(), CScriptReader::kStatement);
    }

    /// The flags entry as the global data block writes it: at depth 1.
    std::string WriteEntry(CFlags& flags)
    {
        CLSymbol* entry = new CLSymbol(kw_flags, flags.Write());
        CScriptReader writer;
        writer.Open("out.txt", "w");
        EXPECT_EQ(entry->Write(writer, 1), 0);
        writer.Close();
        delete entry;
        return folder_.Read("out.txt");
    }

    /// The names and values as Write lists them.
    static std::vector<std::pair<std::string, int>> Listed(CFlags& flags)
    {
        std::vector<std::pair<std::string, int>> listed;
        CLSList* list = flags.Write();
        for (const CLScript* symbol : *list) {
            listed.emplace_back(symbol->GetText(), symbol->GetValue()->GetInteger());
        }
        delete list;
        return listed;
    }

    TempDataFolder folder_;
    CScriptReader reader_;
    CFlags flags_;
};

using Listing = std::vector<std::pair<std::string, int>>;

TEST_F(CFlagsTest, ReadsValuesUpToTheClosingBrace)
{
    OpenBlock("Alpha = yes beta = no gamma = 12 delta = -3 word = maybe top = 32767 bottom = -32768 lead = 7x } after = 1 ");
    EXPECT_EQ(flags_.Read(reader_), 0);
    EXPECT_FALSE(flags_.IsLocked());
    EXPECT_EQ(flags_.IsSet("ALPHA"), 1);
    EXPECT_EQ(Listed(flags_), (Listing{{"Alpha", 1}, {"beta", 0}, {"bottom", -32768}, {"delta", -3},
                                       {"gamma", 12}, {"lead", 7}, {"top", 32767}, {"word", 0}}));
    // The closing brace is taken, and nothing behind it.
    ASSERT_EQ(reader_.ReadStatement(), CScriptReader::kStatement);
    EXPECT_STREQ(reader_.GetLhs().text, "after");
}

TEST_F(CFlagsTest, NameReadTwiceKeepsOneFlag)
{
    // The batch goes in median first: of two the first comes last, of three the third.
    const std::pair<const char*, int> cases[] = {{"a = 1 A = 2 }", 1}, {"a = 1 a = 2 a = 3 }", 3}};
    for (const auto& [body, kept] : cases) {
        CFlags flags;
        CScriptReader reader;
        folder_.Write("twice.txt", body);
        reader.Open("twice.txt", "r");
        EXPECT_EQ(flags.Read(reader), 0);
        const Listing listed = Listed(flags);
        ASSERT_EQ(listed.size(), 1u) << body;
        EXPECT_EQ(listed[0].second, kept) << body;
    }
}

TEST_F(CFlagsTest, AFatalErrorInsideTheBlockLeavesTheFlagsUnlocked)
{
    struct Case {
        std::string body;
        std::string message;
    };
    const Case cases[] = {
        {"a = 1 b = 2 c", "ERROR : (Flags : unexpected end of file) 'b = 2' Line = 1 file = flags.txt"},
        // A value beyond the flag's 16 bits would wrap into another (70000 into 4464).
        {"a = 1 b = 2\nbig = 70000 }", "ERROR : (number out of range: 70000) 'big = 70000' Line = 2 file = flags.txt"},
        {"a = 1 b = 2 low = -32769 }", "ERROR : (number out of range: -32769) 'low = -32769' Line = 1 file = flags.txt"},
        // A block read as 0 would give its statements to the flags around it.
        {"a = 1 b = 2 c = { d = 1 } }", "ERROR : (a value must follow) 'c = {' Line = 1 file = flags.txt"},
        // The tokenizer's own error, a word of 512 characters, ends the read as well.
        {"a = 1 b = 2 " + std::string(512, 'w') + " = 3 }",
         "ERROR : (word longer than 511 characters) '  ' Line = 1 file = flags.txt"},
    };
    for (const Case& c : cases) {
        CFlags flags;
        OpenBlock(c.body);
        EXPECT_THROW(flags.Read(reader_), CFatalDataError) << c.body;
        EXPECT_EQ(GetFatalErrorText(), c.message);
        EXPECT_FALSE(flags.IsLocked());
        EXPECT_EQ(flags.Exists("a"), 1);
        EXPECT_EQ(flags.Exists("b"), 1);
        // Later changes are seen at once, not held back in a batch.
        flags.Set("late", 4);
        EXPECT_EQ(flags.AtLeast("late", 4), 1);
        reader_.Close();
    }
}

TEST_F(CFlagsTest, WritesInAscendingOrderOnTheEntrysLine)
{
    struct Case {
        std::vector<const char*> names;
        std::string expected;
    };
    const Case cases[] = {
        {{}, "flags = { } "},
        {{"c", "B", "a"}, "flags = { a = 3 B = 2 c = 1 } "},
        {{"e", "d", "c", "b", "a"},
         "flags = { \n        a = 5 \n        b = 4 \n        c = 3 \n        d = 2 \n        e = 1 \n        } "},
    };
    for (const Case& c : cases) {
        CFlags flags;
        int value = 0;
        for (const char* name : c.names) {
            flags.Set(name, ++value);
        }
        EXPECT_EQ(WriteEntry(flags), c.expected);
    }
}

TEST_F(CFlagsTest, WrittenFlagsReadBackTheSame)
{
    CFlags written;
    written.Set("plain", 1);
    written.Set("with blank", -32768);
    written.Set("yes", 32767);
    written.Set(std::string(300, 'x').c_str(), 4);
    written.Set("fourth", 0);
    folder_.Write("save.txt", WriteEntry(written));

    reader_.Open("save.txt", "r");
    ASSERT_EQ(reader_.ReadStatement(), CScriptReader::kStatement);
    EXPECT_EQ(flags_.Read(reader_), 0);
    EXPECT_EQ(Listed(flags_), Listed(written));
    EXPECT_EQ(flags_.AtLeast("with blank", -32768), 1);
    EXPECT_EQ(flags_.AtLeast(std::string(255, 'X').c_str(), 4), 1);
}

TEST_F(CFlagsTest, CountersStayWithinSixteenBits)
{
    struct Case {
        int start;
        int amount;
        int expected;
    };
    const Case cases[] = {
        {32767, 1, -32768}, {-32768, -1, 32767}, {5, -7, -2}, {0, 65536, 0}, {1, INT_MAX, 0}, {0, INT_MIN, 0},
    };
    for (const Case& c : cases) {
        CFlags flags;
        flags.Set("n", c.start);
        flags.AddTo("n", c.amount);
        EXPECT_EQ(Listed(flags), (Listing{{"n", c.expected}})) << c.start << " + " << c.amount;
    }

    flags_.Set("set", 70000);
    flags_.AddTo("added", 32768);
    flags_.Add("made", -32769);
    EXPECT_EQ(Listed(flags_), (Listing{{"added", -32768}, {"made", 32767}, {"set", 4464}}));
}

TEST_F(CFlagsTest, TestsCreateMissingFlagsAtZero)
{
    EXPECT_EQ(flags_.AtLeast("new", 0), 0);
    EXPECT_EQ(flags_.AtLeast("new", 0), 1);
    EXPECT_EQ(flags_.IsSet("other"), 0);
    EXPECT_EQ(flags_.Exists("OTHER"), 1);
    EXPECT_EQ(flags_.Exists("never"), 0);

    flags_.Set("negative", -1);
    EXPECT_EQ(flags_.IsSet("negative"), 0);
    EXPECT_EQ(flags_.AtLeast("negative", 0), 0);
    EXPECT_EQ(flags_.AtLeast("negative", -1), 1);
    flags_.AddTo("sum", 3);
    flags_.AddTo("sum", 4);
    flags_.Clear("cleared");
    EXPECT_EQ(Listed(flags_), (Listing{{"cleared", 0}, {"negative", -1}, {"new", 0}, {"other", 0}, {"sum", 7}}));
    flags_.Clear("sum");
    EXPECT_EQ(flags_.IsSet("sum"), 0);
}

TEST_F(CFlagsTest, NamesAreKeptAsASaveGivesThemBack)
{
    const std::string longName(300, 'q');
    CFlag* first = flags_.Add(longName.c_str(), 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first->name), longName.substr(0, 255));
    flags_.Set(longName.c_str(), 2);
    EXPECT_EQ(first->value, 2);
    EXPECT_EQ(flags_.Exists(longName.substr(0, 255).c_str()), 1);

    flags_.Set("my flag", 5);
    EXPECT_EQ(flags_.AtLeast("my_flag", 5), 1);
    EXPECT_EQ(flags_.Exists("my{flag}"), 0);

    // An empty name names no flag.
    EXPECT_EQ(flags_.Add("", 1), nullptr);
    EXPECT_EQ(flags_.IsSet(""), 0);
    flags_.Set(nullptr, 1);
    EXPECT_EQ(flags_.Exists(""), 0);
    EXPECT_EQ(Listed(flags_).size(), 2u);
}

// Replaced records are freed at once, or at Unlock for those made while locked; the
// leak checker of the sanitizer build sees any that is not.
TEST_F(CFlagsTest, ReplacedRecordsAreFreed)
{
    flags_.Add("x", 1);
    CFlag* second = flags_.Add("X", 2);
    EXPECT_EQ(flags_.Exists("x"), 1);
    EXPECT_EQ(Listed(flags_), (Listing{{"X", 2}}));
    EXPECT_EQ(second->value, 2);

    flags_.Lock();
    EXPECT_EQ(flags_.IsSet("pending"), 0);
    EXPECT_EQ(flags_.IsSet("pending"), 0);
    flags_.Set("x", 9);
    EXPECT_EQ(flags_.Exists("pending"), 0);
    flags_.Unlock();
    EXPECT_EQ(Listed(flags_), (Listing{{"pending", 0}, {"X", 9}}));
}

} // namespace
