/** @file SessionPlayers.h The multiplayer set-up pages' dealings with the session's player table: countries, the player list, the chat. */
#pragma once

#include <cstdint>
#include <optional>

class CEditBox;
class CNewListBox;
class CTQChatEvent;
class CTQEvent;
class CTQSetCountryEvent;

/// The country of the slot; -1 for none, an empty slot or no session.
std::int32_t SlotCountry(std::int32_t slot);
/// Whether some slot of the session's players holds the country (-1 included).
bool AnySlotHolds(std::int32_t country);
/// The local slot gets the country, and the session is told, unless it holds it already.
void SetLocalCountry(std::int32_t country);
/// Every slot without a country, each told to the session: a new game file offers
/// other countries.
void ResetEveryCountry();
/// A player asks for a country: on the host a country some slot holds (none included)
/// is refused, the asker told the country his slot still holds; else the slot of the
/// player takes it and every machine is told. An unknown player changes nothing.
void ArbitrateCountry(const CTQSetCountryEvent& request);
/// The host's word on a player's country: his slot takes it. The country when the slot
/// is this machine's, so that its choice follows the host; none for another slot, an
/// unknown player or a word that is not the host's.
std::optional<std::int32_t> FollowHostCountry(const CTQSetCountryEvent& answer);

/// The list emptied and one row for each named slot, in slot order, from the top.
void RebuildPlayerList(CNewListBox& list);

/// The chat line in the colour of its sender: this machine's white, the session's own
/// notices (-1) green, other players yellow. The view stays where it was.
void AddChatLine(CNewListBox& chat, const CTQChatEvent& line);
/// The committed line of the edit box as "<name> : line" from this machine's slot, here
/// and to the session; the box emptied. Whether the box answered (3) or not (0).
int HandleChatEdit(CEditBox& edit, CTQEvent* event);
