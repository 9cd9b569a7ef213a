/** @file CNewTextTest.cpp Tests of the text database. */
#include "data/CNewText.h"

#include "data/FatalError.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

/// One line of a table: the key, the ten columns and the closing separator.
std::string Line(const std::string& key, const std::vector<std::string>& texts)
{
    std::string line = key;
    // Missing texts become empty columns and texts beyond the last language are dropped, so the
    // line is complete whatever the caller passes. The key HELLO with the one text Hi gives
    // "HELLO;Hi", ten semicolons and the line end. A line with fewer columns would run on into the
    // next one.
    for (int i = 0; i < CNewText::kLanguages; ++i) {
        line += ';';
        line += i < static_cast<int>(texts.size()) ? texts[i] : "";
    }
    return line + ";\r\n";
}

/// A line whose column n holds the key's name followed by "_n".
std::string LanguageLine(const std::string& key)
{
    std::vector<std::string> texts;
    for (int i = 0; i < CNewText::kLanguages; ++i) {
        texts.push_back(key + "_" + std::to_string(i));
    }
    return Line(key, texts);
}

// GoogleTest builds a new fixture for each test, so no table or loaded text carries over from one
// to the next.
class CNewTextTest : public ::testing::Test {
protected:
    void Write(const std::string& file, const std::string& bytes) { folder_.Write("config/" + file, bytes); }

    // Returns a copy, so that EXPECT_EQ compares characters instead of pointers and the result
    // outlives a later load.
    std::string Text(const char* key) const { return database_.GetText(key); }

    std::vector<std::string> AllTexts() const
    {
        std::vector<std::string> texts;
        database_.ForEach([&texts](char* text) { texts.emplace_back(text); });
        return texts;
    }

    TempDataFolder folder_;
    CNewText database_;
};

TEST_F(CNewTextTest, KeepsTheColumnOfTheLoadedLanguage)
{
    Write("text.csv", Line("#KEY", {"English", "Second"}) + LanguageLine("GREETING") + LanguageLine("FAREWELL"));
    // Each load keeps a single column, so another language means reading the table again. The
    // texts of the previous pass have to be gone by then.
    for (int language = 0; language < CNewText::kLanguages; ++language) {
        ASSERT_EQ(database_.LoadTextDatabase(language), 1);
        const std::string suffix = "_" + std::to_string(language);
        EXPECT_EQ(Text("GREETING"), "GREETING" + suffix);
        EXPECT_EQ(Text("FAREWELL"), "FAREWELL" + suffix);
    }
    // Languages run from 0 to 9. A number outside that range returns 0 before anything is lost:
    // the texts of language 9, loaded last, are still there.
    EXPECT_EQ(database_.LoadTextDatabase(10), 0);
    EXPECT_EQ(database_.LoadTextDatabase(-1), 0);
    EXPECT_EQ(Text("GREETING"), "GREETING_9");
}

TEST_F(CNewTextTest, SwitchingLanguageLeavesNothingOfTheOldOne)
{
    Write("text.csv", LanguageLine("ONE") + LanguageLine("TWO") + Line("ONLY_THIRD", {"", "", "", "third"}));
    database_.LoadTextDatabase(3);
    EXPECT_EQ(Text("ONLY_THIRD"), "third");
    database_.LoadTextDatabase(0);
    // ONLY_THIRD has an empty column 0, yet its key is stored with an empty text and does not
    // count as unknown. The texts come out in the order of their keys, not of the lines, which
    // puts it between ONE and TWO.
    EXPECT_EQ(AllTexts(), (std::vector<std::string>{"ONE_0", "", "TWO_0"}));
}

TEST_F(CNewTextTest, LooksUpKeysInAnyCase)
{
    Write("text.csv", Line("HELLO", {"Hi"}) + Line("mixedCase", {"m"}));
    database_.LoadTextDatabase(0);
    EXPECT_EQ(Text("hello"), "Hi");
    EXPECT_EQ(Text("HeLLo"), "Hi");
    EXPECT_EQ(Text("MIXEDCASE"), "m");
    // Only a whole key matches: a beginning of a stored key, a stored key with one more character
    // and an empty key all give the fallback text.
    EXPECT_STREQ(database_.GetText("HELL"), "UNKNOWN STRING WANTED\n");
    EXPECT_STREQ(database_.GetText("HELLO!"), CNewText::kUnknownString);
    EXPECT_STREQ(database_.GetText(""), CNewText::kUnknownString);
}

