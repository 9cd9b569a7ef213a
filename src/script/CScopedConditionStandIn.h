/** @file CScopedConditionStandIn.h What the factory builds for a character, province or pair condition until those arrive. */
#pragma once

#include "script/CCondition.h"

/// Stand-in until the conditions of character, province and province-pair scope
/// arrive: the factory knows their keywords already and builds this for each, so that
/// a keyword of the wrong scope is refused as it will be. It takes no field (a block
/// with anything after "type" is the script error "unknown lhs in event file") and
/// never holds, as a test that cannot see its object.
class CScopedConditionStandIn : public CCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};
