/** @file SaveTreeTest.cpp The save tree: its written layout, its values, ownership and failed writes. */
#include "core/CLID.h"
#include "data/CLIdentifier.h"
#include "data/CLLiteral.h"
#include "data/CLSList.h"
#include "data/CLString.h"
#include "data/CLSymbol.h"
#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/CToken.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {


/// A list of symbols named by the texts, with the values 1, 2, 3 ...
CLSList* MakeSymbols(const std::vector<std::string>& names)
{
    CLSList* list = new CLSList;
    int value = 0;
    for (const std::string& name : names) {
        list->Add(new CLSymbol(new CLIdentifier(name.c_str()), new CLInteger(++value)));
    }
    return list;
}

/// An integer node that counts its destructions.
class CountedInteger : public CLInteger {
public:
    CountedInteger(int value, int& destroyed) : CLInteger(value), destroyed_(destroyed) {}
    ~CountedInteger() override { ++destroyed_; }

private:
    int& destroyed_;
};

/// A node whose one token write fails, as a write to a file that is gone does.
class FailingNode : public CLLiteral {
public:
    FailingNode() : CLLiteral(kKindInteger) {}
    int Write(CScriptReader& /*writer*/, int /*depth*/) override
    {
        CScriptReader closed;
        CToken token;
        token.SetInt(1);
        return closed.WriteToken(token);
    }
};

/// The limit a failed write lifts again, for the writer that fails once.
rlimit g_liftedLimit{};

void LiftFileSizeLimit(int /*signal*/)
{
    setrlimit(RLIMIT_FSIZE, &g_liftedLimit);
}

/// How a limited file fails its writes.
enum class Failing {
    FromTheLimitOn, ///< every write past the limit fails, as on a full disk
    Once,           ///< the first write past the limit fails, every later one succeeds
};

