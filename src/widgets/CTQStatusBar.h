/** @file CTQStatusBar.h A small map sprite that shows a percentage as a coloured run inside a black border. */
#pragma once

#include "graphics/CSpriteWorld.h"
#include "military/UnitDisplay.h"

#include <cstdint>

/// An 8-bit picture in the status-bar palette, black as made; each value paints its
/// inside anew and the picture keeps it until the next. Every point of its box counts
/// for a hit.
class CTQStatusBar : public CSpriteWorld, public UnitBar {
public:
    /// The palette index of the inside's empty part.
    static constexpr std::uint8_t kEmpty = 255;
    /// The table's fixed colours come first; the country slots' colours follow.
    static constexpr std::int32_t kFixedColours = 5;

    CTQStatusBar(std::int32_t width, std::int32_t height, std::int32_t border);

    /// The percentage clamped to 0..100 in the palette index, at least 2 columns filled,
    /// the rest of the inside in the empty index.
    void SetValue(std::int32_t percent, std::uint8_t index, std::uint8_t empty = kEmpty);
    /// In the colour of the table's entry; palette index 0 for an entry outside it.
    void SetValueIndexedColour(std::int32_t percent, std::int32_t colour) override;
    void SetValueCountryColour(std::int32_t percent, std::int32_t slot) override;

    void SetMapPosition(std::int32_t x, std::int32_t y) override { CSpriteWorld::SetMapPosition(x, y); }
    CPoint GetMapPosition() const override { return CSpriteWorld::GetMapPosition(); }
    std::int32_t GetWidth() const override { return CSprite::GetWidth(); }
    std::int32_t GetHeight() const override { return CSprite::GetHeight(); }
    /// The map point lies in its box, its top left corner at its map point.
    bool HitTestMap(std::int32_t x, std::int32_t y) const override;
    /// 0 for a plain bar; a unit's bar answers 1.
    virtual int IsUnitBar() const { return 0; }

    std::int32_t GetBorder() const { return border_; }

private:
    std::int32_t border_;
};

/// The table of the bars' colours as palette indexes of the status-bar palette: green,
/// yellow-green, yellow, orange, red, then each country slot's colour. Made once at
/// start-up, from the palette "statusbar.act".
void BuildStatusBarColours();
/// The palette index of the entry; 0 before the table is made or outside it.
std::uint8_t GetStatusBarColour(std::int32_t entry);
