/** @file CTQCountryNewRuler.cpp A country takes a new ruler: loyalties capped, his former realm annexed, the papacy told. */
#include "countries/CTQCountry.h"

#include "core/CTQObj.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "countries/CPapacy.h"
#include "data/DebugLog.h"
#include "events/CharacterEvents.h"
#include "events/CountryEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/SystemReceivers.h"
#include "realm/CCharacter.h"

#include <algorithm>

int CTQCountry::OnNewRuler(CTQEvent* event)
{
    CCharacter* successor =
        dynamic_cast<CCharacter*>(FindIdentity(CTQNewRulerEvent(*event).Get(CTQNewRulerEventData::first)));
    CCharacter* old = GetRuler();
    if (old == nullptr || successor == nullptr) {
        if (IsDebugFlagSet()) {
            LogSaveDebug("ERROR: new ruler without correct data.\r\n");
        }
        return kTaken;
    }
    // A loyalty is only ever lowered here: to what the successor's traits make of the
    // liege he now serves, and to what they make him think of each vassal.
    if (!IsIndependent()) {
        if (const CCharacter* liege = old->GetLiege()) {
            successor->SetLoyalty(std::min(old->GetLoyalty(), successor->GetTraitOpinionOf(*liege)));
        }
    }
    for (const std::int32_t slot : GetVassals()) {
        const CTQCountry* vassal = GetCountryAt(slot);
        CCharacter* ruler = vassal != nullptr ? vassal->GetRuler() : nullptr;
        if (ruler != nullptr) {
            ruler->SetLoyalty(std::min(ruler->GetLoyalty(), successor->GetTraitOpinionOf(*ruler)));
        }
    }
    // Asked before he moves here, while his own realm is still his.
    if (successor->IsRuler() && IsServer()) {
        using D = CTQAnnexationEventData;
        auto* annexation = new CTQAnnexationEvent;
        annexation->SetType(CTQEVT_EXEC_SET_ANNEXATION);
        annexation->SetReceiver(GetId());
        annexation->Set(D::country, GetId().number);
        annexation->Set(D::other, successor->GetCountry()->GetId().number);
        annexation->Set(D::flag, false);
        QueueEventLocalAndNet(annexation);
    }
    SetRuler(successor);
    successor->SetCountry(this);
    if (CPapacy* papacy = GetPapacy(); papacy != nullptr && CPapacy::GetPapalCountry() == this) {
        papacy->UpdateController();
    }
    return kTaken;
}
