/** @file CProvinceFeatureEffect.cpp Adding and removing a province's improvement, effect or advance. */
#include "script/CProvinceFeatureEffect.h"

#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "script/EventScopeObjects.h"
#include "world/CProvince.h"

// Adds or removes one feature of a province, its kind and direction fixed in change_ at
// construction. ReadField turns the keyword into an index, which Execute posts through the scope's
// country and Describe puts into words. Describe needs no country, only the province.
int CProvinceFeatureEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_value) {
        return CEventEffect::ReadField(reader);
    }
    // The index counts within the kind held in change_, so it means nothing without that kind.
    value_ = GetFeatureIndexFromToken(change_.feature, RequireValue(reader).id);
    return 0;
}

void CProvinceFeatureEffect::Execute(const TQEventScope& scope)
{
    const CProvince* province = GetProvince(scope);
    CTQCountry* owner = GetCountry(scope);
    if (province != nullptr && owner != nullptr) {
        PostFeatureChange(*owner, *province, change_, value_);
    }
}

void CProvinceFeatureEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    if (const CProvince* province = GetProvince(scope)) {
        DescribeFeatureChange(text, *province, change_, value_, true);
    }
}
