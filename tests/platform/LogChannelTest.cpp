/** @file LogChannelTest.cpp The kit's log channels: keys, levels from the preferences, line formats. */
#include "platform/shell/LogChannel.h"

#include "platform/shell/RegException.h"
#include "platform/shell/TarskAssert.h"
#include "platform/shell/osExcept.h"
#include "support/TempPreferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace {

using Level = Tarsk::LogChannel::Level;

/// Which of DEBUG, INFO, WARNING, ERROR a channel shows, as four letters ("-IWE").
std::string Shown(Tarsk::LogChannel& channel)
{
    // Each letter is an IsOn question, so calling Shown counts as a first use and fixes the
    // channel's level. The empty string in front makes each + append a character; without it 'D' +
    // 'I' would add two character codes as integers.
    return std::string() + (channel.IsOn(Level::Debug) ? 'D' : '-') + (channel.IsOn(Level::Info) ? 'I' : '-') +
           (channel.IsOn(Level::Warning) ? 'W' : '-') + (channel.IsOn(Level::Error) ? 'E' : '-');
}

} // namespace

TEST(LogChannelTest, KeysAreTheFileNameOrTheLastPartOfTheName)
{
    TempPreferences prefs;
    struct Case {
        const char* base;
        const char* suffix;
        const char* key;
    };
    // A null suffix leaves the base on its own: "com.Marrowind.assert" gives "assert", and "code",
    // which has no dot, stays whole. A file name as suffix keeps its own dot, so "Prefs.cpp" is
    // not shortened to "cpp". The pair "x" and "y" keeps both parts, unlike "CardSettings" and
    // "info", and an empty base still leaves the dot in ".cpp".
    const Case cases[] = {
        {"code", "Prefs.cpp", "Prefs.cpp"},
        {"com.Marrowind.assert", nullptr, "assert"},
        {"CardSettings", "info", "info"},
        {"x", "y", "x.y"},
        {"code", "Window.h", "Window.h"},
        {"code", nullptr, "code"},
        {"", "cpp", ".cpp"},
    };
    for (const Case& c : cases) {
        Tarsk::LogChannel channel(c.base, c.suffix, 4);
        EXPECT_EQ(channel.Key(), c.key) << c.base;
    }
}

TEST(LogChannelTest, TheLevelNumberOpensItsLevelAndTheOnesAbove)
{
    struct Case {
        const char* level;
        const char* shown;
    };
    // Debug counts as 1, Info as 2, Warning as 3 and Error as 4, and a level shows when its number
    // is at least the configured one. With "2", Debug (1) is hidden and the other three show.
    // Numbers outside 1 to 4 hide everything, so "0" does not mean "show all".
    const Case cases[] = {
        {"1", "DIWE"}, {"2", "-IWE"}, {"3", "--WE"}, {"4", "---E"}, {"0", "----"}, {"5", "----"}, {"-1", "----"},
    };
    for (const Case& c : cases) {
        TempPreferences prefs;
        prefs.WriteDefaults(LoggingPlist({{"Prefs.cpp", c.level}}));
        // The channel is built anew for each row because it keeps the level it reads at its first
        // use. Its own level 4 must give way to the preference: row "1" shows all four letters,
        // where 4 alone would show "---E".
        Tarsk::LogChannel channel("code", "Prefs.cpp", 4);
        EXPECT_EQ(Shown(channel), c.shown) << "level " << c.level;
    }
}

TEST(LogChannelTest, WithoutLoggingPreferencesChannelsKeepTheirOwnLevel)
{
    TempPreferences prefs;
    // The third constructor argument is the level that holds when the preferences name none, so 4
    // leaves Error alone and 2 hides only Debug.
    Tarsk::LogChannel file("code", "Window.cpp", 4);
    Tarsk::LogChannel cards("CardSettings", "info", 2);
    EXPECT_EQ(Shown(file), "---E");
    EXPECT_EQ(Shown(cards), "-IWE");

    // One call on each channel lies below its level and must leave no line. The comparisons below
    // take the complete list of lines, so a leaked "hidden" would fail them.
    file.Warning("hidden %d", 1);
    file.Error("shown %d", 2);
    cards.Info("card %s", "info");
    cards.Debug("hidden");
    EXPECT_EQ(prefs.LinesOf("Window.cpp"), std::vector<std::string>{"ERROR [Window.cpp] shown 2"});
    EXPECT_EQ(prefs.LinesOf("info"), std::vector<std::string>{"INFO [info] card info"});
}

