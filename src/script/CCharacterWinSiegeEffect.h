/** @file CCharacterWinSiegeEffect.h The character effect "win_siege": a siege of his country's armies ends in its favour. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>

/// Settles in Prepare the province of the first army of the scope's country (in list
/// order) that stands in a province under siege, and asks the host to end that siege
/// in the country's favour. Nothing happens when no army of the country besieges.
class CCharacterWinSiegeEffect : public CEventEffect {
public:
    void Prepare(const TQEventScope& scope) override;
    void Execute(const TQEventScope& scope) override;
    /// The province's name.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::int32_t provinceId_ = 0;
};
