/** @file UnitWindowBitmaps.cpp The placeholder bitmaps of the army windows. */
#include "bitmapgen/UnitWindowBitmaps.h"

#include "bitmapgen/LocalPlayerBitmaps.h"

#include <iterator>
#include <string>

namespace {

// One small square icon: the loop at the end of AddUnitWindowBitmaps turns each entry into a
// picture of a single colour.
struct Icon {
    // File name without folder or extension; "unit_icon_av" becomes
    // "gfx/interface/unit_icon_av.bmp".
    const char* name;
    Rgb colour;
};

// Every channel is a multiple of 8, so cutting it to five bits loses nothing: 232 is 29 * 8. A new
// entry needs such a colour too, and one no other picture here has, or a test could take one icon
// for another.
constexpr Icon kIcons[] = {
    {"unit_icon_av", {232, 96, 32}},      {"unit_icon_dv", {32, 96, 232}},         {"unit_icon_strength", {232, 200, 32}},
    {"unit_icon_knights", {160, 32, 48}}, {"unit_icon_cavalry", {48, 160, 32}},    {"unit_icon_archer", {32, 48, 160}},
    {"unit_icon_horsearcher", {160, 160, 32}}, {"unit_icon_infantry", {32, 160, 160}}, {"unit_icon_pikemen", {160, 32, 160}},
    {"unit_icon_militia", {96, 96, 96}},
};

} // namespace

// Appends 18 pictures and leaves earlier entries in place, so a second call would add every path
// twice.
void AddUnitWindowBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const std::string folder = "gfx/interface/";
    bitmaps.push_back({folder + "unit_bground.bmp",
                       PlainFrames(kUnitBackgroundWidth, kUnitBackgroundHeight, {kUnitBackgroundColour})});
    bitmaps.push_back({folder + "unit_panel1.bmp",
                       PlainFrames(kUnitTroopsPanelWidth, kUnitTroopsPanelHeight, {kUnitTroopsPanelColour})});
    bitmaps.push_back({folder + "unit_panel2.bmp",
                       PlainFrames(kUnitLowerPanelWidth, kUnitLowerPanelHeight, {kUnitLowerPanelColour})});
    bitmaps.push_back({folder + "unit_panel3.bmp",
                       PlainFrames(kUnitNamePanelWidth, kUnitNamePanelHeight, {kUnitNamePanelColour})});
    bitmaps.push_back({folder + "unit_icons.bmp", PlainFrames(kUnitIconsWidth, kUnitIconsHeight, {kUnitIconsColour})});
    // The iterator pair passes the whole array, one colour per frame, so the array's order is the
    // frame order: normal, lit, pressed, grey.
    bitmaps.push_back({folder + "unit_regbg.bmp", PlainFrames(kUnitRowWidth, kUnitRowHeight,
                                                              {std::begin(kUnitRowColours), std::end(kUnitRowColours)})});
    bitmaps.push_back({folder + "unit_armybg.bmp", PlainFrames(kUnitRowWidth, kUnitRowHeight,
                                                               {std::begin(kArmyRowColours), std::end(kArmyRowColours)})});
    // Kept out of kIcons because its colour is a constant in the header, where other code can name
    // it.
    bitmaps.push_back({folder + "unit_icon_attrition.bmp",
                       PlainFrames(kUnitIconSide, kUnitIconSide, {kAttritionIconColour})});
    for (const Icon& icon : kIcons) {
        bitmaps.push_back({folder + icon.name + ".bmp", PlainFrames(kUnitIconSide, kUnitIconSide, {icon.colour})});
    }
}