TEST(LogChannelTest, TheDefaultLevelServesEveryChannelWithoutAKeyOfItsOwn)
{
    {
        TempPreferences prefs;
        // The default replaces the channels' own levels, even where it shows more: both 4 and 2
        // become 1.
        prefs.WriteDefaults(LoggingPlist({{"default", "1"}}));
        Tarsk::LogChannel file("code", "Window.cpp", 4);
        Tarsk::LogChannel cards("CardSettings", "info", 2);
        EXPECT_EQ(Shown(file), "DIWE");
        EXPECT_EQ(Shown(cards), "DIWE");
    }
    {
        TempPreferences prefs;
        // A key of its own beats the default: Prefs.cpp takes 3 and shows warnings, while
        // Window.cpp has no key and falls back to 4.
        prefs.WriteDefaults(LoggingPlist({{"default", "4"}, {"Prefs.cpp", "3"}}));
        Tarsk::LogChannel preferences("code", "Prefs.cpp", 4);
        Tarsk::LogChannel other("code", "Window.cpp", 4);
        EXPECT_EQ(Shown(preferences), "--WE");
        EXPECT_EQ(Shown(other), "---E");
    }
}

TEST(LogChannelTest, AssertLevelZeroOrFiveSilencesAssertions)
{
    for (const char* level : {"0", "5"}) {
        TempPreferences prefs;
        // The default of 1 would open the channel completely. That it stays silent shows that "0"
        // and "5" count as values found, and do not send the lookup on to the default.
        prefs.WriteDefaults(LoggingPlist({{"default", "1"}, {"assert", level}}));
        Tarsk::LogChannel assertions("com.Marrowind.assert", nullptr, 4);
        assertions.Error("%s (%s:%d)", "x", "file.cpp", 1);
        EXPECT_EQ(Shown(assertions), "----") << level;
        EXPECT_TRUE(prefs.LinesOf("assert").empty()) << level;
    }
}

TEST(LogChannelTest, TheLevelIsReadOnceAtTheFirstUse)
{
    TempPreferences prefs;
    prefs.WriteDefaults(LoggingPlist({{"default", "3"}}));
    // Building the channel must not read its level. If it did, the 3 in force here would stick and
    // the first check would give "--WE" instead of "DIWE".
    Tarsk::LogChannel channel("code", "Window.cpp", 4);
    // Built before the preferences change, configured after: the first use counts.
    prefs.WriteDefaults(LoggingPlist({{"default", "1"}}));
    TempPreferences::Refresh();
    EXPECT_EQ(Shown(channel), "DIWE");
    // A channel that looked its level up again would now show "---E". The unchanged answer is what
    // proves that the first reading is kept.
    prefs.WriteDefaults(LoggingPlist({{"default", "4"}}));
    TempPreferences::Refresh();
    EXPECT_EQ(Shown(channel), "DIWE");
}

TEST(LogChannelTest, LinesAndExceptionReportsHaveTheirFormats)
{
    TempPreferences prefs;
    Tarsk::LogChannel channel("code", "Window.cpp", 4);
    channel.Error("value %d of %s", 7, "seven");
    // This report appears although level 4 hides Warning() on this channel: the word given as the
    // first argument is printed, and the channel's level does not hold the line back. The expected
    // type name comes from typeid because its spelling differs between compilers.
    channel.ReportException("WARNING", RegException());
    channel.ReportException("ERROR", Tarsk::osExcept("create target dictionary", 0, "Prefs.cpp", 233));
    EXPECT_EQ(prefs.LinesOf("Window.cpp"), (std::vector<std::string>{
                                               "ERROR [Window.cpp] value 7 of seven",
                                               std::string("WARNING [Window.cpp] ") + typeid(RegException).name() +
                                                   ":Registry missing item",
                                               std::string("ERROR [Window.cpp] ") + typeid(Tarsk::osExcept).name() +
                                                   ":create target dictionary (0) Prefs.cpp:233",
                                           }));
}

