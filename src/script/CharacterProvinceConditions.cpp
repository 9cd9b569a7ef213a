/** @file CharacterProvinceConditions.cpp The provinces that the scope-changing conditions of a character move to. */
#include "script/CharacterProvinceConditions.h"

#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

namespace {

/// His country when it is a real one (not the slots 0, 1401, 1422); null otherwise.
CTQCountry* RealCountryOf(const CCharacter& character)
{
    // A character may have no country at all, so the null test must come before the id is read. A
    // country in one of the excluded slots is then turned into null too, which leaves callers a
    // single case to check.
    CTQCountry* country = character.GetCountry();
    return country != nullptr && IsRealCountryId(country->GetId().number) ? country : nullptr;
}

/// The provinces 0..1003 that a country controls and that pass the test, in id order.
template <typename Test>
std::vector<CProvince*> ControlledProvinces(Test test)
{
    std::vector<CProvince*> provinces;
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        CProvince* province = FindProvince(id);
        // The controller may be any country, not just the character's own; a province without one
        // is dropped before the test runs.
        if (province != nullptr && province->GetController() != nullptr && test(*province)) {
            provinces.push_back(province);
        }
    }
    return provinces;
}

} // namespace

// Takes the "province" field itself and hands every other key to the base class, so the nested
// conditions still get read. If the key appears twice, the later value replaces the earlier one.
int CCharacterProvinceCondition::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_province) {
        return CCharacterScopeCondition::ReadField(reader);
    }
    province_ = reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
    return 0;
}

std::vector<CProvince*> CCharacterProvinceCondition::Targets(CCharacter&) const
{
    // The id is stored as read and checked only here, before the lookup: 1003 is looked up, while
    // -1 or 1004 gives a list holding one null.
    return {province_ >= 0 && province_ < kProvinceCount ? FindProvince(province_) : nullptr};
}

std::vector<CProvince*> CCharacterCapitalCondition::Targets(CCharacter& character) const
{
    const CTQCountry* country = RealCountryOf(character);
    return {country != nullptr ? country->GetCapital() : nullptr};
}

// Only his own country has to be a real one; the top liege found from it is not tested again for
// that.
std::vector<CProvince*> CCharacterRealmCapitalCondition::Targets(CCharacter& character) const
{
    CTQCountry* country = RealCountryOf(character);
    const CTQCountry* top = country != nullptr ? country->GetTopLiege() : nullptr;
    return {top != nullptr ? top->GetCapital() : nullptr};
}

std::vector<CProvince*> CCharacterLocationCondition::Targets(CCharacter& character) const
{
    // This test guards the unchecked use of GetCommandedUnit below. A commander whose troops
    // belong to no army yields null and does not fall back to the capital.
    if (character.IsCommanding()) {
        const CTQUnit* unit = character.GetCommandedUnit()->GetUnit();
        return {unit != nullptr ? unit->GetProvince() : nullptr};
    }
    const CTQCountry* country = RealCountryOf(character);
    return {country != nullptr ? country->GetCapital() : nullptr};
}

std::vector<CProvince*> CCharacterAnyProvinceCondition::Targets(CCharacter&) const
{
    return ControlledProvinces([](const CProvince&) { return true; });
}

std::vector<CProvince*> CCharacterAnySameReligionProvinceCondition::Targets(CCharacter& character) const
{
    return ControlledProvinces([&character](const CProvince& p) { return p.GetReligion() == character.GetReligion(); });
}

std::vector<CProvince*> CCharacterAnySameCultureProvinceCondition::Targets(CCharacter& character) const
{
    return ControlledProvinces([&character](const CProvince& p) { return p.GetCulture() == character.GetCulture(); });
}

// Starts from the country's own list instead of scanning all provinces, and does not ask for a
// real country. Without a country the result is empty.
std::vector<CProvince*> CCharacterAnyDemesneProvinceCondition::Targets(CCharacter& character) const
{
    std::vector<CProvince*> provinces;
    CTQCountry* country = character.GetCountry();
    if (country == nullptr) {
        return provinces;
    }
    for (const std::int32_t id : country->GetControlledProvinces()) {
        CProvince* province = FindProvince(id);
        // Control alone is not enough: a province held in war but owned by another country is left
        // out.
        if (province != nullptr && province->GetOwner() == country) {
            provinces.push_back(province);
        }
    }
    return provinces;
}
