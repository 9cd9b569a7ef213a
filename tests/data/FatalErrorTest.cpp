/** @file FatalErrorTest.cpp The fatal data error and the debug log. */
#include "data/DebugLog.h"
#include "data/FatalError.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(std::string(GetFatalErrorText()), huge.substr(0, 2047));
}

TEST(FatalErrorTest, SaveDebugReceivesExactlyTheTextAndAppends)
{
    TempDataFolder folder;
    folder.Write("savedebug.txt", "earlier\n");
    LogSaveDebug("bitmap error %s.", "gfx\\x.bmp");
    LogSaveDebug("TimerDay: GLOBAL-Phase %d\n", 1);
    CloseSaveDebug();
    EXPECT_EQ(folder.Read("savedebug.txt"), "earlier\nbitmap error gfx\\x.bmp.TimerDay: GLOBAL-Phase 1\n");
}

TEST(FatalErrorTest, TopLevelReportWritesTheMessageToSaveDebug)
{
    TempDataFolder folder;
    EXPECT_THROW(FatalError("unknown lhs in %s", "laws"), CFatalDataError);
    testing::internal::CaptureStderr();
    ReportFatalDataError();
    CloseSaveDebug();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("unknown lhs in laws"), std::string::npos);
    EXPECT_EQ(folder.Read("savedebug.txt"), "Fatal data error: unknown lhs in laws\n");
}

TEST(FatalErrorTest, ReportErrorWritesAndReturns)
{
    testing::internal::CaptureStderr();
    ReportError("socket closed", "Unknown method", "Lobby.cpp", 42);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("Error: socket closed\nIn function Unknown method, file Lobby.cpp, line 42\n"),
              std::string::npos);
    EXPECT_NE(written.find("false (DebugLog.cpp:"), std::string::npos);
}
