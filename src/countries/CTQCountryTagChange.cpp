/** @file CTQCountryTagChange.cpp A country moves to another slot of the country table, and everything that names it by its slot follows. */
#include "countries/CTQCountry.h"

#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "core/TagTable.h"
#include "countries/CRequest.h"
#include "countries/InstalledRequestQueue.h"
#include "data/ByteOrder.h"
#include "data/FatalError.h"
#include "events/CScheduler.h"
#include "events/CountryEvents.h"
#include "events/EventCatalogue.h"
#include "events/SystemReceivers.h"
#include "military/CTQCombat.h"
#include "military/CTQCombatList.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"

#include <cstdio>
#include <cstdlib>

namespace {

/// The country's identity before and after the running tag change, which the walk over
/// the queued events reads. It keeps the last change until the next.
struct TagChange {
    CTQID oldId;
    CTQID newId;
};
TagChange g_tagChange;

// Where the counted list of countries lies: a 16-bit count, then one slot per word.
constexpr std::uint32_t kListCountWord = 8;
constexpr std::uint32_t kListFirstWord = 9;

/// The game object's started flag.
bool HasGameStarted()
{
    const StateQuery& started = GetSystemReceivers().game.hasStarted;
    return started && started();
}

/// Rewrites the 32-bit word of the record from the old slot to the new one, when it
/// lies inside the record and holds the old slot.
void RenumberWord(CTQEvent& event, std::uint32_t word)
{
    const std::uint32_t offset = word * 4;
    if (event.GetData() == nullptr || offset + 4 > event.GetSize()) {
        return;
    }
    std::uint8_t* at = event.GetData() + offset;
    if (static_cast<std::int32_t>(LoadU32(at)) == g_tagChange.oldId.number) {
        StoreU32(at, static_cast<std::uint32_t>(g_tagChange.newId.number));
    }
}

/// The tier that the country of a ruler whose primary title is of this tier has.
const CTier* CountryTierFor(const CTitle& title)
{
    if (title.IsKingdom()) {
        return GetKingdomTier();
    }
    return title.IsDuchy() ? GetDuchyTier() : GetCountyTier();
}

#ifndef NDEBUG
/// The court moved through the courts' index must leave no one at the country, as a
/// walk of the whole list would not, or the run stops.
void CheckCourtMoved(CCharacterServer& server, const CTQCountry& country)
{
    for (const CCharacter* character : server.GetCharacters()) {
        if (character->GetCountry() == &country) {
            std::fprintf(stderr, "tag change of slot %d: (%u, %d) left behind by the courts' index\n",
                         static_cast<int>(country.GetId().number), static_cast<unsigned>(character->GetId().type),
                         static_cast<int>(character->GetId().number));
            std::abort();
        }
    }
}
#endif

} // namespace

int CTQCountry::OnChangeTag(CTQEvent* event)
{
    const CTQCountryEvent record(*event);
    const std::int32_t newSlot = record.Get(CTQCountryEventData::country);
    const std::int32_t oldSlot = GetId().number;
    if (!HasGameStarted()) {
        FatalError("Illegal tag-change before game has started.  (%s is changing tag to  %s)", GetTag(),
                   GetTagFromId(newSlot));
    }
    // A slot outside the table, or one that another country holds, would lose a country.
    if (newSlot <= 0 || newSlot >= kCountrySlotCount || newSlot == oldSlot || GetCountryAt(newSlot) != nullptr) {
        return 3;
    }

    if (CCharacterServer* server = CCharacterServer::GetCurrent()) {
        // Its court, the dead too, from the courts' index: the whole list would be walked.
        for (CCharacter* character : server->GetCourts().At(oldSlot)) {
            if (character->GetCountry() == this) {
                character->SetRealmIndex(newSlot);
            }
        }
#ifndef NDEBUG
        CheckCourtMoved(*server, *this);
#endif
    }
    if (ruler_ != nullptr) {
        ruler_->SetRealmIndex(newSlot);
    }
    const std::uint32_t oldController = GetCountryController(oldSlot);
    SetCountryController(oldSlot, GetCountryController(newSlot));
    SetCountryController(newSlot, oldController);
    const CTitle* primary = ruler_ != nullptr ? ruler_->GetPrimaryTitle() : nullptr;
    if (primary != nullptr && primary->GetTierRank() != tier_->GetRank()) {
        tier_ = CountryTierFor(*primary);
    }
    SetCountryAt(newSlot, this);
    SetCountryAt(oldSlot, nullptr);
    SetId(CTQID{kIdKind, newSlot});
    SetTag(GetTagFromId(newSlot));
    NotifyTagChanged();

    g_tagChange = TagChange{CTQID{kIdKind, oldSlot}, CTQID{kIdKind, newSlot}};
    if (CScheduler* scheduler = GetScheduler()) {
        scheduler->ForEach(&CTQCountry::RenumberCountryInEvent);
    }

    if (IsServer()) {
        ReplaceRequestCountryIds(oldSlot, newSlot);
    }
    for (std::int32_t slot = 1; slot < kCountrySlotCount; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        if (country == nullptr) {
            continue;
        }
        for (CRequest* request : country->GetRequests()) {
            request->ReplaceCountryId(oldSlot, newSlot);
        }
        if (country->IsAI()) {
            country->ReplaceRequestIdsToAnswer(oldSlot, newSlot);
        }
        // Who was at war with the old slot is at war with the new one; the old mark
        // stays until the war tables are rebuilt.
        if (country->IsAtWarWith(oldSlot)) {
            country->SetAtWarWith(newSlot, true);
            SetAtWarWith(slot, true);
        }
    }
    RebuildAllVassals(1);
    BuildCoatOfArms();
    ForEachCombat([oldSlot, newSlot](CTQCombat& combat) { combat.ReplaceCountry(oldSlot, newSlot); });

    if (const std::int32_t government = GetGovernmentOfSlot(newSlot); government >= 0) {
        SetGovernment(government);
    }
    SetCapitalId(0);
    fallbackCapitalId_ = 0;
    UpdateCapital();
    return 3;
}

void CTQCountry::NotifyTagChanged()
{
    // The local player's country-change hooks do nothing yet; the armies take the new
    // country.
    for (CTQUnit* unit : units_) {
        unit->SetOwner(this);
    }
}

void CTQCountry::RenumberCountryInEvent(CTQEvent* event)
{
    if (event->GetReceiver() == g_tagChange.oldId) {
        event->SetReceiver(g_tagChange.newId);
    }
    const EventTypeInfo* type = FindEventType(event->GetType());
    if (type == nullptr) {
        return;
    }
    for (const std::uint8_t word : type->countryWords.words) {
        if (word != 0) {
            RenumberWord(*event, word);
        }
    }
    if (type->countryWords.countedList && event->GetData() != nullptr
        && (kListCountWord * 4 + 2) <= event->GetSize()) {
        const std::uint32_t count = LoadU16(event->GetData() + kListCountWord * 4);
        for (std::uint32_t i = 0; i < count; ++i) {
            RenumberWord(*event, kListFirstWord + i);
        }
    }
}

std::int32_t CTQCountry::GetGovernmentOfSlot(std::int32_t slot)
{
    switch (slot) {
    case kPapalSlot: return kEcclesiastical;
    case kHospitallerSlot:
    case kTeutonicSlot:
    case kTemplarSlot: return kKnightOrder;
    default: return -1;
    }
}
