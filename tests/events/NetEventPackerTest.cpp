/** @file NetEventPackerTest.cpp Golden messages: the frame, the encodings and the packer's diagnostics. */
#include "events/NetEventPacker.h"

#include "events/CTQChatEvent.h"
#include "events/CTQInheritEvent.h"
#include "events/CTQUnitMovePathEvent.h"
#include "events/CharacterEvents.h"
#include "events/CombatEvents.h"
#include "events/CountryEvents.h"
#include "events/DiplomacyEvents.h"
#include "events/DivisionEvents.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "events/ScriptEvents.h"
#include "events/SessionEvents.h"
#include "events/WarEvents.h"
#include "network/CDirectPlay.h"
#include "network/CNetwork.h"

#include "NetEventTestSupport.h"
#include "support/FakeDirectPlay.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace {

// Offset of the first payload byte in a message: start token 1, length word 2, type 4, date 4,
// receiver kind 2 and number 4 make 17. The end token follows the payload, so a message without
// one has 18 bytes and the sizes below are written as 18 plus the payload.
constexpr std::uint32_t kPayloadStart = 17;

// Copies a range so that a comparison covers length and content at once. The caller vouches that
// `count` bytes can be read at `at`.
std::vector<std::uint8_t> Bytes(const std::uint8_t* at, std::size_t count)
{
    return std::vector<std::uint8_t>(at, at + count);
}

TEST(NetEventPackerTest, HeaderOnlyEventIsEighteenBytesAndTheSessionSendsTwenty)
{
    CTQGenericEvent started;
    started.SetType(74);
    started.SetDate(CDate(5, 3, 1066));
    started.SetReceiver(CTQID{0xFFFF, -1});

    const std::vector<std::uint8_t> message = PackMessage(started);
    // The length word is 0x16 = 22, which is not the 18 bytes of the message: it is the 20-byte
    // record in memory plus 2. The date follows as day 5, month 3 and the year 1066 = 0x042A, low
    // byte first; the receiver's 0xFFFF and -1 give six bytes of 0xFF.
    const std::vector<std::uint8_t> expected{0x3F, 0x16, 0x00, 0x4A, 0x00, 0x00, 0x00, 0x05, 0x03,
                                             0x2A, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x4F};
    EXPECT_EQ(message, expected);

    // The fake is set up before the direct play object is created and outlives its deletion at the
    // end of this block, so the send in between is recorded there.
    FakeDirectPlayScope fake;
    CreateDirectPlay();
    CTQNetEvent raw;
    ASSERT_EQ(raw.SetFromEvent(started), 1);
    ASSERT_TRUE(CNetwork::SendToAll(raw));
    ASSERT_EQ(fake.Sent().size(), 1U);
    const FakeDirectPlay::Sent sent = fake.Sent()[0];
    EXPECT_EQ(sent.player, CDirectPlay::kAllPlayers);
    ASSERT_EQ(sent.bytes.size(), 20U);
    // The session's 20 bytes begin with the packed 18. The full 20 are unpacked below, so the
    // reader has to cope with bytes after the end token.
    EXPECT_EQ(Bytes(sent.bytes.data(), 18), expected);
    DeleteDirectPlay();

    // The block that comes back is the length word + 100 bytes and starts with the word.
    const std::vector<std::uint8_t> block = Unpack(sent.bytes);
    ASSERT_EQ(block.size(), 122U);
    EXPECT_EQ(LoadU16(block.data()), 22U);
    // The record starts at offset 4 of the block, behind the length word and two more bytes. The
    // same `+ 4` appears wherever a test looks into an unpacked block.
    EXPECT_EQ(Bytes(block.data() + 4, 20), Bytes(started.GetData(), 20));
}

