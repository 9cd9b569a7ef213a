/** @file CGrabTitleAction.cpp Grabbing a title: its candidates, its price in prestige and its order. */
#include "windows/CGrabTitleAction.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "windows/ActionPanel.h"
#include "windows/CTQPlayer.h"
#include "windows/TitleClaimCost.h"

namespace {

/// "WETITLEGRABBED": our claim goes out.
constexpr std::int32_t kGrabbedMessage = 75;

} // namespace

// The panel's sentence is filled with our own ruler, while the candidates below it are titles of
// the ruler we look at.
void CGrabTitleAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    DrawPanel(x, y, surface, "IW_GRAB_TITLE_TO", GetActionSides().ourRuler, 16);
}

bool CGrabTitleAction::CanPerform()
{
    // Without a selected title or a country of our own the answer is no, and the country's own
    // rule is not asked.
    const CTitle* title = candidates_.GetSelected();
    CTQCountry* local = GetActionSides().local;
    return title != nullptr && local != nullptr && local->CanGrabTitle(*title);
}

bool CGrabTitleAction::IsAvailable()
{
    // The action is offered even while no title is selected; whether the choice can be carried out
    // is left to CanPerform.
    return true;
}

void CGrabTitleAction::Perform()
{
    const CTitle* title = candidates_.GetSelected();
    const CCharacter* ruler = GetActionSides().ourRuler;
    // CanPerform is not asked again here; a missing title or ruler ends it before either the
    // message or the order goes out.
    if (title == nullptr || ruler == nullptr) {
        return;
    }
    PostClaimMessage(kGrabbedMessage, *title);
    GetActionSides().local->PostGrabTitleEvent(*ruler, *title);
}

const char* CGrabTitleAction::GetCostText(std::int32_t x, std::int32_t y)
{
    // The price is for the title under the pointer, which need not be the selected one that
    // Perform claims.
    const CTitle* title = candidates_.GetTitleAt(x, y);
    const CCharacter* ruler = GetActionSides().ourRuler;
    if (title == nullptr || ruler == nullptr) {
        return nullptr;
    }
    return Keep(TitleClaimCost(*ruler, *title, title->GetClaimValue(*GetActionSides().local)));
}

const char* CGrabTitleAction::GetTooltip(std::int32_t, std::int32_t)
{
    return LookupText("GRAB_IRO_INFO");
}
