/** @file CountedEventsTest.cpp Tests of the events whose records end in counted entries. */
#include "events/CTQChatEvent.h"
#include "events/CTQCreatePeaceOfferEvent.h"
#include "events/CTQInheritEvent.h"
#include "events/CTQOptionsEvent.h"
#include "events/CTQPeaceRequestEvent.h"
#include "events/CTQSpeechEvent.h"
#include "events/CTQUnitMovePathEvent.h"
#include "events/CombatEvents.h"
#include "events/CountryEvents.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Both sender-side chat and speech tests address this id; GetReceiver must return it unchanged,
// including its negative second number.
constexpr CTQID kAllPlayers{1, -1};

TEST(CountedEventsTest, ChatLineCarriesItsTextAndZero)
{
    // The text is stored with its closing zero, so "abc" makes the length 4 and the size 30 + 4 =
    // 34.
    CTQChatEvent chat("abc", -1, kAllPlayers);
    EXPECT_EQ(chat.GetType(), 0U);
    EXPECT_EQ(chat.GetReceiver(), kAllPlayers);
    EXPECT_EQ(chat.GetDate(), CDate());
    // The sender goes in as -1 but its field reads back unsigned, hence all 32 bits set.
    EXPECT_EQ(chat.Get(CTQChatEventData::sender), 0xFFFFFFFFU);
    EXPECT_EQ(chat.Get(CTQChatEventData::length), 4U);
    EXPECT_EQ(chat.GetSize(), 34U);
    // The explicit count of 4 makes the string keep the closing zero; without it std::string would
    // stop at "abc" and the terminator would go unchecked.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(chat.GetData() + 26), 4), std::string("abc\0", 4));
    EXPECT_EQ(chat.GetText(), "abc");
    EXPECT_EQ(chat.GetDataIsArray(), 1U);
    EXPECT_FALSE(chat.GetSendToNet());
    EXPECT_TRUE(chat.GetProcessLocal());

    // An empty line still carries its closing zero, so the length is 1 and the size 31, not 30. A
    // null text pointer is accepted and reads back as an empty text.
    EXPECT_EQ(CTQChatEvent("", 0, kAllPlayers).GetSize(), 31U);
    EXPECT_EQ(CTQChatEvent(nullptr, 0, kAllPlayers).GetText(), "");
}

TEST(CountedEventsTest, CountedSizesAreCutTo16Bits)
{
    CTQChatEvent chat("", 0, kAllPlayers);
    // The length field is overwritten directly, without changing the bytes of the text, to show
    // that GetSize is worked out from the field each time it is called and not remembered from
    // construction.
    chat.Set(CTQChatEventData::length, 0);
    EXPECT_EQ(chat.GetSize(), 30U);
    chat.Set(CTQChatEventData::length, 0xFFFF);
    EXPECT_EQ(chat.GetSize(), 29U); // 30 + 65535 in 16 bits
    EXPECT_EQ(chat.GetText(), "");  // the text never reaches past the record
}

TEST(CountedEventsTest, OverlongChatLineIsCutToFitOneMessage)
{
    const std::string text(70000, 'x');
    CTQChatEvent chat(text.c_str(), 3, kAllPlayers);
    // The size stops at 65533, leaving 2 below the 16-bit limit. With 30 fixed bytes, that makes
    // the length 65503, so 65502 of the 70000 characters remain, followed by the zero.
    EXPECT_EQ(chat.GetSize() + 2, 0xFFFFU); // the length word is as large as it goes
    EXPECT_EQ(chat.GetText().size(), chat.Get(CTQChatEventData::length) - 1U);
    // Cutting must still leave a terminator: the text starts at byte 26, so the byte just after
    // its last kept character has to be 0.
    EXPECT_EQ(chat.GetData()[26 + chat.GetText().size()], 0);
}

