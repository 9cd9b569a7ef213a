/** @file NoRevoltsSwitch.cpp The console's no-revolts switch. */
#include "core/NoRevoltsSwitch.h"

namespace {

bool g_noRevolts = false;

} // namespace

bool IsNoRevoltsOn()
{
    return g_noRevolts;
}

void SetNoRevolts(bool on)
{
    g_noRevolts = on;
}
