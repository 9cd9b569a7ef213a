/** @file CDrawable.cpp The base drawable draws nothing. */
#include "graphics/CDrawable.h"

int CDrawable::Draw(std::int32_t)
{
    return 0;
}
