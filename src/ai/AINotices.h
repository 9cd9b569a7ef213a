/** @file AINotices.h What the game tells the computer players: the notices with logic of their own, and the installing of them all. */
#pragma once

#include <cstdint>

class CTQCombat;
class CTQUnit;

/// Installs the computer players' listeners of the world, the countries, the armies and
/// the battles, and the question whether an army's agent wants to retreat. Every notice
/// does nothing on a machine that is not authoritative.
void InstallAISubscribers();

/// Empties the AI topics at the end of a game (ClearAllTopics).
void ClearAISubscriptions();

/// A new army is ready: its owner agent takes it, the subscribers of topic 4 hear of
/// it, and an army still without an agent goes to its computer country's active king.
void NotifyUnitCreated(CTQUnit& unit);
/// An army is being deleted: it leaves its owner agent, which drops it, and the
/// subscribers of topic 6 hear of it.
void NotifyUnitDeleted(CTQUnit& unit);
/// A battle's result for the country of the slot: with the check flag, a computer
/// country that owns the battle's province has its king re-examine the province; then
/// the subscribers of topic 14 hear of it.
void NotifyBattleResult(std::int32_t countrySlot, CTQCombat& combat, std::int32_t outcome, bool check);
