/** @file ArmsPictures.h Coat-of-arms pictures for the tests: arms, frames and masks whose colours tell which was drawn where. */
#pragma once

#include "core/TagTable.h"
#include "countries/CoatOfArmsImages.h"
#include "drawing/CPaletteDB.h"
#include "drawing/CVideo.h"
#include "support/TempDataFolder.h"

#include "countries/TagTestFolder.h"

#include <cstdint>
#include <string>

/// The pictures of the coats of arms in a data folder: each frame a band of its look's
/// colour across rows 0..7 (through the screen's palette), each mask a band of the same
/// index down columns 0..7 (through "mask.bmp"), the rest of both transparent, and arms
/// that fill the whole 128 x 128 (through "coa.bmp") with the index a test gives them.
class ArmsPictures {
public:
    static constexpr int kScreenMarker = 40;
    static constexpr int kArmsMarker = 200;
    static constexpr int kMaskMarker = 120;
    static constexpr std::int32_t kBand = 8;

    /// The index of each look's frame and mask.
    static int LookIndex(ArmsLook look)
    {
        switch (look) {
        case ArmsLook::kCounty: return 40;
        case ArmsLook::kDuchy: return 48;
        case ArmsLook::kKingdom: return 56;
        case ArmsLook::kMuslim: return 64;
        case ArmsLook::kTurkish: return 72;
        }
        return 0;
    }

    explicit ArmsPictures(const TempDataFolder& folder) : folder_(folder)
    {
        folder_.Write("gfx/palette/screen.bmp", PaletteBitmap(kScreenMarker));
        folder_.Write("gfx/palette/coa.bmp", PaletteBitmap(kArmsMarker));
        folder_.Write("gfx/palette/mask.bmp", PaletteBitmap(kMaskMarker));
        CVideo::SetGlobalPalette("screen.bmp");
        folder_.Write("gfx/dummy.bmp", EightBitBitmap(2, 2, [](int, int) { return 0; }));
        const struct {
            const char* name;
            ArmsLook look;
        } looks[] = {{"county", ArmsLook::kCounty},
                     {"duchy", ArmsLook::kDuchy},
                     {"kingdom", ArmsLook::kKingdom},
                     {"muslim", ArmsLook::kMuslim},
                     {"turkish", ArmsLook::kTurkish}};
        for (const auto& look : looks) {
            const int index = LookIndex(look.look);
            folder_.Write(std::string("gfx/coa/") + look.name + ".bmp",
                          EightBitBitmap(128, 128, [index](int, int y) { return y < kBand ? index : 0; }));
            folder_.Write(std::string("gfx/coa/") + look.name + "_mask.bmp",
                          EightBitBitmap(128, 128, [index](int x, int) { return x < kBand ? index : 0; }));
        }
    }
    ~ArmsPictures()
    {
        FreeCoatOfArmsImages();
        GetPaletteDatabase().DeleteAll();
    }
    ArmsPictures(const ArmsPictures&) = delete;
    ArmsPictures& operator=(const ArmsPictures&) = delete;

    /// The arms of the country id, all of the index; call before LoadCoatOfArmsImages.
    void WriteArms(std::int32_t id, int index) const
    {
        folder_.Write(std::string("gfx/coa/") + GetTagFromId(id) + ".bmp",
                      EightBitBitmap(128, 128, [index](int, int) { return index; }));
    }

    /// What a composed coat of arms shows at (50, 50), (50, 0), (0, 50) and (0, 0).
    struct Seen {
        std::uint16_t arms;
        std::uint16_t frame;
        std::uint16_t mask;
        std::uint16_t corner;
        bool operator==(const Seen&) const = default;
    };
    static Seen Expected(int armsIndex, ArmsLook look)
    {
        const int index = LookIndex(look);
        return {Colour(kArmsMarker, armsIndex), Colour(kScreenMarker, index), Colour(kMaskMarker, index),
                Colour(kMaskMarker, index)};
    }
    /// The colour of the index in the palette of the marker, in the screen's pixel format.
    static std::uint16_t Colour(int marker, int index)
    {
        return CVideo::MakeColor(static_cast<std::uint8_t>(marker), static_cast<std::uint8_t>(index),
                                 static_cast<std::uint8_t>(255 - index));
    }

private:
    const TempDataFolder& folder_;
};
