/** @file LivingCounts.cpp The installed count of the living. */
#include "realm/LivingCounts.h"

namespace {

// Forwards each call to the function installed last; no count is stored here, so every query runs
// the callback afresh.
LivingCountsQuery g_query = nullptr;
LivingWomanCounter g_womanCounter = nullptr;

} // namespace

void SetLivingCountsQuery(LivingCountsQuery query)
{
    g_query = query;
}

LivingCounts GetLivingCounts()
{
    return g_query != nullptr ? g_query() : LivingCounts{};
}

void SetLivingWomanCounter(LivingWomanCounter counter)
{
    g_womanCounter = counter;
}

void CountNewLivingWoman()
{
    // The counter is installed separately from the query, so either may be null alone.
    if (g_womanCounter != nullptr) {
        g_womanCounter();
    }
}
