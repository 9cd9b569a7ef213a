/** @file CTQCombatServer.cpp The installed combat server. */
#include "military/CTQCombatServer.h"

namespace {

CTQCombatServer* g_server = nullptr;

} // namespace

void SetInstalledCombatServer(CTQCombatServer* server)
{
    g_server = server;
}

CTQCombatServer* GetInstalledCombatServer()
{
    return g_server;
}
