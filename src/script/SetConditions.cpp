/** @file SetConditions.cpp Whether a country or a province has every item of a set. */
#include "script/SetConditions.h"

#include "countries/CTQCountry.h"
#include "realm/AdvanceTable.h"
#include "world/CProvince.h"

// Each test walks the whole index range of its kind and stops at the first item that the set asks
// for and the country or province lacks. Items outside the set are never looked at, so an empty
// set always holds.
bool HasEveryLaw(const CLawTuple& laws, const CTQCountry& country)
{
    for (int law = 0; law < kLawCount; ++law) {
        if (laws.GetLaw(law) && !country.HasLaw(law)) {
            return false;
        }
    }
    return true;
}

bool HasEveryEffect(const CProvinceEffectTuple& effects, const CProvince& province)
{
    for (int effect = 0; effect < kProvinceEffectCount; ++effect) {
        // With effects 2 and 5 in the set, a province carrying 2, 5 and 9 passes, and one carrying
        // only 2 fails at 5. Any value other than 0 counts as present.
        if (effects.Get(effect) != 0 && province.GetEffects().Get(effect) == 0) {
            return false;
        }
    }
    return true;
}

bool HasEveryImprovement(const CProvinceImprovementTuple& improvements, const CProvince& province)
{
    for (int improvement = 0; improvement < kProvinceImprovementCount; ++improvement) {
        if (improvements.Get(improvement) != 0 && !province.HasImprovement(improvement)) {
            return false;
        }
    }
    return true;
}

bool HasEveryAdvance(const CAdvanceTuple& advances, const CProvince& province)
{
    for (int advance = 0; advance < kAdvanceCount; ++advance) {
        if (advances.HasAdvance(advance) && !province.GetAdvances().HasAdvance(advance)) {
            return false;
        }
    }
    return true;
}
