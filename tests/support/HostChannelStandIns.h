/** @file HostChannelStandIns.h The character channel as far as the provinces' days need it answered, for the tests and benchmarks that run them without a character server. */
#pragma once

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

namespace host_channel_stand_ins {

/// The characters the stand-in made; they live until it is removed.
inline std::vector<std::unique_ptr<CCharacter>> g_characters;

inline int CreateCharacter(const CTQEvent& event)
{
    using D = CTQCharacterCreationEventData;
    const CTQCharacterCreationEvent record(event);
    auto character = std::make_unique<CCharacter>();
    character->SetId(record.Get(D::character));
    const CTQID court = record.Get(D::country);
    character->SetCountry(court.type == kCountryKind ? GetCountryAt(court.number) : nullptr);
    character->SetReligion(record.Get(D::values.At(3)));
    g_characters.push_back(std::move(character));
    return kTaken;
}

inline int Inherit(const CTQEvent& event)
{
    using D = CTQInheritEventData;
    const CTQInheritEvent record(event);
    auto* heir = CRef<CCharacter>(record.Get(D::first)).Get();
    if (heir == nullptr) {
        return 0;
    }
    const std::uint32_t titles = std::min<std::uint32_t>(record.Get(D::titles), record.Get(D::count));
    for (std::uint32_t i = 0; i < titles; ++i) {
        if (CTitle* title = GetTitleById(record.Get(D::ids.At(i)))) {
            title->SetHolder(heir);
        }
    }
    return kTaken;
}

inline int HandleCharacterRequest(CTQEvent* event)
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

} // namespace host_channel_stand_ins

/// In place of the character server {2, 10}, so that a game runs headless with its
/// vacant counties carried through: "_CTQEVT_CHARACTER_CREATION_" (444) makes the
/// character at the court the record names; "_CTQEVT_INHERIT_" (442) makes the heir
/// holder of the record's titles. Installing takes the channel of the host event
/// handler (ChannelTable.h); the characters made belong to the stand-in and go when it
/// is removed.
inline void InstallHostChannelStandIns()
{
    SetChannelHandler(HostChannel::Characters, &host_channel_stand_ins::HandleCharacterRequest);
}

/// Empties the channel and deletes what the stand-in made.
inline void RemoveHostChannelStandIns()
{
    SetChannelHandler(HostChannel::Characters, nullptr);
    host_channel_stand_ins::g_characters.clear();
}
