/** @file ProvinceFeatures.cpp Posting and describing the change of a province's improvement, effect or advance. */
#include "script/ProvinceFeatures.h"

#include "countries/CTQCountry.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceType.h"
#include "script/EffectText.h"
#include "world/CProvince.h"
#include "world/CProvinceEffectType.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceImprovementTable.h"

// Gives improvements, province effects and advances one common interface, although each kind has
// its own table. The feature picks the table, and an index means something only together with it:
// index 5 is a different entry in each. A token is first turned into an index, which then serves
// to post the change or to describe it. Both of those check the index again and do nothing when it
// is refused.
int GetFeatureIndexFromToken(ProvinceFeature feature, std::uint32_t token)
{
    switch (feature) {
    case ProvinceFeature::kImprovement:
        return GetImprovementIndexFromToken(token);
    case ProvinceFeature::kEffect:
        return GetEffectIndexFromToken(token);
    case ProvinceFeature::kAdvance:
        return GetAdvanceIndex(token);
    }
    // Reached only when the feature is none of the three, since each case returns.
    return -1;
}

bool IsFeatureIndex(ProvinceFeature feature, int index)
{
    switch (feature) {
    case ProvinceFeature::kImprovement:
        return IsProvinceImprovementIndex(index);
    case ProvinceFeature::kEffect:
        return IsProvinceEffectIndex(index);
    case ProvinceFeature::kAdvance:
        return IsAdvanceIndex(index);
    }
    return false;
}

void PostFeatureChange(CTQCountry& country, const CProvince& province, FeatureChange change, int index)
{
    // Must stay ahead of the switch: the type lookups below are dereferenced without a null test
    // of their own.
    if (!IsFeatureIndex(change.feature, index)) {
        return;
    }
    // The province is const and stays untouched here; the change goes out as an event posted
    // through the country.
    switch (change.feature) {
    case ProvinceFeature::kImprovement:
        if (change.add) {
            country.PostCreateProvinceImprovementEvent(province, *GetProvinceImprovementType(index));
        } else {
            country.PostDestroyProvinceImprovementEvent(province, *GetProvinceImprovementType(index));
        }
        break;
    case ProvinceFeature::kEffect:
        if (change.add) {
            country.PostAddProvinceEffectEvent(province, *GetProvinceEffectType(index));
        } else {
            country.PostRemoveProvinceEffectEvent(province, *GetProvinceEffectType(index));
        }
        break;
    case ProvinceFeature::kAdvance:
        if (change.add) {
            country.PostAddAdvanceEvent(province, *GetAdvanceType(index));
        } else {
            country.PostRemoveAdvanceEvent(province, *GetAdvanceType(index));
        }
        break;
    }
}

void DescribeFeatureChange(CEffectDescription& text, const CProvince& province, FeatureChange change, int index,
                           bool markBad)
{
    if (!IsFeatureIndex(change.feature, index)) {
        return;
    }
    // Each case sets both pointers, and a feature outside the three cannot get this far, because
    // IsFeatureIndex answers false for it.
    const char* key = nullptr;
    const char* name = nullptr;
    switch (change.feature) {
    case ProvinceFeature::kImprovement:
        // Only improvements have a separate wording for bad ones, so markBad has no influence on
        // effects and advances. Adding a criminal improvement with markBad set picks
        // EE_PROV_ADD_BAD_IMPROVEMENT; with markBad clear it picks EE_PROV_ADD_IMPROVEMENT.
        if (markBad && IsCriminalImprovement(index)) {
            key = change.add ? "EE_PROV_ADD_BAD_IMPROVEMENT" : "EE_PROV_REMOVE_BAD_IMPROVEMENT";
        } else {
            key = change.add ? "EE_PROV_ADD_IMPROVEMENT" : "EE_PROV_REMOVE_IMPROVEMENT";
        }
        name = GetProvinceImprovementName(*GetProvinceImprovementType(index));
        break;
    case ProvinceFeature::kEffect:
        key = change.add ? "EE_PROV_ADD_EFFECT" : "EE_PROV_REMOVE_EFFECT";
        name = GetProvinceEffectType(index)->GetText();
        break;
    case ProvinceFeature::kAdvance:
        key = change.add ? "EE_PROV_ADD_ADVANCE" : "EE_PROV_REMOVE_ADVANCE";
        name = GetAdvanceType(index)->GetName();
        break;
    }
    // All eight keys share this call, so each of their texts must take the province's name first
    // and the feature's name second.
    AppendEffectText(text, key, province.GetName(), name);
}
