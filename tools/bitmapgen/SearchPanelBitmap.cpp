/** @file SearchPanelBitmap.cpp The demo data's search panel. */
#include "bitmapgen/SearchPanelBitmap.h"

// Paints the search panel pixel by pixel, a rim round a plain field, and appends the encoded
// picture to the caller's list.
void AddSearchPanelBitmap(std::vector<DemoBitmap>& bitmaps)
{
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(kSearchPanelWidth * kSearchPanelHeight));
    for (int y = 0; y < kSearchPanelHeight; ++y) {
        for (int x = 0; x < kSearchPanelWidth; ++x) {
            // With a rim of 2, columns 0, 1, 598 and 599 and rows 0, 1, 62 and 63 belong to it.
            const bool rim = x < kSearchPanelRim || y < kSearchPanelRim || x >= kSearchPanelWidth - kSearchPanelRim ||
                             y >= kSearchPanelHeight - kSearchPanelRim;
            pixels.push_back(rim ? kSearchPanelRimColour : kSearchPanelFieldColour);
        }
    }
    bitmaps.push_back({"gfx/interface/searchpanel.bmp", EncodeBitmap(pixels, kSearchPanelWidth)});
}
