/** @file CToProvinceEffect.cpp The effect list run on the second province of a pair. */
#include "script/CToProvinceEffect.h"

TQEventScope CToProvinceEffect::SecondProvinceScope(const TQEventScope& scope)
{
    TQEventScope child;
    child.InitProvince(scope, scope.secondId);
    return child;
}

void CToProvinceEffect::Prepare(const TQEventScope& scope)
{
    CCompositeEventEffect::Prepare(SecondProvinceScope(scope));
}

void CToProvinceEffect::Execute(const TQEventScope& scope)
{
    CCompositeEventEffect::Execute(SecondProvinceScope(scope));
}

void CToProvinceEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    CCompositeEventEffect::Describe(text, SecondProvinceScope(scope));
}
