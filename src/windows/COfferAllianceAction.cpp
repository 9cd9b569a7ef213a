/** @file COfferAllianceAction.cpp Offering an alliance: the check, the reasons against it and the request. */
#include "windows/COfferAllianceAction.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "drawing/CVideo.h"
#include "realm/CCharacter.h"
#include "windows/ActionPanel.h"
#include "windows/CTQPlayer.h"

// Offers an alliance from the local player's country to the viewed one, with both read anew
// through GetActionSides at each call. Whether the offer can be made rests on CanOfferAlliance
// alone, while the tooltip runs its own chain of tests to name a reason, so a changed rule has to
// be carried into both.
void COfferAllianceAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    CAction::Draw(x, y, surface);
    DrawActionText(LookupText("IW_OFFER_ALLIANCE_DESC"), x + 16, y + 400, 218, 166, CVideo::MakeColor(255, 255, 255),
                   false, surface);
}

bool COfferAllianceAction::CanPerform()
{
    return IsAvailable();
}

bool COfferAllianceAction::IsAvailable()
{
    CTQCountry* local = GetActionSides().local;
    CTQCountry* viewed = GetActionSides().viewed;
    return local != nullptr && viewed != nullptr && local->CanOfferAlliance(*viewed);
}

void COfferAllianceAction::Perform()
{
    if (const CTQCountry* viewed = GetActionSides().viewed) {
        GetActionSides().local->RequestOfferAlliance(*viewed);
    }
}

// The first test that matches wins, so a country at war with the viewed one reads of the war even
// when its ruler's alliances are also full.
const char* COfferAllianceAction::GetTooltip(std::int32_t, std::int32_t)
{
    CTQCountry* local = GetActionSides().local;
    CTQCountry* viewed = GetActionSides().viewed;
    if (local == nullptr || viewed == nullptr) {
        return nullptr;
    }
    const std::int32_t slot = viewed->GetId().number;
    CCharacter* ruler = local->GetRuler();
    if (!local->IsValidAlliancePartner(*viewed)) {
        return LookupText("NOALLY_NONINDE");
    }
    if (local->IsAtWarWith(slot)) {
        return LookupText("NOALLY_WAR");
    }
    if (local->IsAlliedWith(slot)) {
        return LookupText("NOALLY_ALREADY");
    }
    // Reaching the limit already blocks: with a limit of 2, a ruler with 2 allies gets this text.
    // Without a ruler the test is passed over.
    if (ruler != nullptr && static_cast<std::int32_t>(ruler->GetAllies().GetCount()) >= ruler->GetAllianceLimit()) {
        return LookupText("NOALLY_TOOMANY");
    }
    const CCharacter* liege = ruler != nullptr ? ruler->GetLiege() : nullptr;
    // Matches just the ruler's direct liege; a liege's own liege falls through to the tests below.
    if (!local->IsIndependent() && liege != nullptr && liege->GetCountry() == viewed) {
        return LookupText("NOALLY_LIEGE");
    }
    if (local->GetVassals().Contains(slot)) {
        return LookupText("NOALLY_NOTVASSAL");
    }
    // Also shown if CanOfferAlliance refuses on a ground not tested above.
    return LookupText("ALLY_INFO_IRO");
}
