/** @file AvailableStrength.cpp The installed answer to a country's free strength. */
#include "countries/AvailableStrength.h"

namespace {

AvailableStrengthQuery g_query = nullptr;

} // namespace

void SetAvailableStrengthQuery(AvailableStrengthQuery query)
{
    g_query = query;
}

float QueryAvailableStrength(std::int32_t slot)
{
    return g_query != nullptr ? g_query(slot) : 0.0F;
}
