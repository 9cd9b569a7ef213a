/** @file CTQCountryArms.cpp The country's tag, its flag palette and its coat of arms. */
#include "countries/CTQCountry.h"

#include "core/TagTable.h"
#include "countries/CoatOfArmsImages.h"
#include "data/CopyText.h"
#include "drawing/CSpriteWorld.h"

namespace {

/// The coat of arms is a picture of 64 x 64 pixels at 16 bits.
constexpr std::int32_t kArmsSize = 64;
constexpr std::int32_t kArmsDepth = 16;
/// The arms sit inside the frame, drawn at half their size.
constexpr std::int32_t kArmsOffset = 16;
constexpr std::int32_t kArmsZoom = 2;

/// Draws the picture, when there is one, into the coat of arms at the position.
void DrawLayer(CSprite* layer, CSpriteWorld& coatOfArms, std::int32_t at)
{
    if (layer == nullptr) {
        return;
    }
    layer->SetTarget(&coatOfArms);
    layer->SetPosition(at, at);
    layer->Draw();
}

} // namespace

void CTQCountry::SetTag(const char* tag)
{
    CopyText(tag_, tag);
    flagPalette_ = &GetTagEntry(GetIdFromTag(tag_))->palette;
}

void CTQCountry::BuildCoatOfArms()
{
    coatOfArms_ = std::make_unique<CSpriteWorld>(kArmsSize, kArmsSize, kArmsDepth);
    coatOfArms_->UseKeyColourForTransparency();
    DrawLayer(GetControlUnderlay(), *coatOfArms_, 0);
    if (CSprite* arms = GetCountryArmsImage(GetId().number)) {
        arms->SetZoom(kArmsZoom);
        DrawLayer(arms, *coatOfArms_, kArmsOffset);
    }
    DrawLayer(GetControlOverlay(), *coatOfArms_, 0);
}
