/** @file FrameSpritesTest.cpp Tests of the frame sprites: outlines, fills and the title's gap, and the clickable frame's four outlines. */
#include "widgets/CTQBlackFrame.h"
#include "widgets/CTQClickableFrame.h"
#include "widgets/CTQFrame.h"
#include "widgets/CTQSolidFrame.h"

#include "graphics/CImageNode.h"
#include "support/ButtonFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

/// The frames' title font: blocks of 4 x 4.
class FrameSpritesTest : public ButtonFixture {
protected:
    // GoogleTest calls only this override, so the base fixture's own set-up has to be run from
    // here, and it comes before the font is written.
    void SetUp() override
    {
        ButtonFixture::SetUp();
        LoadBlockFont("gfx\\fonts\\proforma12.bmp", 4, 4);
    }
    // These colours are functions, not constants, so MakeColor runs only when a test body asks for
    // a colour, after SetUp.
    static std::uint16_t Line() { return CVideo::MakeColor(116, 101, 94); }
    static std::uint16_t Fill() { return CVideo::MakeColor(168, 148, 137); }
    static std::uint16_t Light() { return CVideo::MakeColor(200, 185, 178); }
    static std::uint16_t Lighter() { return CVideo::MakeColor(225, 210, 200); }
    static std::uint16_t Black() { return CVideo::MakeColor(0, 0, 0); }
};

// Compares all 100 pixels of each frame, so a line one pixel too long or a fill that spills over
// the outline shows up with its coordinates.
TEST_F(FrameSpritesTest, ATenByTenFrameHasItsOutlineOnTheOuterRowsAndColumnsAndItsInsideFilledOrClear)
{
    const std::uint16_t key = CVideo::GetColorKey();
    struct Case {
        const char* what;
        std::unique_ptr<CSprite> frame;
        std::uint16_t line;
        std::uint16_t inside;
    };
    Case cases[] = {
        {"solid, default colours", std::make_unique<CTQSolidFrame>(10, 10, nullptr), Line(), Fill()},
        {"solid, colours given", std::make_unique<CTQSolidFrame>(10, 10, nullptr, 0x1234, 0x0421), 0x1234, 0x0421},
        {"black", std::make_unique<CTQBlackFrame>(10, 10, nullptr), Black(), Fill()},
        {"outline only", std::make_unique<CTQFrame>(10, 10, nullptr), Line(), key},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        CImageNode& image = *c.frame->GetImage();
        for (std::int32_t y = 0; y < 10; ++y) {
            for (std::int32_t x = 0; x < 10; ++x) {
                // Three outcomes follow from this: (9, 0) is edge and expects the line colour, (5,
                // 5) expects the inside colour, and (9, 9) is edge too but expects the colour key,
                // so the corner has to be asked about first.
                const bool edge = x == 0 || x == 9 || y == 0 || y == 9;
                // Each edge's line stops short of its end: the bottom right corner stays clear.
                const std::uint16_t expected = x == 9 && y == 9 ? key : edge ? c.line : c.inside;
                EXPECT_EQ(PixelAt(image, x, y), expected) << x << ", " << y;
            }
        }
    }
}

TEST_F(FrameSpritesTest, ATitleSitsAboveTheTopLineAtRowSixInAGapOfItsWidth)
{
    const std::uint16_t key = CVideo::GetColorKey();
    CTQSolidFrame frame(20, 16, "A");
    CImageNode& image = *frame.GetImage();
    // The box starts only at row 6, so the rows above hold nothing but the glyph: no outline and
    // no fill, even in a solid frame.
    for (std::int32_t y = 0; y < 6; ++y) {
        for (std::int32_t x = 0; x < 20; ++x) {
            const bool glyph = x >= 5 && x < 9 && y < 4; // the title at (5, 0), 4 x 4
            EXPECT_EQ(PixelAt(image, x, y), glyph ? Line() : key) << x << ", " << y;
        }
    }
    // The line up to the title, (0, 6) to (4, 6), stops short of its end.
    for (std::int32_t x = 0; x < 20; ++x) {
        // Column 3 is the last of the left piece, column 4 is its undrawn end, columns 5 to 8 lie
        // under the 4 pixel wide glyph, and the line resumes at 9.
        const bool gap = x >= 4 && x < 9;
        EXPECT_EQ(PixelAt(image, x, 6), gap ? key : Line()) << x;
    }
    // With the top line on row 6, the box spans rows 6 to 15 and columns 0 to 19; the fill reaches
    // from (1, 7) to (18, 14), right up to the lines.
    EXPECT_EQ(PixelAt(image, 0, 7), Line());
    EXPECT_EQ(PixelAt(image, 19, 7), Line());
    EXPECT_EQ(PixelAt(image, 10, 15), Line());
    EXPECT_EQ(PixelAt(image, 1, 7), Fill());
    EXPECT_EQ(PixelAt(image, 18, 14), Fill());
}

TEST_F(FrameSpritesTest, AClickableFrameHasFourOutlinesOneAStateAndIsHitInsideItsBox)
{
    const std::uint16_t key = CVideo::GetColorKey();
    CTQClickableFrame frame(10, 10, nullptr);
    CTQClickableFrame titled(20, 12, "A");
    // Four states of 10 pixels stand side by side. This is an ASSERT because the loop below reads
    // columns up to 39.
    ASSERT_EQ(frame.GetImage()->GetWidth(), 40);
    EXPECT_EQ(frame.GetFrameCount(), 4);
    // One row for each frame of the picture, in frame order. The title keeps the line colour in
    // the first three and turns black only in the last.
    const struct {
        std::uint16_t top, left, rightAndBottom, title;
    } looks[4] = {{Light(), Light(), Line(), Line()},
                  {Lighter(), Lighter(), Black(), Line()},
                  {Line(), Line(), Light(), Line()},
                  {Line(), Line(), Line(), Black()}};
    for (std::int32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        CImageNode& image = *frame.GetImage();
        // Frame k starts at column 10 * k, so k = 2 is read from columns 20 to 29; the titled
        // frame is 20 wide and steps by 20.
        const std::int32_t x = 10 * k;
        // Columns 1 and 8 keep clear of the corners, where two lines of different colours meet.
        EXPECT_EQ(PixelAt(image, x + 1, 0), looks[k].top);
        EXPECT_EQ(PixelAt(image, x + 8, 0), looks[k].top);
        EXPECT_EQ(PixelAt(image, x, 1), looks[k].left);
        EXPECT_EQ(PixelAt(image, x + 9, 1), looks[k].rightAndBottom);
        EXPECT_EQ(PixelAt(image, x + 1, 9), looks[k].rightAndBottom);
        EXPECT_EQ(PixelAt(image, x + 5, 5), key);
        EXPECT_EQ(PixelAt(*titled.GetImage(), 20 * k + 5, 0), looks[k].title);
        EXPECT_EQ(PixelAt(*titled.GetImage(), 20 * k + 12, 6), looks[k].top);
        EXPECT_EQ(PixelAt(*titled.GetImage(), 20 * k + 6, 6), key); // the title's gap
    }
    frame.SetPosition(10, 10);
    // The point is 5 in from the top left on both axes, a pixel found above to be clear: the box
    // decides the hit, not the drawn pixels.
    EXPECT_TRUE(frame.HitTest(15, 15));
    EXPECT_EQ(frame.HandleEvent(Input(CTQEVT_MOUSELBDOWN, 15, 15).get()), 3);
}

} // namespace
