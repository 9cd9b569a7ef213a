/** @file CBoxEntry.cpp An entry of an overlap box. */
#include "widgets/CBoxEntry.h"

#include "graphics/CSprite.h"

int CBoxEntry::HitTest(std::int32_t x, std::int32_t y)
{
    CSprite* drawable = GetDrawable();
    return drawable != nullptr ? drawable->HitTest(x, y) : 0;
}
