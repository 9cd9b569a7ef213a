/** @file HostileMessages.h What a client sends, for tests of the host's checks, that no honest client sends. */
#pragma once

#include <cstdint>

// Each message goes to the network only, as the session's own messages go, and is never
// carried out here: the host must drop it, and the two machines' games stay the same.

/// A country choice in the name of another machine's session player.
void SendCountryChoiceForPlayer(std::uint32_t player, std::int32_t country);
/// Two mobilisations of the host of country `other`: one addressed to that country, one
/// addressed to this machine's own country `own`.
void SendMobilizationsFor(std::int32_t other, std::int32_t own);
