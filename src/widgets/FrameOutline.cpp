/** @file FrameOutline.cpp The outline every frame sprite draws into its picture. */
#include "widgets/FrameOutline.h"

#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"

namespace {

constexpr const char* kTitleFont = "gfx\\fonts\\proforma12.bmp";
/// With a title the box's top runs this far down, the title above it.
constexpr std::int32_t kTitledTop = 6;
constexpr std::int32_t kTitleX = 5;

void Line(CImage& image, std::uint16_t colour, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    image.SetPenColour(colour);
    image.DrawLine(x1, y1, x2, y2);
}

} // namespace

std::uint16_t FrameLineColour()
{
    return CVideo::MakeColor(116, 101, 94);
}

std::uint16_t FrameFillColour()
{
    return CVideo::MakeColor(168, 148, 137);
}

std::uint16_t FrameLightColour()
{
    return CVideo::MakeColor(200, 185, 178);
}

std::uint16_t FrameLighterColour()
{
    return CVideo::MakeColor(225, 210, 200);
}

std::uint16_t FrameBlackColour()
{
    return CVideo::MakeColor(0, 0, 0);
}

std::int32_t DrawFrameOutline(CImage& image, std::int32_t x, std::int32_t width, std::int32_t height,
                              const char* title, const SFrameColours& colours)
{
    const std::int32_t right = x + width - 1;
    const std::int32_t bottom = height - 1;
    const std::int32_t top = title != nullptr ? kTitledTop : 0;
    Line(image, colours.rightAndBottom, right, top, right, bottom);
    Line(image, colours.rightAndBottom, x, bottom, right, bottom);
    Line(image, colours.left, x, top, x, bottom);
    if (title == nullptr) {
        Line(image, colours.top, x, 0, right, 0);
        return 0;
    }
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kTitleFont);
    std::int32_t titleWidth = 0;
    if (font != nullptr) {
        font->DrawText(title, x + kTitleX, 0, &image, colours.title, nullptr);
        titleWidth = font->GetTextWidth(title);
    }
    Line(image, colours.top, x, kTitledTop, x + kTitleX - 1, kTitledTop);
    Line(image, colours.top, x + titleWidth + kTitleX, kTitledTop, right, kTitledTop);
    return titleWidth;
}

void DrawFrameBox(CImage& image, const char* title, std::uint16_t line, std::optional<std::uint16_t> fill)
{
    const std::int32_t width = image.GetWidth();
    const std::int32_t height = image.GetHeight();
    image.Clear();
    const std::int32_t titleWidth = DrawFrameOutline(image, 0, width, height, title, {line, line, line, line});
    if (!fill) {
        return;
    }
    // Through the title's gap the fill would run out over the whole band above the box:
    // the gap is closed while the inside fills and opened again after.
    // (The line up to the gap stops short of its end, so the gap starts a pixel early.)
    const std::int32_t gapStart = kTitleX - 1;
    const std::int32_t gapEnd = kTitleX + titleWidth;
    if (title != nullptr) {
        Line(image, line, gapStart, kTitledTop, gapEnd, kTitledTop);
    }
    image.FloodFill(width / 2, height / 2, *fill);
    if (title != nullptr) {
        Line(image, CVideo::GetColorKey(), gapStart, kTitledTop, gapEnd, kTitledTop);
    }
}
