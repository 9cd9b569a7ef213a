/** @file CIWUnitSlot.h A row of an army in a window's list: in the armies window a click keeps only that army, a Shift-click leaves it out. */
#pragma once

#include "windows/CIWUnitInfoSlot.h"

/// The armies window and the send-force window list their armies in these rows; only
/// while the armies window is shown does a click change the selection.
class CIWUnitSlot : public CIWUnitInfoSlot {
public:
    using CIWUnitInfoSlot::CIWUnitInfoSlot;

    /// In the armies window a release over the row answers 3 and keeps only its army
    /// selected, or with Shift leaves it out; elsewhere the background's answer.
    int HandleEvent(CTQEvent* event) override;
};
