/** @file CTQSelectedUnitList.h The armies the local player has selected on the map. */
#pragma once

#include "military/CTQUnitList.h"

/// The local player's selection: the armies he may command, shown with their arrows.
class CTQSelectedUnitList : public CTQUnitList {
public:
    CTQSelectedUnitList() = default;
    CTQSelectedUnitList(const CTQSelectedUnitList&) = delete;
    CTQSelectedUnitList& operator=(const CTQSelectedUnitList&) = delete;
    /// Deselects every army first.
    ~CTQSelectedUnitList() override;

    /// The local player commands it: it is his country's.
    static bool CheckSelectable(const CTQUnit& unit);
    /// Takes the army out of the selection and hides its arrow.
    void RemoveUnit(CTQUnit* unit);
    /// Deselects every army and empties the list.
    void DeselectAll();
};
