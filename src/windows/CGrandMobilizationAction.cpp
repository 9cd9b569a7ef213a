/** @file CGrandMobilizationAction.cpp Raising every host of the realm: the check and the orders. */
#include "windows/CGrandMobilizationAction.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "windows/ActionPanel.h"
#include "windows/CTQPlayer.h"

bool CGrandMobilizationAction::CanPerform()
{
    // There is no candidate to pick, so being available is all it takes to perform.
    return IsAvailable();
}

bool CGrandMobilizationAction::IsAvailable()
{
    CTQCountry* local = GetActionSides().local;
    return local != nullptr && local->CanGrandMobilization();
}

void CGrandMobilizationAction::Perform()
{
    // The country's CanGrandMobilization is not asked again here; the test covers a missing
    // country alone.
    if (CTQCountry* local = GetActionSides().local) {
        local->MobilizeAllHosts();
    }
}

const char* CGrandMobilizationAction::GetTooltip(std::int32_t, std::int32_t)
{
    // Availability is worked out anew on each call, so the text follows the country's present
    // state.
    return LookupText(IsAvailable() ? "GMA_IRO_0" : "GMA_IRO_1");
}
