/** @file CProvinceCondition.cpp The bases of the province tests and the owner and ruler they look at. */
#include "script/CProvinceCondition.h"

#include "countries/CTQCountry.h"
#include "script/EventScopeObjects.h"
#include "world/CProvince.h"

bool CProvinceFloatCondition::Test(CProvince& province) const
{
    return Measure(province) >= GetValue();
}

bool CProvinceRulerFloatCondition::Evaluate(const TQEventScope& scope) const
{
    const CCharacter* ruler = GetScopeRuler(scope);
    return ruler != nullptr && Measure(*ruler) >= GetValue();
}

CTQCountry* GetScopeOwner(const TQEventScope& scope)
{
    const CProvince* province = GetProvince(scope);
    return province != nullptr ? province->GetOwner() : nullptr;
}

CCharacter* GetScopeRuler(const TQEventScope& scope)
{
    const CTQCountry* owner = GetScopeOwner(scope);
    return owner != nullptr ? owner->GetRuler() : nullptr;
}
