/** @file CLoadingBarTest.cpp Tests of the loading bar: where its gauge and caption stand by the screen's width, how full the gauge is, the strip it puts back under each drawing, and its maker. */
#include "widgets/CLoadingBar.h"

#include "drawing/CImage.h"
#include "graphics/CFontDB.h"
#include "support/ButtonFixture.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

/// The screen's paper, and what the screen shows after the load began, in RGB555.
constexpr std::uint16_t kPaper = 0x0421;
constexpr std::uint16_t kChanged = 0x2108;
constexpr std::uint16_t kWhite = 0x7FFF;

/// The caption's font of blocks 4 wide and 6 high.
class LoadingBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateFontDatabase();
        font_ = LoadBlockFontFile(folder_, "gfx\\fonts\\proforma12.bmp", 4, 6);
        // The gauge's own number would be written in this one.
        numberFont_ = LoadBlockFontFile(folder_, "gfx\\fonts\\proformaB12.bmp", 4, 6);
    }
    void TearDown() override
    {
        SetLoadingDisplayMaker({});
        font_.reset();
        numberFont_.reset();
        DeleteFontDatabase();
    }

    static CImage& Screen() { return *CVideo::GetDrawingImage(); }
    static std::uint16_t At(std::int32_t x, std::int32_t y) { return PixelAt(Screen(), x, y); }
    static std::uint16_t Green() { return CVideo::MakeColor(26, 101, 0); }

    TempDataFolder folder_;
    std::unique_ptr<CFont> font_;
    std::unique_ptr<CFont> numberFont_;
};

TEST_F(LoadingBarTest, TheGaugeStandsLowerOnAWideScreenAndIsRedrawnOverTheStripKeptAtTheStart)
{
    const struct {
        std::int32_t width;
        std::int32_t height;
        std::int32_t y;
        std::int32_t rows;
    } cases[] = {
        {1280, 1024, 810, 6},
        {1024, 768, 624, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        StandInVideo video(c.width, c.height);
        ASSERT_TRUE(video.Ok());
        Screen().Fill(kPaper);
        CLoadingBar bar;
        bar.SaveBackground();
        // The screen changes under the strip once the load has begun.
        Screen().Fill(kChanged);

        bar.SetProgress(150);
        bar.Show();
        const std::int32_t last = c.y + c.rows - 1;
        for (const std::int32_t x : {0, c.width - 1}) {
            EXPECT_EQ(At(x, c.y), Green()) << x;
            EXPECT_EQ(At(x, last), Green()) << x;
            EXPECT_EQ(At(x, c.y - 1), kPaper) << x;
            EXPECT_EQ(At(x, last + 1), kPaper) << x;
        }
        // The strip is the bottom 250 rows; above it the screen stays as it is.
        EXPECT_EQ(At(0, c.height - 250), kPaper);
        EXPECT_EQ(At(0, c.height - 1), kPaper);
        EXPECT_EQ(At(0, c.height - 251), kChanged);

        // Half way: half the width, the rest of the last drawing put back to paper, and
        // no number over the middle.
        bar.SetProgress(50);
        bar.Show();
        EXPECT_EQ(At(c.width / 2 - 1, last), Green());
        EXPECT_EQ(At(c.width / 2, c.y), kPaper);
        EXPECT_EQ(At(c.width / 2 - 3, c.y + 2), Green());
        EXPECT_EQ(At(c.width / 2 + 2, c.y + 2), kPaper);

        bar.SetProgress(-5);
        bar.Show();
        EXPECT_EQ(At(0, c.y), kPaper);
        EXPECT_EQ(At(0, last), kPaper);
        EXPECT_EQ(bar.GetProgress(), -5);
    }
}

TEST_F(LoadingBarTest, TheCaptionIsCentredInWhiteOnTheGaugesRow)
{
    StandInVideo video(1024, 768);
    ASSERT_TRUE(video.Ok());
    Screen().Fill(kPaper);
    CLoadingBar bar;
    bar.SaveBackground();
    bar.SetText("AB");
    bar.Show();
    // Two blocks of 4: from 512 - 4 to 512 + 3, rows 624 to 629.
    EXPECT_EQ(At(508, 624), kWhite);
    EXPECT_EQ(At(515, 629), kWhite);
    EXPECT_EQ(At(507, 624), kPaper);
    EXPECT_EQ(At(508, 623), kPaper);

    // The bar keeps its own copy of the caption.
    char text[] = "CD";
    bar.SetText(text);
    text[0] = 'X';
    EXPECT_EQ(bar.GetText(), "CD");
}

TEST_F(LoadingBarTest, WithoutItsStripAndGaugeTheBarDrawsOnlyItsCaption)
{
    StandInVideo video(1024, 768);
    ASSERT_TRUE(video.Ok());
    Screen().Fill(kChanged);
    CLoadingBar bar;
    bar.SetProgress(100);
    EXPECT_EQ(bar.Draw(0), 0);
    EXPECT_EQ(At(0, 624), kChanged);
    EXPECT_EQ(At(0, 767), kChanged);
}

TEST_F(LoadingBarTest, TheInstalledMakerGivesABarThatKeptTheScreenAsItWasWhenMade)
{
    StandInVideo video(1024, 768);
    ASSERT_TRUE(video.Ok());
    EXPECT_EQ(MakeLoadingDisplay(), nullptr);
    InstallLoadingBar();
    Screen().Fill(kPaper);
    std::unique_ptr<CLoadingDisplay> display = MakeLoadingDisplay();
    ASSERT_NE(display, nullptr);
    Screen().Fill(kChanged);
    display->SetProgress(100);
    display->Show();
    EXPECT_EQ(At(1023, 636), Green());
    EXPECT_EQ(At(0, 767), kPaper);
    EXPECT_EQ(At(0, 517), kChanged);
}

TEST_F(LoadingBarTest, EachRowOfTheStripComesBackAsItWasKept)
{
    StandInVideo video(1024, 768);
    ASSERT_TRUE(video.Ok());
    // Four columns of every row in a colour of the row's own, so that a row put back in
    // another's place shows.
    for (std::int32_t y = 0; y < 768; ++y) {
        for (std::int32_t x = 0; x < 1024; x += 341) {
            SetPixelAt(Screen(), x, y, static_cast<std::uint16_t>(y));
        }
    }
    CLoadingBar bar;
    bar.SaveBackground();
    Screen().Fill(kChanged);
    bar.Show();
    for (const std::int32_t y : {518, 519, 600, 767}) {
        for (const std::int32_t x : {0, 341, 1023}) {
            EXPECT_EQ(At(x, y), static_cast<std::uint16_t>(y)) << x << ", " << y;
        }
    }
    EXPECT_EQ(At(0, 517), kChanged);
}

} // namespace
