/** @file PortraitBitmapsTest.cpp Tests of the portraits' pictures drawn for the demo data. */
#include "bitmapgen/DemoBitmaps.h"

#include "drawing/CPalette.h"
#include "graphics/CImageNode.h"
#include "graphics/CPortrait.h"
#include "graphics/PortraitSheets.h"
#include "realm/CCharacter.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Draws the demo pictures into a temporary folder and reads them back through the portrait sheets,
// CPalette, CPortrait and CSprite, so a picture passes only if the loading code accepts it, not
// merely because a file exists.
TEST(PortraitBitmapsTest, EveryStripFigureAndOverlayLoadsAndAFaceCoversItsWholePicture)
{
    TempDataFolder folder;
    // Fatal on failure, because all the checks below read files that this call writes.
    ASSERT_TRUE(WriteDemoBitmaps(folder.Root().string()));
    // Lives from before the sheets load until after they are freed at the end of the test.
    StandInVideo video(256, 256);
    LoadPortraitSheets();
    for (std::int32_t variant = 0; variant < kPortraitVariantCount; ++variant) {
        for (std::int32_t part = 0; part < kPortraitPartCount; ++part) {
            const CSprite& sheet = *GetPortraitSheet(part, variant);
            SCOPED_TRACE(sheet.GetImageName());
            // The name of the fallback picture counts as a failed load, whatever size that picture
            // has.
            EXPECT_STRNE(sheet.GetImage()->GetName(), "gfx/dummy.bmp");
            // Ten is a floor, so a strip may hold more. With frames of 128 pixels, ten of them
            // make a strip 1280 pixels wide.
            EXPECT_GE(sheet.GetFrameCount(), 10);
            EXPECT_EQ(sheet.GetFrameWidth(), 128);
            EXPECT_EQ(sheet.GetHeight(), 128);
        }
    }
    for (std::int32_t which = 0; which < kGenericPortraitCount; ++which) {
        const CSprite& picture = *GetGenericPortrait(which);
        EXPECT_EQ(picture.GetWidth(), 128) << picture.GetImageName();
        EXPECT_EQ(picture.GetHeight(), 128) << picture.GetImageName();
    }
    for (const char* palette : {"portraits.bmp", "light.bmp", "dark.bmp"}) {
        CPalette loaded;
        EXPECT_EQ(loaded.Load(palette), 1) << palette;
    }

    // The heads paint the ground behind the face, so no pixel of a portrait lets the
    // window behind it show.
    for (const char* genes : {"00000000000000", "99999999999999", "05110307091104"}) {
        // Three gene strings by two cultures give six portraits, each scanned over all its 128 x
        // 128 = 16384 pixels.
        for (const std::int32_t culture : {0, 30}) {
            CPortrait portrait(genes, CCharacter::kFemale, culture);
            std::int32_t holes = 0;
            for (std::int32_t y = 0; y < 128; ++y) {
                for (std::int32_t x = 0; x < 128; ++x) {
                    // Index 0 is the transparent one. Counting the holes gives one failure for a
                    // portrait instead of one for each pixel.
                    holes += ByteAt(*portrait.GetImage(), x, y) == 0 ? 1 : 0;
                }
            }
            EXPECT_EQ(holes, 0) << genes << ", culture " << culture;
        }
    }
    for (const char* overlay : {"overlays\\battle_withdrawn", "overlays\\battle_routed", "frame_notitle", "frame_count",
                                "frame_duke", "frame_king", "papal_controller", "overlays\\pregnant",
                                "overlays\\position_marshall", "overlays\\position_chancellor",
                                "overlays\\position_bishop", "overlays\\position_steward",
                                "overlays\\position_spymaster"}) {
        const CSprite picture((std::string("gfx\\portraits\\") + overlay + ".bmp").c_str());
        EXPECT_STRNE(picture.GetImage()->GetName(), "gfx/dummy.bmp") << overlay;
        EXPECT_EQ(picture.GetWidth(), 128) << overlay;
        EXPECT_EQ(picture.GetHeight(), 128) << overlay;
    }
    // The sheets and the image cache are reached through free and static functions, so they would
    // outlast this test if not released here.
    FreePortraitSheets();
    CSprite::ClearImageCache();
}

} // namespace
