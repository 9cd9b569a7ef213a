/** @file CAIGeneral.h The minister of one land area of the country, to whom the king passes its idle armies. */
#pragma once

#include "ai/CAIMinister.h"

class CTQLandArea;

/// The general of one land area. Stand-in until the generals' plans arrive: it keeps
/// its area and watches the armies offered to it, taking command of none.
class CAIGeneral : public CAIMinister {
public:
    using CAIMinister::CAIMinister;

    const char* GetName() const override { return "General"; }
    bool IsGeneral() const override { return true; }
    CAIGeneral* GetGeneral() override { return this; }
    /// Watches the army; false: it has no plan to give it to yet.
    bool TakeUnit(CTQUnit* unit) override;

    /// The area it serves.
    void Setup(CTQLandArea* area) { area_ = area; }
    CTQLandArea* GetArea() const { return area_; }

private:
    CTQLandArea* area_ = nullptr;
};
