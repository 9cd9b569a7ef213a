/** @file GlobalWarList.cpp The installed list of the game's wars. */
#include "countries/GlobalWarList.h"

#include "military/CWar.h"

namespace {

CList<CWar*>* g_wars = nullptr;
WarTablesUpdate g_updateWarTables = nullptr;

} // namespace

void SetGlobalWarList(CList<CWar*>* wars)
{
    g_wars = wars;
}

const CList<CWar*>* GetGlobalWarList()
{
    return g_wars;
}

CWar* AppendGlobalWar(CWar* war)
{
    if (g_wars == nullptr) {
        delete war;
        return nullptr;
    }
    g_wars->AddTail(war);
    return war;
}

void RemoveGlobalWar(CWar* war)
{
    if (g_wars != nullptr) {
        g_wars->Remove(war);
    }
    delete war;
}

void SetWarTablesUpdate(WarTablesUpdate update)
{
    g_updateWarTables = update;
}

void UpdateGlobalWarTables()
{
    if (g_updateWarTables != nullptr) {
        g_updateWarTables();
    }
}
