/** @file CScriptReaderTest.cpp The statement reader: statements, lists, writing, script errors and read-only objects. */
#include "data/CScriptReader.h"

#include "data/CLexer.h"
#include "data/CReadOnly.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every test gets its own folder and reader. GoogleTest destroys the fixture only after TearDown,
// so a reader a test left open outlives the keyword tree and is closed by its destructor.
class CScriptReaderTest : public ::testing::Test {
protected:
    // The tests compare keyword ids, such as 481 for "size" and 578 for "and", so the tree has to
    // stand before the first statement is read.
    void SetUp() override { BuildKeywordTree(); }
    void TearDown() override { FreeKeywordTree(); }

    /// Opens a reader on a file holding the text.
    void Open(const std::string& text)
    {
        // The file is written under "/" and opened under "\\"; both must reach the same file, and
        // the error texts repeat the path as Open was given it. A second call replaces the text
        // and opens the reader again without a Close between, which the table loops rely on.
        folder_.Write("db/test.txt", text);
        reader_.Open("db\\test.txt", "r");
    }

    // Copies the list in order, so that one comparison covers its length, its order and its
    // values.
    template <typename T>
    static std::vector<T> Items(const CList<T>& list)
    {
        std::vector<T> items;
        for (const T& item : list) {
            items.push_back(item);
        }
        return items;
    }

    // Declared before the reader, so destroyed after it: the folder is still there when the reader
    // lets go of its file.
    TempDataFolder folder_;
    CScriptReader reader_;
};

/// Keeps the text a writer puts into it.
struct TextSink : CWriteSink {
    // Takes the length as given and does not look for a terminating null in the piece.
    void Put(const char* piece, std::size_t length) override { text.append(piece, length); }
    std::string text;
};

/// Counts the statements it is offered and accepts the key "a".
class CountingReadOnly : public CReadOnly {
public:
    // Returning 0 accepts the statement and lets the block read on. Any other key goes to the base
    // class, which raises the script error for an unknown key.
    int ReadField(CScriptReader& reader) override
    {
        if (std::string(reader.GetLhs().text) != "a") {
            return CReadOnly::ReadField(reader);
        }
        ++fields;
        return 0;
    }
    int fields = 0;
};

} // namespace

// ReadStatement answers 1 for a whole statement, 0 before a "}" and -1 at the end of the file.
TEST_F(CScriptReaderTest, StatementThenBlockEndThenEndOfFile)
{
    Open("a = b }\n");
    ASSERT_EQ(reader_.ReadStatement(), 1);
    EXPECT_STREQ(reader_.GetLhs().text, "a");
    EXPECT_EQ(reader_.GetOperator().id, kTokenEquals);
    EXPECT_STREQ(reader_.GetRhs().text, "b");

    // The "}" is only looked at, not taken, so asking again gives 0 again. A caller that does not
    // take the brace itself never gets past it.
    EXPECT_EQ(reader_.ReadStatement(), 0);
    EXPECT_EQ(reader_.ReadStatement(), 0);
    EXPECT_EQ(reader_.GetLexer()->PeekToken().id, kTokenClose);
    ASSERT_EQ(reader_.GetLexer()->GetToken(), 1);
    EXPECT_EQ(reader_.ReadStatement(), -1);
    EXPECT_EQ(reader_.ReadStatement(), -1);
}

