/** @file CCharacterTextsStandIn.cpp Titles are named by their plain names until the
 * character texts are written. */
#include "realm/CCharacter.h"
#include "realm/CTitle.h"

std::string CCharacter::GetTitleNamesText(const CList<CTitle*>& titles)
{
    std::string text;
    for (const CTitle* title : titles) {
        if (!text.empty()) {
            text += ", ";
        }
        text += title->GetName();
    }
    return text;
}