TEST(CountedEventsTest, EntryRecordsReportTheirFixedPartPlusTheirEntries)
{
    const std::array<std::uint16_t, 3> three{11, 12, 13};
    // Entries are 2 bytes wide on a fixed 38, so three give 44 and the ten further down give 58.
    CTQUnitMovePathEvent path(CTQID{4712, 1}, 9, three);
    EXPECT_EQ(path.GetType(), 49U);
    EXPECT_EQ(path.GetSize(), 44U);
    EXPECT_EQ(path.Get(CTQUnitMovePathEventData::value), 9U);
    // The id given to the constructor does not land in this field, which keeps its default value.
    EXPECT_EQ(path.Get(CTQUnitMovePathEventData::id), CTQID{});
    EXPECT_EQ(LoadU16(path.GetData() + 32), 11U);
    // Entries start at byte 32, so the third one lies at 32 + 2 * 2 = 36.
    EXPECT_EQ(LoadU16(path.GetData() + 36), 13U);
    const std::vector<std::uint16_t> ten(10, 1);
    EXPECT_EQ(CTQUnitMovePathEvent(CTQID{4712, 1}, 0, ten).GetSize(), 58U);

    EXPECT_EQ(CTQBattleWonEvent().GetSize(), 42U);
    // EventEntryCount reserves room for the entries and sets the count as well; they are filled in
    // later through Set. Two 4-byte entries on 42 give 50.
    CTQBattleWonEvent won(EventEntryCount{2});
    EXPECT_EQ(won.Get(CTQBattleWonEventData::count), 2U);
    EXPECT_EQ(won.GetSize(), 50U);
    won.Set(CTQBattleWonEventData::entries.At(1), 8U);
    // Entry 1 lies at byte 40, which puts entry 0 at 36.
    EXPECT_EQ(LoadU32(won.GetData() + 40), 8U);
    // By the formula a count of 3 would give 42 + 12 = 54, but only two entries have storage.
    // Changing the count never makes room for more entries.
    won.Set(CTQBattleWonEventData::count, 3);
    EXPECT_EQ(won.GetSize(), 50U); // a count beyond the record answers what the record holds
    EXPECT_EQ(CTQCreateCountryEvent().GetSize(), 50U);
}

TEST(CountedEventsTest, OptionsCarryEachStatusInListOrder)
{
    CList<CParseOption*> options;
    // An empty list is valid and gives just the fixed 30 bytes.
    EXPECT_EQ(CTQOptionsEvent(kAllPlayers, options).GetSize(), 30U);

    CParseOption on;
    on.status = 1;
    CParseOption off;
    // The list holds pointers, so both options must outlive its use here. The same option is added
    // twice on purpose: entries 0 and 2 must both read 1, with the untouched default 0 between
    // them.
    options.AddTail(&on);
    options.AddTail(&off);
    options.AddTail(&on);
    CTQOptionsEvent event(kAllPlayers, options);
    EXPECT_EQ(event.GetType(), 276U);
    EXPECT_EQ(event.Get(CTQOptionsEventData::count), 3U);
    // Each option adds one 4-byte status from byte 24 on: 30 + 3 * 4 = 42.
    EXPECT_EQ(event.GetSize(), 42U);
    EXPECT_EQ(LoadU32(event.GetData() + 24), 1U);
    EXPECT_EQ(LoadU32(event.GetData() + 28), 0U);
    EXPECT_EQ(LoadU32(event.GetData() + 32), 1U);
}

TEST(CountedEventsTest, InheritanceListsTitlesThenClaimsThenWars)
{
    const std::array<CTQID, 1> titles{CTQID{9, 1}};
    const std::array<CTQID, 2> claims{CTQID{10, 2}, CTQID{10, 3}};
    CTQInheritEvent event(442, CTQID{8, 1}, CTQID{6, 1}, CTQID{6, 2}, 77, CSimpleScore(1.0F, 2.0F, 3.0F),
                          {titles, claims, std::span<const CTQID>()});
    // The three lists share one run of 8-byte ids, here 82 + 8 * (1 + 2 + 0) = 106. The separate
    // counts are what tells a reader where titles end and claims begin, so their sum must equal
    // the common count.
    EXPECT_EQ(event.GetSize(), 106U);
    EXPECT_EQ(event.Get(CTQInheritEventData::titles), 1U);
    EXPECT_EQ(event.Get(CTQInheritEventData::claims), 2U);
    EXPECT_EQ(event.Get(CTQInheritEventData::wars), 0U);
    EXPECT_EQ(event.Get(CTQInheritEventData::count), 3U);
    EXPECT_EQ(event.Get(CTQInheritEventData::government), 77U);
    EXPECT_EQ(LoadF32(event.GetData() + 44), 1.0F);
    EXPECT_EQ(LoadF32(event.GetData() + 52), 3.0F);
    EXPECT_EQ(event.Get(CTQInheritEventData::ids.At(0)), (CTQID{9, 1}));
    // With one title ahead of them, the claims take slots 1 and 2, so slot 2 is the second claim.
    EXPECT_EQ(event.Get(CTQInheritEventData::ids.At(2)), (CTQID{10, 3}));
    // The ids start at byte 72, so slot 2 starts 16 bytes further on. Within an id the first
    // number is a 16-bit word at 0 and the second a 32-bit one at 4.
    EXPECT_EQ(LoadU16(event.GetData() + 72 + 16), 10U);
    EXPECT_EQ(LoadI32(event.GetData() + 72 + 20), 3);
}