TEST_F(CNewTextTest, KnowsNothingBeforeALoad)
{
    EXPECT_STREQ(database_.GetText("DATE"), "UNKNOWN STRING WANTED\n");
    // The result is 1 although no table has been written. It says that the language was accepted,
    // not that any text was found.
    EXPECT_EQ(database_.LoadTextDatabase(0), 1);
    EXPECT_STREQ(database_.GetText("DATE"), "UNKNOWN STRING WANTED\n");
}

TEST_F(CNewTextTest, StoresBackslashNAsCarriageReturnLineFeed)
{
    struct Case {
        const char* key;
        const char* inFile;
        const char* stored;
    };
    // The literals double each backslash, so "\\n" stands for the two characters backslash and n
    // in the table. Only that pair is converted: \t and \N stay as they are, and a backslash
    // before the separator does not escape it. In DOUBLED the first backslash is kept as text and
    // the second joins the n, which leaves x, a backslash, the line break and y.
    const Case cases[] = {
        {"HELLO", "Hi\\nthere", "Hi\r\nthere"},
        {"TWICE", "\\n\\n", "\r\n\r\n"},
        {"TRAILING", "end\\", "end\\"},
        {"OTHER", "a\\tb\\N", "a\\tb\\N"},
        {"DOUBLED", "x\\\\ny", "x\\\r\ny"},
    };
    std::string table;
    for (const Case& c : cases) {
        table += Line(c.key, {c.inFile});
    }
    Write("text.csv", table);
    database_.LoadTextDatabase(0);
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.key), c.stored) << c.key;
    }
}

TEST_F(CNewTextTest, SkipsCommentsAndShortKeysAndStopsAtTheEndMarker)
{
    // A key needs at least two characters, so X and the empty key are dropped while AB is kept.
    // The end marker is recognised in lower case too, and AFTER behind it is not read.
    Write("text.csv", Line("#COMMENT", {"no"}) + Line("X", {"no"}) + Line("", {"no"}) + Line("AB", {"two"}) +
                          Line("#eof", {}) + Line("AFTER", {"never"}));
    // The marker in text.csv ends that table alone, so this one is still read up to its own
    // marker, here without any columns.
    Write("messages.csv", Line("NEXT_FILE", {"yes"}) + "#EOF\r\n" + Line("HIDDEN", {"never"}));
    database_.LoadTextDatabase(0);
    EXPECT_EQ(AllTexts(), (std::vector<std::string>{"two", "yes"}));
}

TEST_F(CNewTextTest, AShortLineTakesItsMissingColumnsFromTheNextLine)
{
    // SHORT has two of its ten columns. The reader goes on into the next line, where the key
    // SWALLOWED becomes column 2 and SWALLOWED_0 to SWALLOWED_6 become columns 3 to 9. The rest of
    // that line is passed over, so AFTER is read properly again.
    Write("text.csv", "SHORT;s0;s1\r\n" + LanguageLine("SWALLOWED") + LanguageLine("AFTER"));
    database_.LoadTextDatabase(0);
    EXPECT_EQ(Text("SHORT"), "s0");
    database_.LoadTextDatabase(2);
    EXPECT_EQ(Text("SHORT"), "SWALLOWED");
    EXPECT_STREQ(database_.GetText("SWALLOWED"), CNewText::kUnknownString);
    EXPECT_EQ(Text("AFTER"), "AFTER_2");
}

