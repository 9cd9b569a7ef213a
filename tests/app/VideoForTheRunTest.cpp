/** @file VideoForTheRunTest.cpp Tests of the game's display: the mode it opens, the palette hook and the fatal end without a device. */
#include "app/VideoForTheRun.h"

#include "drawing/CImage.h"
#include "drawing/CPaletteDB.h"
#include "platform/ddraw/IDirectDrawImp7.h"
#include "platform/ddraw/StandInDevice.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace {

/// The display is opened on the image tests' device: no window here.
class VideoForTheRunTest : public testing::Test {
protected:
    // The maker is global: the call returns the one it replaces, which is kept so that TearDown
    // can put it back for the tests that follow.
    void SetUp() override { previous_ = Tarsk::SetDirectDrawMaker(Tarsk::MakeStandInDirectDraw); }
    void TearDown() override { Tarsk::SetDirectDrawMaker(previous_); }

    Tarsk::DirectDrawMaker previous_ = nullptr;
};

TEST_F(VideoForTheRunTest, OpensTheDisplayAndSetsThePaletteWhileItLasts)
{
    TempDataFolder folder;
    // The pixel format is static and outlasts the display, so it is noted here and set again at
    // the end.
    const CVideo::PixelFormat previous = CVideo::GetPixelFormat();
    {
        // The inner block ends the display's life before the test does, so that the checks after
        // it see what the destructor leaves: no hook, no drawing image and no device.
        VideoForTheRun video;
        EXPECT_EQ(CVideo::GetWidth(), 1024);
        EXPECT_EQ(CVideo::GetHeight(), 768);
        EXPECT_EQ(CVideo::GetPixelFormat(), CVideo::kRGB555);
        ASSERT_TRUE(GetGameHooks().loadPalette);
        GetGameHooks().loadPalette("flags.act");
        EXPECT_EQ(CVideo::GetGlobalPalette(), GetPalette("flags.act"));
    }
    EXPECT_FALSE(GetGameHooks().loadPalette);
    EXPECT_EQ(CVideo::GetDrawingImage(), nullptr);
    EXPECT_EQ(CVideo::GetDevice(), nullptr);
    CVideo::SetPixelFormat(previous);
}

TEST_F(VideoForTheRunTest, NoDeviceIsFatal)
{
    TempDataFolder folder;
    Tarsk::GetStandInDeviceSwitches().refuseCreate = true;
    EXPECT_THROW(VideoForTheRun video, CFatalDataError);
    // Reset at once, because the switches are global and would refuse the device to later tests
    // too.
    Tarsk::GetStandInDeviceSwitches() = {};
    EXPECT_STREQ(GetFatalErrorText(), "Fatal error: Could not initialize Video!\n");
    // Called before "savedebug.txt" is read back below.
    CloseSaveDebug();
    const std::string log = folder.Read("savedebug.txt");
    EXPECT_NE(log.find("Failed to create DirectDraw object! "), std::string::npos) << log;
    // The two sentences are parted by a bare LF; CR LF comes just after the second.
    EXPECT_NE(log.find("DD Is not initialized properly.\nFailed to initialize video.\r\n"), std::string::npos) << log;
    EXPECT_EQ(CVideo::GetDevice(), nullptr);
    EXPECT_FALSE(GetGameHooks().loadPalette);
}

} // namespace
