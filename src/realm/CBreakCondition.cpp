/** @file CBreakCondition.cpp The stop tests of the family walk for heirs. */
#include "realm/CBreakCondition.h"

bool CBreakCondition::IsMet(int, const CCharacter&) const
{
    return false;
}

bool CLimitedDepth::IsMet(int count, const CCharacter&) const
{
    return count == limit_;
}
