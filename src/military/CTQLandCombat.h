/** @file CTQLandCombat.h A battle fought on land in one province: the only kind of combat the game makes. */
#pragma once

#include "military/CTQCombat.h"

/// A land battle: an attacking and a defending land side, kind 1.
class CTQLandCombat : public CTQCombat {
public:
    /// Registers the combat under its id in the province, with two empty land sides.
    CTQLandCombat(CProvince& province, CTQID id);

    /// "Landcombat".
    const char* GetTypeName() const override;
};
