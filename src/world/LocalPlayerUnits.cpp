/** @file LocalPlayerUnits.cpp The installed answer about the local player's units. */
#include "world/LocalPlayerUnits.h"

namespace {

UnitOwnerQuery g_query = nullptr;

} // namespace

void SetLocalPlayerUnitQuery(UnitOwnerQuery query)
{
    g_query = query;
}

bool LocalPlayerOwnsUnit(const CTQUnit& unit)
{
    return g_query != nullptr && g_query(unit);
}
