/** @file GlobalWarList.cpp The installed list of the game's wars. */
#include "countries/GlobalWarList.h"

#include "military/CWar.h"

namespace {

CList<CWar*>* g_wars = nullptr;

} // namespace

void SetGlobalWarList(CList<CWar*>* wars)
{
    g_wars = wars;
}

const CList<CWar*>* GetGlobalWarList()
{
    return g_wars;
}

void RemoveGlobalWar(CWar* war)
{
    if (g_wars != nullptr) {
        g_wars->Remove(war);
    }
    delete war;
}