TEST(CountedEventsTest, PeaceRequestCarriesTheOfferAfterTheRequest)
{
    const std::array<CTQID, 2> first{CTQID{3, 5}, CTQID{3, 6}};
    const std::array<CTQID, 1> fourth{CTQID{4, 99}};
    CTQPeaceRequestEvent event(474, CTQID{2, 9}, CTQID{4713, 4}, 1300, 1301, CDate(1, 2, 1200), CTQID{12, 8},
                               CSimpleScore(5.0F, 0.0F, -1.0F), {first, {}, {}, fourth});
    EXPECT_EQ(event.GetSize(), 122U);
    EXPECT_EQ(event.Get(CTQPeaceRequestEventData::sender), 1300);
    EXPECT_EQ(event.Get(CTQPeaceRequestEventData::receiver), 1301);
    // A date is stored as one byte for the day, one for the month and 16 bits for the year.
    EXPECT_EQ(event.GetData()[40], 1);
    EXPECT_EQ(event.GetData()[41], 2);
    EXPECT_EQ(LoadI16(event.GetData() + 42), 1200);
    EXPECT_EQ(event.Get(CTQPeaceRequestEventData::war), (CTQID{12, 8}));
    EXPECT_EQ(event.Get(CTQPeaceRequestEventData::count1), 2U);
    EXPECT_EQ(event.Get(CTQPeaceRequestEventData::count4), 1U);
    EXPECT_EQ(LoadF32(event.GetData() + 72), 5.0F);
    EXPECT_EQ(LoadU16(event.GetData() + 84), 3U);
    // Empty lists take no slots. The first list fills 0 and 1, the second and third add nothing,
    // so the fourth list's only id comes at slot 2; its position can be found only by adding up
    // the counts before it.
    EXPECT_EQ(event.Get(CTQPeaceRequestEventData::ids.At(2)), (CTQID{4, 99}));
}

TEST(CountedEventsTest, IdListsTooLongForOneMessageKeepTheirEarlierIds)
{
    const std::vector<CTQID> many(5000, CTQID{9, 1});
    const std::array<CTQID, 1> war{CTQID{12, 1}};
    CTQInheritEvent event(442, CTQID{8, 1}, CTQID{}, CTQID{}, 0, CSimpleScore(), {many, many, war});
    // (65533 - 82) / 8 = 8181 entries fit: all titles, the first claims, no war.
    EXPECT_EQ(event.Get(CTQInheritEventData::titles), 5000U);
    EXPECT_EQ(event.Get(CTQInheritEventData::claims), 3181U);
    EXPECT_EQ(event.Get(CTQInheritEventData::wars), 0U);
    EXPECT_EQ(event.Get(CTQInheritEventData::count), 8181U);
    // This comes to 65530 bytes. One more id would make 65538, which no longer fits in 16 bits and
    // would wrap to a tiny size.
    EXPECT_EQ(event.GetSize(), 82U + 8U * 8181U);
}

TEST(CountedEventsTest, SpeechAndPeaceOfferRecords)
{
    // The zero in the middle shows that speech is measured by its count and not ended by a zero.
    // Unlike chat, nothing is appended: 30 + 3 = 33.
    const std::array<std::uint8_t, 3> voice{1, 0, 2};
    CTQSpeechEvent speech(voice, 5, kAllPlayers);
    EXPECT_EQ(speech.GetType(), 4U);
    EXPECT_EQ(speech.GetSize(), 33U);
    EXPECT_EQ(std::vector<std::uint8_t>(speech.GetBytes().begin(), speech.GetBytes().end()),
              std::vector<std::uint8_t>(voice.begin(), voice.end()));

    const std::array<std::uint32_t, 2> a{1, 2};
    const std::array<std::uint32_t, 1> b{7};
    // The two lists differ in length on purpose, so that the filling of the shorter one is checked
    // as well.
    CTQCreatePeaceOfferEvent offer(195, CTQID{2, 9}, CTQID{3, 1}, CTQID{3, 2}, 10, 20, a, b);
    EXPECT_EQ(offer.GetSize(), 138U);
    EXPECT_EQ(LoadI32(offer.GetData() + 28), 1);
    EXPECT_EQ(LoadU32(offer.GetData() + 44), 20U);
    // The count is that of the longer list, and each step takes 8 bytes, one value from either
    // list: 122 + 2 * 8 = 138.
    EXPECT_EQ(LoadU16(offer.GetData() + 108), 2U);
    // The values alternate from byte 112 on: 1 from the first list, 7 from the second, 2 from the
    // first, then 0 where the second list has run out.
    EXPECT_EQ(LoadU32(offer.GetData() + 112), 1U);
    EXPECT_EQ(LoadU32(offer.GetData() + 116), 7U);
    EXPECT_EQ(LoadU32(offer.GetData() + 120), 2U);
    EXPECT_EQ(LoadU32(offer.GetData() + 124), 0U);
}

} // namespace
