/** @file CScopeCondition.h The base of the conditions that move the test to another character or province. */
#pragma once

#include "script/CAndCondition.h"

class CCharacter;
class CProvince;

/// A condition that finds another character or province from its scope and tests its
/// list there, as an "and" (an empty list holds). The list is read with the keywords of
/// the new scope's kind. The new scope keeps the parent's seed, so that draws inside
/// it repeat on every machine.
class CScopeCondition : public CAndCondition {
public:
    using CAndCondition::CAndCondition;

protected:
    /// Whether the list holds for the character in a scope made from the parent; false
    /// for none.
    bool HoldsFor(const TQEventScope& parent, const CCharacter* character) const;
    /// Whether the list holds for the province in a scope made from the parent; false
    /// for none.
    bool HoldsFor(const TQEventScope& parent, const CProvince* province) const;
};
