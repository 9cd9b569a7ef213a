/** @file CoatOfArmsImages.cpp The pictures coats of arms are made of. */
#include "countries/CoatOfArmsImages.h"

#include "core/TagTable.h"
#include "drawing/CSpriteHandle.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Must match the number of ArmsLook values: it sizes the names, frames and masks and bounds the
// lookup. The last look, kTurkish, is 4, just inside it.
constexpr std::size_t kLooks = 5;

/// The file names of the looks, in the order of ArmsLook.
constexpr std::array<const char*, kLooks> kLookNames = {"county", "duchy", "kingdom", "muslim", "turkish"};

// Owns every sprite of the set. The getters hand out plain pointers into it, so these must not be
// kept past a reload or a free.
struct ArmsImages {
    std::vector<std::unique_ptr<CSpriteHandle>> arms; ///< by slot
    std::array<std::unique_ptr<CSpriteHandle>, kLooks> frames;
    std::array<std::unique_ptr<CSpriteHandle>, kLooks> masks;
    /// Loaded with the rest, though no coat of arms draws it.
    std::unique_ptr<CSpriteHandle> quarter;
    std::unique_ptr<CSpriteHandle> underlay;
    std::unique_ptr<CSpriteHandle> overlay;
};

// Null until the first load and again after a free; the getters test it before use.
std::unique_ptr<ArmsImages> g_images;

// A null palette leaves the sprite's palette name alone. A sprite that could not be made is
// returned as null, not reported. The name "duchy_mask" becomes "gfx\coa\duchy_mask.bmp".
std::unique_ptr<CSpriteHandle> LoadCoa(const std::string& name, const char* palette)
{
    const std::string path = "gfx\\coa\\" + name + ".bmp";
    auto sprite = MakeSprite(path.c_str());
    if (sprite != nullptr && palette != nullptr) {
        sprite->SetPaletteName(palette);
    }
    return sprite;
}

// The member pointer picks frames or masks, so one check serves both. A negative look turns into a
// huge unsigned index and is refused by the same comparison.
CSpriteHandle* LookImage(const std::array<std::unique_ptr<CSpriteHandle>, kLooks> ArmsImages::*images, ArmsLook look)
{
    const auto index = static_cast<std::size_t>(look);
    if (g_images == nullptr || index >= kLooks) {
        return nullptr;
    }
    return ((*g_images).*images)[index].get();
}

} // namespace

void LoadCoatOfArmsImages()
{
    auto images = std::make_unique<ArmsImages>();
    images->arms.reserve(kCountrySlotCount);
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        // Slots are added in order, a null sprite included, so that the position in the vector is
        // the slot number; skipping one would shift all later arms.
        images->arms.push_back(LoadCoa(GetTagFromId(slot), "coa.bmp"));
    }
    for (std::size_t look = 0; look < kLooks; ++look) {
        images->frames[look] = LoadCoa(kLookNames[look], nullptr);
        images->masks[look] = LoadCoa(std::string(kLookNames[look]) + "_mask", "mask.bmp");
    }
    images->quarter = LoadCoa("quarter", nullptr);
    images->underlay = MakeSprite("gfx\\interface\\control_underlay.bmp");
    images->overlay = MakeSprite("gfx\\interface\\control_overlay.bmp");
    // The new set replaces the old one only once it is complete, so both are in memory during a
    // reload.
    g_images = std::move(images);
}

void FreeCoatOfArmsImages()
{
    g_images.reset();
}

CSpriteHandle* GetCountryArmsImage(std::int32_t slot)
{
    // A negative slot must be refused here, before the cast makes it unsigned.
    if (g_images == nullptr || slot < 0 || slot >= kCountrySlotCount) {
        return nullptr;
    }
    return g_images->arms[static_cast<std::size_t>(slot)].get();
}

CSpriteHandle* GetArmsFrame(ArmsLook look)
{
    return LookImage(&ArmsImages::frames, look);
}

CSpriteHandle* GetArmsMask(ArmsLook look)
{
    return LookImage(&ArmsImages::masks, look);
}

CSpriteHandle* GetControlUnderlay()
{
    return g_images != nullptr ? g_images->underlay.get() : nullptr;
}

CSpriteHandle* GetControlOverlay()
{
    return g_images != nullptr ? g_images->overlay.get() : nullptr;
}
