/** @file TitleClaimCost.cpp The price line of the grab and usurp actions. */
#include "windows/TitleClaimCost.h"

#include "core/CSimpleScore.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "realm/CCharacter.h"

std::string TitleClaimCost(const CCharacter& ruler, const CTitle& title, float cost)
{
    if (ruler.HasClaimOn(title)) {
        return LookupText("IWGRAB_ALREADY");
    }
    const bool unaffordable = cost > ruler.GetScore().GetPrestige();
    return FormatText(LookupText(unaffordable ? "IWGRAB_NOPRESTIGE" : "IWGRAB_COST"), static_cast<double>(cost));
}
