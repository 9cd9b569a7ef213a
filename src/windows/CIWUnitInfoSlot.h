/** @file CIWUnitInfoSlot.h A row showing one army: its commander's portrait, its name, its divisions and where it stands or marches; a click selects it. */
#pragma once

#include "data/CTQID.h"
#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <memory>
#include <string>

class COverlapBox;
class CTQBtn;
class CTQPlayer;
class CTQUnit;

/// The row holds the army's identity only and looks it up each time: an army that went
/// draws nothing and says nothing until its list is rebuilt.
class CIWUnitInfoSlot : public CNewListBoxEntry {
public:
    static constexpr std::int32_t kHeight = 40;
    static constexpr std::int32_t kWidth = 224;

    /// The row of the army for the player, whose selection a click changes.
    CIWUnitInfoSlot(const CTQUnit& army, CTQPlayer& player);
    ~CIWUnitInfoSlot() override;

    /// A click selects the army, centres the map on it and shows the window that fits.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    std::int32_t GetHeight() const override { return kHeight; }
    std::int32_t GetWidth() const override { return kWidth; }
    /// The background and the portrait follow the row.
    void SetPosition(std::int32_t x, std::int32_t y) override;
    /// The army's seven troop counts; null when it is gone. Valid until the next call.
    const char* GetTooltip();

    /// The army, or null when it is gone.
    CTQUnit* GetUnit() const;
    /// The last event the row was given completed a click on it.
    bool WasClicked() const;

protected:
    /// The background's answer to the event.
    int OfferToBackground(CTQEvent* event);
    /// The map centred on the army's province and drawn anew.
    static void CentreMapOn(const CTQUnit& army);

    CTQPlayer& player_;

private:
    CTQID army_;
    std::unique_ptr<CTQBtn> background_;
    std::unique_ptr<COverlapBox> portrait_;
    std::string tooltip_;
};
