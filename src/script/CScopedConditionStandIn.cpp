/** @file CScopedConditionStandIn.cpp The stand-in of the scoped conditions. */
#include "script/CScopedConditionStandIn.h"

bool CScopedConditionStandIn::Evaluate(const TQEventScope&) const
{
    return false;
}
