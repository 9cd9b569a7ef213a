/** @file CProvinceFeatureEffect.h The province effects that add or remove an improvement, a province effect or an advance. */
#pragma once

#include "script/CEventEffect.h"
#include "script/ProvinceFeatures.h"

/// Adds the feature named by "value" to the scope's province, or removes it, through
/// the command of the province's owner. A keyword that names no feature of the kind
/// posts and describes nothing.
class CProvinceFeatureEffect : public CEventEffect {
public:
    explicit CProvinceFeatureEffect(FeatureChange change) : change_(change) {}

    /// "value" = the feature's keyword.
    int ReadField(CScriptReader& reader) override;
    /// Posts through the owner; nothing without province or owner.
    void Execute(const TQEventScope& scope) override;
    /// Names the province and the feature; a criminal improvement as a bad one.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    FeatureChange change_;
    int value_ = 0; ///< the feature's index
};

/// "add_improvement" in a province.
class CProvinceAddImprovementEffect : public CProvinceFeatureEffect {
public:
    CProvinceAddImprovementEffect() : CProvinceFeatureEffect({ProvinceFeature::kImprovement, true}) {}
};

/// "remove_improvement" in a province.
class CProvinceRemoveImprovementEffect : public CProvinceFeatureEffect {
public:
    CProvinceRemoveImprovementEffect() : CProvinceFeatureEffect({ProvinceFeature::kImprovement, false}) {}
};

/// "add_province_effect" in a province.
class CProvinceAddEffectEffect : public CProvinceFeatureEffect {
public:
    CProvinceAddEffectEffect() : CProvinceFeatureEffect({ProvinceFeature::kEffect, true}) {}
};

/// "remove_province_effect" in a province.
class CProvinceRemoveEffectEffect : public CProvinceFeatureEffect {
public:
    CProvinceRemoveEffectEffect() : CProvinceFeatureEffect({ProvinceFeature::kEffect, false}) {}
};

/// "add_advance" in a province.
class CProvinceAddAdvanceEffect : public CProvinceFeatureEffect {
public:
    CProvinceAddAdvanceEffect() : CProvinceFeatureEffect({ProvinceFeature::kAdvance, true}) {}
};

/// "remove_advance" in a province.
class CProvinceRemoveAdvanceEffect : public CProvinceFeatureEffect {
public:
    CProvinceRemoveAdvanceEffect() : CProvinceFeatureEffect({ProvinceFeature::kAdvance, false}) {}
};
