/** @file CTQStatusBar.cpp The status bar's picture, its painting and the table of its colours. */
#include "widgets/CTQStatusBar.h"

#include "core/CountrySlots.h"
#include "core/TagColours.h"
#include "drawing/CPalette.h"
#include "drawing/CPaletteDB.h"
#include "graphics/CImageNode.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr const char* kPalette = "statusbar.act";

std::vector<std::uint8_t>& Colours()
{
    // Made at the first call and shared by the builder and the lookup, so a lookup that comes
    // before the build finds an empty table, not an unmade one.
    static std::vector<std::uint8_t> colours;
    return colours;
}

} // namespace

CTQStatusBar::CTQStatusBar(std::int32_t width, std::int32_t height, std::int32_t border)
    : CSpriteWorld(width, height, 8), border_(border)
{
    const CPalette* palette = ::GetPalette(kPalette);
    SetPalette(palette);
    SetWholeBox(true);
    SetOrigin(0, 0);
    CImageNode* image = GetImage();
    std::uint8_t* pixels = image != nullptr ? image->Lock() : nullptr;
    if (pixels == nullptr) {
        return;
    }
    // The picture holds palette indexes, not colours, so black has to be looked up; without the
    // palette index 0 stands in.
    const std::uint8_t black = palette != nullptr ? palette->FindColor(0, 0, 0) : 0;
    for (std::int32_t row = 0; row < image->GetHeight(); ++row) {
        // Rows lie a pitch apart, which may be more than the width, so each row's start is
        // reckoned by pitch and only the width is filled.
        std::fill_n(pixels + static_cast<std::ptrdiff_t>(row) * image->GetPitch(), image->GetWidth(), black);
    }
    image->Unlock();
}

void CTQStatusBar::SetValue(std::int32_t percent, std::uint8_t index, std::uint8_t empty)
{
    CImageNode* image = GetImage();
    std::uint8_t* pixels = image != nullptr ? image->Lock() : nullptr;
    if (pixels == nullptr) {
        return;
    }
    const std::int32_t width = image->GetWidth();
    const std::int32_t height = image->GetHeight();
    // With a border of 2, width - 4 is the whole inside. A bar 54 wide at 50 percent fills 50 * 50
    // / 100 = 25 columns; at 0 percent the floor of 2 still shows a sliver of colour.
    const std::int32_t filled = std::max(std::clamp(percent, 0, 100) * (width - 4) / 100, 2);
    for (std::int32_t row = border_; row < height - border_; ++row) {
        std::uint8_t* line = pixels + static_cast<std::ptrdiff_t>(row) * image->GetPitch();
        // Both parts are written each time, so a lower value wipes the longer run left by the one
        // before. The border is skipped and keeps the black of the constructor.
        for (std::int32_t column = border_; column < width - border_; ++column) {
            line[column] = column - border_ < filled ? index : empty;
        }
    }
    image->Unlock();
}

void CTQStatusBar::SetValueIndexedColour(std::int32_t percent, std::int32_t colour)
{
    SetValue(percent, GetStatusBarColour(colour));
}

void CTQStatusBar::SetValueCountryColour(std::int32_t percent, std::int32_t slot)
{
    // Slot 0 is entry 5, just after the fixed colours; BuildStatusBarColours must append in that
    // same order.
    SetValue(percent, GetStatusBarColour(kFixedColours + slot));
}

bool CTQStatusBar::HitTestMap(std::int32_t x, std::int32_t y) const
{
    const CPoint at = GetMapPosition();
    // The right and bottom edges are outside: a bar at x 10 and 20 wide is hit from 10 to 29.
    return x >= at.x && x < at.x + GetWidth() && y >= at.y && y < at.y + GetHeight();
}

void BuildStatusBarColours()
{
    // Without the palette the table stays as it was, for the clearing comes only after this check.
    const CPalette* palette = GetPalette(kPalette);
    if (palette == nullptr) {
        return;
    }
    constexpr std::array<TagRgb, CTQStatusBar::kFixedColours> kFixed = {
        TagRgb{0, 255, 0}, TagRgb{128, 255, 0}, TagRgb{255, 255, 0}, TagRgb{255, 160, 0}, TagRgb{255, 0, 0}};
    std::vector<std::uint8_t>& colours = Colours();
    colours.clear();
    for (const TagRgb& rgb : kFixed) {
        colours.push_back(palette->FindColor(rgb[0], rgb[1], rgb[2]));
    }
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        TagRgb rgb{};
        GetCountryColour(rgb, slot);
        colours.push_back(palette->FindColor(rgb[0], rgb[1], rgb[2]));
    }
}

std::uint8_t GetStatusBarColour(std::int32_t entry)
{
    const std::vector<std::uint8_t>& colours = Colours();
    return entry >= 0 && static_cast<std::size_t>(entry) < colours.size() ? colours[static_cast<std::size_t>(entry)] : 0;
}
