/** @file PaintButtonLabelTest.cpp Tests of the front-end button labels: the key's text centred in each of the four frames, in the frame's colour. */
#include "frontend/PaintButtonLabel.h"

#include "graphics/CImageNode.h"
#include "support/ButtonFixture.h"
#include "support/StandInVideo.h"
#include "support/TestTexts.h"
#include "widgets/CTQBtn.h"

#include <gtest/gtest.h>

namespace {

constexpr TestColour kFace = {40, 80, 160};
// The picture written in SetUp is four of these frames side by side, 160 by 20 pixels, which is
// why frame k starts at x = 40 * k.
constexpr std::int32_t kFrameWidth = 40;
constexpr std::int32_t kFrameHeight = 20;

class PaintButtonLabelTest : public ButtonFixture {
protected:
    void SetUp() override
    {
        ButtonFixture::SetUp();
        // The whole strip has one colour, so a pixel that no longer equals kFace can only have
        // been painted by the label.
        folder_.Write("gfx/frontend/btn.bmp", FlatBitmap(4 * kFrameWidth, kFrameHeight, kFace));
        LoadTestTexts(folder_, {{"FEMAINBTN_SINGLE", "ABC"}});
    }
};

TEST_F(PaintButtonLabelTest, TheTextIsCentredInEachFrameInItsColour)
{
    struct Case {
        const char* font;
        std::int32_t glyphWidth;
        bool passed; ///< given to the call; else the default bold font
    };
    const Case cases[] = {
        {"gfx\\fonts\\proformaB12.bmp", 5, false},
        {"gfx\\fonts\\proforma12.bmp", 3, true},
    };
    // Frames normal, under the mouse, pressed, fourth.
    const TestColour colours[4] = {{255, 255, 255}, {240, 220, 176}, {240, 220, 176}, {128, 128, 128}};
    for (const Case& c : cases) {
        CFont* font = LoadBlockFont(c.font, c.glyphWidth, 14);
        CTQBtn button("gfx\\frontend\\btn.bmp", 1, -1);
        ASSERT_EQ(button.ReloadImage(), 1);
        PaintButtonLabel("FEMAINBTN_SINGLE", button, c.passed ? font : nullptr);

        CImageNode& picture = *button.GetImage();
        // "ABC" is three glyphs, 15 pixels wide in the bold font and 9 in the other, so the
        // painted width also tells which font was used.
        const std::int32_t textWidth = 3 * c.glyphWidth;
        const std::int32_t top = (kFrameHeight - 14) / 2;
        for (std::int32_t k = 0; k < 4; ++k) {
            // Halves are cut to whole pixels. For 15 pixels of text in frame 0, left is 20 - 7 =
            // 13 and right is 27; for 9 pixels, 16 and 24. In both cases top is 3, so the text
            // covers rows 3 to 16.
            const std::int32_t left = kFrameWidth / 2 + k * kFrameWidth - textWidth / 2;
            const std::int32_t right = left + textWidth - 1;
            SCOPED_TRACE(std::string(c.font) + ", frame " + std::to_string(k));
            EXPECT_EQ(PixelAt(picture, left, top), colours[k].Packed());
            EXPECT_EQ(PixelAt(picture, right, top + 13), colours[k].Packed());
            EXPECT_EQ(PixelAt(picture, left - 1, top), kFace.Packed());
            EXPECT_EQ(PixelAt(picture, right + 1, top), kFace.Packed());
            EXPECT_EQ(PixelAt(picture, left, top - 1), kFace.Packed());
        }
        // Both cases use the same picture path and the first has painted on it, so the cache is
        // emptied before the next load. The fresh font database keeps the first case's bold font
        // out of the second.
        CSprite::ClearImageCache();
        fonts_.clear();
        DeleteFontDatabase();
        CreateFontDatabase();
    }
}

TEST_F(PaintButtonLabelTest, WithoutTheButtonFontNothingIsPainted)
{
    CTQBtn button("gfx\\frontend\\btn.bmp", 1, -1);
    ASSERT_EQ(button.ReloadImage(), 1);
    PaintButtonLabel("FEMAINBTN_SINGLE", button, nullptr);
    // Pixel (20, 3) lies in the top row of the middle letter if any text is drawn, so it would
    // turn white.
    EXPECT_EQ(PixelAt(*button.GetImage(), kFrameWidth / 2, (kFrameHeight - 14) / 2), kFace.Packed());
}

} // namespace
