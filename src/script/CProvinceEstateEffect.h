/** @file CProvinceEstateEffect.h The province effects that change the power or the loyalty of one of its four estates. */
#pragma once

#include "script/CFloatEventEffect.h"

#include <cstdint>

/// Changes one estate's power (its privileges) or loyalty in the scope's province by
/// "value": a game event of its own type addressed to the province.
class CProvinceEstateEffect : public CFloatEventEffect {
public:
    CProvinceEstateEffect(std::uint32_t eventType, const char* textKey) : eventType_(eventType), textKey_(textKey) {}

    void Execute(const TQEventScope& scope) override;
    /// The province's name and the value.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::uint32_t eventType_;
    const char* textKey_;
};

/// "noble_power".
class CProvinceNoblePowerEffect : public CProvinceEstateEffect {
public:
    CProvinceNoblePowerEffect();
};

/// "noble_loyalty".
class CProvinceNobleLoyaltyEffect : public CProvinceEstateEffect {
public:
    CProvinceNobleLoyaltyEffect();
};

/// "clergy_power".
class CProvinceClergyPowerEffect : public CProvinceEstateEffect {
public:
    CProvinceClergyPowerEffect();
};

/// "clergy_loyalty".
class CProvinceClergyLoyaltyEffect : public CProvinceEstateEffect {
public:
    CProvinceClergyLoyaltyEffect();
};

/// "burgher_power".
class CProvinceBurgherPowerEffect : public CProvinceEstateEffect {
public:
    CProvinceBurgherPowerEffect();
};

/// "burgher_loyalty".
class CProvinceBurgherLoyaltyEffect : public CProvinceEstateEffect {
public:
    CProvinceBurgherLoyaltyEffect();
};

/// "peasant_power".
class CProvincePeasantPowerEffect : public CProvinceEstateEffect {
public:
    CProvincePeasantPowerEffect();
};

/// "peasant_loyalty".
class CProvincePeasantLoyaltyEffect : public CProvinceEstateEffect {
public:
    CProvincePeasantLoyaltyEffect();
};
