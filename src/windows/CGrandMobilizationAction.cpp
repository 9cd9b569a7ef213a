/** @file CGrandMobilizationAction.cpp Raising every host of the realm: the check and the orders. */
#include "windows/CGrandMobilizationAction.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "windows/ActionParties.h"

bool CGrandMobilizationAction::CanPerform()
{
    return IsAvailable();
}

bool CGrandMobilizationAction::IsAvailable()
{
    CTQCountry* local = LocalCountry();
    return local != nullptr && local->CanGrandMobilization();
}

void CGrandMobilizationAction::Perform()
{
    if (CTQCountry* local = LocalCountry()) {
        local->MobilizeAllHosts();
    }
}

const char* CGrandMobilizationAction::GetTooltip(std::int32_t, std::int32_t)
{
    return LookupText(IsAvailable() ? "GMA_IRO_0" : "GMA_IRO_1");
}
