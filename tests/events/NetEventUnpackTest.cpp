/** @file NetEventUnpackTest.cpp A message from another machine is checked whole before anything of it is used. */
#include "events/NetEventPacker.h"

#include "events/CTQChatEvent.h"
#include "events/CharacterEvents.h"
#include "events/ClockEvents.h"
#include "events/CountryEvents.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "events/SessionEvents.h"
#include "events/TitleEvents.h"

#include "NetEventTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// Offsets in a packed message, which has no gaps: one byte, the length word at 1, the type at 3,
// four bytes of date at 7, then the receiver's kind at 11. They differ from the offsets in a
// record, where the kind is at 12.
constexpr std::size_t kReceiverKindAt = 11;
constexpr std::size_t kReceiverNumberAt = 13;
// The receiver's number takes four bytes from 13, so the payload begins at 17.
constexpr std::size_t kPayloadAt = 17;

// The sender is signed because -1 is a legal value, while 32 is the first slot number that is
// refused.
std::vector<std::uint8_t> ChatMessage(std::int32_t sender)
{
    return PackMessage(CTQChatEvent("hail", sender, CTQID{1, -1}));
}

// Gives a message of 22 bytes: 17 before the payload, the four-byte value and the end token. Its
// length word is 26, since that word measures the record and not the message.
std::vector<std::uint8_t> IntMessage(std::uint32_t type, std::int32_t value)
{
    CTQIntEvent event;
    event.SetType(type);
    event.SetReceiver(CTQID{8, 1});
    event.Set(CTQIntData::value, value);
    return PackMessage(event);
}

std::vector<std::uint8_t> RenameMessage()
{
    CTQRenameObjectEvent rename;
    rename.SetType(56);
    rename.Set(CTQRenameObjectEventData::name, "Haldane");
    return PackMessage(rename);
}

// Works on its own copy, so the caller's message stays as it was. Only the receiver changes, which
// makes it the sole reason for a refusal.
std::vector<std::uint8_t> Addressed(std::vector<std::uint8_t> message, std::uint16_t kind, std::int32_t number)
{
    StoreU16(message.data() + kReceiverKindAt, kind);
    StoreI32(message.data() + kReceiverNumberAt, number);
    return message;
}

// Accepted means that unpacking gives a block that is not empty. The refusal text is captured to
// keep it out of the test output. GoogleTest allows one capture of standard error at a time, so do
// not call this inside StderrOf.
bool Accepted(const std::vector<std::uint8_t>& message)
{
    bool accepted = false;
    StderrOf([&] { accepted = !Unpack(message).empty(); });
    return accepted;
}

TEST(NetEventUnpackTest, EveryShortenedMessageIsRefused)
{
    for (const std::vector<std::uint8_t>& message : {ChatMessage(2), RenameMessage(), IntMessage(96, 5)}) {
        ASSERT_TRUE(Accepted(message));
        // Tries each proper prefix, from no bytes at all up to the message without its end token.
        for (std::size_t size = 0; size < message.size(); ++size) {
            EXPECT_FALSE(Accepted(std::vector<std::uint8_t>(message.begin(), message.begin() + size))) << size;
        }
        // The session rounds up to four: up to three bytes may follow the end token.
        std::vector<std::uint8_t> padded = message;
        padded.insert(padded.end(), 3, 0xAB);
        EXPECT_TRUE(Accepted(padded));
        padded.push_back(0);
        EXPECT_FALSE(Accepted(padded));
    }
    // A null pointer and a negative size must both give an empty block, whatever the other
    // argument says.
    EXPECT_TRUE(UnpackNetEvent(nullptr, 20).empty());
    const std::vector<std::uint8_t> message = IntMessage(96, 5);
    StderrOf([&] { EXPECT_TRUE(UnpackNetEvent(message.data(), -1).empty()); });
}

