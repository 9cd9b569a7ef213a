/** @file CTQRebels.h The rebels' country, which holds every rebel army. */
#pragma once

#include "countries/CTQCountry.h"

/// The country of the rebels' slot: no computer player sets it back, and it merges and
/// moves its armies each month before the month of a country runs.
///
/// Stand-in until the rebels arrive: the change of control of a province, the month
/// and the managing of its armies take nothing yet.
class CTQRebels : public CTQCountry {
public:
    int ResetAI() override { return 0; }
    int OnProvChangeControl(CTQEvent*) override { return 0; }
    int TimerMonth(CTQEvent* event) override;
    void ManageUnits() override {}
};
