/** @file LocalPlayerState.cpp The installed answer about the local player, and his window-pause flag. */
#include "core/LocalPlayerState.h"

namespace {

LocalPlayerQuery g_query = nullptr;
bool g_windowPause = false;

} // namespace

void SetLocalPlayerQuery(LocalPlayerQuery query)
{
    g_query = query;
}

LocalPlayerState GetLocalPlayerState()
{
    LocalPlayerState state = g_query != nullptr ? g_query() : LocalPlayerState{};
    state.dialogOpen = state.dialogOpen || (state.exists && g_windowPause);
    return state;
}

void SetWindowPause(bool set)
{
    g_windowPause = set;
}

bool IsWindowPauseSet()
{
    return g_windowPause;
}
