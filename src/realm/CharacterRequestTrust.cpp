/** @file CharacterRequestTrust.cpp The character requests a player's machine may send, and the rest refused. */
#include "realm/CharacterRequestTrust.h"

#include "countries/CPapacy.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/CTQEvent.h"
#include "events/CharacterEvents.h"
#include "events/EventOrigin.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"

#include <cstdint>
#include <cstdio>

namespace {

// Decides whether a character request is taken, by the machine it came from. Requests of this
// machine or the host pass at once; for others the session slot gives the country played, and
// IsTakenFrom holds the request against that country, type by type. The only state is the slot of
// the excommunication taken last, which lets the price that follows as a separate request through,
// so the order of the two matters.
constexpr std::int32_t kNoSlot = -1;

/// The session slot whose excommunication was taken last; its price may follow once.
std::int32_t g_excommunicatingSlot = kNoSlot;

bool IsTakenFrom(const CTQEvent& request, std::int32_t played)
{
    switch (request.GetType()) {
    case CTQEVT_CHANGE_COURT_POS: {
        const CTQID id = CTQChangeCourtPosEvent(request).Get(CTQChangeCourtPosEventData::character);
        const CCharacter* character = CCharacter::Find(id);
        return character != nullptr && character->GetRealmIndex() == played;
    }
    case CTQEVT_ASSASSINATE: {
        const CTQCountry* country = GetCountryAt(played);
        const CCharacter* plotter = CCharacter::Find(CTQAssassinateEvent(request).Get(CTQAssassinateEventData::actor));
        // The rulers are compared as pointers, so the plotter must be known to exist first: a
        // plotter not found is null and would equal a null ruler.
        return country != nullptr && plotter != nullptr && country->GetRuler() == plotter;
    }
    case CTQEVT_ADD_TRAIT: {
        // An excommunication as the player's action window would allow it.
        const CTQCharacterTraitEvent trait(request);
        CTQCountry* country = GetCountryAt(played);
        CCharacter* character = CCharacter::Find(trait.Get(CTQCharacterTraitEventData::character));
        return trait.Get(CTQCharacterTraitEventData::trait) == CCharacter::kTraitExcommunicated
            && character != nullptr && country != nullptr && country->CanExcommunicate(*character);
    }
    case CTQEVT_REMOVE_TRAIT:
        return CTQCharacterTraitEvent(request).Get(CTQCharacterTraitEventData::trait)
            == CCharacter::kTraitExcommunicated;
    case CTQEVT_PRESTIGE: {
        const CTQCharacterFloatEvent price(request);
        CPapacy* papacy = GetPapacy();
        const CCharacter* pope = papacy != nullptr ? papacy->GetPope() : nullptr;
        // Reads the slot the request before left behind. After slot 3's excommunication it holds
        // 3, so a price of -100 from slot 3 passes; that price sets it back to -1, and a second
        // one is refused.
        return request.GetOrigin() == g_excommunicatingSlot && pope != nullptr &&
               CCharacter::Find(price.Get(CTQCharacterFloatEventData::character)) == pope &&
               price.Get(CTQCharacterFloatEventData::amount) <= 0.0F;
    }
    // A request type without a case above is refused from other machines, so a new one that
    // players may send needs its own case.
    default:
        return false;
    }
}

} // namespace

bool IsCharacterRequestTrusted(const CTQEvent& request)
{
    // Returns before the remembered slot is touched, so a local or host request between an
    // excommunication and its price does not part them.
    if (IsFromLocalOrHost(request)) {
        return true;
    }
    const std::int32_t origin = request.GetOrigin();
    // Judged before the slot is overwritten below, because the price case still needs the old
    // value.
    const bool taken = IsTakenFrom(request, GetSessionSlotCountry(origin));
    // The pope's price belongs to the excommunication just before it, and to no other
    // request of that machine.
    g_excommunicatingSlot = taken && request.GetType() == CTQEVT_ADD_TRAIT ? origin : kNoSlot;
    if (!taken) {
        std::fprintf(stderr, "Refused character request %u from session slot %d\n",
                     static_cast<unsigned>(request.GetType()), static_cast<int>(origin));
    }
    return taken;
}

void ResetCharacterRequestTrust()
{
    g_excommunicatingSlot = kNoSlot;
}
