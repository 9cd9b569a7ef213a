/** @file EventScopeObjects.cpp The lookups of an event scope's objects, refusing identities of another class. */
#include "script/EventScopeObjects.h"

#include "core/IdRegistries.h"
#include "realm/CCharacter.h"
#include "world/CProvince.h"

// Turns the raw ids of a scope into typed objects, with null as the answer to every failure. The
// three typed lookups cast what FindIdentity returns, and GetCountry builds on them after choosing
// by the scope's kind, which the others do not look at.
CCharacter* GetCharacter(const TQEventScope& scope)
{
    // A dynamic_cast of a null pointer gives null, so an id that finds nothing needs no test of
    // its own.
    return dynamic_cast<CCharacter*>(FindIdentity(scope.firstId));
}

CProvince* GetProvince(const TQEventScope& scope)
{
    return dynamic_cast<CProvince*>(FindIdentity(scope.firstId));
}

CProvince* GetSecondProvince(const TQEventScope& scope)
{
    return dynamic_cast<CProvince*>(FindIdentity(scope.secondId));
}

CTQCountry* GetCountry(const TQEventScope& scope)
{
    switch (scope.kind) {
    case TQEventScope::kCharacter: {
        const CCharacter* character = GetCharacter(scope);
        return character != nullptr ? character->GetCountry() : nullptr;
    }
    case TQEventScope::kProvince: {
        const CProvince* province = GetProvince(scope);
        return province != nullptr ? province->GetOwner() : nullptr;
    }
    // Only the second province counts for a pair; the first id is not read.
    case TQEventScope::kProvincePair: {
        const CProvince* province = GetSecondProvince(scope);
        return province != nullptr ? province->GetOwner() : nullptr;
    }
    default:
        return nullptr;
    }
}
