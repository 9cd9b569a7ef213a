/** @file CDrawable.cpp The base of everything drawn. */
#include "graphics/CDrawable.h"

int CDrawable::Draw(std::int32_t)
{
    return 0;
}
