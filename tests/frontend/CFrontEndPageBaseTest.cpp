/** @file CFrontEndPageBaseTest.cpp Tests of the page base: the background drawn at the top left of the screen, and a page without one. */
#include "frontend/CFrontEndPageBase.h"

#include "drawing/CVideo.h"
#include "support/ButtonFixture.h"
#include "support/StandInVideo.h"

#include <gtest/gtest.h>

namespace {

class PageBaseTest : public ButtonFixture {
protected:
    PageBaseTest() : ButtonFixture(1024, 768) {}
};

TEST_F(PageBaseTest, TheBackgroundCoversTheScreenFromTheTopLeft)
{
    // Columns in three bands, so that a shifted or cut copy shows.
    const TestColour bands[3] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}};
    folder_.Write("gfx/interface/frontend/bg_winner.bmp",
                  ColumnsBitmap(1024, 768, [&bands](std::int32_t x) { return bands[x * 3 / 1024]; }));
    CFrontEndPageBase page("GFX\\interface\\frontend\\bg_winner.bmp");
    CImage& screen = *CVideo::GetDrawingImage();
    screen.Fill(0);
    EXPECT_EQ(page.Draw(0), 0);
    EXPECT_EQ(PixelAt(screen, 0, 0), bands[0].Packed());
    EXPECT_EQ(PixelAt(screen, 341, 767), bands[0].Packed());
    EXPECT_EQ(PixelAt(screen, 342, 0), bands[1].Packed());
    EXPECT_EQ(PixelAt(screen, 1023, 767), bands[2].Packed());
}

TEST_F(PageBaseTest, APageWithoutABackgroundDrawsNothingAndAnswersAsNoPage)
{
    CFrontEndPageBase page(nullptr);
    CImage& screen = *CVideo::GetDrawingImage();
    screen.Fill(0x1234);
    EXPECT_EQ(page.Draw(0), 0);
    EXPECT_EQ(PixelAt(screen, 512, 384), 0x1234);
    EXPECT_EQ(page.GetBackground(), nullptr);
    EXPECT_EQ(page.GetPageId(), -1);
    EXPECT_EQ(page.GetNextPage(), -1);
    EXPECT_STREQ(page.GetResultName(), "scenarios\\Race For The Gold");
    EXPECT_TRUE(page.IsForward());
}

} // namespace