/// The frame around a payload: start token, the length word, the type, a date of
/// day 0, month 0, year 0, and the receiver's kind and number, little-endian.
std::vector<std::uint8_t> Framed(std::uint16_t length, std::uint32_t type, CTQID receiver,
                                 const std::vector<std::uint8_t>& payload)
{
    std::vector<std::uint8_t> message{0x3F};
    // Writes the lowest `bytes` bytes of a value, lowest first: 600 = 0x0258 in two bytes becomes
    // 0x58, 0x02.
    const auto put = [&message](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            message.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    // The caller supplies the length because it cannot be computed from `payload`: it is the
    // record size plus 2, and fields are often wider in the record than in the message.
    put(length, 2);
    put(type, 4);
    put(0, 4);
    put(receiver.type, 2);
    put(static_cast<std::uint32_t>(receiver.number), 4);
    message.insert(message.end(), payload.begin(), payload.end());
    message.push_back(0x4F);
    return message;
}

TEST(NetEventPackerTest, EachLayoutFamilyTravelsAsItsPayloadTableSays)
{
    // The events use values whose bytes differ by position, such as 0x01020304 or 258, so a wrong
    // byte order or a swapped field shows. No date is set except in the death record's own field,
    // which matches the zero date that Framed writes.
    CTQIntEvent manpower;
    manpower.SetType(96);
    manpower.SetReceiver(CTQID{3, 7});
    manpower.Set(CTQIntData::value, -2);

    // This event shows how record and message differ in width. An id takes 8 bytes in the record
    // and 6 in the message, a switch 4 and 1: the record has 20 + 8 + 4 + 4 + 4 + 4 = 44 bytes,
    // hence the length word 46, while the payload has 6 + 4 + 4 + 1 + 1 = 16.
    CTQWarEvent war;
    war.SetType(196);
    war.SetReceiver(CTQID{2, 9});
    war.Set(CTQWarEventData::war, CTQID{4713, 0x01020304});
    war.Set(CTQWarEventData::country, 7);
    war.Set(CTQWarEventData::target, 9);
    war.Set(CTQWarEventData::flag1, 1U);

    CTQDeathEvent death;
    death.SetType(419);
    death.SetReceiver(CTQID{6, 258});
    death.Set(CTQDeathEventData::character, CTQID{6, 258});
    death.Set(CTQDeathEventData::date, CDate(5, 11, 1200));

    CTQRenameObjectEvent rename;
    rename.SetType(56);
    rename.SetReceiver(CTQID{4712, 1});
    rename.Set(CTQRenameObjectEventData::object, CTQID{4712, 1});
    rename.Set(CTQRenameObjectEventData::name, "Ode");

    const std::array<CTQID, 2> ids{CTQID{11, 1001}, CTQID{4713, 4}};
    // The three lists hold one, zero and one id. The message carries the three list sizes first,
    // then a 16-bit total of 2 and the ids in one run, so the empty middle list leaves only its
    // size behind.
    const CTQInheritEvent inherit(442, CTQID{3, 9}, CTQID{6, 1}, CTQID{6, 2}, 77, CSimpleScore(1.0F, 2.0F, 0.5F),
                                  {std::span<const CTQID>(ids.data(), 1), {}, std::span<const CTQID>(ids.data() + 1, 1)});

    const CTQChatEvent chat("hi", 2, CTQID{1, -1});

    CTQCharacterFloatEvent gold;
    gold.SetType(433);
    gold.SetReceiver(CTQID{2, 10});
    gold.Set(CTQCharacterFloatEventData::amount, -2.5F);
    gold.Set(CTQCharacterFloatEventData::character, CTQID{4712, 31});

    CTQSelectEffectEventEvent choice;
    choice.SetType(478);
    choice.SetReceiver(CTQID{2, 11});
    choice.Set(CTQSelectEffectEventEventData::event, CTQID{7, 40});
    choice.Set(CTQSelectEffectEventEventData::option, 2U);
    // The second id of the scope is left unset and must still travel, as six zero bytes between
    // the first id and the seed.
    TQEventScope scope;
    scope.kind = 1;
    scope.firstId = CTQID{4, 300};
    scope.seed = 0xDEADBEEF;
    choice.Set(CTQSelectEffectEventEventData::scope, scope);

    CTQDivisionEvent division;
    division.SetType(104);
    division.SetReceiver(CTQID{2, 6});
    division.Set(CTQDivisionEventData::division, CTQID{4714, 3});
    division.Set(CTQDivisionEventData::value, 5U);
    division.Set(CTQDivisionEventData::second, CTQID{6, 9});
    division.Set(CTQDivisionEventData::value1, -1);
    division.Set(CTQDivisionEventData::advances, {1, 2, 3, 4, 5});
    division.Set(CTQDivisionEventData::troops, {1.0F, 0, 0, 0, 0, 0, 2.0F});
    // The switch between these two stays off, so the expected bytes 1, 0, 1 also prove the order
    // of the three.
    division.Set(CTQDivisionEventData::flag1, 1U);
    division.Set(CTQDivisionEventData::flag3, 1U);
    division.Set(CTQDivisionEventData::value2, 6U);

    const std::uint16_t steps[] = {10, 600};
    CTQUnitMovePathEvent path(CTQID{4712, 5}, 0x0102, steps);
    path.Set(CTQUnitMovePathEventData::id, CTQID{4712, 5});

    struct Case {
        const char* family;
        // A reference keeps the derived event whole, with no copy cut down to the base. The events
        // are locals declared before the table and so outlive it.
        const CTQEvent& event;
        std::vector<std::uint8_t> message;
    };
    const Case cases[] = {
        {"one plain value", manpower, Framed(26, 96, CTQID{3, 7}, {0xFE, 0xFF, 0xFF, 0xFF})},
        {"an id, numbers and switches", war,
         Framed(46, 196, CTQID{2, 9},
                {0x69, 0x12, 0x04, 0x03, 0x02, 0x01, 0x07, 0, 0, 0, 0x09, 0, 0, 0, 0x01, 0x00})},
        {"an id and a date", death,
         Framed(38, 419, CTQID{6, 258}, {0x06, 0x00, 0x02, 0x01, 0, 0, 0x05, 0x0B, 0xB0, 0x04})},
        {"a text up to its zero", rename,
         Framed(94, 56, CTQID{4712, 1}, {0x68, 0x12, 0x01, 0, 0, 0, 'O', 'd', 'e', 0})},
        {"a score and lists of counted ids", inherit,
         Framed(100, 442, CTQID{3, 9},
                {0x06, 0x00, 0x01, 0, 0, 0, 0x06, 0x00, 0x02, 0, 0, 0, 0x4D, 0, 0, 0,   // first, second, record
                 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x3F, // gold, prestige, piety
                 0x01, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0,                               // titles, claims, wars
                 0x02, 0x00, 0x0B, 0x00, 0xE9, 0x03, 0, 0, 0x69, 0x12, 0x04, 0, 0, 0})},  // count, the ids
        {"counted bytes", chat, Framed(35, 0, CTQID{1, -1}, {0x02, 0, 0, 0, 0x03, 0x00, 'h', 'i', 0})},
        {"an id behind its presence byte", gold,
         Framed(34, 433, CTQID{2, 10}, {0x00, 0x00, 0x20, 0xC0, 0x01, 0x68, 0x12, 0x1F, 0, 0, 0})},
        {"a scope", choice,
         Framed(58, 478, CTQID{2, 11},
                {0x07, 0x00, 0x28, 0, 0, 0, 0x02, 0, 0, 0,                      // event, option
                 0x01, 0, 0, 0, 0x04, 0x00, 0x2C, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, // kind, first, second
                 0xEF, 0xBE, 0xAD, 0xDE})},                                      // seed
        {"advances, troops and switches", division,
         Framed(118, 104, CTQID{2, 6},
                {0x6A, 0x12, 0x03, 0, 0, 0, 0x05, 0, 0, 0, 0x06, 0x00, 0x09, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                 0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x03, 0, 0, 0, 0x04, 0, 0, 0, 0x05, 0, 0, 0,         // advances
                 0x00, 0x00, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // troops
                 0x00, 0x00, 0x00, 0x40,                                                             // militia
                 0x01, 0x00, 0x01, 0x06, 0, 0, 0})},
        {"counted 16-bit provinces", path,
         Framed(44, 49, CTQID{4712, 5},
                {0x68, 0x12, 0x05, 0, 0, 0, 0x02, 0x01, 0x02, 0x00, 0x0A, 0x00, 0x58, 0x02})},
    };
    for (const Case& c : cases) {
        // Packing is compared with bytes written by hand, and unpacking below starts from those
        // same bytes. An error made alike in both directions therefore cannot cancel itself out.
        EXPECT_EQ(PackMessage(c.event), c.message) << c.family;
        // The written-out message reads back into the sender's record.
        const std::vector<std::uint8_t> block = Unpack(c.message);
        ASSERT_FALSE(block.empty()) << c.family;
        // The whole record is compared, header included, so narrowed ids and switches must regain
        // their full width and the bytes after a short text must be zero again.
        EXPECT_EQ(Bytes(block.data() + 4, c.event.GetSize()), Bytes(c.event.GetData(), c.event.GetSize()))
            << c.family;
    }
}

TEST(NetEventPackerTest, MessageSizesFollowThePayloads)
{
    // The character is never set, yet the size is 18 + 4 + 1 + 6 = 29: a zero id is still sent
    // behind its presence byte.
    CTQCharacterFloatEvent prestige;
    prestige.SetType(377);
    CTQDivisionLossesEvent losses;
    losses.SetType(282);
    CTQBattleResultEvent battle;
    battle.SetType(480);
    CTQPacketEvent packet;
    packet.SetType(272);
    packet.Set(CTQPacketData::used, 100);
    CTQChatEvent chat("abc", 2, CTQID{1, -1});
    CTQUnitMovePathEvent path(CTQID{4712, 1}, 9, {});
    path.SetType(49);

    struct Case {
        const CTQEvent& event;
        std::size_t size;
        std::uint16_t lengthWord;
    };
    const Case cases[] = {
        {prestige, 29, 34},   // amount, presence byte, character
        {losses, 18 + 107, 154}, {battle, 18 + 78, 126},
        {packet, 2074, 2078}, // the whole chunk travels, however little of it is used
        {chat, 28, 36},       // sender, length 4, "abc" and its zero
        {path, 28, 40},       // an empty path ends after its count
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> message = PackMessage(c.event);
        ASSERT_EQ(message.size(), c.size) << c.event.GetType();
        // The length word follows the record, not the message, and can be larger or smaller than
        // what is typical for its size: the empty path has 40 here, and the two-step path of the
        // test above has 44, 2 more for each 16-bit step.
        EXPECT_EQ(LoadU16(message.data() + 1), c.lengthWord) << c.event.GetType();
        EXPECT_EQ(message.back(), 0x4F) << c.event.GetType();
    }
}

TEST(NetEventPackerTest, FloatsComeBackBitForBit)
{
    // In order: 1.5, negative zero, the smallest denormal, a NaN with a payload and negative
    // infinity. They are compared as integers because a NaN is unequal to itself and negative zero
    // equals zero, so a float comparison would fail on the one and miss a lost sign on the other.
    const std::uint32_t patterns[] = {0x3FC00000U, 0x80000000U, 0x00000001U, 0x7FC12345U, 0xFF800000U};
    for (const std::uint32_t bits : patterns) {
        CTQFloatEvent modifier;
        modifier.SetType(293);
        modifier.Set(CTQFloatEventData::value, std::bit_cast<float>(bits));
        const std::vector<std::uint8_t> message = PackMessage(modifier);
        ASSERT_EQ(message.size(), 22U);
        EXPECT_EQ(LoadU32(message.data() + kPayloadStart), bits);
        const std::vector<std::uint8_t> block = Unpack(message);
        ASSERT_FALSE(block.empty());
        EXPECT_EQ(LoadU32(block.data() + 4 + CTQFloatEventData::value.offset), bits);
    }
}

TEST(NetEventPackerTest, BooleansTravelAsTheirLowByte)
{
    struct Case {
        std::uint32_t sent;
        std::uint32_t received;
    };
    // The sender cuts the value to its low byte and the reader turns a nonzero byte into 1. So 2
    // travels as 2 and arrives as 1, 256 = 0x100 travels as 0 and arrives as off, and 0x1FF
    // travels as 0xFF and arrives as 1.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{256, 0}, Case{0x1FF, 1}}) {
        CTQCountryEvent change;
        change.SetType(157);
        change.Set(CTQCountryEventData::flag, c.sent);
        const std::vector<std::uint8_t> message = PackMessage(change);
        ASSERT_EQ(message.size(), 23U);
        EXPECT_EQ(message[kPayloadStart + 4], static_cast<std::uint8_t>(c.sent));
        const std::vector<std::uint8_t> block = Unpack(message);
        ASSERT_FALSE(block.empty());
        EXPECT_EQ(LoadU32(block.data() + 4 + CTQCountryEventData::flag.offset), c.received) << c.sent;
    }
}

