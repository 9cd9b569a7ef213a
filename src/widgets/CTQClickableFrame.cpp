/** @file CTQClickableFrame.cpp A button that is an outline, lit by state. */
#include "widgets/CTQClickableFrame.h"

#include "graphics/CImageNode.h"
#include "widgets/FrameOutline.h"

#include <array>

CTQClickableFrame::CTQClickableFrame(std::int32_t width, std::int32_t height, const char* title)
    : CTQBtn(kFrames * width, height, kFrameBits)
{
    const std::uint16_t line = FrameLineColour();
    const std::uint16_t light = FrameLightColour();
    // Up and highlighted are lit from the top left; pressed from the bottom right.
    const std::array<SFrameColours, kFrames> looks = {{{light, light, line, line},
                                                       {FrameLighterColour(), FrameLighterColour(), FrameBlackColour(), line},
                                                       {line, line, light, line},
                                                       {line, line, line, FrameBlackColour()}}};
    CImageNode& image = *GetImage();
    for (std::int32_t k = 0; k < kFrames; ++k) {
        DrawFrameOutline(image, k * width, width, height, title, looks[k]);
    }
    SetWholeBox(true);
}