/// Lets writes reach only the first bytes of any file while it lives.
class FileSizeLimit {
public:
    FileSizeLimit(rlim_t bytes, Failing failing)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        g_liftedLimit = old_;
        // A write past the limit raises the signal before it fails; lifting the limit
        // there lets every later write through.
        oldHandler_ = std::signal(SIGXFSZ, failing == Failing::Once ? LiftFileSizeLimit : SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

class SaveTreeTest : public ::testing::Test {
protected:
    struct Written {
        int result;
        std::string text;
    };

    /// Writes the node at the depth into a fresh file, destroys the node as its maker
    /// does, and gives the result and the file's bytes. With a limit, the stream is
    /// unbuffered and writes past the limit fail as `failing` says.
    Written WriteNode(CLScript* node, int depth, rlim_t limit = RLIM_INFINITY,
                      Failing failing = Failing::FromTheLimitOn)
    {
        CScriptReader writer;
        writer.Open("save.txt", "w");
        int result = 0;
        if (limit == RLIM_INFINITY) {
            result = node->Write(writer, depth);
        } else {
            std::setvbuf(writer.GetLexer()->GetStream(), nullptr, _IONBF, 0);
            FileSizeLimit sizeLimit(limit, failing);
            result = node->Write(writer, depth);
        }
        writer.Close();
        delete node;
        return {result, folder_.Read("save.txt")};
    }

    std::string WriteText(CLScript* node, int depth = 0)
    {
        const Written written = WriteNode(node, depth);
        EXPECT_EQ(written.result, 0);
        return written.text;
    }

    TempDataFolder folder_;
};

TEST_F(SaveTreeTest, SectionOfFiveSymbolsPutsEachOnItsOwnIndentedLine)
{
    CLSymbol* section = new CLSymbol(kw_globaldata, MakeSymbols({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(WriteText(section),
              "globaldata = { \n"
              "    a = 1 \n"
              "    b = 2 \n"
              "    c = 3 \n"
              "    d = 4 \n"
              "    e = 5 \n"
              "    } ");
}

TEST_F(SaveTreeTest, ListLayoutByDepthLengthAndFirstElement)
{
    const auto integers = [](int count) {
        CLSList* list = new CLSList;
        for (int i = 1; i <= count; ++i) {
            list->Add(new CLInteger(i));
        }
        return list;
    };
    struct Case {
        const char* what;
        std::function<CLScript*()> make;
        int depth;
        std::string expected;
    };
    const Case cases[] = {
        {"empty", [] { return new CLSList; }, 0, "{ } "},
        {"four symbols at depth 2", [] { return MakeSymbols({"a", "b", "c", "d"}); }, 2,
         "{ \n            a = 1 \n            b = 2 \n            c = 3 \n            d = 4 \n            } "},
        {"four symbols at depth 3", [] { return MakeSymbols({"a", "b", "c", "d"}); }, 3, "{ a = 1 b = 2 c = 3 d = 4 } "},
        {"three symbols", [] { return MakeSymbols({"a", "b", "c"}); }, 0, "{ a = 1 b = 2 c = 3 } "},
        {"ten integers", [&] { return integers(10); }, 0, "{ 1 2 3 4 5 6 7 8 9 10 } "},
        {"integer first, then symbols",
         [] {
             CLSList* list = MakeSymbols({"a", "b", "c", "d"});
             CLSList* mixed = new CLSList;
             mixed->Add(new CLInteger(0));
             for (CLScript* element : *list) {
                 mixed->Add(element);
             }
             delete list;
             return mixed;
         },
         0, "{ 0 a = 1 b = 2 c = 3 d = 4 } "},
        {"nested block one level down",
         [] {
             CLSList* outer = MakeSymbols({"a", "b", "c"});
             outer->Add(new CLSymbol(new CLIdentifier("inner"), MakeSymbols({"w", "x", "y", "z"})));
             return outer;
         },
         0,
         "{ \n    a = 1 \n    b = 2 \n    c = 3 \n    inner = { \n        w = 1 \n        x = 2 \n"
         "        y = 3 \n        z = 4 \n        } \n    } "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteText(c.make(), c.depth), c.expected) << c.what;
    }
}

TEST_F(SaveTreeTest, ValuesAreWrittenAsTheirTokens)
{
    struct Case {
        std::function<CLScript*()> make;
        std::string expected;
    };
    const Case cases[] = {
        {[] { return new CLInteger(-5); }, "-5 "},
        {[] { return new CLInteger(-2147483647 - 1); }, "-2147483648 "},
        {[] { return new CLFloat(1.5f); }, "1.500 "},
        // Three decimals of the float's exact value, rounded as printf's "%.3f" rounds:
        // 0.0005f lies just above the half, 2.0625f on it (to the even digit), -0.0001f
        // keeps its sign.
        {[] { return new CLFloat(0.0005f); }, "0.001 "},
        {[] { return new CLFloat(2.0625f); }, "2.062 "},
        {[] { return new CLFloat(-0.0001f); }, "-0.000 "},
        // On the half of a thousandth either way to the even digit, and just off it.
        {[] { return new CLFloat(0.1875f); }, "0.188 "},
        {[] { return new CLFloat(-1023.9375f); }, "-1023.938 "},
        {[] { return new CLFloat(0.00048828125f); }, "0.000 "},
        {[] { return new CLFloat(0.00146484375f); }, "0.001 "},
        {[] { return new CLFloat(-1234.5678f); }, "-1234.568 "},
        // Whole numbers beyond the float's fractions, on either side of 2^53.
        {[] { return new CLFloat(16777216.0f); }, "16777216.000 "},
        {[] { return new CLFloat(6755399441055744.0f); }, "6755399441055744.000 "},
        {[] { return new CLFloat(9007199254740992.0f); }, "9007199254740992.000 "},
        {[] { return new CLFloat(1e10f); }, "10000000000.000 "},
        {[] { return new CLFloat(-3.0e38f); }, "-300000000549775575777803994281145270272.000 "},
        // The widest texts a float makes, and the signs "%.3f" keeps: of negative zero and
        // of the infinities, which it writes as words.
        {[] { return new CLFloat(-FLT_MAX); }, "-340282346638528859811704183484516925440.000 "},
        {[] { return new CLFloat(-0.0f); }, "-0.000 "},
        {[] { return new CLFloat(FLT_TRUE_MIN); }, "0.000 "},
        {[] { return new CLFloat(INFINITY); }, "inf "},
        {[] { return new CLFloat(-INFINITY); }, "-inf "},
        {[] { return new CLInteger(2147483647); }, "2147483647 "},
        // Not a number would not read back: it goes out as zero.
        {[] { return new CLFloat(std::nanf("")); }, "0.000 "},
        {[] { return new CLBool(0); }, "no "},
        {[] { return new CLBool(7); }, "yes "},
        {[] { return new CLString("Count of Orm"); }, "\"Count of Orm\" "},
        {[] { return new CLIdentifier(kw_type); }, "type "},
        {[] { return new CLIdentifier("plain_word"); }, "plain_word "},
        {[] { return new CLSymbol(kw_year, new CLInteger(1066)); }, "year = 1066 "},
        {[] { return new CLID(CTQID{4712, 7}); }, "{ type = 4712 id = 7 } "},
        {[] { return new CLID(CTQID{4, -1}); }, "{ type = 4 id = -1 } "},
        {[] { return new CLID(CTQID{CLID::kTypeCountry, 17}); }, "C017 "},
        {[] { return new CLID(CTQID{CLID::kTypeTitle, 1422}); }, "REBE "},
        {[] { return new CLID(CTQID{CLID::kTypeCountry, 1402}); }, "U000 "},
        {[] { return new CLID(CTQID{CLID::kTypeCountry, 5000}); }, "NONE "},
        {[] { return new CLID(CTQID{CLID::kTypeCountry, -3}); }, "NONE "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteText(c.make()), c.expected);
    }
}

// Every float of a save goes out as "%.3f" writes it: spread over all the floats, and
// over the sixteenths, among which lie all the halves of a thousandth that a float holds.
TEST_F(SaveTreeTest, FloatsAreWrittenAsPrintfWritesThreeDecimals)
{
    struct TextSink : CWriteSink {
        void Put(const char* text, std::size_t length) override { written.append(text, length); }
        std::string written;
    };
    std::vector<float> values;
    for (std::uint64_t bits = 0; bits <= 0xffffffffULL; bits += 20011) {
        const auto pattern = static_cast<std::uint32_t>(bits);
        float value = 0.0f;
        std::memcpy(&value, &pattern, sizeof(value));
        if (!std::isnan(value)) {
            values.push_back(value);
        }
    }
    for (int sixteenths = -40000; sixteenths <= 40000; ++sixteenths) {
        values.push_back(static_cast<float>(sixteenths) / 16.0f);
        values.push_back(static_cast<float>(sixteenths) * 65536.0f + 0.0625f);
    }
    TextSink sink;
    std::string expected;
    {
        CScriptReader writer;
        writer.OpenSink(sink);
        for (const float value : values) {
            CLFloat node(value);
            ASSERT_EQ(node.Write(writer, 0), 0);
            char text[64];
            std::snprintf(text, sizeof(text), "%.3f ", static_cast<double>(value));
            expected += text;
        }
    }
    EXPECT_EQ(sink.written, expected);
}

// Nothing is escaped in a save, so texts that would end their token early are
// changed as they enter the tree: a quote in a string becomes an apostrophe, a blank
// or stop character in a bare word becomes '_', and an empty word "_".
TEST_F(SaveTreeTest, TextsThatWouldBreakTheSaveAreMadeSafe)
{
    struct Case {
        std::function<CLScript*()> make;
        std::string expected;
    };
    const Case cases[] = {
        {[] { return new CLString("say \"hi\""); }, "\"say 'hi'\" "},
        {[] { return new CLString("a = b { } # ; !"); }, "\"a = b { } # ; !\" "},
        {[] { return new CLIdentifier("my flag"); }, "my_flag "},
        {[] { return new CLIdentifier("a=b,c;d{e}f(g)h!i\"j#k\xA4l\tm\r\nn"); }, "a_b_c_d_e_f_g_h_i_j_k_l_m__n "},
        {[] { return new CLIdentifier(""); }, "_ "},
        // A token holds 511 characters: longer texts are cut there.
        {[] { return new CLIdentifier(std::string(600, 'w').c_str()); }, std::string(511, 'w') + " "},
        {[] { return new CLString(std::string(600, 's').c_str()); }, "\"" + std::string(511, 's') + "\" "},
        {[] { return new CLString(std::string(511, 's').c_str()); }, "\"" + std::string(511, 's') + "\" "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteText(c.make()), c.expected);
    }
}

TEST_F(SaveTreeTest, WrittenSaveReadsBackAsTheSameStatements)
{
    BuildKeywordTree();
    CLSList* block = new CLSList;
    block->Add(new CLSymbol(new CLIdentifier("odd name=x"), new CLString("quote \" inside")));
    block->Add(new CLSymbol(kw_year, new CLInteger(1066)));
    EXPECT_EQ(WriteText(new CLSymbol(kw_globaldata, block)),
              "globaldata = { odd_name_x = \"quote ' inside\" year = 1066 } ");

    CScriptReader reader;
    reader.Open("save.txt", "r");
    ASSERT_EQ(reader.ReadStatement(), CScriptReader::kStatement);
    ASSERT_EQ(reader.ReadStatement(), CScriptReader::kStatement);
    EXPECT_STREQ(reader.GetLhs().text, "odd_name_x");
    EXPECT_STREQ(reader.GetRhs().text, "quote ' inside");
    ASSERT_EQ(reader.ReadStatement(), CScriptReader::kStatement);
    EXPECT_STREQ(reader.GetRhs().text, "1066");
    EXPECT_EQ(reader.ReadStatement(), CScriptReader::kBlockEnd);
    FreeKeywordTree();
}

TEST_F(SaveTreeTest, AccessorsAnswerForTheKindTheyHold)
{
    CLSymbol* keyword = new CLSymbol(kw_year, new CLID(CTQID{9, 3}));
    CLSymbol* named = new CLSymbol(new CLIdentifier("alpha"), new CLString("text"));
    CLSList list;
    list.Add(keyword);
    list.Add(named);

    EXPECT_EQ(keyword->GetKind(), CLScript::kKindKeywordSymbol);
    EXPECT_EQ(keyword->GetKeyword(), kw_year);
    EXPECT_STREQ(keyword->GetText(), "identifier");
    EXPECT_EQ(keyword->GetValue()->GetID(), (CTQID{9, 3}));
    EXPECT_EQ(keyword->GetValue()->GetKeyword(), 1187u);
    EXPECT_EQ(named->GetKind(), CLScript::kKindNamedSymbol);
    EXPECT_EQ(named->GetKeyword(), 0u);
    EXPECT_STREQ(named->GetText(), "alpha");
    EXPECT_STREQ(named->GetValue()->GetString(), "text");
    EXPECT_TRUE(named->IsSymbol());
    EXPECT_FALSE(named->IsLiteral());
    EXPECT_EQ(named->AsSymbol(), named);

    EXPECT_TRUE(list.IsLiteral());
    EXPECT_EQ(list.AsSList(), &list);
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetValue(), &list);
    // A node asked for what it does not hold answers nothing.
    EXPECT_EQ(list.GetInteger(), 0);
    EXPECT_STREQ(list.GetText(), "");
    EXPECT_STREQ(list.GetString(), "");
    EXPECT_EQ(list.GetID(), CTQID{});
    EXPECT_EQ(named->GetValue()->AsSymbol(), nullptr);
}

TEST_F(SaveTreeTest, SharedNodeLivesUntilItsLastReference)
{
    int destroyed = 0;
    CLScript* shared = new CountedInteger(1, destroyed);
    CLSList* first = new CLSList;
    CLSList* second = new CLSList;
    first->Add(shared);
    second->Add(shared);
    EXPECT_EQ(shared->GetReferenceCount(), 2);

    delete first;
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(shared->GetInteger(), 1);
    EXPECT_TRUE(second->Contains(shared));
    delete second;
    EXPECT_EQ(destroyed, 1);
}

TEST_F(SaveTreeTest, MakerDestroyingTheRootFreesTheWholeTree)
{
    int destroyed = 0;
    CLSList* block = new CLSList;
    block->Add(new CountedInteger(1, destroyed));
    block->Add(new CLSymbol(kw_year, new CountedInteger(2, destroyed)));
    CLSymbol* root = new CLSymbol(kw_globaldata, block);
    // Someone else's reference to the root does not keep the section alive.
    root->AddReference();
    EXPECT_EQ(WriteText(root), "globaldata = { 1 year = 2 } ");
    EXPECT_EQ(destroyed, 2);
}

TEST_F(SaveTreeTest, RemoveReleasesOnlyElements)
{
    int destroyed = 0;
    CLSList list;
    CLScript* element = list.Add(new CountedInteger(1, destroyed));
    CLScript* stranger = new CountedInteger(2, destroyed);
    stranger->AddReference();

    EXPECT_FALSE(list.Remove(stranger));
    EXPECT_EQ(stranger->GetReferenceCount(), 1);
    EXPECT_TRUE(list.Remove(element));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.Add(nullptr), nullptr);
    EXPECT_EQ(list.GetCount(), 0u);
    stranger->Release();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(SaveTreeTest, FailingWriteInsideAListStopsItWithoutClosingBrace)
{
    CLSList* list = new CLSList;
    list->Add(new CLSymbol(new CLIdentifier("a"), new CLInteger(1)));
    list->Add(new CLSymbol(new CLIdentifier("b"), new FailingNode));
    list->Add(new CLSymbol(new CLIdentifier("c"), new CLInteger(3)));
    const Written written = WriteNode(new CLSymbol(kw_globaldata, list), 0);
    EXPECT_EQ(written.result, -2);
    EXPECT_EQ(written.text, "globaldata = { a = 1 b = ");

    // A failing name keeps its symbol from writing "=" and the value.
    const Written name = WriteNode(new CLSymbol(new CLIdentifier("x"), new CLInteger(1)), 0, 1);
    EXPECT_EQ(name.result, -2);
    EXPECT_EQ(name.text, "x");
}

TEST_F(SaveTreeTest, WriteCutOffByTheFileReturnsFailureThroughEveryLevel)
{
    const auto section = [] {
        CLSList* inner = MakeSymbols({"w", "x", "y", "z"});
        CLSList* outer = MakeSymbols({"a", "b", "c"});
        outer->Add(new CLSymbol(new CLIdentifier("inner"), inner));
        return new CLSymbol(kw_globaldata, outer);
    };
    const std::string full = WriteText(section());
    for (const rlim_t limit : {rlim_t{0}, rlim_t{14}, rlim_t{40}, rlim_t{full.size() - 1}}) {
        const Written written = WriteNode(section(), 0, limit);
        EXPECT_EQ(written.result, -2) << limit;
        EXPECT_EQ(written.text, full.substr(0, limit)) << limit;
    }
}

TEST_F(SaveTreeTest, IdBlockReportsAFailedWrite)
{
    // A write cut off by the file fails with every later one, the last two included.
    for (const rlim_t limit : {rlim_t{0}, rlim_t{3}, rlim_t{19}}) {
        const Written written = WriteNode(new CLID(CTQID{4712, 7}), 0, limit);
        EXPECT_EQ(written.result, -2) << limit;
        EXPECT_EQ(written.text, std::string("{ type = 4712 id = 7 } ").substr(0, limit)) << limit;
    }

    CScriptReader closed;
    CLID id(CTQID{4712, 7});
    CLID country(CTQID{CLID::kTypeCountry, 1});
    EXPECT_EQ(id.Write(closed, 0), -2);
    EXPECT_EQ(country.Write(closed, 0), -2);
}

TEST_F(SaveTreeTest, IdBlockWritesEveryTokenPastAFailureAndReportsOnlyTheLastTwo)
{
    // The write failing at the byte leaves out that token's text and its blank.
    struct Case {
        rlim_t failsAt;
        int result;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "type = 4712 id = 7 } "},      // "{"
        {2, 0, "{ = 4712 id = 7 } "},         // "type"
        {9, 0, "{ type = id = 7 } "},         // the type's number
        {19, -2, "{ type = 4712 id = } "},    // the id's number
        {21, -2, "{ type = 4712 id = 7 "},    // "}"
    };
    for (const Case& c : cases) {
        const Written written = WriteNode(new CLID(CTQID{4712, 7}), 0, c.failsAt, Failing::Once);
        EXPECT_EQ(written.result, c.result) << c.failsAt;
        EXPECT_EQ(written.text, c.text) << c.failsAt;
    }
}

} // namespace
