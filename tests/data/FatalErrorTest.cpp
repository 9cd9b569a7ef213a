/** @file FatalErrorTest.cpp The fatal data error and the debug log. */
#include "data/DebugLog.h"
#include "data/FatalError.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <string>

// Checks that FatalError formats its message, keeps it for GetFatalErrorText and throws
// CFatalDataError. ReportFatalDataError is then called without arguments and puts that kept text
// on stderr and into savedebug.txt. Tests that read the log set up a TempDataFolder first and call
// CloseSaveDebug before reading. ReportError, in contrast, writes its text and returns to the
// caller.
TEST(FatalErrorTest, FormatsTheMessageAndThrows)
{
    EXPECT_THROW(FatalError("Couldn't open file:%s\n", "db\\laws.txt"), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "Couldn't open file:db\\laws.txt\n");

    try {
        FatalError("%s", "x");
    } catch (const CFatalDataError& error) {
        EXPECT_EQ(error.code, -1);
    }
}

TEST(FatalErrorTest, LongMessageIsCutToTheBuffer)
{
    const std::string huge(5000, 'x');
    EXPECT_THROW(FatalError("%s", huge.c_str()), CFatalDataError);
    // Of 5000 characters 2047 remain, which with the terminating zero make 2048 bytes.
    EXPECT_EQ(std::string(GetFatalErrorText()), huge.substr(0, 2047));
}

TEST(FatalErrorTest, SaveDebugReceivesExactlyTheTextAndAppends)
{
    TempDataFolder folder;
    folder.Write("savedebug.txt", "earlier\n");
    // This text ends without a newline, so the next one continues on the same line: the log puts
    // nothing between two calls.
    LogSaveDebug("bitmap error %s.", "gfx\\x.bmp");
    LogSaveDebug("TimerDay: GLOBAL-Phase %d\n", 1);
    CloseSaveDebug();
    EXPECT_EQ(folder.Read("savedebug.txt"), "earlier\nbitmap error gfx\\x.bmp.TimerDay: GLOBAL-Phase 1\n");
}

TEST(FatalErrorTest, TopLevelReportWritesTheMessageToSaveDebug)
{
    // One line end closes the report, also behind a message that brings its own.
    struct Case {
        const char* message;
        const char* report;
    };
    const Case cases[] = {
        {"unknown lhs in laws", "Fatal data error: unknown lhs in laws\n"},
        {"Couldn't open file:db\\terrain.csv\n", "Fatal data error: Couldn't open file:db\\terrain.csv\n"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the previous report out of the log compared below.
        TempDataFolder folder;
        EXPECT_THROW(FatalError("%s", c.message), CFatalDataError);
        testing::internal::CaptureStderr();
        ReportFatalDataError();
        CloseSaveDebug();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report);
        EXPECT_EQ(folder.Read("savedebug.txt"), c.report);
    }
}

TEST(FatalErrorTest, ReportErrorWritesAndReturns)
{
    testing::internal::CaptureStderr();
    ReportError("socket closed", "Unknown method", "Lobby.cpp", 42);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("Error: socket closed\nIn function Unknown method, file Lobby.cpp, line 42\n"),
              std::string::npos);
    // The searched text stops at the colon, so what follows it may change without failing the
    // test.
    EXPECT_NE(written.find("false (DebugLog.cpp:"), std::string::npos);
}
