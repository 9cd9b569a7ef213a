/** @file TitleClaims.cpp The claims on every title of a character. */
#include "countries/TitleClaims.h"

#include "realm/CCharacter.h"
#include "realm/CTitle.h"

void ClaimTitlesOf(CCharacter& claimant, CCharacter& holder)
{
    for (CTitle* title : holder.GetTitles()) {
        if (!claimant.HasClaimOn(*title)) {
            claimant.PostCreateClaimEvent(static_cast<std::int32_t>(title->GetIndex()));
        }
    }
}
