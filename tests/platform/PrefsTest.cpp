/** @file PrefsTest.cpp The kit's settings: the user's values over "defaults.plist", and the callers' defaults. */
#include "platform/shell/Prefs.h"

#include "support/TempPreferences.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The entries cover the kinds the tests need: whole and fractional numbers kept as text, a text of
// 19 characters without a leading number, and "number", which is an integer element and so does
// not count as text.
const char* const kDefaults = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>"
                              "<key>video</key><dict>"
                              "<key>depth</key><string>16</string>"
                              "<key>width</key><string>1024</string>"
                              "<key>gamma</key><string>1.5</string>"
                              "<key>title</key><string>A long window title</string>"
                              "<key>number</key><integer>3</integer>"
                              "</dict></dict></plist>\n";

} // namespace

TEST(PrefsTest, DefaultsServeWhatTheUserHasNotSet)
{
    TempPreferences files;
    files.WriteDefaults(kDefaults);
    Tarsk::Prefs prefs;
    // Set answers 1 for success, while the getters answer 0 when the user's own value was found.
    // The two senses are opposite and easily mixed up.
    ASSERT_EQ(prefs.Set("video", "depth", "32"), 1);

    struct Case {
        const char* key;
        bool useDefaults;
        int value;
        // 0 only for a value the user has set; 1 for a value from defaults.plist as well as for
        // the caller's default, so the result does not tell those two apart.
        int result;
    };
    // A text without a leading number is still a found text: "title" gives 0, not the caller's 7.
    // The integer element "number" is not seen as a setting, so there the 7 comes back.
    const Case cases[] = {
        {"depth", true, 32, 0},   // the user's value wins
        {"depth", false, 32, 0},
        {"width", true, 1024, 1}, // from defaults.plist
        {"width", false, 7, 1},   // defaults not wanted: missing
        {"missing", true, 7, 1},
        {"number", true, 7, 1},   // not text: missing
        {"title", true, 0, 1},    // no leading number
    };
    for (const Case& c : cases) {
        // No case expects -1, so the comparison also shows that GetInt wrote a value.
        int value = -1;
        EXPECT_EQ(prefs.GetInt("video", c.key, value, 7, c.useDefaults), c.result) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
    int value = -1;
    EXPECT_EQ(prefs.GetInt("audio", "depth", value, 9, true), 1);
    EXPECT_EQ(value, 9);
}

TEST(PrefsTest, GetCutsToTheBufferAndReportsTheFullLength)
{
    TempPreferences files;
    files.WriteDefaults(kDefaults);
    Tarsk::Prefs prefs;

    char buffer[8] = "unset";
    // The size goes in as the room in the buffer, terminator included, and comes out as the full
    // length without it. With 5, four characters and the terminator fit: "A lo", and 19 is
    // reported.
    std::size_t size = 5;
    EXPECT_EQ(prefs.Get("video", "title", buffer, size, "fallback", true), 1);
    EXPECT_STREQ(buffer, "A lo");
    EXPECT_EQ(size, 19u);

    // The last call replaced the size with 19, more than the buffer holds, so it has to be set
    // again before each use. The caller's default is cut the same way: 7 of its 13 characters fit
    // into 8 bytes.
    size = sizeof buffer;
    EXPECT_EQ(prefs.Get("video", "missing", buffer, size, "fallback text", true), 1);
    EXPECT_STREQ(buffer, "fallbac");
    EXPECT_EQ(size, 13u);

    // Without a default the buffer and size stay as they were.
    std::strcpy(buffer, "kept");
    size = 3;
    EXPECT_EQ(prefs.Get("video", "missing", buffer, size, nullptr, true), 1);
    EXPECT_STREQ(buffer, "kept");
    EXPECT_EQ(size, 3u);

    // A null buffer with size 0 asks for the length alone. "1024" gives 4, to which a caller has
    // to add one for the terminator.
    size = 0;
    EXPECT_EQ(prefs.Get("video", "width", nullptr, size, nullptr, true), 1);
    EXPECT_EQ(size, 4u);

    std::string text;
    EXPECT_EQ(prefs.GetString("video", "title", text, "none", true), 1);
    EXPECT_EQ(text, "A long window title");
    EXPECT_EQ(prefs.GetString("video", "missing", text, "none", true), 1);
    EXPECT_EQ(text, "none");
}

TEST(PrefsTest, FloatsReadTheTextAndRoundTheDefaultToSixDecimals)
{
    TempPreferences files;
    files.WriteDefaults(kDefaults);
    Tarsk::Prefs prefs;
    float value = 0;
    EXPECT_EQ(prefs.GetFloat("video", "gamma", value, 2.0f, true), 1);
    EXPECT_EQ(value, 1.5f);
    // The caller's default is rounded to six decimals before it is handed back, so 0.1234567
    // arrives as 0.123457. Code that compares the result with the default it passed in can find
    // them different.
    EXPECT_EQ(prefs.GetFloat("video", "missing", value, 0.1234567f, true), 1);
    EXPECT_EQ(value, 0.123457f);
}

TEST(PrefsTest, ASetValueIsReadBackAtOnceAndByTheNextRun)
{
    TempPreferences files;
    {
        // This object is gone at the end of the block, so what the next one finds must come from
        // the stored preferences.
        Tarsk::Prefs prefs;
        EXPECT_EQ(prefs.Set("logging", "assert", "2"), 1);
        // The second Set for the same key replaces the first value.
        EXPECT_EQ(prefs.Set("logging", "assert", "3"), 1);
        // Angle brackets, the ampersand and quotes have a meaning in XML, so this value survives
        // only if writing escapes them and reading undoes it.
        EXPECT_EQ(prefs.Set("card", "name", "a <b> & \"c\""), 1);
        std::string text;
        EXPECT_EQ(prefs.GetString("logging", "assert", text, "", false), 0);
        EXPECT_EQ(text, "3");
    }
    Tarsk::Prefs next;
    std::string text;
    EXPECT_EQ(next.GetString("logging", "assert", text, "", false), 0);
    EXPECT_EQ(text, "3");
    EXPECT_EQ(next.GetString("card", "name", text, "", false), 0);
    EXPECT_EQ(text, "a <b> & \"c\"");
    EXPECT_TRUE(std::filesystem::exists(Tarsk::GetUserDataPath() + "Preferences.plist"));
}

TEST(PrefsTest, AValueThatCannotBeWrittenIsNotKept)
{
    TempPreferences files;
    Tarsk::Prefs prefs;
    // A folder where the preferences file should be: the file cannot replace it.
    std::filesystem::create_directories(Tarsk::GetUserDataPath() + "Preferences.plist/x");
    EXPECT_EQ(prefs.Set("logging", "assert", "2"), 0);
    int value = 0;
    // The caller's 4 comes back and not the 2: a failed Set leaves no trace in memory either, so
    // the object does not serve a value that the next run would lack.
    EXPECT_EQ(prefs.GetInt("logging", "assert", value, 4, true), 1);
    EXPECT_EQ(value, 4);
}

TEST(PrefsTest, MissingOrBrokenDefaultsLeaveOnlyTheCallersDefaults)
{
    TempPreferences files;
    for (const char* defaults : {"", "<plist><dict><key>video</key>", "not xml at all"}) {
        // The first entry writes nothing, so it tries a missing defaults file. It has to stay
        // first, since a file written in one round is still there in the next.
        if (*defaults != '\0') {
            files.WriteDefaults(defaults);
        }
        Tarsk::Prefs prefs;
        int value = 0;
        EXPECT_EQ(prefs.GetInt("video", "width", value, 640, true), 1) << defaults;
        EXPECT_EQ(value, 640) << defaults;
    }

    Tarsk::Prefs prefs;
    files.WriteResource("other.plist", kDefaults);
    // LoadDefaults takes the path of any property list. Afterwards its width of 1024 is served in
    // place of the caller's 640, in an object made while the broken defaults were in place.
    prefs.LoadDefaults(files.Root() + "/resources/other.plist");
    int value = 0;
    EXPECT_EQ(prefs.GetInt("video", "width", value, 640, true), 1);
    EXPECT_EQ(value, 1024);
}

TEST(PrefsTest, WithoutAUserFolderNothingCanBeSet)
{
    TempPreferences files;
    // Both variables have to go before Refresh, so that what it makes anew finds no user folder.
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    TempPreferences::Refresh();
    Tarsk::Prefs prefs;
    EXPECT_EQ(prefs.Set("logging", "assert", "2"), 0);
    EXPECT_EQ(prefs.Set(nullptr, "assert", "2"), 0);
    EXPECT_EQ(prefs.Set("logging", nullptr, "2"), 0);
    EXPECT_EQ(prefs.Set("logging", "assert", nullptr), 0);
    std::string text;
    // Reading still works without a user folder: the caller's default is handed out with result 1.
    EXPECT_EQ(prefs.GetString("logging", "assert", text, "unset", true), 1);
    EXPECT_EQ(text, "unset");
}

TEST(PrefsTest, AFailedSetIsReportedAsAnError)
{
    // In this style the child process runs the test binary again from its start instead of going
    // on from a fork, so it inherits no state set up by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fresh process, so that the preferences' channel takes its level (errors) here.
    EXPECT_EXIT(
        {
            TempPreferences files;
            unsetenv("XDG_DATA_HOME");
            unsetenv("HOME");
            TempPreferences::Refresh();
            Tarsk::SetLogSink(nullptr);
            std::exit(Tarsk::Prefs().Set("logging", "assert", "2"));
        },
        testing::ExitedWithCode(0),
        "ERROR \\[Prefs.cpp\\] [^:]*osExcept[^:]*:no user data folder for the preferences \\(0\\) Prefs.cpp:[0-9]+");
}
