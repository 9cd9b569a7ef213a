/** @file CLandBattleWindow.cpp The land battle's window: the battle window's refresh with the map's selection cleared. */
#include "windows/CLandBattleWindow.h"

#include "world/CGameMap.h"
#include "world/MapDisplay.h"

CLandBattleWindow::CLandBattleWindow(CTQPlayer* owner) : CBattleWindow(owner) {}

void CLandBattleWindow::Refresh()
{
    CBattleWindow::Refresh();
    if (CGameMap* map = GetGameMap()) {
        map->ClearSelectedProvince();
    }
    InvalidateMap();
}
