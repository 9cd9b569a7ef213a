/** @file CScopedEffectStandIn.h What the factory builds for a character or province effect until those arrive. */
#pragma once

#include "script/CEventEffect.h"

/// Stand-in until the effects of character and province scope arrive: the factory
/// knows their keywords already and builds this for each, so that a keyword of the
/// wrong scope is refused as it will be. It takes no field (a block with anything
/// after "type" is the script error "unknown lhs in event file"), describes nothing
/// and does nothing.
class CScopedEffectStandIn : public CEventEffect {
public:
    void Execute(const TQEventScope& scope) override;
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;
};
