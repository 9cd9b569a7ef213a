/** @file CVassalizeAction.cpp Offering vassalization: the check, the reasons against it and the request. */
#include "windows/CVassalizeAction.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "realm/CCharacter.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"
#include "windows/ActionPanel.h"
#include "windows/CTQPlayer.h"

#include <string>

namespace {

/// County 1, duchy 10, kingdom 100; 0 for a country without a tier.
std::int32_t TierRank(const CTQCountry& country)
{
    // Ranks are compared as plain numbers, so a country without a tier, at 0, stands below a
    // county at 1.
    return country.GetTier() != nullptr ? country.GetTier()->GetRank() : 0;
}

/// What the ruler is called by his primary title; empty without a ruler or a title.
std::string RankWord(const CCharacter* ruler)
{
    const CTitle* title = ruler != nullptr ? ruler->GetPrimaryTitle() : nullptr;
    return title != nullptr ? title->GetHolderRankText(*ruler) : std::string();
}

} // namespace

bool CVassalizeAction::CanPerform()
{
    // There is no candidate to pick, so being available is all it takes to perform.
    return IsAvailable();
}

bool CVassalizeAction::IsAvailable()
{
    CTQCountry* local = GetActionSides().local;
    CTQCountry* viewed = GetActionSides().viewed;
    return local != nullptr && viewed != nullptr && local->CanVassalize(*viewed);
}

void CVassalizeAction::Perform()
{
    if (const CTQCountry* viewed = GetActionSides().viewed) {
        GetActionSides().local->RequestOfferVassalization(*viewed);
    }
}

const char* CVassalizeAction::GetTooltip(std::int32_t, std::int32_t)
{
    if (IsAvailable()) {
        return LookupText("IW_VASSAL_IRO_EXPLAIN");
    }
    const CTQCountry* local = GetActionSides().local;
    const CTQCountry* viewed = GetActionSides().viewed;
    // A missing country also makes the offer unavailable, so this must come before both are
    // dereferenced below.
    if (local == nullptr || viewed == nullptr) {
        return nullptr;
    }
    std::string text;
    // Equal rank is a mismatch too: a duchy viewed from a duchy gives 10 >= 10 and the line is
    // added, a county viewed from a duchy gives 1 >= 10 and it is not.
    if (TierRank(*viewed) >= TierRank(*local)) {
        const std::string ours = RankWord(local->GetRuler());
        text += FormatText(LookupText("IW_VASSALIZE_IRO_TIER_MISMATCH"), ours.c_str(),
                           RankWord(viewed->GetRuler()).c_str());
        text += "\n";
    }
    const CCharacter* ruler = viewed->GetRuler();
    // Tested apart from the tiers, so both reasons can appear, each on its own line. When
    // CanVassalize refuses for some other cause the text stays empty.
    if (ruler != nullptr && !ruler->IsLoyaltyBelowHalf()) {
        text += LookupText("IW_VASSALIZE_IRO_TO_LOYAL");
        text += "\n";
    }
    return Keep(std::move(text));
}