TEST(NetEventPackerTest, AFullTextIsCutToItsFieldLessOne)
{
    CTQRenameObjectEvent rename;
    rename.SetType(56);
    // Filling the 64 bytes directly leaves the field without a terminating zero. Packing must not
    // search beyond it for one.
    std::memset(rename.GetData() + CTQRenameObjectEventData::name.offset, 'a', 64);

    // The packer is called directly here because the test looks at `raw` afterwards: packing
    // writes the zero into the last byte of that record. The message then carries 63 letters and
    // the zero, 64 bytes after the 6 of the object's id.
    CTQNetEvent raw;
    ASSERT_EQ(raw.SetFromEvent(rename), 1);
    MessageBuffer buffer;
    ASSERT_TRUE(PackNetEvent(buffer, raw));
    EXPECT_EQ(buffer.GetSize(), 18U + 6 + 64);
    // The sender's own copy is cut as well.
    EXPECT_EQ(raw.GetData()[CTQRenameObjectEventData::name.offset + 63], 0);

    const std::vector<std::uint8_t> block =
        UnpackNetEvent(buffer.GetStorage(), static_cast<std::int32_t>(buffer.GetSize()));
    ASSERT_FALSE(block.empty());
    CTQNetEvent copy;
    // The block has the layout SetFromBuffer expects, length word first, so it can be turned into
    // an event without rearranging it.
    ASSERT_EQ(copy.SetFromBuffer(block.data(), block.size()), 1);
    const CTQRenameObjectEvent received(copy);
    EXPECT_EQ(received.Get(CTQRenameObjectEventData::name), std::string(63, 'a'));

    // A flag name of 255 characters travels whole.
    CTQFlagEvent flag;
    flag.SetType(404);
    flag.Set(CTQFlagEventData::name, std::string(255, 'f'));
    const std::vector<std::uint8_t> message = PackMessage(flag);
    EXPECT_EQ(message.size(), 18U + 256 + 4);
}

