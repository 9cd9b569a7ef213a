/** @file CScopeCondition.cpp Testing a list for another character or province. */
#include "script/CScopeCondition.h"

#include "realm/CCharacter.h"
#include "world/CProvince.h"

// Tests the inherited list in a new scope for another character or province, made from the parent
// and the object's id. A null object fails before the list is asked, so even an empty list does
// not hold for it.
bool CScopeCondition::HoldsFor(const TQEventScope& parent, const CCharacter* character) const
{
    if (character == nullptr) {
        return false;
    }
    TQEventScope scope;
    scope.InitCharacter(parent, character->GetId());
    return AllHold(scope);
}

bool CScopeCondition::HoldsFor(const TQEventScope& parent, const CProvince* province) const
{
    if (province == nullptr) {
        return false;
    }
    TQEventScope scope;
    scope.InitProvince(parent, province->GetId());
    return AllHold(scope);
}
