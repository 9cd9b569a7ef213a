/** @file HostChannelStandIns.cpp The character channel as far as the provinces' days need it answered. */
#include "game/HostChannelStandIns.h"

#include "countries/CountryTable.h"
#include "events/CTQInheritEvent.h"
#include "events/CharacterEvents.h"
#include "events/EventTypes.h"
#include "game/ChannelTable.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Returned once a request has been carried out; an event of another type, or an inheritance
// without an heir, returns 0 instead.
constexpr int kTaken = 3;

/// The characters the stand-in made; they live until it is removed.
std::vector<std::unique_ptr<CCharacter>> g_characters;

int CreateCharacter(const CTQEvent& event)
{
    using D = CTQCharacterCreationEventData;
    const CTQCharacterCreationEvent record(event);
    auto character = std::make_unique<CCharacter>();
    character->SetId(record.Get(D::character));
    const CTQID court = record.Get(D::country);
    // The number counts as a country slot only if the id is of the country kind; otherwise the
    // character belongs to no country.
    character->SetCountry(court.type == kCountryKind ? GetCountryAt(court.number) : nullptr);
    character->SetReligion(record.Get(D::values.At(3)));
    // The list owns the character through a pointer, so his address stays the same while the list
    // grows.
    g_characters.push_back(std::move(character));
    return kTaken;
}

int Inherit(const CTQEvent& event)
{
    using D = CTQInheritEventData;
    const CTQInheritEvent record(event);
    auto* heir = CRef<CCharacter>(record.Get(D::first)).Get();
    if (heir == nullptr) {
        return 0;
    }
    // The smaller count wins: 5 titles announced with 3 entries gives 3, so the loop never reads
    // beyond the entries.
    const std::uint32_t titles = std::min<std::uint32_t>(record.Get(D::titles), record.Get(D::count));
    for (std::uint32_t i = 0; i < titles; ++i) {
        // An id without a title is skipped, and the remaining titles still pass to the heir.
        if (CTitle* title = GetTitleById(record.Get(D::ids.At(i)))) {
            title->SetHolder(heir);
        }
    }
    return kTaken;
}

int HandleCharacterRequest(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_CHARACTER_CREATION:
        return CreateCharacter(*event);
    case CTQEVT_INHERIT:
        return Inherit(*event);
    default:
        return 0;
    }
}

} // namespace

void InstallHostChannelStandIns()
{
    SetChannelHandler(HostChannel::Characters, &HandleCharacterRequest);
}

void RemoveHostChannelStandIns()
{
    // The channel is emptied first, so no request can add a character while the list is being
    // cleared.
    SetChannelHandler(HostChannel::Characters, nullptr);
    g_characters.clear();
}
