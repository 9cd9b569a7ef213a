/** @file CharacterWindowBitmaps.cpp The placeholder bitmaps of the character, country and court windows. */
#include "bitmapgen/CharacterWindowBitmaps.h"

#include "bitmapgen/LocalPlayerBitmaps.h"

#include <cstddef>
#include <string>

// Fills the caller's list with flat-coloured pictures for the character, court and country
// windows, pairing each path with the result of PlainFrames. The header's constants give the sizes
// and colours, and the entries are only appended, so whatever the list already holds stays in
// place.
void AddCharacterWindowBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const std::string folder = "gfx/interface/";
    bitmaps.push_back({folder + "char_bground.bmp",
                       PlainFrames(kCharacterBackgroundWidth, kCharacterBackgroundHeight, {kCharacterBackgroundColour})});
    bitmaps.push_back({folder + "court_bground.bmp",
                       PlainFrames(kPanelBackgroundWidth, kCourtBackgroundHeight, {kCourtBackgroundColour})});
    bitmaps.push_back({folder + "country_bground.bmp",
                       PlainFrames(kPanelBackgroundWidth, kCountryWindowBackgroundHeight, {kCountryWindowBackgroundColour})});
    bitmaps.push_back({folder + "loyaltybox.bmp", PlainFrames(kLoyaltyBoxWidth, kLoyaltyBoxHeight, {kLoyaltyBoxColour})});
    for (std::size_t tab = 0; tab < std::size(kCountryTabNames); ++tab) {
        // The index picks both the name and the row of colours, so the two tables must keep the
        // same order: tab 1 gives "btn_country_court.bmp" in the greens of row 1, its four colours
        // in the order stored.
        bitmaps.push_back({folder + "btn_country_" + kCountryTabNames[tab] + ".bmp",
                           PlainFrames(kCountryTabWidth, kCountryTabHeight,
                                       {std::begin(kCountryTabColours[tab]), std::end(kCountryTabColours[tab])})});
    }
}