TEST_F(CScriptReaderTest, EachStatementsSidesHoldOnlyItsOwnTexts)
{
    // Each statement shorter than the one before, so that what stood there shows
    // through a side that kept any of it.
    Open("province_name = \"Upper Burgundy\"\nsize = 12\nab = -1.5\nx = yes\n");
    // Plain words and quoted text share the id 1191, and whole and fractional numbers share 1188;
    // "size", "x" and "yes" are keywords with ids of their own. The quotes are not part of the
    // text.
    const struct {
        std::uint32_t lhsId;
        const char* lhs;
        std::uint32_t rhsId;
        const char* rhs;
    } statements[] = {
        {1191, "province_name", 1191, "Upper Burgundy"},
        {481, "size", 1188, "12"},
        {1191, "ab", 1188, "-1.5"},
        {325, "x", 140, "yes"},
    };
    for (const auto& statement : statements) {
        ASSERT_EQ(reader_.ReadStatement(), 1) << statement.lhs;
        EXPECT_EQ(reader_.GetLhs().id, statement.lhsId) << statement.lhs;
        EXPECT_STREQ(reader_.GetLhs().text, statement.lhs);
        EXPECT_EQ(reader_.GetOperator().id, kTokenEquals) << statement.lhs;
        EXPECT_STREQ(reader_.GetOperator().text, "=");
        EXPECT_EQ(reader_.GetRhs().id, statement.rhsId) << statement.lhs;
        EXPECT_STREQ(reader_.GetRhs().text, statement.rhs);
    }
    EXPECT_EQ(reader_.ReadStatement(), -1);
}

TEST_F(CScriptReaderTest, IncompleteStatements)
{
    Open("x = {\nc = 1\na b\n");
    // An opening brace counts as the right side, so the statement is whole and the block's content
    // stays unread: the next call reads "c = 1" as an ordinary statement.
    ASSERT_EQ(reader_.ReadStatement(), 1);
    EXPECT_EQ(reader_.GetRhs().id, kTokenOpen);
    ASSERT_EQ(reader_.ReadStatement(), 1);
    EXPECT_EQ(reader_.GetRhs().id, kTokenNumber);

    // Without "=" the left side is taken but the operator keeps the last one.
    EXPECT_EQ(reader_.ReadStatement(), -2);
    EXPECT_STREQ(reader_.GetLhs().text, "a");
    EXPECT_STREQ(reader_.GetOperator().text, "=");

    // A file that ends inside a statement gives -1, not the -2 of a missing "=". Even "a = b" is
    // -1 when nothing follows the last word, so a final line without its line end is not read.
    const struct {
        const char* input;
        int result;
    } endings[] = {{"a\n", -1}, {"a =\n", -1}, {"a = b", -1}, {"", -1}, {"}\n", 0}};
    for (const auto& ending : endings) {
        Open(ending.input);
        EXPECT_EQ(reader_.ReadStatement(), ending.result) << ending.input;
    }
}

// A zero is added only while the list holds none, and zeros from before the call count: {5} with
// "0, 0, 4, 0" gives {5, 0, 4}, and {0} with "0 3" gives {0, 3}. Commas are optional and may
// repeat, and 1.9 is cut to 1.
TEST_F(CScriptReaderTest, IntListDropsRepeatedZerosAndTakesTheBrace)
{
    const struct {
        const char* input;
        std::vector<int> before;
        std::vector<int> expected;
    } cases[] = {
        {"1, 0, 2, 0 }\n", {}, {1, 0, 2}},
        {"0 3 }\n", {0}, {0, 3}},
        {"0, 0, 4, 0 }\n", {5}, {5, 0, 4}},
        {"-4 1.9 , , 7 }\n", {}, {-4, 1, 7}},
        {"}\n", {5}, {5}},
        {"2147483647 -2147483648 }\n", {}, {INT32_MAX, INT32_MIN}},
    };
    for (const auto& c : cases) {
        Open(c.input);
        CList<int> list;
        for (const int value : c.before) {
            list.AddTail(value);
        }
        reader_.ReadIntList(list);
        EXPECT_EQ(Items(list), c.expected) << c.input;
        // Shows that the list's "}" was taken: had it been left, the answer would be 0 instead of
        // -1.
        EXPECT_EQ(reader_.ReadStatement(), -1) << c.input;
    }
}

