/** @file CDivisionWindow.h The window of one division: its men, leader, culture, home, attrition, upkeep and morale, and per troop type its arms, values and men; it disbands the division or goes back to the army. */
#pragma once

#include "data/CTQID.h"
#include "military/TroopTypes.h"
#include "windows/CInformationWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CDivision;
class COverlapBox;
class CTQGenericButton;
class CTQPlayer;

/// Shown for the division the player chose in the army window. It holds the division's
/// identity only, so a division disbanded or destroyed is noticed at the next event,
/// which takes the player back to the plain window.
class CDivisionWindow : public CInformationWindow {
public:
    explicit CDivisionWindow(CTQPlayer& owner);
    ~CDivisionWindow() override;

    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    /// The player's chosen division shown anew; none when he has none.
    void Refresh() override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
    const char* GetDropDownText(std::int32_t x, std::int32_t y) override;

    /// The division shown, or null when it is gone.
    CDivision* GetDivision() const;

    CTQGenericButton& GetDisbandButton() const { return *disband_; }
    CTQGenericButton& GetBackButton() const { return *back_; }
    COverlapBox* GetLeaderBox() const { return leader_.get(); }

private:
    /// The buttons where the window draws them.
    void PlaceButtons();
    /// The troop row of the division at its top.
    void DrawTroopRow(const CDivision& division, int type, std::int32_t top);
    /// The troop type whose icon lies under the point; -1 for none.
    int IconAt(std::int32_t x, std::int32_t y);

    CTQPlayer& owner_;
    CTQID division_;
    std::array<std::unique_ptr<CSprite>, kTroopTypeCount> troopIcons_;
    std::unique_ptr<CSprite> background_;
    std::unique_ptr<CSprite> lowerPanel_;
    std::unique_ptr<CSprite> upperPanel_;
    std::unique_ptr<COverlapBox> leader_;
    std::unique_ptr<CSprite> attackIcon_;
    std::unique_ptr<CSprite> defenceIcon_;
    std::unique_ptr<CSprite> strengthIcon_;
    std::unique_ptr<CTQGenericButton> disband_;
    std::unique_ptr<CTQGenericButton> back_;
    std::string text_;
};