TEST(NetEventPackerTest, AnArrayLongerThanItsRecordIsSentWithCountZero)
{
    // The record has room for two entries of 4 bytes each. The count sits at payload offset 10,
    // behind 4 + 6 bytes of other fields.
    CTQBattleWonEvent won(EventEntryCount{2});
    won.SetType(113);
    won.Set(CTQBattleWonEventData::entries.At(0), 7U);
    const std::vector<std::uint8_t> fits = PackMessage(won);
    ASSERT_EQ(fits.size(), 18U + 4 + 6 + 2 + 8);
    EXPECT_EQ(LoadU16(fits.data() + kPayloadStart + 10), 2U);

    // The count now claims 100 entries while the record still holds two. The packer sends 0 and
    // leaves out even the two real entries, but the fixed fields and the end token stay, so the
    // message remains well formed at 30 bytes.
    won.Set(CTQBattleWonEventData::count, 100);
    const std::vector<std::uint8_t> message = PackMessage(won);
    ASSERT_EQ(message.size(), 18U + 4 + 6 + 2);
    EXPECT_EQ(LoadU16(message.data() + kPayloadStart + 10), 0U);
    EXPECT_EQ(message.back(), 0x4F);
}

TEST(NetEventPackerTest, CharacterFloatCarriesAPresenceByte)
{
    CTQCharacterFloatEvent gold;
    gold.SetType(433);
    gold.Set(CTQCharacterFloatEventData::amount, -2.5F);
    gold.Set(CTQCharacterFloatEventData::character, CTQID{4712, 31});
    const std::vector<std::uint8_t> message = PackMessage(gold);
    ASSERT_EQ(message.size(), 29U);
    // The payload is the amount at 0, the presence byte at 4, the id's kind at 5 and its number at
    // 7.
    EXPECT_EQ(message[kPayloadStart + 4], 1);
    EXPECT_EQ(LoadU16(message.data() + kPayloadStart + 5), 4712U);
    EXPECT_EQ(LoadU32(message.data() + kPayloadStart + 7), 31U);

    // Without the presence byte the character stays unset.
    std::vector<std::uint8_t> bare(message.begin(), message.begin() + kPayloadStart + 4);
    bare.push_back(0);
    bare.push_back(0x4F);
    ASSERT_EQ(bare.size(), 23U);
    const std::vector<std::uint8_t> block = Unpack(bare);
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(LoadF32(block.data() + 4 + CTQCharacterFloatEventData::amount.offset), -2.5F);
    EXPECT_EQ(Bytes(block.data() + 4 + CTQCharacterFloatEventData::character.offset, 8),
              std::vector<std::uint8_t>(8, 0));
}

