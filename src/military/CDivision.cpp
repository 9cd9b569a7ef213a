/** @file CDivision.cpp The division's troops and the count of divisions below one troop. */
#include "military/CDivision.h"

namespace {

std::uint32_t g_belowOneTroop = 0;

} // namespace

// A new division has no troops yet.
CDivision::CDivision()
{
    ++g_belowOneTroop;
}

CDivision::CDivision(CTQID id) : CTQDynamicObject(id)
{
    ++g_belowOneTroop;
}

CDivision::~CDivision()
{
    if (IsBelowOneTroop()) {
        --g_belowOneTroop;
    }
}

void CDivision::SetTotalTroops(float troops)
{
    const bool wasBelow = IsBelowOneTroop();
    totalTroops_ = troops;
    if (IsBelowOneTroop() && !wasBelow) {
        ++g_belowOneTroop;
    } else if (!IsBelowOneTroop() && wasBelow) {
        --g_belowOneTroop;
    }
}

std::uint32_t CDivision::CountBelowOneTroop()
{
    return g_belowOneTroop;
}
