/** @file CSeaWindow.h The information window of a sea zone: its name, its clearness and wind headings, and its name in the header. */
#pragma once

#include "windows/CInformationWindow.h"

class CTQPlayer;

/// The window of map mode 2, for the selected province when it is a sea zone. It keeps
/// no zone of its own: every draw and input reads the selected province afresh. The
/// coastal nations' heading stands without nations under it, and the window has no
/// tooltip: nothing would ever be drawn there to point at.
class CSeaWindow : public CInformationWindow {
public:
    /// The owner is the local player; not owned.
    explicit CSeaWindow(CTQPlayer* owner);

    /// A river selected (terrain 7) leaves for the plain window without a trail entry:
    /// 0. Otherwise the sprite's own input handling.
    int HandleEvent(CTQEvent* event) override;
    /// At the window's position (x, y), centred on x + 112: the zone's name at y + 20,
    /// "SEA_CLEAR" at y + 165, "SEA_WIND" filled with the zone's wind x 5 at y + 180 and
    /// "SEA_NATIONAL" at y + 220; then the zone's name becomes the header. Nothing
    /// without a selected province. 0.
    int Draw(std::int32_t pass) override;

private:
    CTQPlayer* owner_;
};
