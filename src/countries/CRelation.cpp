/** @file CRelation.cpp Taking a relation out of a party's list. */
#include "countries/CRelation.h"

#include "realm/CCharacter.h"

void CRelation::RemoveFromCharacters(CCharacter* character, CRelation* relation)
{
    if (character != nullptr) {
        character->GetRelations().Remove(relation);
    }
}
