/** @file TitleClaims.cpp The claims on every title of a character, and those of a title's losers. */
#include "countries/TitleClaims.h"

#include "realm/CCharacter.h"
#include "realm/CTitle.h"

#include <algorithm>
#include <vector>

void ClaimTitlesOf(CCharacter& claimant, CCharacter& holder)
{
    for (CTitle* title : holder.GetTitles()) {
        if (!claimant.HasClaimOn(*title)) {
            claimant.PostCreateClaimEvent(static_cast<std::int32_t>(title->GetIndex()));
        }
    }
}

void PostClaimsOfLosers(CCharacter* holder, std::int32_t title)
{
    std::vector<const CCharacter*> met;
    for (CCharacter* loser = holder; loser != nullptr; loser = loser->GetLiege()) {
        if (std::find(met.begin(), met.end(), loser) != met.end()) {
            return;
        }
        met.push_back(loser);
        loser->PostCreateClaimEvent(title);
    }
}
