/** @file CRevokeTitleAction.cpp Revoking a vassal's title: its candidates and its request. */
#include "windows/CRevokeTitleAction.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "realm/CCharacter.h"
#include "windows/ActionPanel.h"
#include "windows/CTQPlayer.h"

// Draws, offers and sends the demand for a title held by the viewed ruler. The picked title comes
// from the shared candidate list, and the countries and rulers are read afresh from the action
// sides on each call. Availability looks only at the liege bond, while performing also needs a
// picked title.
void CRevokeTitleAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    DrawPanel(x, y, surface, "IW_REVOKE_TITLE_TO", GetActionSides().viewedRuler, 10);
}

bool CRevokeTitleAction::CanPerform()
{
    const CTitle* title = candidates_.GetSelected();
    CTQCountry* local = GetActionSides().local;
    // The null checks come first because the country's own rule takes the title by reference.
    return title != nullptr && local != nullptr && local->CanRevokeTitle(*title);
}

bool CRevokeTitleAction::IsAvailable()
{
    const CCharacter* viewed = GetActionSides().viewedRuler;
    const CCharacter* ruler = GetActionSides().ourRuler;
    // Rulers are compared, so a vassal of our vassal does not count.
    return viewed != nullptr && ruler != nullptr && viewed->GetLiege() == ruler;
}

void CRevokeTitleAction::Perform()
{
    const CTitle* title = candidates_.GetSelected();
    if (title != nullptr) {
        GetActionSides().local->RequestRevokeTitle(*title);
    }
}

const char* CRevokeTitleAction::GetTooltip(std::int32_t, std::int32_t)
{
    return LookupText("REVOKE_TITLE_IRO");
}
