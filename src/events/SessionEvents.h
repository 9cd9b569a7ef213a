/** @file SessionEvents.h The messages of a multiplayer session: players, settings, pauses, winner, file transfer. */
#pragma once

#include "events/CTQEventTemplate.h"

#include <cstdint>

/// The player slots of a session.
inline constexpr std::int32_t kSessionSlotCount = 32;
/// The bytes of one chunk of the game file that the host sends to a joining player.
inline constexpr std::uint32_t kPacketBytes = 2048;

struct CTQSetCountryEventData : EventRecord<CTQSetCountryEventData> {
    static constexpr Field<FieldU32> player{20}; ///< the session player id
    static constexpr Field<FieldI32> country{24}; ///< the chosen country slot
    static constexpr Field<FieldBool> fromHost{28}; ///< true when the sending machine holds the authoritative game
    static constexpr auto kRecord = DescribeRecord(player, country, fromHost);
};

class CTQSetCountryEvent : public CTQEventTemplate<CTQSetCountryEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQSetVictoryEventData : EventRecord<CTQSetVictoryEventData> {
    static constexpr Field<FieldU32> value{20};
    static constexpr auto kRecord = DescribeRecord(value);
};

class CTQSetVictoryEvent : public CTQEventTemplate<CTQSetVictoryEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQSetOptionsEventData : EventRecord<CTQSetOptionsEventData> {
    /// The nine game-setting words that end the host's settings block, as they stand.
    static constexpr Field<FieldArray<FieldU32, 9>> settings{20};
    static constexpr auto kRecord = DescribeRecord(settings);
};

class CTQSetOptionsEvent : public CTQEventTemplate<CTQSetOptionsEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQSendPlayerEventData : EventRecord<CTQSendPlayerEventData> {
    static constexpr Field<FieldU32> slot{20}; ///< the slot index (0..31)
    static constexpr Field<FieldU32> player{24}; ///< the session player id of the slot
    static constexpr Field<FieldU32> slotValue1{28}; ///< the slot's second word, copied unchanged
    static constexpr Field<FieldText<64>> name{32}; ///< the player's name
    static constexpr Field<FieldU32> slotValue2{96}; ///< a further slot word, copied unchanged
    static constexpr Field<FieldI32> country{100}; ///< the slot's country (-1: none)
    static constexpr Field<FieldU32> playerCount{104}; ///< the number of slots in use
    static constexpr auto kRecord = DescribeRecord(slot, player, slotValue1, name, slotValue2, country, playerCount);
};

class CTQSendPlayerEvent : public CTQEventTemplate<CTQSendPlayerEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQRemovePlayerEventData : EventRecord<CTQRemovePlayerEventData> {
    static constexpr Field<FieldU32> value{20};
    static constexpr auto kRecord = DescribeRecord(value);
};

class CTQRemovePlayerEvent : public CTQEventTemplate<CTQRemovePlayerEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQBootUpEventData : EventRecord<CTQBootUpEventData> {
    static constexpr Field<FieldU32> player{20};
    static constexpr auto kRecord = DescribeRecord(player);
};

class CTQBootUpEvent : public CTQEventTemplate<CTQBootUpEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQPauseEventData : EventRecord<CTQPauseEventData> {
    static constexpr Field<FieldU32> slot{20};
    static constexpr auto kRecord = DescribeRecord(slot);
};

class CTQPauseEvent : public CTQEventTemplate<CTQPauseEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQWinnerEventData : EventRecord<CTQWinnerEventData> {
    static constexpr Field<FieldI32> country{20};
    static constexpr auto kRecord = DescribeRecord(country);
};

class CTQWinnerEvent : public CTQEventTemplate<CTQWinnerEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQVictoryEventData : EventRecord<CTQVictoryEventData> {
    static constexpr Field<FieldI32> winner{20}; ///< the winning side as the poster names it
    static constexpr Field<FieldI32> kind{24}; ///< a second value; the end-of-game check sends 2
    static constexpr auto kRecord = DescribeRecord(winner, kind);
};

class CTQVictoryEvent : public CTQEventTemplate<CTQVictoryEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQInitPacketData : EventRecord<CTQInitPacketData> {
    static constexpr Field<FieldU32> slot{20}; ///< the receiving player's slot index
    static constexpr Field<FieldU32> fileSize{24}; ///< the size in bytes of the file to come
    static constexpr auto kRecord = DescribeRecord(slot, fileSize);
};

class CTQInitPacketEvent : public CTQEventTemplate<CTQInitPacketData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQPacketData : EventRecord<CTQPacketData> {
    /// The chunk's bytes; only the first `used` are meaningful, the rest travel as they stand.
    static constexpr Field<FieldBlock<kPacketBytes>> data{20};
    static constexpr Field<FieldU32> slot{2068}; ///< the receiving player's slot index
    static constexpr Field<FieldU32> used{2072}; ///< the number of meaningful bytes, 2048 except in the last chunk
    static constexpr auto kRecord = DescribeRecord(data, slot, used);
};

class CTQPacketEvent : public CTQEventTemplate<CTQPacketData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