TEST(NetEventUnpackTest, MalformedMessagesAreRefusedWhole)
{
    using Mutation = std::function<void(std::vector<std::uint8_t>&)>;
    // An empty mutate marks a message that is already bad as packed, because the value given to
    // the helper is out of range.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> message;
        Mutation mutate;
    };
    // Each case breaks one thing in a message that otherwise passes. The right length word for
    // IntMessage is 26, so 25 and 27 miss it by one on either side. Country 1423 is the first past
    // the end, as 1422 passes, and -2 lies just below the permitted -1. The system's kind 0xFFFF
    // passes only with the number -1.
    const Case cases[] = {
        {"end token", IntMessage(96, 5), [](auto& m) { m.back() = 0x4E; }},
        {"length word below the record", IntMessage(96, 5), [](auto& m) { StoreU16(m.data() + 1, 25); }},
        {"length word past the record", IntMessage(96, 5), [](auto& m) { StoreU16(m.data() + 1, 27); }},
        {"length word below the header", IntMessage(96, 5), [](auto& m) { StoreU16(m.data() + 1, 2); }},
        {"count past the length word", ChatMessage(2), [](auto& m) { StoreU16(m.data() + kPayloadAt + 4, 6); }},
        {"count below the length word", ChatMessage(2), [](auto& m) { StoreU16(m.data() + 1, 40); }},
        {"text without its zero", RenameMessage(),
         [](auto& m) {
             // A name of 64 characters: one more than its field holds.
             m.resize(kPayloadAt + 6);
             m.insert(m.end(), 64, 'x');
             m.push_back(0);
             // The end token is put back, so the message fails for the length of its name and not
             // for a missing end.
             m.push_back(0x4F);
         }},
        {"type above 497", IntMessage(96, 5), [](auto& m) { StoreU32(m.data() + 3, 498); }},
        {"type the network does not carry", IntMessage(96, 5), [](auto& m) { StoreU32(m.data() + 3, 63); }},
        {"no such country", IntMessage(96, 5), [](auto& m) { m = Addressed(m, 3, 1423); }},
        {"a negative country", IntMessage(96, 5), [](auto& m) { m = Addressed(m, 3, -2); }},
        {"a system id other than the system", IntMessage(96, 5), [](auto& m) { m = Addressed(m, 0xFFFF, 0); }},
        {"chat from no slot", ChatMessage(32), {}},
        {"a day step of no days", IntMessage(268, 0), {}},
        {"a day step of eleven days", IntMessage(268, 11), {}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> message = c.message;
        // Calling an empty std::function throws, so the cases without a mutation must skip this.
        if (c.mutate) {
            c.mutate(message);
        }
        // Starts as true, so the check below passes only if the call really ran and returned an
        // empty block.
        bool accepted = true;
        const std::string said = StderrOf([&] { accepted = !Unpack(message).empty(); });
        EXPECT_FALSE(accepted) << c.what;
        // A refusal must also be reported: an empty block without the message on standard error
        // fails the case.
        EXPECT_NE(said.find("Refused a game message from another machine"), std::string::npos) << c.what << said;
    }
}

// Takes each limit from both sides with the same event, so only the field under test differs:
// slots end at 31, used bytes at 2048 and players at 32.
TEST(NetEventUnpackTest, SessionValuesAreHeldToTheirRanges)
{
    CTQPauseEvent pause;
    pause.SetType(170);
    pause.Set(CTQPauseEventData::slot, 31U);
    EXPECT_TRUE(Accepted(PackMessage(pause)));
    pause.Set(CTQPauseEventData::slot, 32U);
    EXPECT_FALSE(Accepted(PackMessage(pause)));

    CTQPacketEvent packet;
    packet.SetType(272);
    packet.Set(CTQPacketData::used, 2048U);
    std::vector<std::uint8_t> message;
    // Packing is wrapped separately from Accepted, which does its own capture, so that the two
    // never overlap.
    StderrOf([&] { message = PackMessage(packet); });
    EXPECT_TRUE(Accepted(message));
    packet.Set(CTQPacketData::used, 2049U);
    StderrOf([&] { message = PackMessage(packet); });
    EXPECT_FALSE(Accepted(message));

    CTQSendPlayerEvent player;
    player.SetType(8);
    player.Set(CTQSendPlayerEventData::playerCount, 32U);
    // No country is a legal value here, which leaves the player count as the only thing that can
    // be refused.
    player.Set(CTQSendPlayerEventData::country, -1);
    EXPECT_TRUE(Accepted(PackMessage(player)));
    player.Set(CTQSendPlayerEventData::playerCount, 33U);
    EXPECT_FALSE(Accepted(PackMessage(player)));

    CTQWinnerEvent winner;
    winner.SetType(76);
    winner.Set(CTQWinnerEventData::country, 1423);
    EXPECT_FALSE(Accepted(PackMessage(winner)));
}