TEST_F(CNewTextTest, ATableWithoutEndMarkerEndsAtTheEndOfTheFile)
{
    // The tables end in turn with a whole line, without the line break, without the last separator
    // too, after one column with a line break, and after one column without it. Column 0 is
    // present in all of them, so LAST must be found each time.
    const std::string tables[] = {
        LanguageLine("LAST"),
        LanguageLine("LAST").substr(0, LanguageLine("LAST").size() - 2),
        "LAST;LAST_0;LAST_1;LAST_2;LAST_3;LAST_4;LAST_5;LAST_6;LAST_7;LAST_8;LAST_9",
        "LAST;LAST_0\r\n",
        "LAST;LAST_0",
    };
    for (const std::string& table : tables) {
        Write("text.csv", LanguageLine("FIRST") + table);
        Write("extra_text.csv", LanguageLine("EXTRA"));
        ASSERT_EQ(database_.LoadTextDatabase(0), 1);
        EXPECT_EQ(Text("FIRST"), "FIRST_0");
        EXPECT_EQ(Text("LAST"), "LAST_0") << table;
        // A table that breaks off must not stop the tables after it from loading.
        EXPECT_EQ(Text("EXTRA"), "EXTRA_0");
    }
}

TEST_F(CNewTextTest, AKeyWithABlankIsFatal)
{
    // GOOD comes first so that the test can show that texts read before the error remain usable.
    Write("text.csv", LanguageLine("GOOD") + LanguageLine("BAD KEY"));
    EXPECT_THROW(database_.LoadTextDatabase(0), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "ERROR in language file, token 'BAD KEY'\n");
    // The error ends the batch too: a text inserted afterwards is found at once.
    EXPECT_FALSE(database_.IsLocked());
    EXPECT_EQ(Text("GOOD"), "GOOD_0");
    // Five characters hold the word and its terminating zero. The array is handed over to the
    // database, and the test does not free it.
    char* late = new char[5]{"late"};
    EXPECT_EQ(database_.Insert("LATE", late), nullptr);
    EXPECT_EQ(Text("LATE"), "late");
}

TEST_F(CNewTextTest, CutsLongKeysAndTexts)
{
    const std::string longKey(300, 'K');
    const std::string longText(10000, 't');
    Write("text.csv", Line(longKey, {longText, "second"}) + LanguageLine("NEXT"));
    database_.LoadTextDatabase(0);
    // The key is looked up in its cut form, and its text is cut as well.
    EXPECT_EQ(Text(longKey.substr(0, CNewText::kMaxKey).c_str()), longText.substr(0, CNewText::kMaxText));
    // The surplus characters must be skipped and not taken for further columns or keys, or NEXT
    // would not be found and language 1 would not give "second".
    EXPECT_EQ(Text("NEXT"), "NEXT_0");
    database_.LoadTextDatabase(1);
    EXPECT_EQ(Text(longKey.substr(0, CNewText::kMaxKey).c_str()), "second");
}

TEST_F(CNewTextTest, ARepeatedKeyKeepsOneTextAndFreesTheOther)
{
    // Leaks of the replaced texts show under the leak checker.
    Write("text.csv", Line("SAME", {"first"}) + Line("same", {"second"}));
    // Together with the two spellings in text.csv this makes three texts for one key in a single
    // load. The first check asks only that one remains, not which.
    Write("extra_text.csv", Line("SAME", {"third"}));
    database_.LoadTextDatabase(0);
    EXPECT_EQ(AllTexts().size(), 1u);

    // Loads one table on top of the texts already there. The later of its two lines wins and
    // replaces the stored text, so the number of texts stays at one.
    database_.LoadLanguageFile("config\\text.csv", 0);
    EXPECT_EQ(Text("SAME"), "second");
    EXPECT_EQ(AllTexts().size(), 1u);
}

TEST_F(CNewTextTest, MissingTablesAreSkipped)
{
    Write("event_text.csv", LanguageLine("ONLY"));
    // Twelve of the thirteen tables do not exist here, and the load still reports success.
    EXPECT_EQ(database_.LoadTextDatabase(0), 1);
    EXPECT_EQ(AllTexts(), (std::vector<std::string>{"ONLY_0"}));
}

