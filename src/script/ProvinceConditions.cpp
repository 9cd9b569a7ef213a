/** @file ProvinceConditions.cpp The tests of a province itself. */
#include "script/ProvinceConditions.h"

#include "data/CScriptReader.h"
#include "data/ReadBlockStatement.h"
#include "script/ConditionValues.h"
#include "script/EventScopeObjects.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

namespace {

/// Some province of the province's neighbour table carries the effect.
bool NeighbourCarries(const CProvince& province, int effect)
{
    // The first neighbour with a non-zero entry settles the answer; a record whose id finds no
    // province is skipped.
    for (const AdjacencyRecord& record : province.GetNeighbours()) {
        const CProvince* neighbour = FindProvince(static_cast<std::int32_t>(record.neighbour));
        if (neighbour != nullptr && neighbour->GetEffects().Get(effect) != 0) {
            return true;
        }
    }
    // Also the result for a province without neighbour records.
    return false;
}

} // namespace

// Test takes a reference, so a scope without a province has to be dealt with before the call; the
// Test methods here need no null check.
bool CProvinceIDCondition::Test(CProvince& province) const
{
    return province.GetProvinceId() == GetValue();
}

std::int32_t CProvinceTerrainCondition::ReadValue(CScriptReader& reader) const
{
    // The name becomes a terrain number while the script is read, so that Test only compares two
    // integers.
    return GetTerrainFromName(RequireValue(reader).text);
}

bool CProvinceTerrainCondition::Test(CProvince& province) const
{
    return province.GetTerrain() == GetValue();
}

std::int32_t CProvinceRegionCondition::ReadValue(CScriptReader& reader) const
{
    return ReadRegionValue(reader);
}

bool CProvinceRegionCondition::Test(CProvince& province) const
{
    return province.GetRegionIndex() == GetValue();
}

bool CProvinceAreaCondition::Test(CProvince& province) const
{
    // The value comes straight from the script, so its range is tested before the lookup: -1 or
    // kProvinceCount never reaches FindProvince, gives null and makes the test false.
    const CProvince* other = GetValue() >= 0 && GetValue() < kProvinceCount ? FindProvince(GetValue()) : nullptr;
    // The value names a sample province, not an area: if provinces 10 and 11 share an area index,
    // the value 10 passes for province 11.
    return other != nullptr && other->GetAreaIndex() == province.GetAreaIndex();
}

std::int32_t CProvinceReligionCondition::ReadValue(CScriptReader& reader) const
{
    return ReadReligionValue(reader);
}

bool CProvinceReligionCondition::Test(CProvince& province) const
{
    return province.GetReligion() == GetValue();
}

std::int32_t CProvinceCultureCondition::ReadValue(CScriptReader& reader) const
{
    return ReadCultureValue(reader);
}

bool CProvinceCultureCondition::Test(CProvince& province) const
{
    return province.GetCulture() == GetValue();
}

bool CProvinceIsBesiegedCondition::Test(CProvince& province) const
{
    // Any amount above zero is enough; exactly zero fails.
    return province.GetOccupied() > 0.0F;
}

bool CProvinceMobilizedCondition::Test(CProvince& province) const
{
    return province.GetDivision() != nullptr;
}

// The set conditions override Evaluate itself instead of Test, so they look up the province and
// handle its absence on their own.
bool CProvinceHasImprovementCondition::Evaluate(const TQEventScope& scope) const
{
    const CProvince* province = GetProvince(scope);
    return province != nullptr && HasEveryImprovement(GetSet(), *province);
}

bool CProvinceHasAdvanceCondition::Evaluate(const TQEventScope& scope) const
{
    const CProvince* province = GetProvince(scope);
    return province != nullptr && HasEveryAdvance(GetSet(), *province);
}

bool CProvinceHasEffectCondition::Evaluate(const TQEventScope& scope) const
{
    const CProvince* province = GetProvince(scope);
    return province != nullptr && HasEveryEffect(GetSet(), *province);
}

bool CProvinceHasNeighborEffectCondition::Evaluate(const TQEventScope& scope) const
{
    const CProvince* province = GetProvince(scope);
    if (province == nullptr) {
        return false;
    }
    // Each effect starts a new search of the neighbours. With effects 3 and 7 in the set, 3 on one
    // neighbour and 7 on another passes; if no neighbour carries 7, the loop stops there with
    // false.
    for (int effect = 0; effect < kProvinceEffectCount; ++effect) {
        // The set is asked first, so the neighbours are searched only for effects it contains.
        if (GetSet().Get(effect) != 0 && !NeighbourCarries(*province, effect)) {
            return false;
        }
    }
    // An empty set gets here without any search and passes for every province found, even one with
    // no neighbours.
    return true;
}

// The eight Measure methods only supply the number to be compared; they differ in the estate and
// in reading privileges or loyalty.
float CProvinceNoblePowerCondition::Measure(const CProvince& province) const
{
    return province.GetPrivileges().GetNobles();
}

float CProvinceClergyPowerCondition::Measure(const CProvince& province) const
{
    return province.GetPrivileges().GetClergy();
}

float CProvinceBurgherPowerCondition::Measure(const CProvince& province) const
{
    return province.GetPrivileges().GetBurghers();
}

float CProvincePeasantPowerCondition::Measure(const CProvince& province) const
{
    return province.GetPrivileges().GetPeasants();
}

// From here on the numbers come from GetLoyalty. Its accessors have the same names as those of
// GetPrivileges, so a mix-up of the two would still compile and silently test the wrong figure.
float CProvinceNobleLoyaltyCondition::Measure(const CProvince& province) const
{
    return province.GetLoyalty().GetNobles();
}

float CProvinceClergyLoyaltyCondition::Measure(const CProvince& province) const
{
    return province.GetLoyalty().GetClergy();
}

float CProvinceBurgherLoyaltyCondition::Measure(const CProvince& province) const
{
    return province.GetLoyalty().GetBurghers();
}

float CProvincePeasantLoyaltyCondition::Measure(const CProvince& province) const
{
    return province.GetLoyalty().GetPeasants();
}
