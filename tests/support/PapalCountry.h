/** @file PapalCountry.h The country of the papal slot, ruled by a test's pope. */
#pragma once

#include "core/CountrySlots.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "realm/CCharacter.h"

/// The pope is whoever rules the papal slot. The country enters the table with its
/// ruler (null: none), who stays at the court he had; it leaves the table as it goes.
class PapalCountry : public CTQCountry {
public:
    explicit PapalCountry(CCharacter* pope) : CTQCountry(kPapalSlot)
    {
        SetCountryAt(kPapalSlot, this);
        SetRuler(pope);
    }
};
