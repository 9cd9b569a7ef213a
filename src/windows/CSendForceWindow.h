/** @file CSendForceWindow.h The send-force window: the player picks one of his armies to send to the country he has selected, and confirms with OK or goes back with Cancel. */
#pragma once

#include "windows/CInformationWindow.h"

#include <cstdint>
#include <memory>

class CIWUnitSlot;
class CNewListBox;
class CTQCancelButton;
class CTQOKButton;
class CTQPlayer;
class CTQUnit;

/// Lists the player's own armies; OK is offered while a listed army is chosen and the
/// target country exists. Either button returns to the window shown before.
class CSendForceWindow : public CInformationWindow {
public:
    explicit CSendForceWindow(CTQPlayer& owner);
    ~CSendForceWindow() override;

    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    /// The target is the selected country from now on; the list anew.
    void Refresh() override;

    /// One row per army of the player's own, none chosen.
    void RebuildUnitList();

    CNewListBox& GetArmyList() const { return *armies_; }
    CTQOKButton& GetOKButton() const { return *ok_; }
    CTQCancelButton& GetCancelButton() const { return *cancel_; }
    std::uint32_t GetTarget() const { return target_; }

private:
    /// The chosen row's army; null for none or a gone one.
    CTQUnit* GetChosenUnit() const;
    /// True when a row's army went.
    bool HasGoneArmy() const;
    /// The buttons where the window draws them.
    void PlaceButtons();
    /// The row whose background the release completed becomes the chosen one: the
    /// background takes the click before the list could see it.
    void ChooseClickedRow(CTQEvent* event);

    CTQPlayer& owner_;
    std::unique_ptr<CNewListBox> armies_;
    std::uint32_t target_ = 0;
    std::unique_ptr<CTQOKButton> ok_;
    std::unique_ptr<CTQCancelButton> cancel_;
};
