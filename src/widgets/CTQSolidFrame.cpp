/** @file CTQSolidFrame.cpp A ready-drawn filled box, optionally titled. */
#include "widgets/CTQSolidFrame.h"

#include "graphics/CImageNode.h"
#include "widgets/FrameOutline.h"

namespace {

// The caller's number is cut to its low 16 bits, so 0x1F800 draws as 0xF800. The default is tested
// before the cut, since -1 cut down would be the valid pixel 65535.
std::uint16_t ColourOr(std::int32_t colour, std::uint16_t fallback)
{
    return colour == CTQSolidFrame::kDefaultColour ? fallback : static_cast<std::uint16_t>(colour);
}

} // namespace

CTQSolidFrame::CTQSolidFrame(std::int32_t width, std::int32_t height, const char* title, std::int32_t lineColour,
                             std::int32_t fillColour)
    : CSprite(width, height, kFrameBits)
{
    DrawFrameBox(*GetImage(), title, ColourOr(lineColour, FrameLineColour()), ColourOr(fillColour, FrameFillColour()));
}
