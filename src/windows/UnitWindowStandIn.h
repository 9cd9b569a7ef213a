/** @file UnitWindowStandIn.h The army, armies and reorganisation windows' slots until those windows exist: the base window that gives the right button's move orders their turn first. */
#pragma once

#include "windows/CInformationWindow.h"

class CTQPlayer;

/// Stand-in until the army, armies and reorganisation windows are built. Those windows
/// are shown while the player has armies selected and, before anything of their own,
/// offer every event to his move orders: without that turn a right click on the map
/// would send no army. Otherwise the base window: nothing shown, nothing said.
class UnitWindowStandIn : public CInformationWindow {
public:
    explicit UnitWindowStandIn(CTQPlayer& player);

    /// The move order's answer when it acted, else the base window's.
    int HandleEvent(CTQEvent* event) override;

private:
    CTQPlayer& player_;
};
