/** @file UnitSections.cpp The armies and divisions of a game file. */
#include "scenario/UnitSections.h"

#include "countries/CTQCountry.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/Keywords.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"

#include <memory>

void ReadCountryUnit(CTQCountry& country, CScriptReader& reader)
{
    // Held until it is listed, so that a fatal error in its block frees it.
    auto unit = std::make_unique<CTQUnit>(&country);
    unit->SetOwner(&country);
    unit->Read(reader);
    country.GetUnits().AddTail(unit.get());
    CTQUnit* listed = unit.release();
    listed->SetInProvince(listed->GetProvinceId());
}

void ReadCountryDivision(CTQCountry& country, CScriptReader& reader)
{
    auto division = std::make_unique<CDivision>();
    division->SetCountry(&country);
    division->Read(reader);
    country.AddLooseDivision(division.release()->GetId());
}

void WriteCountryUnits(CTQCountry& country, CLSList& block)
{
    for (CTQUnit* unit : country.GetUnits()) {
        block.Add(new CLSymbol(kw_unit, unit->Write()));
    }
}
