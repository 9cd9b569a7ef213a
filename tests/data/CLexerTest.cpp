/** @file CLexerTest.cpp The tokenizer: keyword table, words, comments, quoted strings and conditional sections. */
#include "data/CLexer.h"

#include "core/CConfig.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace std::string_literals;

namespace {

struct Token {
    // Id and text are both compared, so a keyword read as a plain string fails a test even when
    // its spelling is right.
    std::uint32_t id;
    // An own copy of the text, since the lexer's current token changes with the next GetToken.
    std::string text;
    bool operator==(const Token&) const = default;
};

// Lets googletest print tokens when a comparison fails. It is found through Token's namespace and
// has to stay in it.
std::ostream& operator<<(std::ostream& out, const Token& token)
{
    return out << "{" << token.id << ", \"" << token.text << "\"}";
}

/// The text with every line ended by CR LF, as the game's data files are.
std::string WithCrLf(const std::string& text)
{
    std::string crlf;
    for (const char c : text) {
        // Each LF gains a CR, even one that already has one, so texts passed in should use bare
        // LF.
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return crlf;
}

class CLexerTest : public ::testing::Test {
protected:
    // The keyword tree is shared by all lexers, so it must stand before a test reads a token;
    // without it each keyword comes back as a string.
    void SetUp() override { BuildKeywordTree(); }
    void TearDown() override
    {
        // Options live in the global config and would switch sections on or off in the next test
        // if they stayed.
        DeleteConfig();
        FreeKeywordTree();
    }

    /// Every token of a file's text, in order, up to the result 0.
    std::vector<Token> Tokenize(const std::string& text)
    {
        // Each call overwrites the same file, so a test may tokenize many texts in turn. An
        // overlong word throws out of this method, and the tokens read before it are lost with the
        // vector.
        folder_.Write("db/test.txt", text);
        CLexer lexer("db\\test.txt", "r");
        std::vector<Token> tokens;
        // A malformed directive line also gives 0, so a result that stops early shows where the
        // stream was cut off, not an error.
        while (lexer.GetToken() == 1) {
            tokens.push_back({lexer.GetCurrentToken().id, lexer.GetCurrentToken().text});
        }
        return tokens;
    }

    void AddOption(const char* tag, std::uint32_t status)
    {
        // The first option creates the config and later ones join it, so several tags can be set
        // side by side. Status 1 makes the lexer skip the section under the tag; 0 makes it read
        // the section.
        CConfig* config = GetConfig() != nullptr ? GetConfig() : CreateConfig();
        auto* option = new CParseOption;
        option->SetTag(tag);
        option->status = status;
        config->AddParseOption(option);
    }

    TempDataFolder folder_;
};

} // namespace

TEST(KeywordTableTest, HoldsEveryKeywordOnceWithIdsInRange)
{
    const auto table = GetKeywordTable();
    // Ids 11 to 1187 are 1177 numbers; the 39 unused ones listed below leave 1138. A keyword added
    // or dropped changes both this count and that list.
    ASSERT_EQ(table.size(), 1138u);

    std::set<std::uint32_t> ids;
    std::set<std::string> texts;
    for (const KeywordEntry& entry : table) {
        EXPECT_GE(entry.id, 11u) << entry.text;
        EXPECT_LE(entry.id, 1187u) << entry.text;
        EXPECT_TRUE(ids.insert(entry.id).second) << "id twice: " << entry.id;
        // Lookup ignores the case of A to Z, so two entries that differ only in case would collide
        // in the tree. Folding before the insert catches them.
        std::string lower = entry.text;
        for (char& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        EXPECT_TRUE(texts.insert(lower).second) << "text twice: " << entry.text;
    }

    std::vector<std::uint32_t> unused;
    for (std::uint32_t id = 11; id <= 1187; ++id) {
        if (ids.count(id) == 0) {
            unused.push_back(id);
        }
    }
    const std::vector<std::uint32_t> expected = {64,  65,  142, 143, 144, 146, 220, 221, 226, 227,
                                                 228, 230, 231, 236, 237, 241, 242, 243, 247, 248,
                                                 249, 252, 253, 256, 257, 258, 259, 260, 293, 294,
                                                 392, 393, 395, 402, 593, 594, 595, 728, 749};
    EXPECT_EQ(unused, expected);
    for (const std::uint32_t id : unused) {
        // An unused id gives a null pointer here, whereas GetKeywordView gives an empty text for
        // the same id.
        EXPECT_EQ(CLexer::GetTokenText(id), nullptr) << id;
    }
}

TEST(KeywordTableTest, IdsAndSpellingsAreThoseOfTheGameFiles)
{
    // Every keyword as an "id text" line, ordered by id, digested with 64-bit FNV-1a.
    // The figures were taken from the game's own list of its 1,138 keywords, so a
    // changed id, spelling, or a keyword gained or lost, changes them.
    std::vector<KeywordEntry> byId(GetKeywordTable().begin(), GetKeywordTable().end());
    // Sorting makes the digest independent of the order of the table. Ids are unique, so the order
    // is fully determined.
    std::sort(byId.begin(), byId.end(), [](const KeywordEntry& a, const KeywordEntry& b) { return a.id < b.id; });
    std::string lines;
    for (const KeywordEntry& entry : byId) {
        lines += std::to_string(entry.id) + " " + entry.text + "\n";
    }
    std::uint64_t digest = 0xCBF29CE484222325ULL;
    for (const char c : lines) {
        // FNV-1a takes the XOR first and the multiplication second; swapping them gives another
        // digest. The cast keeps bytes above 0x7F from being sign-extended into the upper bits,
        // and the product wraps at 64 bits by design.
        digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    EXPECT_EQ(lines.size(), 17783u);
    EXPECT_EQ(digest, 0x3569B9D942F5497FULL);
}

TEST_F(CLexerTest, EveryKeywordRoundTripsThroughTreeAndText)
{
    // Each entry goes both ways: its spelling and its upper-case form lead to the id, and the id
    // leads back to the spelling of the table, not to the one looked up.
    for (const KeywordEntry& entry : GetKeywordTable()) {
        std::string upper = entry.text;
        for (char& c : upper) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(LookupKeyword(entry.text), entry.id) << entry.text;
        EXPECT_EQ(LookupKeyword(upper.c_str()), entry.id) << upper;
        EXPECT_STREQ(CLexer::GetTokenText(entry.id), entry.text);
    }
    EXPECT_EQ(LookupKeyword("worldmarkets"), kTokenString);

    // The whole table also survives the trip through a file.
    std::string text;
    for (const KeywordEntry& entry : GetKeywordTable()) {
        // The line feed is needed behind the last keyword too, because a word that the end of the
        // file cuts off is not delivered.
        text += std::string(entry.text) + "\n";
    }
    const std::vector<Token> tokens = Tokenize(text);
    // Must stop the test on a mismatch, since the loop below indexes the table by token position.
    ASSERT_EQ(tokens.size(), GetKeywordTable().size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(tokens[i].id, GetKeywordTable()[i].id) << tokens[i].text;
    }
}

TEST_F(CLexerTest, KeywordsAreOnlyKnownOnceTheTreeIsBuilt)
{
    FreeKeywordTree();
    EXPECT_EQ(LookupKeyword("type"), kTokenString);
    EXPECT_EQ(Tokenize("type\n"), (std::vector<Token>{{kTokenString, "type"}}));
    // Building the tree again restores the state that SetUp left, and TearDown then frees it as
    // usual.
    BuildKeywordTree();
    EXPECT_EQ(LookupKeyword("type"), 181u);
}

TEST_F(CLexerTest, KeywordLookupFoldsOnlyAToZAndKnowsNoOtherWord)
{
    // The near misses show why folding by bit 0x20 alone is not enough: 0x7F differs from '_'
    // (0x5F) only in that bit, and 0x11 from '1' (0x31). Such a fold would take "is\x7Falive" for
    // "is_alive" and "group\x11" for "group1", so the lookup has to check for A to Z first.
    const struct {
        const char* word;
        std::uint32_t id;
    } cases[] = {
        {"worldmarket", 11},
        {"WorldMarket", 11},
        {"may_use_TA", 48},
        {"MAY_USE_ta", 48},
        {"datecompleted", 100},
        {"DATECOMPLETED", 100},
        {"group1", 524},
        {"GROUP0", 533},
        {"law_date_3", 1132},
        {"font_color", 1186},
        {"ID", 1187},
        // Near misses: a letter more or less, a digit more or other.
        {"worldmarkets", 1191},
        {"worldmarke", 1191},
        {"group10", 1191},
        {"law_date_4", 1191},
        {"", 1191},
        {"1234", 1191},
        // Bytes that differ from a keyword's in bit 0x20 alone but are no A-Z letters.
        {"is\x7F" "alive", 1191},
        {"group\x11", 1191},
        // Only A-Z fold.
        {"dn\xC1", 1191},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LookupKeyword(c.word), c.id) << c.word;
    }
    // A null word is answered like an unknown one, with the string id.
    EXPECT_EQ(LookupKeyword(nullptr), 1191u);
}

// The save writes each keyword from its text and length: every one of the table, none
// for an unused id or one beyond the keywords, and always a text that ends in its NUL.
TEST(KeywordTableTest, KeywordTextsWithTheirLengths)
{
    const struct {
        std::uint32_t id;
        const char* text;
    } cases[] = {
        {181, "type"}, {11, "worldmarket"}, {1187, "id"}, {48, "may_use_TA"},
        {64, ""}, {749, ""}, {0, ""}, {10, ""}, {1188, ""}, {0xFFFFFFFFu, ""},
    };
    for (const auto& c : cases) {
        const std::string_view view = GetKeywordView(c.id);
        EXPECT_EQ(view, c.text) << c.id;
        // A view with a null pointer would also equal "", so the pointer is checked by itself,
        // before the next line reads through it.
        ASSERT_NE(view.data(), nullptr) << c.id;
        // This reads one byte beyond the view, which is allowed only because the text behind it
        // ends in a NUL.
        EXPECT_EQ(view.data()[view.size()], '\0') << c.id;
    }
    for (const KeywordEntry& entry : GetKeywordTable()) {
        EXPECT_EQ(GetKeywordView(entry.id), entry.text) << entry.id;
    }
}

TEST(CLexerTextTest, TokenTextsForWriting)
{
    const struct {
        std::uint32_t id;
        const char* text;
    } cases[] = {
        {1, "="},    {2, "\""},   {3, "{"},    {4, "}"},        {5, "("},    {6, ")"},
        {8, ","},    {9, "#"},    {10, "\xA4"}, {1192, "\n"},   {1193, "    "}, {1194, " "},
        {181, "type"}, {140, "yes"}, {141, "no"}, {11, "worldmarket"}, {1187, "id"},
        {48, "may_use_TA"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(CLexer::GetTokenText(c.id), c.text) << c.id;
    }
    // Ids 1188 to 1191 are the number, float, bool and string tokens that CToken's setters
    // produce. Their text differs from token to token, so there is no fixed one to return.
    for (const std::uint32_t id : {0u, 7u, 1188u, 1189u, 1190u, 1191u, 1195u, 1196u, 0xFFFFFFFFu}) {
        EXPECT_EQ(CLexer::GetTokenText(id), nullptr) << id;
    }
}

TEST_F(CLexerTest, WordsNumbersStringsAndPunctuation)
{
    // A word made of digits, dots and minus signs counts as a number without a check that it is
    // one: "-" and "1-2" both get 1188. One letter turns it into a string, as in "12a". Quotes
    // keep blanks, punctuation and comment characters together, and an empty pair still gives a
    // token.
    const struct {
        const char* name;
        std::string input;
        std::vector<Token> expected;
    } cases[] = {
        {"= ends a word", "size=3\n", {{481, "size"}, {1, "="}, {1188, "3"}}},
        {"numbers", "1.5 - 1-2 -.3\n", {{1188, "1.5"}, {1188, "-"}, {1188, "1-2"}, {1188, "-.3"}}},
        {"a letter makes a string", "12a\n", {{1191, "12a"}}},
        {"yes and no in any case", "YES No\n", {{140, "YES"}, {141, "No"}}},
        {"quoted string is one token", "u = \"a = b\"\n", {{1191, "u"}, {1, "="}, {1191, "a = b"}}},
        {"comment characters inside quotes", "\"#;!\" \"\"\n", {{1191, "#;!"}, {1191, ""}}},
        {"quote ends a word", "ab\"cd\"\n", {{1191, "ab"}, {1191, "cd"}}},
        {"punctuation", "{}(),=\n", {{3, "{"}, {4, "}"}, {5, "("}, {6, ")"}, {8, ","}, {1, "="}}},
        {"punctuation ends words", "a{b}c(d)e,f\n",
         {{1191, "a"}, {3, "{"}, {1191, "b"}, {4, "}"}, {1191, "c"}, {5, "("}, {1191, "d"}, {6, ")"},
          {1191, "e"}, {8, ","}, {1191, "f"}}},
        {"; comment", "u ; rest = 1\nv\n", {{1191, "u"}, {1191, "v"}}},
        {"! comment inside a line", "u!rest\nv\n", {{1191, "u"}, {1191, "v"}}},
        {"# comment", "# whole line\nu#rest\nv\n", {{1191, "u"}, {1191, "v"}}},
        {"all blanks separate", "a\tb\r\nc\vd\fe\n",
         {{1191, "a"}, {1191, "b"}, {1191, "c"}, {1191, "d"}, {1191, "e"}}},
        {"colon and 8-bit letters are word characters", "caf\xE9:\xC5sa\n", {{1191, "caf\xE9:\xC5sa"}}},
        {"an unterminated quote runs to the end", "\"abc\ndef", {{1191, "abc\ndef"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tokenize(c.input), c.expected) << c.name;
    }
}

TEST_F(CLexerTest, LastWordWithoutLineEndIsLost)
{
    // A word is delivered when a character behind it ends it, so "b" is lost at the end of the
    // file but comes through with one blank more. Punctuation such as "{" is complete by itself.
    EXPECT_EQ(Tokenize("a = b"), (std::vector<Token>{{1191, "a"}, {1, "="}}));
    EXPECT_EQ(Tokenize("a = b "), (std::vector<Token>{{1191, "a"}, {1, "="}, {1191, "b"}}));
    EXPECT_EQ(Tokenize("a = {"), (std::vector<Token>{{1191, "a"}, {1, "="}, {3, "{"}}));
    EXPECT_EQ(Tokenize("a # comment without line end"), (std::vector<Token>{{1191, "a"}}));
}

TEST_F(CLexerTest, LinesCountLineFeedsOutsideQuotes)
{
    // GetLine gives the line feeds read so far, including the one that ends a word: "a" reports 1.
    // The LF inside the quotes is not counted, so "x\ny" reports 2. "b" is ended by its CR, before
    // its LF is read, and reports 4, the two comment lines having added two.
    folder_.Write("t.txt", "a\n\n\"x\ny\" # c\n; d\nb\r\n{\n");
    CLexer lexer("t.txt", "r");
    const std::vector<std::pair<std::string, std::uint32_t>> expected = {
        {"a", 1}, {"x\ny", 2}, {"b", 4}, {"{", 5}};
    for (const auto& [text, line] : expected) {
        ASSERT_EQ(lexer.GetToken(), 1);
        EXPECT_STREQ(lexer.GetCurrentToken().text, text.c_str());
        EXPECT_EQ(lexer.GetLine(), line) << text;
    }
    EXPECT_EQ(lexer.GetToken(), 0);
    EXPECT_EQ(lexer.GetLine(), 6u);
}

TEST_F(CLexerTest, PeekHoldsTheTokenAndTheEndRepeats)
{
    folder_.Write("t.txt", "a = 1\n");
    CLexer lexer("t.txt", "r");
    // Peeking twice gives the same token and GetToken then delivers that one, so looking ahead
    // loses nothing.
    EXPECT_EQ(lexer.PeekToken().id, 1191u);
    EXPECT_EQ(lexer.PeekToken().id, 1191u);
    ASSERT_EQ(lexer.GetToken(), 1);
    EXPECT_STREQ(lexer.GetCurrentToken().text, "a");
    ASSERT_EQ(lexer.GetToken(), 1);
    EXPECT_EQ(lexer.PeekToken().id, 1188u);
    ASSERT_EQ(lexer.GetToken(), 1);
    EXPECT_STREQ(lexer.GetCurrentToken().text, "1");
    // The end is a lasting state: peeking and getting may be mixed in any order behind it and keep
    // reporting it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lexer.PeekToken().id, kTokenEndOfFile);
        EXPECT_EQ(lexer.GetToken(), 0);
        EXPECT_EQ(lexer.GetToken(), 0);
    }
}

TEST_F(CLexerTest, OpensBackslashPathsInAnyCaseAndRefusesMissingFiles)
{
    folder_.Write("db/events/test.txt", "x\n");
    CLexer lexer("DB\\Events\\Test.TXT", "r");
    // The name is kept as it was passed, although the file on disk is in lower case with forward
    // slashes.
    EXPECT_STREQ(lexer.GetFileName(), "DB\\Events\\Test.TXT");
    EXPECT_EQ(lexer.GetToken(), 1);

    // The constructor itself throws, so no lexer exists without an open file. The error text can
    // still be read after the exception is caught.
    EXPECT_THROW(CLexer("db\\missing.txt", "r"), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "Couldn't open file:db\\missing.txt\n");
}

TEST_F(CLexerTest, LongFileNameIsCutForMessages)
{
    const std::string name = std::string(300, 'n') + ".txt";
    EXPECT_THROW(CLexer(name.c_str(), "r"), CFatalDataError);
    // The text of a failed open quotes all 304 characters of the name.
    EXPECT_EQ(std::string(GetFatalErrorText()), "Couldn't open file:" + name + "\n");

    folder_.Write(std::string(250, 'n') + ".txt", "x\n");
    const std::string longer = std::string(250, 'n') + ".txt";
    CLexer lexer(longer.c_str(), "r");
    EXPECT_EQ(std::string(lexer.GetFileName()), longer.substr(0, 255));
}

TEST_F(CLexerTest, OverlongWordsAndStringsAreScriptErrors)
{
    // 511 characters is the longest text a token takes, quoted or not; the quotes themselves do
    // not count.
    const std::string longest(511, 'w');
    EXPECT_EQ(Tokenize(longest + "\n"), (std::vector<Token>{{1191, longest}}));
    EXPECT_EQ(Tokenize("\"" + longest + "\"\n"), (std::vector<Token>{{1191, longest}}));

    EXPECT_THROW(Tokenize("a\nb\n" + longest + "w\n"), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(),
                 "ERROR : (word longer than 511 characters) '  ' Line = 3 file = db\\test.txt");
    EXPECT_THROW(Tokenize("a\n\"" + longest + "\n\""), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(),
                 "ERROR : (quoted string longer than 511 characters) '  ' Line = 2 file = db\\test.txt");
}

TEST_F(CLexerTest, DirectiveLinesEndTheStreamWhenMalformed)
{
    const struct {
        const char* name;
        std::string input;
        std::vector<Token> expected;
    } cases[] = {
        {"bare directive character", "a\n\xA4\nb\n", {{1191, "a"}}},
        {"one character behind it", "a\n\xA4X\nb\n", {{1191, "a"}}},
        {"no line end behind it", "a\n\xA4 note", {{1191, "a"}}},
        {"I-word shorter than ten", "a\n\xA4IFOPT opt\nb\n", {{1191, "a"}}},
        {"no blank from index ten on", "a\n\xA4IFOPTIONSopt\nb\n", {{1191, "a"}}},
        {"other directive lines are dropped", "a\n\xA4 note = 1\nb\n", {{1191, "a"}, {1191, "b"}}},
        {"0xA4 ends a word", "ab\xA4 note\nc\n", {{1191, "ab"}, {1191, "c"}}},
        {"I-line with an unknown tag", "a\n\xA4IFOPTIONS_ none\nb\n", {{1191, "a"}, {1191, "b"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tokenize(c.input), c.expected) << c.name;
        // With CR LF the CR must count neither as a character behind 0xA4 nor as part of the tag,
        // or the short lines would pass as longer ones.
        EXPECT_EQ(Tokenize(WithCrLf(c.input)), c.expected) << c.name << ", with CR LF line ends";
    }
}

TEST_F(CLexerTest, ConditionalSectionsFollowTheNamedOptions)
{
    AddOption("famine", 1);
    AddOption("plague", 0);
    // Skipping stops right behind the next 0xA4, and the rest of that line is read as ordinary
    // text: "\xA4 c" gives "c" after a skipped section. After a section that was read, the same
    // line is a directive and is dropped, "c" included.
    const struct {
        const char* name;
        std::string input;
        std::vector<Token> expected;
    } cases[] = {
        {"option on skips to the next 0xA4",
         "a\n\xA4IFOPTIONS_ FAMINE\nb\n\xA4 c\n", {{1191, "a"}, {1191, "c"}}},
        {"option off reads the section",
         "a\n\xA4IFOPTIONS_ plague\nb\n\xA4 c\n", {{1191, "a"}, {1191, "b"}}},
        {"the blank may stand after index ten",
         "a\n\xA4IFOPTIONXYZ famine\nb\n\xA4 c\n", {{1191, "a"}, {1191, "c"}}},
        {"E inverts: a read section is followed by a skipped one",
         "a\n\xA4IFOPTIONS_ plague\nb\n\xA4" "ELSE\nc\n\xA4 d\n", {{1191, "a"}, {1191, "b"}, {1191, "d"}}},
        {"second character L inverts too",
         "a\n\xA4XL\nb\n\xA4 c\n", {{1191, "a"}, {1191, "c"}}},
        {"the flag stays set and every later directive skips again",
         "a\n\xA4IFOPTIONS_ famine\nb\n\xA4 c\n\xA4 note\nd\n\xA4 e\n",
         {{1191, "a"}, {1191, "c"}, {1191, "e"}}},
        {"skipping ignores comments and quotes",
         "\xA4IFOPTIONS_ famine\n\"# ;\n\xA4 c\n", {{1191, "c"}}},
        {"end of file while skipping", "a\n\xA4IFOPTIONS_ famine\nb\nc\n", {{1191, "a"}}},
    };
    // The skip flag outlives its section. In the case with "note", "c" follows the first skip,
    // then the directive "\xA4 note" finds the flag still set and skips "d", so that "e" comes
    // next. A directive with E first or L second inverts the flag before it is used.
    for (const auto& c : cases) {
        EXPECT_EQ(Tokenize(c.input), c.expected) << c.name;
        EXPECT_EQ(Tokenize(WithCrLf(c.input)), c.expected) << c.name << ", with CR LF line ends";
    }
}

TEST_F(CLexerTest, SkippedLinesAreCountedAndNoOptionsMeansNoSkip)
{
    folder_.Write("t.txt", "\xA4IFOPTIONS_ famine\nb\n\n\xA4\nc\n");
    {
        // No config exists yet, so the tag matches nothing and the section is read. The inner
        // block closes this lexer before the option is added.
        CLexer lexer("t.txt", "r");
        ASSERT_EQ(lexer.GetToken(), 1);
        EXPECT_STREQ(lexer.GetCurrentToken().text, "b");
        EXPECT_EQ(lexer.GetLine(), 2u);
    }
    AddOption("famine", 1);
    CLexer lexer("t.txt", "r");
    ASSERT_EQ(lexer.GetToken(), 1);
    EXPECT_STREQ(lexer.GetCurrentToken().text, "c");
    // Skipped lines count as well: the directive, "b", the blank line, the bare 0xA4 and the line
    // feed that ends "c" make 5. Messages about later text would otherwise name wrong lines.
    EXPECT_EQ(lexer.GetLine(), 5u);
}

TEST_F(CLexerTest, OverlongDirectiveLinesAreCut)
{
    AddOption("famine", 1);
    // The tag lies beyond what the line buffer keeps, so the I-line has no blank.
    EXPECT_EQ(Tokenize("a\n\xA4I" + std::string(5000, 'x') + " famine\nb\n"),
              (std::vector<Token>{{1191, "a"}}));
    // The part of the line beyond the buffer is dropped too and does not come back as words, so
    // "b" is the next token.
    EXPECT_EQ(Tokenize("\xA4 " + std::string(5000, 'x') + "\nb\n"),
              (std::vector<Token>{{1191, "b"}}));
}

TEST(CTokenTest, SettersFillIdAndText)
{
    CToken token;
    // The setters build tokens for writing, with fixed formats: a float gets three decimals, and a
    // NaN becomes 0.000.
    token.SetInt(-42);
    EXPECT_EQ(token.id, 1188u);
    EXPECT_STREQ(token.text, "-42");
    // Any value but 0 is "yes". The id is 1190, not the 140 or 141 that the lexer gives the words
    // when it reads them.
    token.SetBool(2);
    EXPECT_EQ(token.id, 1190u);
    EXPECT_STREQ(token.text, "yes");
    token.SetBool(0);
    EXPECT_STREQ(token.text, "no");
    token.SetFloat(1.5f);
    EXPECT_EQ(token.id, 1189u);
    EXPECT_STREQ(token.text, "1.500");
    token.SetFloat(std::nanf(""));
    EXPECT_EQ(token.id, 1189u);
    EXPECT_STREQ(token.text, "0.000");
    token.Set(181, "type");
    EXPECT_EQ(token.id, 181u);
    EXPECT_STREQ(token.text, "type");

    const std::string longText(600, 's');
    // A text that is too long is cut to 511 characters without an error, while the lexer throws on
    // a word of that length.
    token.SetString(longText.c_str());
    EXPECT_EQ(token.id, 1191u);
    EXPECT_EQ(std::string(token.text), longText.substr(0, 511));
}