// Unlike the integer list, repeated zeros stay. The closing brace is taken here too, since the
// statement after it reads normally.
TEST_F(CScriptReaderTest, FloatListKeepsEveryNumber)
{
    Open("0.1, -2 0 0 }\nnext = 1\n");
    CList<float> list;
    reader_.ReadFloatList(list);
    EXPECT_EQ(Items(list), (std::vector<float>{0.1f, -2.0f, 0.0f, 0.0f}));
    ASSERT_EQ(reader_.ReadStatement(), 1);
    EXPECT_STREQ(reader_.GetLhs().text, "next");
}

TEST_F(CScriptReaderTest, BadListsAreScriptErrorsNotEndlessLoops)
{
    const struct {
        const char* input;
        const char* error;
    } cases[] = {
        {"ids = { 1 abc 2 }\n", "ERROR : (unexpected 'abc' in a list of numbers) 'ids = {' Line = 1 file = db\\test.txt"},
        {"ids = { 1 = }\n", "ERROR : (unexpected '=' in a list of numbers) 'ids = {' Line = 1 file = db\\test.txt"},
        {"ids = { 1, 2\n", "ERROR : (end of file inside a list) 'ids = {' Line = 2 file = db\\test.txt"},
        {"ids = {", "ERROR : (end of file inside a list) 'ids = {' Line = 1 file = db\\test.txt"},
    };
    // Each input is opened afresh for the second reader, because the first error leaves the
    // position somewhere inside the list. The statement read beforehand supplies the 'ids = {'
    // that the message quotes.
    for (const auto& c : cases) {
        Open(c.input);
        ASSERT_EQ(reader_.ReadStatement(), 1);
        CList<int> ints;
        EXPECT_THROW(reader_.ReadIntList(ints), CFatalDataError) << c.input;
        EXPECT_STREQ(GetFatalErrorText(), c.error);

        Open(c.input);
        ASSERT_EQ(reader_.ReadStatement(), 1);
        CList<float> floats;
        EXPECT_THROW(reader_.ReadFloatList(floats), CFatalDataError) << c.input;
        EXPECT_STREQ(GetFatalErrorText(), c.error);
    }
}

TEST_F(CScriptReaderTest, ANumberBeyondItsTypeIsAScriptErrorAndNeverWraps)
{
    // Forty nines are close to 1e40, beyond the largest float of about 3.4e38 though well within a
    // double, so the range must be checked against the narrower type.
    const std::string huge(40, '9');
    // 4294967301 is 2^32 + 5: cut to 32 bits it would quietly become 5.
    Open("ids = { 1 4294967301 }\n");
    ASSERT_EQ(reader_.ReadStatement(), 1);
    CList<int> ints;
    EXPECT_THROW(reader_.ReadIntList(ints), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "ERROR : (number out of range: 4294967301) 'ids = {' Line = 1 file = db\\test.txt");

    Open("ids = { 1\n" + huge + " }\n");
    ASSERT_EQ(reader_.ReadStatement(), 1);
    CList<float> floats;
    EXPECT_THROW(reader_.ReadFloatList(floats), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(),
                 ("ERROR : (number out of range: " + huge + ") 'ids = {' Line = 2 file = db\\test.txt").c_str());
}

