/** @file MousePosition.cpp The installed answer about the mouse. */
#include "core/MousePosition.h"

namespace {

MousePositionQuery g_query = nullptr;

} // namespace

void SetMousePositionQuery(MousePositionQuery query)
{
    g_query = query;
}

CPoint QueryMousePosition()
{
    return g_query != nullptr ? g_query() : CPoint{};
}
