/** @file CTQSelectedUnitList.h The armies the local player has selected on the map. */
#pragma once

#include "military/CTQUnitList.h"

/// The local player's selection: the armies he may command, shown with their arrows.
/// Its markers and hit tests go through the province lists of its armies, where their
/// bars stand.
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

    /// The markers through each selected army's province list where it has armies,
    /// else at the army's own bar.
    void DrawMarkers(CSpriteHandle& surface, const std::function<bool(const CTQUnit&)>& shown, CSpriteHandle& marker) override;
    /// The first hit of each selected army's province list.
    CTQUnit* FindAt(std::int32_t x, std::int32_t y) override;
};
