/** @file SetConditions.h The conditions whose value is a set of laws, province effects, improvements or advances. */
#pragma once

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CAdvanceTuple.h"
#include "realm/CLawTuple.h"
#include "script/CCondition.h"
#include "world/CProvinceEffectTuple.h"
#include "world/CProvinceImprovementTuple.h"

class CProvince;
class CTQCountry;

/// A condition whose "value" = { <keyword> = yes ... } is read by the set's own reader
/// (an unknown keyword is fatal there); it asks for every item marked yes, so an empty
/// set asks for nothing.
template <typename Set>
class CSetCondition : public CCondition {
public:
    int ReadField(CScriptReader& reader) override
    {
        if (reader.GetLhs().id != kw_value) {
            return CCondition::ReadField(reader);
        }
        RequireBlock(reader);
        set_.Read(reader);
        return 0;
    }

    const Set& GetSet() const { return set_; }

private:
    Set set_;
};

/// The country has every law of the set.
bool HasEveryLaw(const CLawTuple& laws, const CTQCountry& country);
/// The province carries every effect of the set.
bool HasEveryEffect(const CProvinceEffectTuple& effects, const CProvince& province);
/// The province has every improvement of the set.
bool HasEveryImprovement(const CProvinceImprovementTuple& improvements, const CProvince& province);
/// The province has every advance of the set.
bool HasEveryAdvance(const CAdvanceTuple& advances, const CProvince& province);
