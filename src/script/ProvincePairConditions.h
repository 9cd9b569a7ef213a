/** @file ProvincePairConditions.h The tests of a pair of provinces: a move to either, and what the two share. */
#pragma once

#include "script/CScopeCondition.h"

/// "from": the list holds for the first province of the pair.
class CFromProvinceCondition : public CScopeCondition {
public:
    CFromProvinceCondition() : CScopeCondition(TQEventScope::kProvince) {}

    bool Evaluate(const TQEventScope& scope) const override;
};

/// "to": the list holds for the second province of the pair.
class CToProvinceCondition : public CScopeCondition {
public:
    CToProvinceCondition() : CScopeCondition(TQEventScope::kProvince) {}

    bool Evaluate(const TQEventScope& scope) const override;
};

/// "same_ruler": the two provinces have one owner, or both have none.
class CProvinceXProvinceSameRulerCondition : public CCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "same_realm": both provinces have owners, two different ones under one top liege.
class CProvinceXProvinceSameRealmCondition : public CCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "same_culture": the two provinces are of one culture.
class CProvinceXProvinceSameCultureCondition : public CCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "same_religion": the two provinces are of one religion.
class CProvinceXProvinceSameReligionCondition : public CCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};
