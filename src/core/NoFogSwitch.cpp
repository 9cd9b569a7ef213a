/** @file NoFogSwitch.cpp The console's no-fog switch. */
#include "core/NoFogSwitch.h"

namespace {

bool g_noFog = false;

} // namespace

bool IsNoFogOn()
{
    return g_noFog;
}

void SetNoFog(bool on)
{
    g_noFog = on;
}
