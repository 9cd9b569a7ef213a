/** @file InstalledRequestQueue.cpp The stand-in: no queue, nothing to renumber. */
#include "countries/InstalledRequestQueue.h"

void ReplaceRequestCountryIds(std::int32_t, std::int32_t) {}
