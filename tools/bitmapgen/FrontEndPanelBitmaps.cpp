/** @file FrontEndPanelBitmaps.cpp The demo data's pictures of the menus' panels. */
#include "bitmapgen/FrontEndPanelBitmaps.h"

#include <functional>
#include <string>

namespace {

// Paints each panel picture by asking a colour function for every pixel, row by row from the top,
// then encodes the result in 24 bits and appends it to the caller's list. The lambdas decide
// between rim, field and see-through colour, mostly through a shared rim test. A name may carry a
// subfolder, as the credits' pictures do.
void AddPicture(std::vector<DemoBitmap>& bitmaps, const std::string& name, int width, int height,
                const std::function<Rgb(int x, int y)>& colour)
{
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(colour(x, y));
        }
    }
    bitmaps.push_back({"gfx/interface/frontend/" + name, EncodeBitmap(pixels, static_cast<std::size_t>(width))});
}

bool OnRim(int x, int y, int width, int height, int rim)
{
    return x < rim || y < rim || x >= width - rim || y >= height - rim;
}

} // namespace

void AddFrontEndPanelBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    AddPicture(bitmaps, "scenariomap_frame.bmp", kMapFrameWidth, kMapFrameHeight, [](int x, int y) {
        return OnRim(x, y, kMapFrameWidth, kMapFrameHeight, kMapFrameRim) ? kFrontEndRim : kFrontEndSeeThrough;
    });
    AddPicture(bitmaps, "box_options.bmp", kOptionsBoxWidth, kOptionsBoxHeight, [](int x, int y) {
        return OnRim(x, y, kOptionsBoxWidth, kOptionsBoxHeight, kOptionsBoxRim) ? kFrontEndRim : kFrontEndField;
    });
    AddPicture(bitmaps, "endgame.bmp", kEndGameWidth, kEndGameHeight, [](int x, int y) {
        // Rows outside 160 to 539 are settled first, so the rim test below sees only rows of the
        // field.
        if (y < kEndGameFieldTop || y >= kEndGameFieldBottom) {
            return kFrontEndSeeThrough;
        }
        // Shifting y makes the field's top row 0 of a box 380 high, which puts the rim on rows 160
        // to 167 and 532 to 539 of the picture.
        return OnRim(x, y - kEndGameFieldTop, kEndGameWidth, kEndGameFieldBottom - kEndGameFieldTop, kMapFrameRim)
                   ? kFrontEndRim
                   : kFrontEndField;
    });
    AddPicture(bitmaps, "credits/back.bmp", kCreditsWidth, kCreditsBackHeight, [](int, int) { return kCreditsBack; });
    AddPicture(bitmaps, "credits/bar.bmp", kCreditsWidth, kCreditsBarHeight, [](int, int) { return kCreditsBar; });
}
