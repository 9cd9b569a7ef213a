/** @file CTQFrame.cpp A ready-drawn outline, see-through inside. */
#include "widgets/CTQFrame.h"

#include "graphics/CImageNode.h"
#include "widgets/FrameOutline.h"

CTQFrame::CTQFrame(std::int32_t width, std::int32_t height, const char* title) : CSprite(width, height, kFrameBits)
{
    DrawFrameBox(*GetImage(), title, FrameLineColour(), std::nullopt);
}
