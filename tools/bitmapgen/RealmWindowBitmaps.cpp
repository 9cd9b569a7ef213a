/** @file RealmWindowBitmaps.cpp The placeholder bitmaps of the realm window. */
#include "bitmapgen/RealmWindowBitmaps.h"

#include "bitmapgen/LocalPlayerBitmaps.h"

#include <iterator>
#include <string>

// Appends the realm window's pictures to the caller's list, one entry for each file under
// "gfx/interface/". Sizes and colours come from the constants in the header, so a test that uses
// the same constants stays in step with the pictures. PlainFrames takes the size of a single frame
// and a list of colours, one for each frame.
void AddRealmWindowBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const std::string folder = "gfx/interface/";
    bitmaps.push_back({folder + "realm_bground.bmp",
                       PlainFrames(kRealmBackgroundWidth, kRealmBackgroundHeight, {kRealmBackgroundColour})});
    bitmaps.push_back({folder + "realm_tab1.bmp",
                       PlainFrames(kRealmTabWidth, kRealmTabHeight,
                                   {std::begin(kRealmLawsTabColours), std::end(kRealmLawsTabColours)})});
    bitmaps.push_back({folder + "realm_tab2.bmp",
                       PlainFrames(kRealmTabWidth, kRealmTabHeight,
                                   {std::begin(kRealmAdvancesTabColours), std::end(kRealmAdvancesTabColours)})});
    bitmaps.push_back({folder + "realm_listbground1.bmp",
                       PlainFrames(kRealmRowWidth, kRealmRowHeight, {kRealmEvenRowColour})});
    bitmaps.push_back({folder + "realm_listbground2.bmp",
                       PlainFrames(kRealmRowWidth, kRealmRowHeight, {kRealmOddRowColour})});
    bitmaps.push_back({folder + "miniseal.bmp", PlainFrames(kMiniSealSide, kMiniSealSide, {kMiniSealColour})});
    // The order of the colours is the meaning of the frames: index 0 stands for no advances and
    // index 5 for five.
    bitmaps.push_back({folder + "tech_counter.bmp",
                       PlainFrames(kTechCounterWidth, kTechCounterHeight,
                                   {std::begin(kTechCounterColours), std::end(kTechCounterColours)})});
    bitmaps.push_back({folder + "tech_missile_bows.bmp",
                       PlainFrames(kTechStripWidth, kTechStripHeight, {kTechStripColour})});
    // An overlay frame is one column wide, 36 pixels against the strip's 5 * 36 = 180, so it
    // covers a single advance.
    bitmaps.push_back({folder + "tech_overlay.bmp",
                       PlainFrames(kTechColumnWidth, kTechStripHeight,
                                   {std::begin(kTechOverlayColours), std::end(kTechOverlayColours)})});
}
