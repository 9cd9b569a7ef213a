/** @file CToProvinceEffect.h The effect list "to" of a province pair: its effects act on the second province. */
#pragma once

#include "script/CCompositeEventEffect.h"

/// A province list run in a child scope of the pair's second province, seed kept.
/// Without a second province the child scope names no province and its effects do
/// nothing.
class CToProvinceEffect : public CCompositeEventEffect {
public:
    CToProvinceEffect() : CCompositeEventEffect(TQEventScope::kProvince) {}

    void Prepare(const TQEventScope& scope) override;
    void Execute(const TQEventScope& scope) override;
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    static TQEventScope SecondProvinceScope(const TQEventScope& scope);
};
