/** @file GotoBoxMaker.cpp The installed maker of the goto box. */
#include "widgets/GotoBoxMaker.h"

#include "graphics/CDrawable.h"

#include <utility>

namespace {
GotoBoxMaker g_maker;
}

void SetGotoBoxMaker(GotoBoxMaker maker)
{
    g_maker = std::move(maker);
}

std::unique_ptr<CDrawable> MakeGotoBox()
{
    return g_maker ? g_maker() : nullptr;
}