TEST(NetEventPackerTest, DiplomaticColumnsTravelRowByRow)
{
    CTQDiplomaticEvent diplomacy;
    diplomacy.SetType(125);
    for (std::uint32_t i = 0; i < 30; ++i) {
        // The record stores six columns of five values one after the other, while the message goes
        // across the columns: row r, column c is sent at position 6r + c and holds 5c + r + 1.
        // Position 7 is row 1, column 1, so it carries 7; position 12 starts row 2 with 3.
        diplomacy.Set(CTQDiplomaticEventData::columns.At(i), i + 1); // column c holds 5c+1 .. 5c+5
    }
    const std::vector<std::uint8_t> message = PackMessage(diplomacy);
    ASSERT_EQ(message.size(), 18U + 20 + 120 + 8);
    std::vector<std::uint32_t> sent;
    for (std::uint32_t i = 0; i < 30; ++i) {
        sent.push_back(LoadU32(message.data() + kPayloadStart + 20 + 4 * i));
    }
    const std::vector<std::uint32_t> firstRows{1, 6, 11, 16, 21, 26, 2, 7, 12, 17, 22, 27, 3};
    EXPECT_EQ(std::vector<std::uint32_t>(sent.begin(), sent.begin() + 13), firstRows);
    EXPECT_EQ(sent.back(), 30U);

    const std::vector<std::uint8_t> block = Unpack(message);
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(Bytes(block.data() + 4, diplomacy.GetSize()), Bytes(diplomacy.GetData(), diplomacy.GetSize()));
}

