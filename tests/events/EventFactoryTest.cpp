/** @file EventFactoryTest.cpp Tests of rebuilding received events, and of the records the factory refuses. */
#include "events/EventFactory.h"

#include "events/CTQChatEvent.h"
#include "events/CTQInheritEvent.h"
#include "events/ClockEvents.h"
#include "events/CombatEvents.h"
#include "events/DivisionEvents.h"
#include "events/NetEventLock.h"

#include "EventTestSupport.h"
#include "support/AnotherThreadCanEnter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Copies the whole record, GetSize() bytes from GetData(), into a vector, so that two events can
// be compared byte for byte with one EXPECT_EQ.
std::vector<std::uint8_t> Record(const CTQEvent& event)
{
    return std::vector<std::uint8_t>(event.GetData(), event.GetData() + event.GetSize());
}

// Gives the rebuilt event only if it really is an E. Null stands both for a refusal by the factory
// and for an event of another class, so one comparison with null tests the building and the choice
// of class.
template <class E>
std::unique_ptr<E> Rebuild(const CTQNetEvent& raw)
{
    std::unique_ptr<CTQEvent> event(CreateEventFromNet(&raw));
    E* typed = dynamic_cast<E*>(event.get());
    if (typed != nullptr) {
        // Ownership moves to the returned pointer only after the cast has succeeded. Without the
        // release both pointers would delete the same event; after a failed cast, `event` still
        // owns the object and deletes it.
        event.release();
    }
    return std::unique_ptr<E>(typed);
}

TEST(EventFactoryTest, DayEventComesBackAsATimerEventWithItsRecord)
{
    CTQTimerEvent day;
    day.SetType(22);
    day.SetReceiver(CTQID{0xFFFF, -1});
    day.SetDate(CDate(4, 5, 1070));
    day.Set(CTQTimerEventData::date, CDate(4, 5, 1070));
    CTQNetEvent raw;
    ASSERT_EQ(raw.SetFromEvent(day), 1);
    // Set on the raw event so that the check of GetSendToNet() below means something: the flag
    // must not pass to the rebuilt event.
    raw.SetSendToNet(true);
    // Taken before the rebuild and compared at the end, to show that the factory leaves its
    // input's bytes as they were.
    const std::vector<std::uint8_t> before(raw.GetBuffer(), raw.GetBuffer() + raw.GetBufferSize());

    const auto rebuilt = Rebuild<CTQTimerEvent>(raw);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetSize(), 28U);
    EXPECT_EQ(Record(*rebuilt), Record(day));
    EXPECT_EQ(rebuilt->Get(CTQTimerEventData::date), CDate(4, 5, 1070));
    EXPECT_FALSE(rebuilt->GetSendToNet());
    EXPECT_TRUE(rebuilt->GetProcessLocal());
    EXPECT_EQ(rebuilt->GetDataIsArray(), 1U);
    EXPECT_EQ(std::vector<std::uint8_t>(raw.GetBuffer(), raw.GetBuffer() + raw.GetBufferSize()), before);
    EXPECT_TRUE(AnotherThreadCanEnter(NetEventLock));
}

TEST(EventFactoryTest, CountedRecordsComeBackWhole)
{
    CTQNetEvent raw;
    ASSERT_EQ(raw.SetFromEvent(CTQChatEvent("hello", 4, CTQID{1, -1})), 1);
    std::unique_ptr<CTQChatEvent> chat = Rebuild<CTQChatEvent>(raw);
    ASSERT_NE(chat, nullptr);
    // 36 is the fixed 30 bytes plus 6 for the text, one more than the five letters of "hello".
    EXPECT_EQ(chat->GetSize(), 36U);
    EXPECT_EQ(chat->GetText(), "hello");

    const std::array<CTQID, 3> titles{CTQID{9, 1}, CTQID{9, 2}, CTQID{9, 3}};
    const CTQInheritEvent inheritance(442, CTQID{8, 1}, CTQID{}, CTQID{}, 1, CSimpleScore(), {titles, {}, {}});
    ASSERT_EQ(raw.SetFromEvent(inheritance), 1);
    const auto inherit = Rebuild<CTQInheritEvent>(raw);
    ASSERT_NE(inherit, nullptr);
    EXPECT_EQ(inherit->GetSize(), 106U);
    // The ids lie in one array across the three lists, so index 2 is the third title, {9, 3}; a
    // rebuild that lost the tail would fail here.
    EXPECT_EQ(inherit->Get(CTQInheritEventData::ids.At(2)), (CTQID{9, 3}));

    // One record, two classes: the id decides.
    EXPECT_NE(Rebuild<CTQKillDivisionEvent>(*RawEvent(106, 40)), nullptr);
    EXPECT_NE(Rebuild<CTQUpgradeDivisionEvent>(*RawEvent(108, 40)), nullptr);
    EXPECT_NE(Rebuild<CTQBattleLostEvent>(*RawEvent(114, 28)), nullptr);
    // The two entries counted at offset 32 take the 8 bytes added to the fixed 42.
    EXPECT_NE(Rebuild<CTQBattleWonEvent>(*RawEvent(113, 42 + 8, 32, 2)), nullptr);
}

