/** @file CAIGeneral.h The minister of one land area of the country: it values invasions of the area's provinces and passes the king's idle armies to its nearest plan. */
#pragma once

#include "ai/CAIMilitaryMinister.h"
#include "military/CTQArmyList.h"

class CTQLandArea;

/// The general of one land area. A province of its area that changes controller or sees
/// rebels raised is valued as an invasion target; the best valued plans run, two at
/// most, and each army the king offers goes to the running plan whose target is nearest.
class CAIGeneral : public CAIMilitaryMinister {
public:
    using CAIMilitaryMinister::CAIMilitaryMinister;

    void OnProvinceControlChanged(CTQCountry* previous, CProvince* province) override;
    void OnRebelsRaised(CProvince* province) override;
    /// Its prototypes go and its plans are ended; waiting candidates stay until it is deleted.
    void Stop() override;
    const char* GetName() const override { return "General"; }
    CTQUnitList* GetUnitList() override { return &armies_; }
    /// Offers the army to its running plans, nearest target first; an army none takes is
    /// watched until the next review, and the king keeps it.
    bool TakeUnit(CTQUnit* unit) override;
    void DropUnit(CTQUnit* unit) override { armies_.Remove(unit); }
    CAIGeneral* GetGeneral() override { return this; }
    bool IsGeneral() const override { return true; }

    /// Takes charge of the area with an invasion prototype, and hears of its armies,
    /// changes of control and rebels.
    void Setup(CTQLandArea* area);

private:
    /// A change in the province: valued when it lies in the general's area.
    void OnProvinceChanged(CProvince* province);

    CTQArmyList armies_;
};
