/** @file CCharacterDemesneEffect.h The character effects that add or remove an improvement or a province effect in a province of the ruler's own demesne. */
#pragma once

#include "script/CEventEffect.h"
#include "script/ProvinceFeatures.h"

#include <cstdint>

class CProvince;

/// Chooses in Prepare, by the generator, one province of the demesne of the country of
/// the scope character (or of the "for" target), and there adds or removes the
/// improvement or province effect of "value" through the scope's country. Removing an
/// improvement chooses only among the provinces that have it; without "value" it
/// removes the lowest improvement of a province that has any. Adding without a value,
/// or a word that names nothing, does nothing.
class CCharacterDemesneEffect : public CEventEffect {
public:
    /// "value" = improvement or province-effect keyword; "for" = target keyword.
    int ReadField(CScriptReader& reader) override;
    void Prepare(const TQEventScope& scope) override;
    void Execute(const TQEventScope& scope) override;
    /// The province's name and the improvement's or effect's.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

protected:
    CCharacterDemesneEffect(FeatureChange change, int defaultValue) : change_(change), value_(defaultValue) {}

private:
    /// For "remove_improvement" without a value: any improvement.
    bool RemovesAnyImprovement() const;
    /// Whether the province may be chosen.
    bool IsCandidate(std::int32_t provinceId) const;
    /// The index to add or remove in the province chosen: the value, or for "any" the
    /// lowest improvement the province has (none when it has none).
    int ChangedIndex(const CProvince& province) const;

    FeatureChange change_;
    int value_;
    std::uint32_t target_ = 0;
    std::int32_t provinceId_ = 0; ///< the province chosen; 0 for none
};

class CCharacterAddImprovementEffect : public CCharacterDemesneEffect {
public:
    CCharacterAddImprovementEffect() : CCharacterDemesneEffect({ProvinceFeature::kImprovement, true}, 44) {}
};

class CCharacterRemoveImprovementEffect : public CCharacterDemesneEffect {
public:
    CCharacterRemoveImprovementEffect() : CCharacterDemesneEffect({ProvinceFeature::kImprovement, false}, 44) {}
};

class CCharacterAddEffectEffect : public CCharacterDemesneEffect {
public:
    CCharacterAddEffectEffect() : CCharacterDemesneEffect({ProvinceFeature::kEffect, true}, 0) {}
};

class CCharacterRemoveEffectEffect : public CCharacterDemesneEffect {
public:
    CCharacterRemoveEffectEffect() : CCharacterDemesneEffect({ProvinceFeature::kEffect, false}, 0) {}
};
