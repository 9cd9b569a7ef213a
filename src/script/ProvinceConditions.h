/** @file ProvinceConditions.h The tests of a province scope on the province itself: place, faith, culture, sieges, troops, improvements, advances, effects and estates. */
#pragma once

#include "script/CProvinceCondition.h"
#include "script/SetConditions.h"

/// "province": the province's id is the value.
class CProvinceIDCondition : public CProvinceIntCondition {
protected:
    bool Test(CProvince& province) const override;
};

/// "terrain": the province is of the terrain.
class CProvinceTerrainCondition : public CProvinceIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
    bool Test(CProvince& province) const override;
};

/// "region": the province lies in the region.
class CProvinceRegionCondition : public CProvinceIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
    bool Test(CProvince& province) const override;
};

/// "area": the province lies in the area of the province of the id given; no
/// province outside the ids 0..1003 has an area.
class CProvinceAreaCondition : public CProvinceIntCondition {
protected:
    bool Test(CProvince& province) const override;
};

/// "religion": the province is of the religion.
class CProvinceReligionCondition : public CProvinceIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
    bool Test(CProvince& province) const override;
};

/// "culture": the province is of the culture.
class CProvinceCultureCondition : public CProvinceIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
    bool Test(CProvince& province) const override;
};

/// "is_besieged": a siege of the province is under way.
class CProvinceIsBesiegedCondition : public CProvinceCondition {
protected:
    bool Test(CProvince& province) const override;
};

/// "regiment_mobilized": the province's own division is raised.
class CProvinceMobilizedCondition : public CProvinceCondition {
protected:
    bool Test(CProvince& province) const override;
};

/// "has_improvement": the province has every improvement of the set.
class CProvinceHasImprovementCondition : public CSetCondition<CProvinceImprovementTuple> {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "has_advance": the province has every advance of the set.
class CProvinceHasAdvanceCondition : public CSetCondition<CAdvanceTuple> {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "has_province_effect": the province carries every effect of the set.
class CProvinceHasEffectCondition : public CSetCondition<CProvinceEffectTuple> {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "neighbor_province_effect": each effect of the set is carried by some neighbour
/// of the province, not necessarily the same one for all.
class CProvinceHasNeighborEffectCondition : public CSetCondition<CProvinceEffectTuple> {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "noble_power": the nobles' privileges in the province are at least the value.
class CProvinceNoblePowerCondition : public CProvinceFloatCondition {
protected:
    float Measure(const CProvince& province) const override;
};

/// "clergy_power": the clergy's privileges in the province are at least the value.
class CProvinceClergyPowerCondition : public CProvinceFloatCondition {
protected:
    float Measure(const CProvince& province) const override;
};

/// "burgher_power": the burghers' privileges in the province are at least the value.
class CProvinceBurgherPowerCondition : public CProvinceFloatCondition {
protected:
    float Measure(const CProvince& province) const override;
};

/// "peasant_power": the peasants' privileges in the province are at least the value.
class CProvincePeasantPowerCondition : public CProvinceFloatCondition {
protected:
    float Measure(const CProvince& province) const override;
};

/// "noble_loyalty": the nobles' loyalty in the province are at least the value.
class CProvinceNobleLoyaltyCondition : public CProvinceFloatCondition {
protected:
    float Measure(const CProvince& province) const override;
};

/// "clergy_loyalty": the clergy's loyalty in the province are at least the value.
class CProvinceClergyLoyaltyCondition : public CProvinceFloatCondition {
protected:
    float Measure(const CProvince& province) const override;
};

/// "burgher_loyalty": the burghers' loyalty in the province are at least the value.
class CProvinceBurgherLoyaltyCondition : public CProvinceFloatCondition {
protected:
    float Measure(const CProvince& province) const override;
};

/// "peasant_loyalty": the peasants' loyalty in the province are at least the value.
class CProvincePeasantLoyaltyCondition : public CProvinceFloatCondition {
protected:
    float Measure(const CProvince& province) const override;
};
