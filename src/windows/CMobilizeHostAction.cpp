/** @file CMobilizeHostAction.cpp Raising one host: the check and the order of kind 1. */
#include "windows/CMobilizeHostAction.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "windows/ActionPanel.h"
#include "windows/CTQPlayer.h"

namespace {

/// The mobilisation kind of a host raised by this action.
constexpr std::int32_t kHostKind = 1;

} // namespace

bool CMobilizeHostAction::CanPerform()
{
    return IsAvailable();
}

bool CMobilizeHostAction::IsAvailable()
{
    CTQCountry* local = GetActionSides().local;
    CTQCountry* viewed = GetActionSides().viewed;
    return local != nullptr && viewed != nullptr && local->CanMobilizeHost(*viewed);
}

void CMobilizeHostAction::Perform()
{
    if (const CTQCountry* viewed = GetActionSides().viewed) {
        GetActionSides().local->RequestMobilizeHost(*viewed, kHostKind);
    }
}

const char* CMobilizeHostAction::GetTooltip(std::int32_t, std::int32_t)
{
    return LookupText(IsAvailable() ? "MHA_IRO_0" : "MHA_IRO_1");
}
