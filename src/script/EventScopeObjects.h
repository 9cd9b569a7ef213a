/** @file EventScopeObjects.h The objects an event scope names: its character, its provinces and its country. */
#pragma once

#include "core/TQEventScope.h"

class CCharacter;
class CProvince;
class CTQCountry;

// Each lookup finds the id through FindIdentity and yields the object only when the
// identity found is of that class: a scope's ids come from other machines and from
// scopes of another kind, and an identity of another class is no character or province.

/// The character of the first id; null when it names none.
CCharacter* GetCharacter(const TQEventScope& scope);
/// The province of the first id; null when it names none.
CProvince* GetProvince(const TQEventScope& scope);
/// The province of the second id; null when it names none.
CProvince* GetSecondProvince(const TQEventScope& scope);
/// By kind: the character's country (0), the province's owner (1), the second
/// province's owner (3); null for kind 4, for any other kind, and when the object is missing.
CTQCountry* GetCountry(const TQEventScope& scope);