TEST(NetEventPackerTest, DiagnosticsUseTheGameTexts)
{
    CTQGenericEvent mouse;
    mouse.SetType(13);
    std::vector<std::uint8_t> unsupported;
    const std::string refused = StderrOf([&] { unsupported = PackMessage(mouse); });
    // `rfind` with position 0 asks whether the text starts with this line; more output may follow
    // it.
    EXPECT_EQ(refused.rfind("Can't send unsupported event 13 in PackNetEvent()\n", 0), 0U) << refused;
    // Even for a refused type the helper returns the bare 18-byte frame, which the next check
    // hands to the reader to see it refused there too.
    EXPECT_EQ(unsupported.size(), 18U);
    EXPECT_NE(StderrOf([&] { EXPECT_TRUE(Unpack(unsupported).empty()); })
                  .find("Received unsupported event 13 in UnpackNetEvent()\n"),
              std::string::npos);

    CTQPacketEvent packet;
    packet.SetType(272);
    // Token 79 is the end token 0x4F in decimal. The comparison is exact, so this must be the only
    // line printed.
    EXPECT_EQ(StderrOf([&] { PackMessage(packet); }), "Write attempt after end of message!! Token: 79\n");

    CTQGenericEvent started;
    started.SetType(74);
    std::vector<std::uint8_t> message = PackMessage(started);
    // 0x40 is 64, one more than the start token 0x3F = 63. The reader reports both values and
    // returns no block.
    message[0] = 0x40;
    const std::string said = StderrOf([&] { EXPECT_TRUE(Unpack(message).empty()); });
    EXPECT_EQ(said.rfind("Token test failed!!! Expected 63, read 64\n", 0), 0U) << said;
}

TEST(NetEventPackerTest, WhatCannotBeSentIsRefusedBeforeItIsWritten)
{
    // 3000 entries make a message of more than 12,000 bytes: past the buffer.
    CTQCreateCountryEvent country(EventEntryCount{3000});
    country.SetType(156);
    CTQNetEvent raw;
    ASSERT_EQ(raw.SetFromEvent(country), 1);
    MessageBuffer buffer;
    std::string said = StderrOf([&] { EXPECT_FALSE(PackNetEvent(buffer, raw)); });
    EXPECT_NE(said.find("bigger than BIG_ENOUGH"), std::string::npos) << said;
    // An untouched buffer shows that the size is checked before the first byte is written. It is
    // also what lets the same buffer serve the next case.
    EXPECT_EQ(buffer.GetSize(), 0U);

    // A record shorter than what its type sends: nothing is read past it.
    CTQProvEvent owner;
    // The type, not the class, decides which fields are sent. Type 112 needs more than this
    // class's record holds, so the packer has to compare the two before it reads.
    owner.SetType(112);
    ASSERT_EQ(raw.SetFromEvent(owner), 1);
    said = StderrOf([&] { EXPECT_FALSE(PackNetEvent(buffer, raw)); });
    EXPECT_NE(said.find("lacks fields"), std::string::npos) << said;
    EXPECT_EQ(buffer.GetSize(), 0U);

    // An event that was never filled must be refused as well. Its output is captured but not
    // compared, so only the result counts.
    CTQNetEvent empty;
    StderrOf([&] { EXPECT_FALSE(PackNetEvent(buffer, empty)); });
}

} // namespace
