/** @file FrontEndStandIn.cpp Stand-in of the front end: whether it is active, and the game it chose. */
#include "app/FrontEndStandIn.h"

#include "core/GameState.h"

namespace {

bool g_keepOpen = false;

} // namespace

// The active flag is the game state's, which the figures left over from a game read too.
void FrontEndStandIn::Open()
{
    SetFrontEndActive(true);
}

void FrontEndStandIn::RunFrame()
{
    if (!g_keepOpen) {
        SetFrontEndActive(false);
    }
}

bool FrontEndStandIn::IsActive()
{
    return IsFrontEndActive();
}

void FrontEndStandIn::KeepOpen(bool keep)
{
    g_keepOpen = keep;
}

void FrontEndStandIn::Release()
{
    SetFrontEndActive(false);
}
