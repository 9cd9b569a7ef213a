/** @file CRankingsWindow.h The information window of the rankings map mode: its header, and the map repainted each month. */
#pragma once

#include "windows/CInformationWindow.h"

class CTQPlayer;

/// The window of map mode 13, in which the map carries the rankings: the window keeps
/// no ranking of its own, names the mode in the header and shows the mode again, with
/// its colours, as the months pass.
class CRankingsWindow : public CInformationWindow {
public:
    /// The owner is the local player; not owned.
    explicit CRankingsWindow(CTQPlayer* owner);

    /// A new month, or the game's call to refresh the windows, shows the mode again
    /// without a trail entry and repaints the map; then the sprite's own input handling.
    int HandleEvent(CTQEvent* event) override;
    /// The header becomes the text of "RankingsOVERVIEW".
    void Refresh() override;

private:
    CTQPlayer* owner_;
};
