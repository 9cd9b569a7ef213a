/** @file CNotCondition.h The condition "not": its one condition does not hold. */
#pragma once

#include "script/CCondition.h"

#include <cstdint>
#include <memory>

/// Holds when its condition, read from "value" = { "type" = ... }, does not; a later
/// "value" replaces an earlier one. A "not" whose block gave no "value" has nothing
/// to negate and never holds: like every condition that misses what it tests, it
/// fails closed.
class CNotCondition : public CCondition {
public:
    explicit CNotCondition(std::int32_t scopeKind) : scopeKind_(scopeKind) {}

    int ReadField(CScriptReader& reader) override;
    bool Evaluate(const TQEventScope& scope) const override;

private:
    std::int32_t scopeKind_;
    std::unique_ptr<CCondition> condition_;
};
