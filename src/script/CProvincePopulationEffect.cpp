/** @file CProvincePopulationEffect.cpp Setting a province's religion or culture. */
#include "script/CProvincePopulationEffect.h"

#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CCharacter.h"
#include "realm/CultureTable.h"
#include "realm/ReligionTable.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"
#include "world/CProvince.h"

// Sets a province's religion or culture, as trait_ decides. Execute and Describe both ask the
// virtual GetNewValue for the value: one subclass returns what ReadField stored, the other looks
// up a ruler at the time of the call. Execute then posts through the scope's country, while
// Describe needs only the province.
void CProvincePopulationEffect::Execute(const TQEventScope& scope)
{
    const CProvince* province = GetProvince(scope);
    CTQCountry* owner = GetCountry(scope);
    std::int32_t value = 0;
    // GetNewValue must stay last: it takes the province by reference, so the null test has to come
    // first.
    if (province == nullptr || owner == nullptr || !GetNewValue(*province, value)) {
        return;
    }
    if (trait_ == Trait::kReligion) {
        owner->PostSetProvReligionEvent(*province, value);
    } else {
        owner->PostSetProvCultureEvent(*province, value);
    }
}

void CProvincePopulationEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    const CProvince* province = GetProvince(scope);
    std::int32_t value = 0;
    if (province == nullptr || !GetNewValue(*province, value)) {
        return;
    }
    if (trait_ == Trait::kReligion) {
        AppendEffectText(text, "EE_PROV_SET_RELIGION", province->GetName(), GetReligionName(value));
    } else {
        AppendEffectText(text, "EE_PROV_SET_CULTURE", province->GetName(), GetCultureName(value));
    }
}

int CProvinceSetValueEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_value) {
        return CEventEffect::ReadField(reader);
    }
    // A religion is looked up by the token's id, a culture by the word's text.
    value_ = GetTrait() == Trait::kReligion ? GetReligionFromToken(RequireValue(reader).id)
                                            : GetCultureIndex(RequireValue(reader).text);
    return 0;
}

bool CProvinceSetValueEffect::GetNewValue(const CProvince&, std::int32_t& value) const
{
    // There is always a value here: without a "value" statement it is index 0.
    value = value_;
    return true;
}

bool CProvinceSetToRealmEffect::GetNewValue(const CProvince& province, std::int32_t& value) const
{
    // Any link of this chain may be missing; a null is carried along to the single test below.
    CTQCountry* owner = province.GetOwner();
    CTQCountry* realm = owner != nullptr ? owner->GetTopLiege() : nullptr;
    const CCharacter* ruler = realm != nullptr ? realm->GetRuler() : nullptr;
    if (ruler == nullptr) {
        // value is left unset, so callers must check the result before using it.
        return false;
    }
    value = GetTrait() == Trait::kReligion ? ruler->GetReligion() : ruler->GetCulture();
    return true;
}
