/** @file CDiplomacyWindow.h The information window of the diplomacy map mode: an empty frame under its header. */
#pragma once

#include "windows/CInformationWindow.h"

class CTQPlayer;

/// The window of map mode 3: the map itself shows the realms' relations, so the window
/// draws nothing, says nothing and only names the mode in the player's header.
class CDiplomacyWindow : public CInformationWindow {
public:
    /// The owner is the local player; not owned.
    explicit CDiplomacyWindow(CTQPlayer* owner);

    /// The header becomes the text of "HEAD_DIP".
    void Refresh() override;

private:
    CTQPlayer* owner_;
};
