/** @file CIWReorgSide.h One side of the reorganisation window: an army's divisions as rows, with its men, its best commander and its troops by type above them. */
#pragma once

#include "data/CTQID.h"
#include "widgets/CNewListBox.h"

#include <cstdint>
#include <memory>
#include <string>

class COverlapBox;
class CSprite;
class CTQUnit;

/// The list of the side's army, each row sending its division to the other side's army.
/// The totals stand above the list: the window places the side by its list's position.
class CIWReorgSide : public CNewListBox {
public:
    static constexpr std::int32_t kWidth = 224;
    static constexpr std::int32_t kHeight = 160;

    CIWReorgSide();
    ~CIWReorgSide() override;

    /// The rows, then the commander's portrait.
    int HandleEvent(CTQEvent* event) override;
    /// The rows, then the army's men, portrait, troop icons and troops by type above them.
    int Draw(std::int32_t pass) override;
    /// The side shows the own army, its rows sending to the other army. The division of
    /// the first row shown stays the first shown while it is still in the army.
    void Rebuild(CTQID own, CTQID other);
    /// Null while the side's army is gone.
    const char* GetTooltip(std::int32_t x, std::int32_t y);
    const char* GetDropDownText(std::int32_t x, std::int32_t y);

    /// The side's army, or null when it is gone.
    CTQUnit* GetUnit() const;
    /// True when a row names a division that went.
    bool HasGoneDivision() const;
    COverlapBox* GetCommanderBox() const { return commander_.get(); }

private:
    /// The troop type under the point, or the troops panel's key, for the tooltip and the
    /// drop-down alike; null for neither.
    const char* GridText(std::int32_t x, std::int32_t y) const;
    /// The army's best commander's tooltip over the portrait; null elsewhere.
    const char* PortraitText(const CTQUnit& army, std::int32_t x, std::int32_t y);

    CTQID army_;
    std::unique_ptr<CSprite> troopsPanel_;
    std::unique_ptr<CSprite> troopIcons_;
    std::unique_ptr<COverlapBox> commander_;
    std::string text_;
};
