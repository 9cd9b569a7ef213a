/** @file CReorgWindow.h The reorganisation window: the first two selected armies one above the other, a click on a division sending it to the other army. */
#pragma once

#include "data/CTQID.h"
#include "windows/CInformationWindow.h"

#include <cstdint>
#include <memory>

class CIWReorgSide;
class CTQPlayer;

/// Shown while two or more armies are selected and the player reorganises them. The
/// armies left without divisions stay until the window is left; then they join the
/// largest army there or are disbanded.
class CReorgWindow : public CInformationWindow {
public:
    explicit CReorgWindow(CTQPlayer& owner);
    ~CReorgWindow() override;

    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    /// The first two selected armies shown anew.
    void Refresh() override;
    /// The empty armies at the first selected army's place are merged or disbanded.
    void OnHide() override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
    const char* GetDropDownText(std::int32_t x, std::int32_t y) override;

    /// Both sides anew from the two armies.
    void RebuildSides();

    CIWReorgSide& GetUpperSide() const { return *upper_; }
    CIWReorgSide& GetLowerSide() const { return *lower_; }

private:
    /// The sides where the window draws them.
    void PlaceSides();

    CTQPlayer& owner_;
    std::unique_ptr<CSprite> background_;
    std::unique_ptr<CIWReorgSide> upper_;
    std::unique_ptr<CIWReorgSide> lower_;
    CTQID armyA_;
    CTQID armyB_;
};
