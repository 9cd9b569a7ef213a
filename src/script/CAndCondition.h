/** @file CAndCondition.h The condition "and": every condition of its list holds. */
#pragma once

#include "script/CConditionList.h"

/// Holds when every condition of the list holds, tested in order up to the first that
/// does not; an empty list holds. An event's trigger is one of these.
class CAndCondition : public CConditionList {
public:
    using CConditionList::CConditionList;

    bool Evaluate(const TQEventScope& scope) const override;
};