TEST(LogChannelTest, AnExceptionAsTheChannelsFirstLineCarriesItsKey)
{
    TempPreferences prefs;
    Tarsk::LogChannel channel("code", "Frame.cpp", 4);
    // No IsOn or Error call has gone before, so the report itself has to make the key ready.
    // Otherwise the brackets could not hold "Frame.cpp".
    channel.ReportException("ERROR", RegException());
    EXPECT_EQ(prefs.LinesOf("Frame.cpp"), (std::vector<std::string>{std::string("ERROR [Frame.cpp] ") +
                                                                     typeid(RegException).name() +
                                                                     ":Registry missing item"}));
}

TEST(LogChannelTest, ALongMessageIsCutTo3999Characters)
{
    TempPreferences prefs;
    Tarsk::LogChannel channel("code", "Window.cpp", 4);
    // The limit applies to the formatted message and not to the whole line: of 5000 characters
    // 3999 remain, and the prefix "ERROR [Window.cpp] " comes on top of them.
    const std::string message(5000, 'm');
    channel.Error("%s", message.c_str());
    EXPECT_EQ(prefs.LinesOf("Window.cpp"), std::vector<std::string>{"ERROR [Window.cpp] " + std::string(3999, 'm')});
}

TEST(LogChannelTest, AnAssertionLogsTheExpressionAndFileAndReturns)
{
    TempPreferences prefs;
    // Only the last part of the path is printed, so "/a/b/file.cpp" becomes "file.cpp", and a null
    // file leaves the place before the colon empty. The second call can only be reached because
    // the first one returns.
    Tarsk::ReportAssert("count > 0", "/a/b/file.cpp", 12);
    Tarsk::ReportAssert("ok", nullptr, 3);
    EXPECT_EQ(prefs.LinesOf("assert"), (std::vector<std::string>{"ERROR [assert] count > 0 (file.cpp:12)",
                                                               "ERROR [assert] ok (:3)"}));
}

TEST(LogChannelTest, OsExceptNamesMessageCodeFileAndLine)
{
    EXPECT_STREQ(Tarsk::osExcept("create target dictionary", 0, "file", 233).what(),
                 "create target dictionary (0) file:233");
    // Without a file the text ends after the code in brackets, and a negative code keeps its sign.
    EXPECT_STREQ(Tarsk::osExcept("open", -43).what(), "open (-43)");
}

TEST(LogChannelTest, ThreadsLoggingFirstOnAChannelAllSeeItConfigured)
{
    // Two threads meeting an unconfigured channel: neither may see it half configured.
    TempPreferences prefs;
    prefs.WriteDefaults(LoggingPlist({{"default", "3"}}));
    constexpr int kChannels = 40;
    constexpr int kThreads = 4;
    for (int round = 0; round < kChannels; ++round) {
        // A channel can be configured for the first time only once, so each round needs a new one.
        // Its own level 4 hides warnings and only the default 3 shows them: a thread that went
        // ahead on the unconfigured level would lose its line, and the count would fall below 40 *
        // 4 = 160.
        Tarsk::LogChannel channel("code", "Race.cpp", 4);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&channel] { channel.Warning("w"); });
        }
        // The threads hold a reference to the round's channel, so they must be joined before it
        // goes out of scope.
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    EXPECT_EQ(prefs.LinesOf("Race.cpp").size(), static_cast<std::size_t>(kChannels * kThreads));
}

TEST(LogChannelTest, TheDefaultSinkStampsLinesOnStandardError)
{
    // The "threadsafe" style starts the test program again for the child instead of going on from
    // a fork, so channels configured by earlier tests are not carried over. The child exits with 0
    // only if GetInt left the fallback 5 in value, and its standard error must match the pattern
    // as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fresh process, whose preferences channel is not configured yet: configuring it looks
    // up its own key, misses, and that nested use must neither configure again nor hang.
    EXPECT_EXIT(
        {
            TempPreferences prefs;
            prefs.WriteDefaults(LoggingPlist({{"default", "3"}}));
            Tarsk::SetLogSink(nullptr);
            int value = 0;
            Tarsk::Prefs::Shared().GetInt("nowhere", "missing", value, 5, true);
            std::exit(value == 5 ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8} platform_tests\\[[0-9]+\\]: WARNING \\[Prefs.cpp\\] "
        "[^:]*RegException:Registry missing item");
}
