/** @file GlobalWarList.cpp The installed list of the game's wars. */
#include "countries/GlobalWarList.h"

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
