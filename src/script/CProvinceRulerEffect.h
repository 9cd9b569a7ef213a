/** @file CProvinceRulerEffect.h The province effects that give the ruler of the province's owner piety, prestige or gold. */
#pragma once

#include "script/CFloatEventEffect.h"

#include <cstdint>

class CCharacter;
class CTQCountry;

/// Gives the ruler of the scope province's owner the amount "value", or, with "scale",
/// a year's worth of his own gains (a month's of the country's income, for gold) times
/// the scale, worked out in Prepare. Nothing happens in a province whose owner has no
/// ruler.
class CProvinceRulerEffect : public CFloatEventEffect {
public:
    /// "value" = number; "scale" = number, which replaces the value by the ruler's gains.
    int ReadField(CScriptReader& reader) override;
    void Prepare(const TQEventScope& scope) override;
    void Execute(const TQEventScope& scope) override;
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

protected:
    CProvinceRulerEffect(std::uint32_t eventType, const char* textKey) : eventType_(eventType), textKey_(textKey) {}

    /// The amount for the scale.
    virtual float GetScaledAmount(CCharacter& ruler, CTQCountry& owner, float scale) const = 0;
    /// The ruler's name and the amount in the effect's text.
    virtual void DescribeAmount(CEffectDescription& text, const CCharacter& ruler, float amount) const;

private:
    std::uint32_t eventType_;
    const char* textKey_;
    bool useScale_ = false;
    float scale_ = 1.0F;
    float amount_ = 0.0F; ///< what Prepare settled on
};

/// "ruler_piety": a loss is described as one ("EE_CHAR_PIETY_LOSE").
class CProvinceRulerPietyEffect : public CProvinceRulerEffect {
public:
    CProvinceRulerPietyEffect();

protected:
    float GetScaledAmount(CCharacter& ruler, CTQCountry& owner, float scale) const override;
    void DescribeAmount(CEffectDescription& text, const CCharacter& ruler, float amount) const override;
};

/// "ruler_prestige".
class CProvinceRulerPrestigeEffect : public CProvinceRulerEffect {
public:
    CProvinceRulerPrestigeEffect();

protected:
    float GetScaledAmount(CCharacter& ruler, CTQCountry& owner, float scale) const override;
};

/// "ruler_gold": the scale counts in months of the owner's income from scutage, crown
/// duty, census tax and tolls.
class CProvinceRulerGoldEffect : public CProvinceRulerEffect {
public:
    CProvinceRulerGoldEffect();

protected:
    float GetScaledAmount(CCharacter& ruler, CTQCountry& owner, float scale) const override;
};
