/** @file CStatelessButton.cpp A button of one picture. */
#include "widgets/CStatelessButton.h"

CStatelessButton::CStatelessButton(std::int32_t width, std::int32_t height, std::int32_t bits)
    : CTQBtn(width, height, bits)
{
    SetFrameCount(1);
}
