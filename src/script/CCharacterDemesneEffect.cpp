/** @file CCharacterDemesneEffect.cpp Improvements and province effects in a province of the ruler's demesne. */
#include "script/CCharacterDemesneEffect.h"

#include "core/GameRandom.h"
#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CCharacter.h"
#include "script/EffectTargets.h"
#include "script/EventScopeObjects.h"
#include "world/CProvince.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"

#include <vector>

// Draws one province of a demesne and applies one feature change to it. Prepare stores the id of
// the province drawn, and Execute and Describe read it back, so Prepare has to run first; until
// then the id is 0 and both do nothing. IsCandidate and ChangedIndex agree on what "any
// improvement" means, so a province drawn for removal has something to remove at that moment.
int CCharacterDemesneEffect::ReadField(CScriptReader& reader)
{
    switch (reader.GetLhs().id) {
    case kw_value:
        // The feature kind goes into the lookup because the same field names an improvement in two
        // of the subclasses and a province effect in the other two.
        value_ = GetFeatureIndexFromToken(change_.feature, RequireValue(reader).id);
        return 0;
    case kw_for:
        target_ = ReadTargetKeyword(reader);
        return 0;
    default:
        return CEventEffect::ReadField(reader);
    }
}

bool CCharacterDemesneEffect::RemovesAnyImprovement() const
{
    return change_.feature == ProvinceFeature::kImprovement && !change_.add && value_ == kNoProvinceImprovement;
}

bool CCharacterDemesneEffect::IsCandidate(std::int32_t provinceId) const
{
    // Only the removal of an improvement looks at the province itself; the other three changes
    // accept the whole demesne.
    if (change_.feature != ProvinceFeature::kImprovement || change_.add) {
        return true;
    }
    const CProvince* province = FindProvince(provinceId);
    if (province == nullptr) {
        return false;
    }
    // The index is checked before HasImprovement is asked, so a value that names no improvement
    // makes no province a candidate.
    return RemovesAnyImprovement() ? IsProvinceImprovementIndex(ChangedIndex(*province))
                                   : IsProvinceImprovementIndex(value_) && province->HasImprovement(value_);
}

int CCharacterDemesneEffect::ChangedIndex(const CProvince& province) const
{
    if (RemovesAnyImprovement()) {
        // The scan goes upwards and stops at the first hit: a province with improvements 3 and 7
        // gives 3.
        for (int index = 0; index < kProvinceImprovementCount; ++index) {
            if (province.HasImprovement(index)) {
                return index;
            }
        }
        return kNoProvinceImprovement;
    }
    return value_;
}

void CCharacterDemesneEffect::Prepare(const TQEventScope& scope)
{
    // Cleared before the early return, so that a province drawn by an earlier Prepare cannot be
    // used again when this one finds none.
    provinceId_ = 0;
    const CCharacter* character = GetEffectCharacter(scope, target_);
    const CTQCountry* country = character != nullptr ? character->GetCountry() : nullptr;
    if (country == nullptr) {
        return;
    }
    std::vector<std::int32_t> candidates;
    for (const std::int32_t provinceId : country->GetDemesne()) {
        if (IsCandidate(provinceId)) {
            candidates.push_back(provinceId);
        }
    }
    if (!candidates.empty()) {
        // The list must not be empty here, as the remainder by zero is undefined. With 3
        // candidates a draw of 7 gives 7 % 3 = 1, the second province.
        provinceId_ = candidates[static_cast<std::size_t>(GameRand()) % candidates.size()];
    }
}

void CCharacterDemesneEffect::Execute(const TQEventScope& scope)
{
    const CProvince* province = provinceId_ != 0 ? FindProvince(provinceId_) : nullptr;
    CTQCountry* country = GetCountry(scope);
    if (province != nullptr && country != nullptr) {
        // The index is worked out afresh, so for "any" it is the lowest improvement held now, not
        // the one seen in Prepare.
        PostFeatureChange(*country, *province, change_, ChangedIndex(*province));
    }
}

void CCharacterDemesneEffect::Describe(CEffectDescription& text, const TQEventScope&)
{
    const CProvince* province = provinceId_ != 0 ? FindProvince(provinceId_) : nullptr;
    if (province != nullptr) {
        DescribeFeatureChange(text, *province, change_, ChangedIndex(*province), false);
    }
}
