/** @file CScopedConditionStandIn.h What the factory builds for a character, province or pair condition until those arrive. */
#pragma once

#include "script/CCondition.h"

#include <cstdint>

/// Stand-in until the conditions of character, province and province-pair scope
/// arrive: the factory knows their keywords already and builds this for each, so that
/// a keyword of the wrong scope is refused as it will be. It takes no field (a block
/// with anything after "type" is the script error "unknown lhs in event file") and
/// never holds, as a test that cannot see its object.
class CScopedConditionStandIn : public CCondition {
public:
    explicit CScopedConditionStandIn(std::uint32_t keyword) : keyword_(keyword) {}

    bool Evaluate(const TQEventScope& scope) const override;

    std::uint32_t GetKeyword() const { return keyword_; }

private:
    std::uint32_t keyword_;
};
