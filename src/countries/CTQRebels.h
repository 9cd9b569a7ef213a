/** @file CTQRebels.h The rebels' country, which holds every rebel army. */
#pragma once

#include "countries/CTQCountry.h"

/// The country of the rebels' slot, at war with everybody and never played by the
/// computer. Each month it merges its armies that stand together; when it takes a
/// province it loots it, gives it back to its owner and disbands its armies there.
class CTQRebels : public CTQCountry {
public:
    using CTQCountry::CTQCountry;

    /// The rebels have no computer player to set back: 0.
    int ResetAI() override { return 0; }
    /// The country's own handling; then the rebel armies in a province its owner does
    /// not control are put up for disbanding (by the host), and a province the rebels
    /// now hold is looted: its owner's ruler loses 25 prestige, the host adds the
    /// looted effect and, where two or more improvements stand, destroys one; the
    /// revolt ends and the owner controls the province again.
    int OnProvChangeControl(CTQEvent* event) override;
    /// The armies merged first, then the month of a country.
    int TimerMonth(CTQEvent* event) override;
    /// On the host, the rebel armies standing together in a province are merged into
    /// the first of them.
    void ManageUnits() override;
};