TEST_F(CScriptReaderTest, TheNumberReadersTakeWhatAtoiTakesAndRefuseWhatNoFieldHolds)
{
    // The number readers below are handed their text directly; this statement is there for their
    // messages to quote. With "next" on the same line, no line end has been read yet and the
    // messages say Line = 1.
    Open("key = value next = 1\n");
    ASSERT_EQ(reader_.ReadStatement(), 1);
    // Every form that read before reads the same.
    const std::pair<const char*, std::int32_t> integers[] = {
        {"12", 12}, {"-5", -5}, {"12.9", 12}, {"7x", 7}, {"word", 0}, {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
    };
    for (const auto& [text, value] : integers) {
        EXPECT_EQ(reader_.IntegerOf<std::int32_t>(text), value) << text;
    }
    // The limit itself is a valid value, so a result equal to it cannot by itself be the sign of
    // an overflow.
    EXPECT_EQ(reader_.IntegerOf<std::int64_t>("9223372036854775807"), INT64_MAX);
    // 1e-50 is too small for a float and becomes 0; only numbers too large are refused, not those
    // too small.
    const std::pair<const char*, float> floats[] = {{"0.5", 0.5F}, {"-2.25", -2.25F}, {"word", 0.0F}, {"1e-50", 0.0F}};
    for (const auto& [text, value] : floats) {
        EXPECT_EQ(reader_.FloatOf(text), value) << text;
        EXPECT_EQ(reader_.ScannedFloatOf(text), value) << text;
    }
    // Just above the midpoint of two floats: in double precision first it falls on the
    // midpoint and rounds to the even one, 0.5; as "%f" reads it, it rounds up.
    const char* aboveMidpoint = "0.5000000298023223876953125001";
    // Floats just above 0.5 are 2^-24 apart, so the midpoint is 0.5 + 2^-25. The text exceeds it
    // by 1e-28, far less than a double can hold there, and that excess is lost before the second
    // rounding.
    EXPECT_EQ(reader_.FloatOf(aboveMidpoint), 0.5F);
    EXPECT_EQ(reader_.ScannedFloatOf(aboveMidpoint), std::nextafter(0.5F, 1.0F));

    // The call is kept as a function so that it runs, and throws, inside the check and not while
    // the table is built.
    struct Refused {
        std::function<void()> read;
        std::string message;
    };
    // Refusal goes by the target type: -1 is refused for 16 unsigned bits instead of turning into
    // 65535. "nan" and "inf" are refused although they convert, and an opening brace is reported
    // as a missing value, not as the 0 that "word" gives.
    const Refused refused[] = {
        {[&] { reader_.IntegerOf<std::int32_t>("2147483648"); }, "number out of range: 2147483648"},
        {[&] { reader_.IntegerOf<std::int32_t>("-2147483649"); }, "number out of range: -2147483649"},
        {[&] { reader_.IntegerOf<std::uint16_t>("-1"); }, "number out of range: -1"},
        // Past 64 bits the conversion would stop at its limit, which the field takes.
        {[&] { reader_.IntegerOf<std::int64_t>("9223372036854775808"); }, "number out of range: 9223372036854775808"},
        {[&] { reader_.IntegerOf<std::int64_t>("-9223372036854775809"); }, "number out of range: -9223372036854775809"},
        {[&] { reader_.FloatOf("nan"); }, "number out of range: nan"},
        {[&] { reader_.FloatOf("-1e39"); }, "number out of range: -1e39"},
        {[&] { reader_.ScannedFloatOf("inf"); }, "number out of range: inf"},
        {[&] { reader_.ScannedFloatOf("1e39"); }, "number out of range: 1e39"},
        {[&] { reader_.IntegerIn("{", 0, 1); }, "a value must follow"},
        {[&] { reader_.FloatOf("{"); }, "a value must follow"},
        {[&] { reader_.ScannedFloatOf("{"); }, "a value must follow"},
    };
    for (const Refused& r : refused) {
        EXPECT_THROW(r.read(), CFatalDataError) << r.message;
        EXPECT_EQ(std::string(GetFatalErrorText()), "ERROR : (" + r.message + ") 'key = value' Line = 1 file = db\\test.txt");
    }
    // What the conversions of the refused numbers leave behind does not refuse the next.
    EXPECT_EQ(reader_.IntegerOf<std::int32_t>("3"), 3);
}

TEST_F(CScriptReaderTest, ScriptErrorNamesStatementLineAndFile)
{
    Open("a = b\nc = d\n\ne = f\n");
    ASSERT_EQ(reader_.ReadStatement(), 1);
    ASSERT_EQ(reader_.ReadStatement(), 1);
    // The line end after "d" has already been read, so the count is 2, and the message prints the
    // count plus one. It therefore says 3 although "c = d" stands on the second line.
    EXPECT_EQ(reader_.GetLexer()->GetLine(), 2u);
    EXPECT_THROW(reader_.ScriptError("value out of range"), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "ERROR : (value out of range) 'c = d' Line = 3 file = db\\test.txt");

    // A message that would not fit is cut at the script error's 1,024 bytes; a
    // format character in the data reaches the text as it stands.
    const std::string longWord(500, 'w');
    Open(longWord + "%s = \"" + longWord + "\"\n");
    ASSERT_EQ(reader_.ReadStatement(), 1);
    EXPECT_THROW(reader_.ScriptError("too long"), CFatalDataError);
    const std::string text = GetFatalErrorText();
    // One of the 1,024 bytes is the terminating null. The opening takes 20 characters, the left
    // side 502 and " = " 3, so the cut falls after 498 letters of the right side, and the line and
    // file are lost.
    EXPECT_EQ(text.size(), 1023u);
    EXPECT_EQ(text.substr(0, 20 + 500 + 2), "ERROR : (too long) '" + longWord + "%s");
}

TEST_F(CScriptReaderTest, TheReaderReadingIsTheLastOpenedToReadOfThoseStillOpen)
{
    EXPECT_EQ(CScriptReader::GetReading(), nullptr);
    Open("a = b\n");
    EXPECT_EQ(CScriptReader::GetReading(), &reader_);
    {
        CScriptReader included;
        // Opens the file the outer reader still has open, so two readers are in the chain at once.
        included.Open("db\\test.txt", "r");
        EXPECT_EQ(CScriptReader::GetReading(), &included);
        // A save being written reads nothing.
        CScriptReader writer;
        writer.Open("save.txt", "w");
        EXPECT_EQ(CScriptReader::GetReading(), &included);
        writer.Close();
        included.Close();
        // Closing the newest reader brings back the one opened before it.
        EXPECT_EQ(CScriptReader::GetReading(), &reader_);

        // Closed before a reader opened after it, it no longer reads; the later one, gone
        // without a Close, takes itself away too.
        CScriptReader later;
        later.Open("db\\test.txt", "r");
        reader_.Close();
        EXPECT_EQ(CScriptReader::GetReading(), &later);
    }
    EXPECT_EQ(CScriptReader::GetReading(), nullptr);

    // Opened again while open, it stands once in the chain.
    Open("a = b\n");
    // Linked in twice, the reader would still be found after the single Close below.
    Open("c = d\n");
    EXPECT_EQ(CScriptReader::GetReading(), &reader_);
    reader_.Close();
    EXPECT_EQ(CScriptReader::GetReading(), nullptr);

    // Turned to a sink, it reads no more.
    Open("a = b\n");
    TextSink sink;
    // Turning to the sink takes the reader out of the chain without a Close.
    reader_.OpenSink(sink);
    EXPECT_EQ(CScriptReader::GetReading(), nullptr);
}

TEST_F(CScriptReaderTest, ReadOnlyReadsItsBlockAndRefusesUnknownKeys)
{
    // A word without "=" is dropped with the token after it, as in every block, and
    // the block reads on to its "}".
    for (const char* block : {"a = 1 a = 2 }\nafter = 1\n", "a = 1 b c a = 2 }\nafter = 1\n"}) {
        // The text starts inside the block: Read expects the opening brace to have been taken
        // already, as it is after a statement such as "x = {".
        Open(block);
        CountingReadOnly object;
        EXPECT_EQ(object.Read(reader_), 0) << block;
        EXPECT_EQ(object.fields, 2) << block;
        // Reaching "after" shows that Read took the block's closing brace itself.
        ASSERT_EQ(reader_.ReadStatement(), 1) << block;
        EXPECT_STREQ(reader_.GetLhs().text, "after") << block;
    }

    Open("a = 1\n}\n");
    CReadOnly plain;
    EXPECT_THROW(plain.Read(reader_), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "ERROR : (unknown lhs in event file) 'a = 1' Line = 2 file = db\\test.txt");
}

TEST_F(CScriptReaderTest, TypeTokenComesFirst)
{
    Open("type = and value = 1\n");
    std::uint32_t id = 0;
    // Reads one whole statement and hands back the id of its right side, here that of "and".
    EXPECT_EQ(ReadTypeToken(reader_, id), 0);
    EXPECT_EQ(id, 578u);
    EXPECT_THROW(ReadTypeToken(reader_, id), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "ERROR : (type has to be first) 'value = 1' Line = 2 file = db\\test.txt");

    Open("type\n");
    // An incomplete statement is answered with a code, not a script error, and the code is -2
    // where ReadStatement gives -1 for such an ending.
    EXPECT_EQ(ReadTypeToken(reader_, id), -2);
}

TEST_F(CScriptReaderTest, WritesTokensWithTheirBlanks)
{
    CToken keyword;
    keyword.Set(181, "type");
    CToken equals;
    equals.Set(kTokenEquals, "=");
    CToken quote;
    quote.Set(kTokenQuote, "\"");
    CToken string;
    string.SetString("Hello there");
    CToken blank;
    blank.Set(kTokenBlank, " ");
    CToken indent;
    indent.Set(kTokenIndent, "    ");
    CToken number;
    number.SetInt(3);
    CToken lineEnd;
    lineEnd.Set(kTokenLineEnd, "\n");

    // With nothing open, a write fails by its return value and does not throw.
    EXPECT_EQ(reader_.WriteToken(keyword), -2);
    EXPECT_EQ(reader_.WriteText("x"), -2);

    const auto writeAll = [&] {
        // Words, numbers and "=" are each followed by a blank; quotes, the string between them,
        // blanks, indents and line ends are not. The blank before the line end thus comes from the
        // blank token alone.
        for (const CToken* token : {&keyword, &equals, &quote, &string, &quote, &blank, &lineEnd}) {
            EXPECT_EQ(reader_.WriteToken(*token), 0);
        }
        // Writes the token twice: two indents of four blanks give the eight before the 3.
        EXPECT_EQ(reader_.WriteTokens(indent, 2), 0);
        EXPECT_EQ(reader_.WriteToken(number), 0);
        EXPECT_EQ(reader_.WriteText("yes"), 0);
    };
    const std::string expected = "type = \"Hello there\" \n        3 yes ";
    reader_.Open("save.txt", "w");
    writeAll();
    reader_.Close();
    EXPECT_EQ(folder_.Read("save.txt"), expected);

    // A sink takes the same writes as the same text, and none fails; after Close it takes
    // nothing more, and a file opened after it takes the writes again.
    TextSink sink;
    reader_.OpenSink(sink);
    writeAll();
    reader_.Close();
    EXPECT_EQ(reader_.WriteText("late"), -2);
    EXPECT_EQ(sink.text, expected);
    reader_.OpenSink(sink);
    EXPECT_EQ(reader_.WriteText("x"), 0);
    // Opening a file turns the writer away from the sink without a Close: "y " reaches only the
    // file, and the sink ends with "x ".
    reader_.Open("save.txt", "w");
    EXPECT_EQ(reader_.WriteText("y"), 0);
    reader_.Close();
    EXPECT_EQ(sink.text, expected + "x ");
    EXPECT_EQ(folder_.Read("save.txt"), "y ");
}

TEST(StringToFloatTest, NarrowsToTheNearestSinglePrecisionValue)
{
    EXPECT_EQ(StringToFloat("0.1"), 0.1f);
    EXPECT_EQ(StringToFloat("-2.5"), -2.5f);
    // Conversion stops at the first character that cannot continue the number, so the second sign
    // ends it after 1. Without digits the result is 0, not an error.
    EXPECT_EQ(StringToFloat("1-2"), 1.0f);
    EXPECT_EQ(StringToFloat("-"), 0.0f);
    EXPECT_EQ(StringToFloat("abc"), 0.0f);
}
