/** @file CConditionList.h The conditions that hold a list of conditions: their scope kind, the list and its reading. */
#pragma once

#include "script/CCondition.h"

#include <cstdint>
#include <memory>
#include <vector>

/// A list of conditions of one scope kind, read from "condition" = { ... } statements
/// in file order; any other field is the script error "unknown lhs in event file".
/// AND, OR, the mean time to happen's modifiers and the scope-changing conditions
/// are lists.
class CConditionList : public CCondition {
public:
    explicit CConditionList(std::int32_t scopeKind) : scopeKind_(scopeKind) {}

    int ReadField(CScriptReader& reader) override;
    /// Adds a condition at the end of the list, as a "condition" statement would.
    void Append(std::unique_ptr<CCondition> condition);

    const std::vector<std::unique_ptr<CCondition>>& GetConditions() const { return conditions_; }

protected:
    /// True when every condition holds for the scope, in list order, stopping at the
    /// first that does not; true for an empty list.
    bool AllHold(const TQEventScope& scope) const;

private:
    std::int32_t scopeKind_;
    std::vector<std::unique_ptr<CCondition>> conditions_;
};
