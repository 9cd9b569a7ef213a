/** @file ProvinceFeatures.h What effects add to a province or take from it (improvements, province effects, advances), posted and described alike in both scopes. */
#pragma once

#include <cstdint>

class CEffectDescription;
class CProvince;
class CTQCountry;

/// The three things of a province that effects add and remove by index.
enum class ProvinceFeature : std::uint8_t {
    kImprovement, ///< 0..43, 44 for none
    kEffect,      ///< 0..14, 15 for none
    kAdvance,     ///< 0..149, 150 for none
};

/// Adding or removing one feature.
struct FeatureChange {
    ProvinceFeature feature;
    bool add;
};

/// The index the keyword names among the features; the kind's "none" for any other token.
int GetFeatureIndexFromToken(ProvinceFeature feature, std::uint32_t token);
/// Whether the index names a feature of the kind's table; "none" and every number
/// outside names nothing, and an effect of such an index does nothing.
bool IsFeatureIndex(ProvinceFeature feature, int index);

/// The country's command that adds or removes the feature of the index in the
/// province; nothing for an index that names none.
void PostFeatureChange(CTQCountry& country, const CProvince& province, FeatureChange change, int index);
/// "EE_PROV_ADD_IMPROVEMENT", "EE_PROV_ADD_EFFECT", "EE_PROV_ADD_ADVANCE" or their
/// "REMOVE" twins, with the province's name and the feature's; nothing for an index
/// that names none. With `markBad`, the criminal improvements (36, 37 and 38) take
/// "EE_PROV_ADD_BAD_IMPROVEMENT" and "EE_PROV_REMOVE_BAD_IMPROVEMENT" instead.
void DescribeFeatureChange(CEffectDescription& text, const CProvince& province, FeatureChange change, int index,
                           bool markBad);
