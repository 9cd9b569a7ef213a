/** @file MarriageBitmaps.cpp The demo data's backgrounds of the marriage action. */
#include "bitmapgen/MarriageBitmaps.h"

#include <string>

// Appends two pictures of equal size that differ only in path and colour; the lambda fills 244 *
// 226 = 55144 pixels with one colour and passes the row width, from which the height follows.
void AddMarriageBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const auto flat = [](Rgb colour) {
        return EncodeBitmap(std::vector<Rgb>(static_cast<std::size_t>(kMarriageBackgroundWidth * kMarriageBackgroundHeight),
                                             colour),
                            kMarriageBackgroundWidth);
    };
    bitmaps.push_back({"gfx/interface/marriage_bground.bmp", flat(kMarriageFirstStepColour)});
    bitmaps.push_back({"gfx/interface/marriage_bground2.bmp", flat(kMarriageSecondStepColour)});
}