TEST_F(CNewTextTest, LoadsTheThirteenTablesInTheirOrder)
{
    const char* const files[] = {
        "modtext.csv", "text.csv", "messages.csv", "event_text.csv", "province_names.csv",
        "unit_names.csv", "world_names.csv", "provinceimprovement_names.csv", "law_names.csv",
        "trait_names.csv", "advance_names.csv", "provinceeffects_names.csv", "extra_text.csv",
    };
    // Every pair of tables shares a key. Which text a repeated key keeps depends on
    // where each arrived in the batch, so a reference tree fed in the expected order
    // tells the texts apart from those of any other order.
    const int count = static_cast<int>(std::size(files));
    std::vector<std::string> keys;
    std::vector<std::vector<std::string>> tableKeys(count);
    for (int i = 0; i < count; ++i) {
        // This key occurs in one table only, so it shows that the table was read at all, whatever
        // happens to the shared keys.
        tableKeys[i].push_back("OWN" + std::to_string(i));
        for (int j = 0; j < count; ++j) {
            if (i != j) {
                // The smaller index comes first, so both tables of a pair build the same key: i =
                // 2 with j = 5 and i = 5 with j = 2 both give PAIR2_5. With its own key each table
                // has 13 lines.
                tableKeys[i].push_back("PAIR" + std::to_string(std::min(i, j)) + "_" + std::to_string(std::max(i, j)));
            }
        }
    }
    CTernary<const char*> reference;
    // The lock makes the reference tree collect the insertions as one batch, as a load does. It
    // has to be released before the lookups below.
    reference.Lock();
    for (int i = 0; i < count; ++i) {
        std::string table;
        for (const std::string& key : tableKeys[i]) {
            // The text is the name of the file, so a mismatch shows which table supplied the wrong
            // one.
            table += Line(key, {files[i]});
            reference.Insert(key.c_str(), files[i]);
            keys.push_back(key);
        }
        Write(files[i], table);
    }
    reference.Unlock();

    database_.LoadTextDatabase(0);
    for (const std::string& key : keys) {
        EXPECT_STREQ(database_.GetText(key.c_str()), reference.Find(key.c_str())) << key;
    }
}

TEST(TextDatabaseTest, DemoDataHoldsTheStartUpTextsOnWholeLines)
{
    const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
    ASSERT_TRUE(UseDataFolder(demo.string()));
    CNewText database;
    ASSERT_EQ(database.LoadTextDatabase(0), 1);
    EXPECT_STREQ(database.GetText("DATE"), "M D, Y");
    const char* const keys[] = {
        "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER",
        "OCTOBER", "NOVEMBER", "DECEMBER", "INIT_GLOBALS", "INIT_SOUND", "INIT_INTERFACE",
        "INIT_GAMEMAP_SPRITES", "SCOREGOLD", "PRESTIGE", "PIETY",
    };
    // GetText reports a missing key only through its fallback text, so the check compares with
    // that.
    for (const char* key : keys) {
        EXPECT_STRNE(database.GetText(key), CNewText::kUnknownString) << key;
    }

    // A line short of a column would swallow the next one: every keyed line must arrive.
    std::size_t lines = 0;
    for (const char* path : CNewText::kTextFiles) {
        std::string name = path;
        // The paths are written with a backslash, which is not a separator on every platform. Each
        // path must contain one, since replace throws when find returns npos.
        name.replace(name.find('\\'), 1, "/");
        // A table that is absent leaves the stream failed, so it adds no lines, just as the load
        // adds no texts.
        std::ifstream table(demo / name, std::ios::binary);
        for (std::string line; std::getline(table, line);) {
            // Comment and marker lines do not count. Binary mode may leave a carriage return in
            // the line, so a blank line ending in \r\n would count as a keyed one.
            lines += !line.empty() && line[0] != '#' ? 1 : 0;
        }
    }
    std::size_t texts = 0;
    database.ForEach([&texts](char*) { ++texts; });
    // The numbers agree only if no key occurs twice in the demo tables, because a repeated key
    // keeps a single text.
    EXPECT_EQ(texts, lines);
}

TEST(TextDatabaseTest, OneDatabaseForTheRun)
{
    // Holds only while no other test in the same process leaves the shared database behind, so
    // each user has to delete it again.
    EXPECT_EQ(GetTextDatabase(), nullptr);
    CNewText* database = CreateTextDatabase();
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(GetTextDatabase(), database);
    // A second call returns the existing database and does not replace it, so pointers obtained
    // earlier stay valid.
    EXPECT_EQ(CreateTextDatabase(), database);
    DeleteTextDatabase();
    EXPECT_EQ(GetTextDatabase(), nullptr);
}

} // namespace
