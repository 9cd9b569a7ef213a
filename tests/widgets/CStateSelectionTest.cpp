/** @file CStateSelectionTest.cpp Tests of the map-mode history's button: its picture and caption, what it records, and that no key presses it. */
#include "widgets/CStateSelection.h"

#include "graphics/CImageNode.h"
#include "support/ButtonFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr TestColour kHeader = {96, 64, 32};

class StateSelectionTest : public ButtonFixture {
protected:
    void SetUp() override
    {
        ButtonFixture::SetUp();
        // Four 10 x 8 frames side by side.
        folder_.Write("gfx/interface/header.bmp", FlatBitmap(40, 8, kHeader));
    }
};

TEST_F(StateSelectionTest, TheHeaderPictureCarriesTheCaptionAndTheButtonRecordsTheModeLeftAndItsSelection)
{
    LoadBlockFont(CStateSelection::kFont, 2, 4);
    CTQID selection{6, 1234};
    CStateSelection entry("A", 14, selection);
    selection.number = 99; // the button keeps a copy
    EXPECT_EQ(entry.GetMapMode(), 14U);
    EXPECT_EQ(entry.GetSelection(), (CTQID{6, 1234}));
    EXPECT_EQ(entry.GetId(), 0);
    EXPECT_EQ(entry.GetHotkey(), -1);
    ASSERT_EQ(entry.GetFrameCount(), 4);
    EXPECT_EQ(entry.GetFrameWidth(), 10);

    // The glyph, 2 x 4, at x = (10 - 2) / 2 of each frame and y = (8 - 4) / 2: black,
    // white, white, grey.
    const std::uint16_t caption[4] = {0, 0x7FFF, 0x7FFF, 0x4210};
    CImageNode& picture = *entry.GetImage();
    for (std::int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(PixelAt(picture, 4 + 10 * k, 2), caption[k]) << "frame " << k;
        EXPECT_EQ(PixelAt(picture, 5 + 10 * k, 5), caption[k]) << "frame " << k;
        EXPECT_EQ(PixelAt(picture, 6 + 10 * k, 2), kHeader.Packed()) << "frame " << k;
    }
    CStateSelection other("", 2, CTQID{});
    EXPECT_EQ(PixelAt(*other.GetImage(), 4, 2), kHeader.Packed()) << "the file's picture stays clean";
    EXPECT_EQ(other.GetSelection(), CTQID{});
}

TEST_F(StateSelectionTest, AClickPressesItButNoKeyDoes)
{
    CStateSelection entry("A", 3, CTQID{4, 17});
    entry.SetPosition(10, 10);
    for (const std::int32_t code : {0, 13, 14, 32, 65}) {
        EXPECT_EQ(entry.HandleEvent(Input(CTQEVT_KEYUP, 0, 0, code).get()), 0) << code;
        EXPECT_FALSE(entry.WasReleased()) << code;
    }
    EXPECT_EQ(entry.HandleEvent(Input(CTQEVT_MOUSELBDOWN, 12, 12).get()), 3);
    EXPECT_EQ(entry.HandleEvent(Input(CTQEVT_MOUSELBUP, 12, 12).get()), 3);
    EXPECT_TRUE(entry.WasReleased());
}

} // namespace
