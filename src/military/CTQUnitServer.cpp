/** @file CTQUnitServer.cpp The installed unit server. */
#include "military/CTQUnitServer.h"

namespace {

CTQUnitServer* g_server = nullptr;

} // namespace

void SetInstalledUnitServer(CTQUnitServer* server)
{
    g_server = server;
}

CTQUnitServer* GetInstalledUnitServer()
{
    return g_server;
}
