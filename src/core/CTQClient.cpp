/** @file CTQClient.cpp The client identity's object and its process-wide pointer. */
#include "core/CTQClient.h"

#include "core/WellKnownIds.h"

namespace {

CTQClient* g_client = nullptr;

} // namespace

CTQClient::CTQClient()
{
    SetId(kClientId);
}

CTQClient* GetClient()
{
    return g_client;
}

CTQClient* CreateClient()
{
    DeleteClient();
    g_client = new CTQClient;
    return g_client;
}

void DeleteClient()
{
    delete g_client;
    g_client = nullptr;
}
