/** @file CTQCombatServer.cpp The host's decisions on battles, and the installed combat server. */
#include "military/CTQCombatServer.h"

#include "core/WellKnownIds.h"

namespace {

CTQCombatServer* g_server = nullptr;

} // namespace

CTQCombatServer::CTQCombatServer()
{
    CTQStaticObject::SetId(kCombatServerId);
}

int CTQCombatServer::HandleEvent(CTQEvent*)
{
    return 0;
}

int CTQCombatServer::CheckUnit(CTQUnit&, std::int32_t)
{
    return 0;
}

int CTQCombatServer::CheckForCombat(CProvince&, CTQUnit&)
{
    return 0;
}

std::int32_t CTQCombatServer::FindCombatToJoin(CProvince&, CTQUnit&)
{
    return 0;
}

void CTQCombatServer::CreateCombat(CProvince&, std::int32_t, CTQID, CTQUnit&, CTQUnit&) {}

void CTQCombatServer::RemoveUnitFromCombats(CTQCombat&, CTQUnit&, bool) {}

void CTQCombatServer::DeleteCombat(CTQCombat&) {}

void CTQCombatServer::CheckProvince(CProvince&) {}

CTQUnit* CTQCombatServer::FindIdleEnemy(CProvince&, const CTQUnit&)
{
    return nullptr;
}

int CTQCombatServer::OpenCombatAgainstIdleEnemy(CProvince&, CTQUnit&)
{
    return 0;
}

void SetInstalledCombatServer(CTQCombatServer* server)
{
    g_server = server;
}

CTQCombatServer* GetInstalledCombatServer()
{
    return g_server;
}
