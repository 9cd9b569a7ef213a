/** @file CTQBlackFrame.cpp A ready-drawn box lined in black. */
#include "widgets/CTQBlackFrame.h"

#include "graphics/CImageNode.h"
#include "widgets/FrameOutline.h"

CTQBlackFrame::CTQBlackFrame(std::int32_t width, std::int32_t height, const char* title) : CSprite(width, height, kFrameBits)
{
    DrawFrameBox(*GetImage(), title, FrameBlackColour(), FrameFillColour());
}
