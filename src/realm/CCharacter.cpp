/** @file CCharacter.cpp The answers of the character that derive from his fields. */
#include "realm/CCharacter.h"

#include "core/GameState.h"
#include "countries/CRelation.h"

bool CCharacter::IsAdult() const
{
    return CDate::CDateDifference(GetCurrentDate(), birthDate_).year >= kAdultAge;
}

CTitle* CCharacter::GetPrimaryTitle() const
{
    const auto* head = titles_.GetHead();
    return head != nullptr ? head->data : nullptr;
}

CList<CCharacter*>& CCharacter::GetRelatedCharacters()
{
    related_.RemoveAll();
    for (CRelation* relation : relations_) {
        CCharacter* other = relation->GetFirstCharacter() == this ? relation->GetSecondCharacter()
                                                                  : relation->GetFirstCharacter();
        if (other != nullptr) {
            related_.AddTail(other);
        }
    }
    return related_;
}
