/** @file CTQServer.cpp The host event handler's object and its process-wide pointer. */
#include "core/CTQServer.h"

#include "core/WellKnownIds.h"

namespace {

CTQServer* g_server = nullptr;

} // namespace

CTQServer::CTQServer()
{
    SetId(kServerId);
}

int CTQServer::HandleEvent(CTQEvent*)
{
    return 0;
}

CTQServer* GetServer()
{
    return g_server;
}

CTQServer* CreateServer()
{
    DeleteServer();
    g_server = new CTQServer;
    return g_server;
}

void DeleteServer()
{
    delete g_server;
    g_server = nullptr;
}
