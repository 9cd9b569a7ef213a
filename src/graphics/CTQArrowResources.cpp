/** @file CTQArrowResources.cpp What every movement arrow shares: the arrowhead sprite and the light and dark colour ramps. */
#include "graphics/CTQArrowResources.h"

#include "drawing/CPaletteDB.h"
#include "game/GameHooks.h"
#include "graphics/CSprite.h"
#include "graphics/CTQArrow2.h"
#include "military/CTQUnit.h"

#include <memory>

namespace {

constexpr std::int32_t kArrowheadFrames = 8; ///< one per direction

struct SArrowResources {
    std::unique_ptr<CSprite> arrowhead;
    ColourRamp light{};
    ColourRamp dark{};
};

// Built on first use and kept until the process ends, so the getters work at any time: before
// CreateArrowResources the sprite is null and both ramps are all zero.
SArrowResources& Resources()
{
    static SArrowResources resources;
    return resources;
}

/// The palette's colours at full brightness as 16-bit pixels.
void FillRamp(ColourRamp& ramp, const char* paletteName)
{
    const CPalette* palette = GetPalette(paletteName);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        // Keeps the low 16 bits of the entry. The loop runs to the ramp's size, so the palette
        // must exist and hold at least that many colours.
        ramp[i] = static_cast<std::uint16_t>(palette->fullColours[i] & 0xFFFF);
    }
}

} // namespace

CSprite* GetArrowheadSprite()
{
    return Resources().arrowhead.get();
}

const ColourRamp& GetLightArrowRamp()
{
    return Resources().light;
}

const ColourRamp& GetDarkArrowRamp()
{
    return Resources().dark;
}

void CreateArrowResources()
{
    SArrowResources& resources = Resources();
    // A second call replaces the old sprite, so a pointer from GetArrowheadSprite must not be kept
    // across it.
    resources.arrowhead = std::make_unique<CSprite>("gfx\\map\\T-MAP_ARROWS.bmp");
    resources.arrowhead->SetFrameCount(kArrowheadFrames);
    resources.arrowhead->SetPalette(GetPalette("arrow.bmp"));
    FillRamp(resources.dark, "dark.bmp");
    FillRamp(resources.light, "light.bmp");
}

void FreeArrowResources()
{
    // The ramps keep their last colours; GetArrowheadSprite answers null until the next creation.
    Resources().arrowhead.reset();
}

void InstallUnitArrows()
{
    // The arrow holds a reference to its army, so the army must outlive it.
    SetUnitArrowMaker([](CTQUnit& owner) -> std::unique_ptr<UnitArrow> { return std::make_unique<CTQArrow2>(owner); });
    GetGameHooks().arrowImages = [](bool create) {
        if (create) {
            CreateArrowResources();
        } else {
            FreeArrowResources();
        }
    };
}

void RemoveUnitArrows()
{
    FreeArrowResources();
    SetUnitArrowMaker({});
    GetGameHooks().arrowImages = {};
}
