/** @file EmbeddedRecordTest.cpp The battle record and the event scope lie in event records as the records say. */
#include "core/TQEventScope.h"
#include "military/CBattleResult.h"

#include "events/CombatEvents.h"
#include "events/ScriptEvents.h"

#include "NetEventTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

// Neighbouring fields of the same type get different values, so that two swapped fields cannot
// pass unnoticed. The 7.5 also shows that losses keep their fraction.
CBattleResult SomeBattle()
{
    CBattleResult battle;
    battle.province = 412;
    battle.start = CDate(3, 5, 1180);
    battle.end = CDate(29, 11, 1181);
    battle.attackerLosses = CMilitaryComposition::CMilitaryCompositionOf(1, 2, 3, 4, 5, 6, 7.5F);
    battle.defenderLosses = CMilitaryComposition::CMilitaryCompositionOf(10, 20, 30, 40, 50, 60, 70);
    battle.aggressorIsAttacker = 0;
    battle.attackerWon = 1;
    battle.attackers = 3;
    battle.defenders = 2;
    return battle;
}

TEST(EmbeddedRecordTest, BattleResultFillsTheBattleEventsFields)
{
    // StoreBytes below writes the battle straight into the event's memory, so the record must be
    // exactly the header plus the battle. A field added to only one of the two types breaks this.
    EXPECT_EQ(CTQBattleResultEventData::kRecord.size, CTQEvent::kHeaderSize + CBattleResult::kRecordSize);
    const CBattleResult battle = SomeBattle();
    CTQBattleResultEvent event;
    event.SetType(480);
    // The battle is written as raw bytes but read back through the event's own field table, so
    // agreement proves that both describe the same offsets.
    battle.StoreBytes(event.GetData() + CTQEvent::kHeaderSize);

    using D = CTQBattleResultEventData;
    EXPECT_EQ(event.Get(D::value), 412U);
    EXPECT_EQ(event.Get(D::first), battle.start);
    EXPECT_EQ(event.Get(D::second), battle.end);
    // Index 6 is the last of the seven loss figures and index 0 the first, so the two checks cover
    // the far ends of neighbouring arrays.
    EXPECT_EQ(event.Get(D::sideA)[6], 7.5F);
    EXPECT_EQ(event.Get(D::sideB)[0], 10.0F);
    EXPECT_EQ(event.Get(D::flag1), 0U);
    EXPECT_EQ(event.Get(D::flag2), 1U);
    EXPECT_EQ(event.Get(D::value1), 3U);
    EXPECT_EQ(event.Get(D::value2), 2U);

    // It travels and comes back whole.
    const std::vector<std::uint8_t> block = Unpack(PackMessage(event));
    // This has to be an ASSERT, as the next step computes an address inside the block and reads
    // from it.
    ASSERT_FALSE(block.empty());
    // The unpacked block has 4 bytes ahead of the event, so the battle starts after these and the
    // header.
    const CBattleResult received = CBattleResult::LoadBytes(block.data() + 4 + CTQEvent::kHeaderSize);
    EXPECT_EQ(received.province, battle.province);
    EXPECT_EQ(received.start, battle.start);
    EXPECT_EQ(received.end, battle.end);
    EXPECT_EQ(received.attackerLosses, battle.attackerLosses);
    EXPECT_EQ(received.defenderLosses, battle.defenderLosses);
    EXPECT_EQ(received.aggressorIsAttacker, 0U);
    EXPECT_EQ(received.attackerWon, 1U);
    EXPECT_EQ(received.attackers, 3);
    EXPECT_EQ(received.defenders, 2);
}

TEST(EmbeddedRecordTest, EventScopeFillsTheScriptedEventsScope)
{
    const TQEventScope scope{3, CTQID{4, 117}, CTQID{4, 118}, 0xDEADBEEFU};
    std::array<std::uint8_t, TQEventScope::kRecordSize> bytes{};
    scope.StoreBytes(bytes.data());
    // The scope is first stored and loaded on its own, so a later mismatch points to the event's
    // field offset or the packing.
    EXPECT_EQ(TQEventScope::LoadBytes(bytes.data()), scope);

    CTQSelectEffectEventEvent select;
    select.SetType(478);
    // Here the position comes from the field table, since the scope need not follow the header
    // directly. The same offset, moved by the block's 4 leading bytes, finds it again after
    // unpacking.
    scope.StoreBytes(select.GetData() + CTQSelectEffectEventEventData::scope.offset);
    EXPECT_EQ(select.Get(CTQSelectEffectEventEventData::scope), scope);

    const std::vector<std::uint8_t> message = PackMessage(select);
    // The message is 48 bytes long, so record offsets are applied only to the unpacked block, not
    // to the message.
    ASSERT_EQ(message.size(), 18U + 6 + 4 + 20);
    const std::vector<std::uint8_t> block = Unpack(message);
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(TQEventScope::LoadBytes(block.data() + 4 + CTQSelectEffectEventEventData::scope.offset), scope);
}

} // namespace
