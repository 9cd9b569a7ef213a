/** @file EventOrigin.h Which machine a received event came from, and what that machine may have carried out. */
#pragma once

#include "events/EventTrust.h"

#include <cstdint>

class CTQEvent;
struct TQEventScope;

/// What the session knows of its player slots. The session installs its answers
/// when it opens and removes them (null) when it closes; without them no slot plays
/// a country, holds a player or is the host's.
struct SessionSlotQueries {
    std::int32_t (*countryOfSlot)(std::int32_t slot) = nullptr; ///< the country slot played from it, -1 for none
    bool (*isHostSlot)(std::int32_t slot) = nullptr;             ///< whether it is the host's slot
    /// Whether the slot holds the session player with that id.
    bool (*slotHoldsPlayer)(std::int32_t slot, std::uint32_t player) = nullptr;
};

void SetSessionSlotQueries(const SessionSlotQueries& queries);

/// The country slot of a scripted event's scope (the character's country, the
/// province's or the second province's owner), -1 for none. The scripted events
/// install it while they exist; without it no scope has a country.
using ScopeCountryQuery = std::int32_t (*)(const TQEventScope& scope);
void SetScopeCountryQuery(ScopeCountryQuery query);
/// The country slot of a province's owner or controller, -1 for none or for an id that
/// names no province. The realm-request handler installs it while it exists; without
/// it no province has a country.
using ProvinceCountryQuery = std::int32_t (*)(std::int32_t province, ProvinceRole role);
void SetProvinceCountryQuery(ProvinceCountryQuery query);

/// The country that the machine in the session slot plays; -1 for none.
std::int32_t GetSessionSlotCountry(std::int32_t slot);
/// Whether the session slot is the host's.
bool IsHostSessionSlot(std::int32_t slot);
/// Whether the session slot holds the session player with that id.
bool SessionSlotHoldsPlayer(std::int32_t slot, std::uint32_t player);

/// Whether the event was posted on this machine (its player or a computer player) or
/// came from the host: nothing of it needs holding to a sender.
bool IsFromLocalOrHost(const CTQEvent& event);

/// Whether the event may act for the country `countryId`: it was posted on this
/// machine (its player or a computer player), it came from the host, or it came from
/// the machine that plays that country. The handlers of requests that name their
/// country through an object (an army, a construction) ask it with the object's
/// owner, so that nobody acts for a country that is not theirs.
bool IsFromLocalOrOwner(const CTQEvent& event, std::int32_t countryId);

/// Why a received event may not be carried out here, by its type's row of the
/// catalogue (EventTrust); null when it may. Anything that this machine posted or the
/// host sent may. From any other machine only the session's own messages, each naming
/// that machine's own slot or player and claiming nothing of the host, and the
/// requests, each acting for the country that machine plays where its record names
/// one, and each addressed only to the receivers its row allows.
const char* RefusalOf(const CTQEvent& event);
