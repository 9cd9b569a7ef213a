/** @file CCharacterAdvanceEffect.cpp Advances gained and lost at the capital of a character's country. */
#include "script/CCharacterAdvanceEffect.h"

#include "countries/CTQCountry.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceTuple.h"
#include "realm/CAdvanceType.h"
#include "realm/CAdvanceTypeGroup.h"
#include "realm/CCharacter.h"
#include "script/EventScopeObjects.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

namespace {

/// The capital of the scope character's country; null without one. A country that has
/// lost its last province keeps capital id 0, whose province stands for no province.
CProvince* CapitalOf(const TQEventScope& scope)
{
    const CCharacter* character = GetCharacter(scope);
    const CTQCountry* country = character != nullptr ? character->GetCountry() : nullptr;
    return country != nullptr && country->GetCapitalId() != 0 ? country->GetCapital() : nullptr;
}

} // namespace

void CCharacterAdvanceEffect::Execute(const TQEventScope& scope)
{
    CProvince* province = nullptr;
    int advance = kNoAdvance;
    CTQCountry* country = GetCountry(scope);
    if (country != nullptr && GetChange(scope, province, advance)) {
        PostFeatureChange(*country, *province, {ProvinceFeature::kAdvance, add_}, advance);
    }
}

void CCharacterAdvanceEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    CProvince* province = nullptr;
    int advance = kNoAdvance;
    if (GetCountry(scope) != nullptr && GetChange(scope, province, advance)) {
        DescribeFeatureChange(text, *province, {ProvinceFeature::kAdvance, add_}, advance, false);
    }
}

bool CCharacterCapitalAdvanceEffect::GetChange(const TQEventScope& scope, CProvince*& province, int& advance) const
{
    province = CapitalOf(scope);
    advance = GetValue();
    return province != nullptr;
}

void CCharacterNextAdvanceEffect::Prepare(const TQEventScope& scope)
{
    advance_ = -1;
    provinceId_ = 0;
    const CProvince* capital = CapitalOf(scope);
    const CAdvanceType* named = GetAdvanceType(GetValue());
    if (capital == nullptr || named == nullptr) {
        return;
    }
    provinceId_ = capital->GetProvinceId();
    const CAdvanceTypeGroup* group = GetAdvanceTypeGroup(named->GetGroupId());
    if (group == nullptr) {
        return;
    }
    // The level is one past the highest position held: the position of the next advance.
    const int level = capital->GetAdvances().GetGroupLevel(group->GetId());
    const int position = Adds() ? level : level - 1;
    if (position >= 0 && IsAdvanceIndex(group->GetAdvanceIndex(position))) {
        advance_ = group->GetAdvanceIndex(position);
    }
}

bool CCharacterNextAdvanceEffect::GetChange(const TQEventScope&, CProvince*& province, int& advance) const
{
    province = provinceId_ != 0 ? FindProvince(provinceId_) : nullptr;
    advance = advance_;
    return province != nullptr && IsAdvanceIndex(advance_);
}
