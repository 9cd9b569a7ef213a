/** @file SessionConnected.cpp The installed answer to whether a session is connected. */
#include "core/SessionConnected.h"

namespace {

SessionConnectedQuery g_query = nullptr;

} // namespace

void SetSessionConnectedQuery(SessionConnectedQuery query)
{
    g_query = query;
}

bool IsSessionConnected()
{
    return g_query != nullptr && g_query();
}
