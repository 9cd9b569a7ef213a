/** @file EventOrigin.h Which machine a received event came from, and what that machine may have carried out. */
#pragma once

#include <cstdint>

class CTQEvent;

/// What the session knows of its player slots. The session installs its answers
/// when it opens and removes them (null) when it closes; without them no slot plays
/// a country and none is the host's.
struct SessionSlotQueries {
    std::int32_t (*countryOfSlot)(std::int32_t slot) = nullptr; ///< the country slot played from it, -1 for none
    bool (*isHostSlot)(std::int32_t slot) = nullptr;             ///< whether it is the host's slot
};

void SetSessionSlotQueries(const SessionSlotQueries& queries);
/// The country that the machine in the session slot plays; -1 for none.
std::int32_t GetSessionSlotCountry(std::int32_t slot);
/// Whether the session slot is the host's.
bool IsHostSessionSlot(std::int32_t slot);

/// Whether the event may act for the country `countryId`: it was posted on this
/// machine (its player or a computer player), it came from the host, or it came from
/// the machine that plays that country. The host's request handlers ask it before
/// they carry out what a request names, so that nobody acts for a country that is
/// not theirs.
bool IsFromLocalOrOwner(const CTQEvent& event, std::int32_t countryId);

/// Whether a received event may be carried out here, by its type's rule of who may
/// send it (the catalogue's senders): anything that this machine posted or the host
/// sent; from any other machine only the session's own messages, and the requests
/// that are addressed to one of the host's server ids.
bool MayCarryOut(const CTQEvent& event);
