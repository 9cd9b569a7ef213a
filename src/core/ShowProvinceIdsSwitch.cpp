/** @file ShowProvinceIdsSwitch.cpp The console's province-id switch. */
#include "core/ShowProvinceIdsSwitch.h"

namespace {

bool g_showProvinceIds = false;

} // namespace

bool IsShowProvinceIdsOn()
{
    return g_showProvinceIds;
}

void SetShowProvinceIds(bool on)
{
    g_showProvinceIds = on;
}
