/** @file CoatOfArmsImages.cpp The pictures a country's map marker is drawn from: every slot's arms, the control underlay and overlay. */
#include "countries/CoatOfArmsImages.h"

#include "core/TagTable.h"
#include "drawing/CSpriteHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct ArmsImages {
    std::vector<std::unique_ptr<CSpriteHandle>> arms; ///< by slot
    std::unique_ptr<CSpriteHandle> underlay;
    std::unique_ptr<CSpriteHandle> overlay;
};

std::unique_ptr<ArmsImages> g_images;

} // namespace

void LoadCoatOfArmsImages()
{
    auto images = std::make_unique<ArmsImages>();
    images->arms.reserve(kCountrySlotCount);
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        const std::string path = std::string("gfx\\coa\\") + GetTagFromId(slot) + ".bmp";
        images->arms.push_back(MakeSprite(path.c_str()));
        if (images->arms.back() != nullptr) {
            images->arms.back()->SetPaletteName("coa.bmp");
        }
    }
    images->underlay = MakeSprite("gfx\\interface\\control_underlay.bmp");
    images->overlay = MakeSprite("gfx\\interface\\control_overlay.bmp");
    g_images = std::move(images);
}

void FreeCoatOfArmsImages()
{
    g_images.reset();
}

CSpriteHandle* GetCountryArmsImage(std::int32_t slot)
{
    if (g_images == nullptr || slot < 0 || slot >= kCountrySlotCount) {
        return nullptr;
    }
    return g_images->arms[static_cast<std::size_t>(slot)].get();
}

CSpriteHandle* GetControlUnderlay()
{
    return g_images != nullptr ? g_images->underlay.get() : nullptr;
}

CSpriteHandle* GetControlOverlay()
{
    return g_images != nullptr ? g_images->overlay.get() : nullptr;
}
