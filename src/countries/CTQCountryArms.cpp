/** @file CTQCountryArms.cpp The country's tag, its flag palette and its coat of arms. */
#include "countries/CTQCountry.h"

#include "core/TagTable.h"
#include "data/CopyText.h"
#include "drawing/CSpriteWorld.h"

namespace {

/// The coat of arms is a picture of 64 x 64 pixels at 16 bits.
constexpr std::int32_t kArmsSize = 64;
constexpr std::int32_t kArmsDepth = 16;

} // namespace

void CTQCountry::SetTag(const char* tag)
{
    CopyText(tag_, tag);
    flagPalette_ = &GetTagEntry(GetIdFromTag(tag_))->palette;
}

void CTQCountry::BuildCoatOfArms()
{
    // The underlay, the tag's arms and the overlay are drawn into it once the sprites can draw.
    coatOfArms_ = std::make_unique<CSpriteWorld>(kArmsSize, kArmsSize, kArmsDepth);
}
