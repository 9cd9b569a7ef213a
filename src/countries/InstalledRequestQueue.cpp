/** @file InstalledRequestQueue.cpp The installed request queue and the renumbering through it. */
#include "countries/InstalledRequestQueue.h"

namespace {

CRequestQueue* g_queue = nullptr;

} // namespace

void SetInstalledRequestQueue(CRequestQueue* queue)
{
    g_queue = queue;
}

CRequestQueue* GetInstalledRequestQueue()
{
    return g_queue;
}

void ReplaceRequestCountryIds(std::int32_t oldSlot, std::int32_t newSlot)
{
    if (g_queue != nullptr) {
        ReplaceRequestCountryIds(*g_queue, oldSlot, newSlot);
    }
}
