/** @file CUnitWindow.h The window of one of the local player's armies: its divisions as rows, its best commander, its troops by type, and the commands to reorganise and to disband it. */
#pragma once

#include "data/CTQID.h"
#include "windows/CInformationWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CNewListBox;
class COverlapBox;
class CTQGenericButton;
class CTQPlayer;
class CTQUnit;

/// Shown while exactly one army of the player is selected and not fighting. It holds
/// the army's identity only and looks it up each time, so an army or a division that
/// went is noticed at the next event.
class CUnitWindow : public CInformationWindow {
public:
    explicit CUnitWindow(CTQPlayer& owner);
    ~CUnitWindow() override;

    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    /// The army of the history's subject, or the first selected army, shown anew; the
    /// plain window when nothing is selected.
    void Refresh() override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
    const char* GetDropDownText(std::int32_t x, std::int32_t y) override;
    /// The army shown.
    CTQID GetOwner() const override { return shown_; }

    /// One row per division of the army shown, in the army's order, scrolled to the top.
    void RebuildDivisionSlots();
    /// The army shown, or null when it is gone.
    CTQUnit* GetUnit() const;

    CNewListBox& GetDivisionList() const { return *divisions_; }
    CTQGenericButton& GetReorganiseButton() const { return *reorganise_; }
    CTQGenericButton& GetDisbandButton() const { return *disband_; }
    COverlapBox* GetCommanderBox() const { return commander_.get(); }

private:
    /// The list and the buttons where the window draws them.
    void PlaceControls();
    /// True when a row names a division that went or left the army shown.
    bool HasStaleRows() const;
    /// The reorganise button: a single army is given a new empty one beside it first.
    void Reorganise();
    /// On a client the new army's id is the host's to draw: the host is asked to raise
    /// it beside the army, and the window waits for it to arrive.
    void RequestSplit(const CTQUnit& army);
    /// While a client waits for the host's new army: once an empty army of the country
    /// that it did not have when it asked stands beside the army split, both are
    /// selected and the reorganisation shown (true). The wait ends unanswered when the
    /// army split goes or is no longer the one army selected.
    bool TakeSplitArmy();

    CTQPlayer& owner_;
    std::unique_ptr<CNewListBox> divisions_;
    CTQID shown_;
    std::unique_ptr<CSprite> background_;
    std::unique_ptr<CSprite> namePanel_;
    std::unique_ptr<CSprite> troopsPanel_;
    std::unique_ptr<COverlapBox> commander_;
    std::unique_ptr<CSprite> troopIcons_;
    std::unique_ptr<CSprite> attritionIcon_;
    std::unique_ptr<CTQGenericButton> reorganise_;
    std::unique_ptr<CTQGenericButton> disband_;
    std::string text_;
    /// The army whose split a client asked the host for; null while none is awaited.
    CTQID splitFrom_;
    /// The armies its country had when it asked, so that the new one is told apart.
    std::vector<CTQID> armiesBefore_;
};
