/** @file CCharacterPeace.cpp A scripted peace: a ruler's war against another character ends at once, without terms. */
#include "realm/CCharacter.h"

#include "core/ControllerTable.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "countries/GlobalWarList.h"
#include "countries/LocalPlayerCountry.h"
#include "events/WarEvents.h"
#include "military/CWar.h"
#include "platform/sound/PlaySample.h"

int CCharacter::OnSetPeace(CTQEvent* event)
{
    const CCharacter* other = CRef<CCharacter>(CTQSetPeaceEvent(*event).Get(CTQSetPeaceEventData::second)).Get();
    if (other == nullptr) {
        return 0;
    }
    CWar* ended = nullptr;
    for (CWar* war : GetWars()) {
        if (war->GetOpponent(this) == other) {
            ended = war;
        }
    }
    if (ended == nullptr) {
        return 0;
    }
    // Nothing refers to the war after this: it goes from the game and from the ids.
    RemoveGlobalWar(ended, WarEnd::kScriptedPeace);

    CTQCountry* mine = GetCountry();
    CTQCountry* theirs = other->GetCountry();
    const std::int32_t mySlot = mine->GetId().number;
    const std::int32_t theirSlot = theirs != nullptr ? theirs->GetId().number : 0;
    if (!IsRealCountryId(mySlot) || !IsRealCountryId(theirSlot)) {
        return 0;
    }
    mine->SetAtWarWith(theirSlot, false);
    theirs->SetAtWarWith(mySlot, false);
    mine->RefreshAfterWarChange(true);
    theirs->RefreshAfterWarChange(true);
    if (mine->IsLocalPlayer() || theirs->IsLocalPlayer()) {
        PlaySample(kPeaceSample);
    }
    RefreshMapForLocalPlayer();
    UpdateGlobalWarTables();
    return 0;
}
