/** @file UnitWindowStandIn.cpp The army windows' slots until those windows exist: move orders first. */
#include "windows/UnitWindowStandIn.h"

#include "windows/CTQPlayer.h"

UnitWindowStandIn::UnitWindowStandIn(CTQPlayer& player) : CInformationWindow(&player), player_(player) {}

int UnitWindowStandIn::HandleEvent(CTQEvent* event)
{
    if (const int order = player_.IssueMoveOrder(event); order != 0) {
        return order;
    }
    return CInformationWindow::HandleEvent(event);
}
