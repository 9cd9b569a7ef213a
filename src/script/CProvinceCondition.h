/** @file CProvinceCondition.h The bases of the tests of a province scope, and the owner and ruler a province answers to. */
#pragma once

#include "script/CFloatCondition.h"
#include "script/CIntCondition.h"
#include "script/CScopeObjectCondition.h"

class CCharacter;
class CProvince;
class CTQCountry;

/// A test of the scope's province that takes no value; false when the scope names no
/// province.
using CProvinceCondition = CScopeObjectCondition<CCondition, CProvince>;

/// A test of the scope's province against a whole number or a named index.
using CProvinceIntCondition = CScopeObjectCondition<CIntCondition, CProvince>;

/// A measure of the scope's province that holds when at least the value; false when
/// the scope names no province.
class CProvinceFloatCondition : public CScopeObjectCondition<CFloatCondition, CProvince> {
protected:
    bool Test(CProvince& province) const final;
    virtual float Measure(const CProvince& province) const = 0;
};

/// A measure of the ruler of the province's owner that holds when at least the value;
/// false without an owner or a ruler.
class CProvinceRulerFloatCondition : public CFloatCondition {
public:
    bool Evaluate(const TQEventScope& scope) const final;

protected:
    virtual float Measure(const CCharacter& ruler) const = 0;
};

/// The owner of the scope's province; null without a province or an owner.
CTQCountry* GetScopeOwner(const TQEventScope& scope);
/// The ruler of the owner of the scope's province; null without one.
CCharacter* GetScopeRuler(const TQEventScope& scope);