TEST(EventFactoryTest, RetreatMoraleIsReportedOnceAndBuilt)
{
    testing::internal::CaptureStderr();
    const auto event = Rebuild<CTQRetreatMoraleEvent>(*RawEvent(53, 24));
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_NE(event, nullptr);
    const std::string report = "false (event:1534)";
    ASSERT_NE(output.find(report), std::string::npos) << output;
    // The second search starts one character after the first match, so it finds a repeated report
    // and must come back empty.
    EXPECT_EQ(output.find(report, output.find(report) + 1), std::string::npos) << output;
}

TEST(EventFactoryTest, IdsWithoutNetworkSupportAreDroppedWithAWarning)
{
    struct Case {
        std::uint32_t id;
        bool badTypeLine;
    };
    // Id 4 is refused without the "Bad event type" line, the others with it. The last id is above
    // the signed range and appears in the warning as -16, which is why the expected text is built
    // through an int.
    for (const Case& c : {Case{4, false}, Case{7, true}, Case{12, true}, Case{381, true}, Case{382, true},
                          Case{498, true}, Case{0xFFFFFFF0U, true}}) {
        testing::internal::CaptureStderr();
        std::unique_ptr<CTQEvent> event(CreateEventFromNet(RawEvent(c.id, 32).get()));
        const std::string output = testing::internal::GetCapturedStderr();
        EXPECT_EQ(event, nullptr) << c.id;
        EXPECT_EQ(output.find("Bad event type received in CDirectPlay::HandleNetEvents()") != std::string::npos,
                  c.badTypeLine)
            << c.id;
        EXPECT_NE(output.find("Event " + std::to_string(static_cast<int>(c.id)) + " has no network support! Needs fix"),
                  std::string::npos)
            << output;
        EXPECT_TRUE(AnotherThreadCanEnter(NetEventLock)) << c.id;
    }
}

TEST(EventFactoryTest, RecordsThatDoNotFitTheirIdAreDropped)
{
    struct Case {
        std::uint32_t id;
        std::uint32_t size;
        std::uint32_t countOffset;
        std::uint16_t count;
    };
    // The size must match exactly, not just suffice. A day record has 28 bytes, so 24 and 32 miss
    // it by four on either side. A chat record of 30 + 10 bytes fits the count 10, so 11 and 9 are
    // both refused.
    const Case cases[] = {
        {22, 24, 0, 0},     // a day event shorter than its record
        {22, 32, 0, 0},     // and one longer
        {272, 2072, 0, 0},  // a file chunk one word short
        {0, 30 + 10, 24, 11}, // a chat line whose length claims one byte more than it carries
        {0, 30 + 10, 24, 9},  // and one less
        {0, 24, 0, 0},      // a chat record without room for its length field
        {49, 38 + 2, 30, 0xFFFF}, // a path whose count reaches far past the record
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        std::unique_ptr<CTQEvent> event(CreateEventFromNet(RawEvent(c.id, c.size, c.countOffset, c.count).get()));
        const std::string output = testing::internal::GetCapturedStderr();
        EXPECT_EQ(event, nullptr) << c.id << " " << c.size;
        EXPECT_NE(output.find("does not fit its type"), std::string::npos) << output;
        EXPECT_TRUE(AnotherThreadCanEnter(NetEventLock));
    }
    // An empty raw event has no record at all.
    CTQNetEvent empty;
    testing::internal::CaptureStderr();
    // Only the null result is tested here. The capture still has to be ended, because googletest
    // allows one stderr capture at a time, and its text is dropped.
    EXPECT_EQ(CreateEventFromNet(&empty), nullptr);
    testing::internal::GetCapturedStderr();
}

} // namespace
