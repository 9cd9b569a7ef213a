/** @file CMultiUnitWindow.h The window of several selected armies: their rows, their men and troops together, their best commander, the merge and the way to the reorganisation. */
#pragma once

#include "windows/CInformationWindow.h"

#include <cstdint>
#include <memory>
#include <string>

class CNewListBox;
class COverlapBox;
class CTQGenericButton;
class CTQPlayer;

/// Shown while two or more armies are selected. It handles the merge button of the
/// interface, which it places while the armies stand together. When it is left, the
/// armies left without divisions at the selection's place join the largest army there
/// or are disbanded.
class CMultiUnitWindow : public CInformationWindow {
public:
    explicit CMultiUnitWindow(CTQPlayer& owner);
    ~CMultiUnitWindow() override;

    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    /// The selected province cleared and the rows anew.
    void Refresh() override;
    /// The empty armies tidied away; the merge and reorganise buttons leave the panel.
    void OnHide() override;
    /// The merge button: every selected army into the first; other ids the base's.
    int OnButton(std::int32_t id) override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
    const char* GetDropDownText(std::int32_t x, std::int32_t y) override;

    /// One row per selected army in selection order, and the best commander anew.
    void RebuildUnitSlots();

    CNewListBox& GetArmyList() const { return *armies_; }
    CTQGenericButton& GetReorganiseButton() const { return *reorganise_; }
    COverlapBox* GetCommanderBox() const { return commander_.get(); }

private:
    /// True when a row's army went.
    bool HasGoneArmy() const;
    /// Buttons 8 and 6 placed, enabled or disabled as the selection allows merging.
    void UpdateButtons();
    /// The merge and reorganise buttons of the interface parked out of sight.
    void ParkInterfaceButtons();

    CTQPlayer& owner_;
    std::unique_ptr<CNewListBox> armies_;
    std::unique_ptr<CSprite> background_;
    std::unique_ptr<CSprite> listPanel_;
    std::unique_ptr<CSprite> totalPanel_;
    std::unique_ptr<COverlapBox> commander_;
    std::unique_ptr<CSprite> troopIcons_;
    std::unique_ptr<CTQGenericButton> reorganise_;
    std::string text_;
};
