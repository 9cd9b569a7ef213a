/** @file NoWarSwitch.cpp The console's no-war switch. */
#include "core/NoWarSwitch.h"

namespace {

bool g_noWar = false;

} // namespace

bool IsNoWarOn()
{
    return g_noWar;
}

void SetNoWar(bool on)
{
    g_noWar = on;
}
