/** @file CLandBattleWindow.h The information window of a land battle: the battle window, the map left without a selected province. */
#pragma once

#include "windows/CBattleWindow.h"

/// The window of map mode 4, shown while the first selected army fights a battle with
/// armies on both sides.
class CLandBattleWindow : public CBattleWindow {
public:
    /// The owner is the local player; not owned.
    explicit CLandBattleWindow(CTQPlayer* owner);

    /// The battle window takes the combat anew; then no province stays selected and the
    /// whole map is drawn again, so that the battle shows without a highlight.
    void Refresh() override;
};
