/** @file FrontEndStandIn.cpp Stand-in of the front end: whether it is active, and the game it chose. */
#include "app/FrontEndStandIn.h"

namespace {

bool g_active = false;
bool g_keepOpen = false;

} // namespace

void FrontEndStandIn::Open()
{
    g_active = true;
}

void FrontEndStandIn::RunFrame()
{
    if (!g_keepOpen) {
        g_active = false;
    }
}

bool FrontEndStandIn::IsActive()
{
    return g_active;
}

void FrontEndStandIn::KeepOpen(bool keep)
{
    g_keepOpen = keep;
}

void FrontEndStandIn::Release()
{
    g_active = false;
}
