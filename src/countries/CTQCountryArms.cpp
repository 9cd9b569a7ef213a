/** @file CTQCountryArms.cpp The country's tag, its flag palette and its coat of arms. */
#include "countries/CTQCountry.h"

#include "core/TagTable.h"
#include "countries/CoatOfArmsImages.h"
#include "data/CopyText.h"
#include "drawing/CSpriteHandle.h"

namespace {

/// The coat of arms is a picture of 64 x 64 pixels at 16 bits.
constexpr std::int32_t kArmsSize = 64;
constexpr std::int32_t kArmsDepth = 16;
/// The arms sit inside the frame, drawn at a quarter of their size.
constexpr std::int32_t kArmsOffset = 16;
constexpr std::int32_t kArmsZoom = 2;

/// Draws the picture, when there is one, into the coat of arms at the position.
void DrawLayer(CSpriteHandle* layer, CSpriteHandle& coatOfArms, std::int32_t at)
{
    if (layer == nullptr) {
        return;
    }
    layer->SetPosition(at, at);
    layer->DrawInto(coatOfArms);
}

} // namespace

void CTQCountry::SetTag(const char* tag)
{
    CopyText(tag_, tag);
    flagPalette_ = &GetTagEntry(GetIdFromTag(tag_))->palette;
}

void CTQCountry::BuildCoatOfArms()
{
    // A blank sprite shows its key colour, so what lies beneath shows through where no layer is.
    coatOfArms_ = MakeBlankSprite(kArmsSize, kArmsSize, kArmsDepth, CSpriteHandle::Kind::kMap);
    if (coatOfArms_ == nullptr) {
        return;
    }
    DrawLayer(GetControlUnderlay(), *coatOfArms_, 0);
    if (CSpriteHandle* arms = GetCountryArmsImage(GetId().number)) {
        arms->SetZoom(kArmsZoom);
        DrawLayer(arms, *coatOfArms_, kArmsOffset);
    }
    DrawLayer(GetControlOverlay(), *coatOfArms_, 0);
}
