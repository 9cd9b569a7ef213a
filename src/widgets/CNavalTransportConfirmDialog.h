/** @file CNavalTransportConfirmDialog.h The confirmation of a move that crosses the sea, and the gold it costs. */
#pragma once

#include "data/CTQID.h"
#include "widgets/CConfirmDialog.h"

#include <string>
#include <vector>

class CProvince;
class CTQCountry;
class CTQUnitList;

/// Asks "CONFIRMNAVALTRA" with the destination's name and the cost. The cost is worked
/// out when the order is given: a province of the land path from the first unit's
/// province costs the units' troops over 250 (at least 1), five times that into an
/// infidel's land outside a crusade. OK orders the units still there to the
/// destination and charges the player's ruler the cost, even when none is left.
class CNavalTransportConfirmDialog : public CConfirmDialog {
public:
    static constexpr float kTroopsPerFactor = 250.0F;
    static constexpr float kInfidelFactor = 5.0F;

    /// The player is the local player's country; shift: Shift was held for the order.
    CNavalTransportConfirmDialog(CTQCountry& player, const CTQUnitList& units, CProvince& destination, bool shift);
    ~CNavalTransportConfirmDialog() override;

    std::string GetText() const override;
    void OnConfirm() override;

    float GetCost() const { return cost_; }
    const std::vector<CTQID>& GetUnitIds() const { return unitIds_; }

private:
    /// Into the land of a ruler of another faith while no crusade is on, away from its
    /// target's region.
    bool IsInfidelLand() const;

    CTQCountry& player_;
    CProvince& destination_;
    std::vector<CTQID> unitIds_;
    float cost_ = 0.0F;
    bool shift_;
};