// The accepted ranges end at trait 71, religion 5 and title 1422. Unlike the country fields, none
// of these takes -1 for none.
TEST(NetEventUnpackTest, CharacterValuesAreHeldToTheirRanges)
{
    const auto trait = [](std::uint32_t type, std::int32_t value) {
        CTQCharacterTraitEvent event;
        event.SetType(type);
        event.Set(CTQCharacterTraitEventData::trait, value);
        return Accepted(PackMessage(event));
    };
    const auto religion = [](std::int32_t value) {
        CTQCharacterReligionEvent event;
        event.SetType(435);
        event.Set(CTQCharacterReligionEventData::religion, value);
        return Accepted(PackMessage(event));
    };
    const auto claim = [](std::int32_t value) {
        CTQCreateClaimEvent event;
        event.SetType(483);
        event.Set(CTQCreateClaimEventData::title, value);
        return Accepted(PackMessage(event));
    };
    // The table holds calls, not results, so the events are built in the loop below. They refer to
    // the three lambdas above, which must stay in scope until then.
    const struct {
        const char* what;
        std::function<bool()> accepted;
        bool expected;
    } cases[] = {
        {"trait 0 added", [&] { return trait(438, 0); }, true},
        {"trait 71 lost", [&] { return trait(439, 71); }, true},
        {"trait 72 added", [&] { return trait(438, 72); }, false},
        {"trait -1 lost", [&] { return trait(439, -1); }, false},
        {"religion 5", [&] { return religion(5); }, true},
        {"religion 6", [&] { return religion(6); }, false},
        {"religion -1", [&] { return religion(-1); }, false},
        {"claim on title 1422", [&] { return claim(1422); }, true},
        {"claim on title 1423", [&] { return claim(1423); }, false},
        {"claim on title -1", [&] { return claim(-1); }, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.accepted(), c.expected) << c.what;
    }
}

// Counterpart to the refusals above: tightening a range must not shut out -1 where the game uses
// it for no particular receiver, sender or country.
TEST(NetEventUnpackTest, TheGameSentinelsPass)
{
    for (const CTQID receiver : {CTQID{1, -1}, CTQID{2, -1}, CTQID{3, -1}, CTQID{0xFFFF, -1}, CTQID{3, 1422}}) {
        EXPECT_TRUE(Accepted(Addressed(IntMessage(96, 5), receiver.type, receiver.number)))
            << receiver.type << "," << receiver.number;
    }
    EXPECT_TRUE(Accepted(ChatMessage(-1))); // the session's join and leave lines

    CTQWinnerEvent winner;
    winner.SetType(76);
    winner.Set(CTQWinnerEventData::country, -1);
    EXPECT_TRUE(Accepted(PackMessage(winner)));

    CTQSetCountryEvent country;
    country.SetType(3);
    country.Set(CTQSetCountryEventData::country, -1);
    EXPECT_TRUE(Accepted(PackMessage(country)));
}

TEST(NetEventUnpackTest, FieldsThatDoNotTravelArriveZero)
{
    CTQTimerEvent day;
    day.SetType(22);
    day.SetDate(CDate(1, 2, 1100));
    day.Set(CTQTimerEventData::date, CDate(3, 4, 1101));
    // Marked with 0xEE so that a word copied across by mistake would not pass for the expected
    // zero.
    std::fill(day.GetData() + 4, day.GetData() + 8, 0xEE); // the header date's own word
    std::fill(day.GetData() + 20, day.GetData() + 24, 0xEE); // the field date's own word
    const std::vector<std::uint8_t> block = Unpack(PackMessage(day));
    // Four bytes precede the record, so a block of 130 holds a record of 126. The 4 + in the lines
    // below steps over them.
    ASSERT_EQ(block.size(), 130U);
    EXPECT_EQ(LoadU32(block.data() + 4 + 4), 0U);
    EXPECT_EQ(LoadU32(block.data() + 4 + 20), 0U);
    // The date field starts at 20 in the record and its day is four bytes in, so the day is at 24
    // and the month at 25.
    EXPECT_EQ(block[4 + 24], 3);
    EXPECT_EQ(block[4 + 25], 4);
    // The date ends at 28 in the record, 32 in the block. The remaining 130 - 32 = 98 bytes are
    // not carried and must be zero.
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin() + 32, block.end()), std::vector<std::uint8_t>(98, 0));
}

} // namespace
