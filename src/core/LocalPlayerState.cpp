/** @file LocalPlayerState.cpp The installed answer about the local player. */
#include "core/LocalPlayerState.h"

namespace {

LocalPlayerQuery g_query = nullptr;

} // namespace

void SetLocalPlayerQuery(LocalPlayerQuery query)
{
    g_query = query;
}

LocalPlayerState GetLocalPlayerState()
{
    return g_query != nullptr ? g_query() : LocalPlayerState{};
}
