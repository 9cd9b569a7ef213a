/** @file COrCondition.h The condition "or": some condition of its list holds. */
#pragma once

#include "script/CConditionList.h"

/// Holds when some condition of the list holds, tested in order up to the first that
/// does; an empty list never holds.
class COrCondition : public CConditionList {
public:
    using CConditionList::CConditionList;

    bool Evaluate(const TQEventScope& scope) const override;
};
