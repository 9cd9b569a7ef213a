/** @file CPlayerInfoListTest.cpp Tests of the player-information widgets: their expiry dates, the list's sweep and drawing, and the notice widget. */
#include "windows/CPlayerInfoList.h"

#include "widgets/MessageBoxFixture.h"

#include "events/CTQTimer.h"
#include "graphics/CDisplayList.h"
#include "widgets/CMessageBox.h"
#include "widgets/CShowDots.h"
#include "widgets/CTQOKButton.h"
#include "windows/CPlayerInfo.h"
#include "windows/CPlayerInfoArrow.h"
#include "windows/CPlayerInfoBlip.h"
#include "windows/CPlayerInfoMessage.h"
#include "windows/CPlayerInfoMiniMap.h"
#include "windows/CPlayerInfoTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace message_box_test;

// Builds widgets, puts them in the player-information list, sends events to that list and checks
// which widgets are left. Recording widgets and layers write into one shared log, so the order of
// asking, drawing and deleting can be compared as a whole. Real notices, arrows, blips and
// countdowns are judged by the list's count and their getters. Expiry is reckoned from the clock's
// date at the moment of adding, so each test sets the date first and moves it afterwards. The list
// owns what is added to it, so a pointer a test keeps is dead once the sweep removes its widget.
constexpr std::uint32_t kRemovePlayerInfo = 148;
// Sent where a widget's own date, time or answer should decide whether it stays, without a request
// to remove it.
constexpr std::uint32_t kTickLoop = 25;

/// A widget that writes its name when it is asked or drawn, and answers what it is told.
class RecordingInfo : public CPlayerInfo {
public:
    // The base gets an empty offset, which would expire after today, but the overridden
    // HandleEvent answers without looking at the date. Only the given answer counts.
    RecordingInfo(std::vector<std::string>& log, std::string name, int answer = 0)
        : CPlayerInfo(CDate()), log_(log), name_(std::move(name)), answer_(answer)
    {
    }
    // Logging from the destructor shows when the list deletes a widget, not merely that its count
    // fell.
    ~RecordingInfo() override { log_.push_back("deleted " + name_); }
    int HandleEvent(CTQEvent*) override
    {
        log_.push_back("asked " + name_);
        return answer_;
    }
    int Draw(std::int32_t) override
    {
        log_.push_back("drew " + name_);
        return 0;
    }

private:
    // A reference to the fixture's log, which must outlive the widget because the destructor still
    // writes to it.
    std::vector<std::string>& log_;
    std::string name_;
    int answer_;
};

/// A drawable of the display list that writes its name when drawn.
class RecordingLayer : public CDrawable {
public:
    // The tests make layers on the stack, so each must be taken out of the display list before its
    // test ends.
    RecordingLayer(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    int Draw(std::int32_t) override
    {
        log_.push_back(name_);
        return 0;
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class PlayerInfoListTest : public MessageBoxFixture {
protected:
    // The display list comes first because the player-information list is entered in it. The date
    // is fixed so that expiries can be written out as plain dates.
    void SetUp() override
    {
        MessageBoxFixture::SetUp();
        CreateDisplayList();
        CreatePlayerInfoList();
        GetTimer()->SetDate(CDate(0, 4, 1453));
    }
    // Undone in the reverse order of SetUp. A test may already have deleted the player-information
    // list itself, so this can be the second deletion.
    void TearDown() override
    {
        DeletePlayerInfoList();
        DeleteDisplayList();
        MessageBoxFixture::TearDown();
    }
    static std::unique_ptr<CTQEvent> Event(std::uint32_t type) { return MakeEvent<CTQGenericEvent>(type, kSystemId); }
    static std::uint32_t Count() { return GetPlayerInfoList()->GetCount(); }

    std::vector<std::string> log_;
};

TEST_F(PlayerInfoListTest, AnOffsetOfDayZeroCountsFromTodayAndAnyOtherDayNeverExpires)
{
    // Days and months count from 0. Nine months from month 4 give 13, which is month 1 of the next
    // year: 0/1/1454. A day other than 0 gives the fixed date 19/10/1971, whatever the months and
    // years say.
    const struct {
        CDate offset;
        CDate expiry;
    } cases[] = {
        {CDate(0, 0, 1), CDate(0, 4, 1454)},
        {CDate(0, 9, 0), CDate(0, 1, 1454)},
        {CDate(), CDate(0, 4, 1453)},
        {CDate(1, 0, 0), CDate(19, 10, 1971)},
        {CDate(12, 3, 2), CDate(19, 10, 1971)},
    };
    for (const auto& c : cases) {
        const CPlayerInfo info(c.offset);
        EXPECT_EQ(info.GetExpiryDate().GetOrdinal(), c.expiry.GetOrdinal())
            << int{c.offset.day} << "/" << int{c.offset.month} << "/" << c.offset.year;
        // Permanent here means having no end tick. It holds even for the widgets that expire by
        // date.
        EXPECT_TRUE(info.IsPermanent());
        EXPECT_FALSE(info.IsOwnerControlled());
        EXPECT_EQ(info.GetEndTick(), 0);
    }
}

TEST_F(PlayerInfoListTest, TheSweepAsksEachWidgetInOrderAndRemovesTheExpiredAndTheOwnersRequested)
{
    auto* first = new RecordingInfo(log_, "first");
    auto* expired = new RecordingInfo(log_, "expired", 1);
    // It would answer 1, the answer that removes, so its staying proves that it was not asked.
    auto* owned = new RecordingInfo(log_, "owned", 1);
    owned->SetOwnerControlled(true);
    // An answer that is neither 0 nor 1, to show that not every non-zero answer removes.
    auto* taken = new RecordingInfo(log_, "taken", 3);
    for (CPlayerInfo* widget : {static_cast<CPlayerInfo*>(first), static_cast<CPlayerInfo*>(expired),
                                static_cast<CPlayerInfo*>(owned), static_cast<CPlayerInfo*>(taken)}) {
        GetPlayerInfoList()->AddTail(widget);
    }
    auto tick = Event(kTickLoop);
    EXPECT_EQ(GetPlayerInfoList()->HandleEvent(tick.get()), 0) << "it never takes an event";
    // "deleted expired" stands before "asked taken": the widget is deleted in the middle of the
    // walk, and the walk must still reach those behind it.
    EXPECT_EQ(log_, (std::vector<std::string>{"asked first", "asked expired", "deleted expired", "asked taken"}))
        << "an owner-controlled widget is never asked; only 1 removes";
    EXPECT_EQ(Count(), 3U);

    log_.clear();
    // The request alone removes the widget at the next sweep, again without asking it.
    owned->SetRemoveRequested(true);
    GetPlayerInfoList()->HandleEvent(tick.get());
    EXPECT_EQ(log_, (std::vector<std::string>{"asked first", "deleted owned", "asked taken"}));
    EXPECT_EQ(Count(), 2U);

    log_.clear();
    GetPlayerInfoList()->Draw(0);
    EXPECT_EQ(log_, (std::vector<std::string>{"drew first", "drew taken"})) << "later ones over earlier ones";
    log_.clear();
    DeletePlayerInfoList();
    EXPECT_EQ(log_, (std::vector<std::string>{"deleted first", "deleted taken"}));
    EXPECT_EQ(GetDisplayList()->GetCount(), 0U) << "out of the display list";
}

TEST_F(PlayerInfoListTest, TheListLiesInTheDisplayListAtLayer3000AndTakesItsEventsFromThere)
{
    RecordingLayer below(log_, "layer 2999");
    RecordingLayer above(log_, "layer 3001");
    // Added in the opposite order to their layers, so the drawing order below can come only from
    // the layer numbers.
    GetDisplayList()->Add(&above, 3001, 0);
    GetDisplayList()->Add(&below, 2999, 0);
    GetPlayerInfoList()->AddTail(new RecordingInfo(log_, "widget"));
    GetDisplayList()->Draw(0);
    EXPECT_EQ(log_, (std::vector<std::string>{"layer 2999", "drew widget", "layer 3001"}));

    // A countdown of no seconds has run out at the first event.
    AddPlayerInfoTimer(0, "gone");
    ASSERT_EQ(Count(), 2U);
    auto tick = Event(kTickLoop);
    EXPECT_EQ(GetDisplayList()->HandleEvent(tick.get()), 0);
    EXPECT_EQ(Count(), 1U);
    GetDisplayList()->Remove(&below);
    GetDisplayList()->Remove(&above);
}

TEST_F(PlayerInfoListTest, TheRemovalEventTakesEveryNoticeButNoCountdown)
{
    // Neither notice has passed its last day, so only the event can take them. They stand on both
    // sides of the countdown, so the sweep has to remove the head and the tail.
    AddPlayerInfoMessage("Notice", 12, 0);
    AddPlayerInfoTimer(18, "count");
    AddPlayerInfoMessage("Another", 0, 1);
    ASSERT_EQ(Count(), 3U);
    EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 0U) << "the widgets draw their boxes themselves";
    auto remove = Event(kRemovePlayerInfo);
    GetPlayerInfoList()->HandleEvent(remove.get());
    ASSERT_EQ(Count(), 1U);
    auto* left = dynamic_cast<CPlayerInfoTimer*>(GetPlayerInfoList()->GetHead()->data);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetText(), "count");
    // No ticks have passed since it was added, so all 18 seconds are left.
    EXPECT_EQ(left->GetSecondsLeft(), 18);
}

TEST_F(PlayerInfoListTest, ANoticeGoesOnTheFirstDayAfterItsMonthsOrWithItsFlagAfterToday)
{
    const struct {
        std::int32_t months;
        std::uint32_t flag;
        CDate lastDay;
    } cases[] = {
        {12, 0, CDate(0, 4, 1454)},
        {1, 0, CDate(0, 5, 1453)},
        {12, 1, CDate(0, 4, 1453)},
    };
    auto tick = Event(kTickLoop);
    for (const auto& c : cases) {
        // The round before moved the clock on, and the expiry counts from the date at adding.
        GetTimer()->SetDate(CDate(0, 4, 1453));
        AddPlayerInfoMessage("Notice", c.months, c.flag);
        // Each round ends with an empty list, so the head is the notice just added.
        auto* notice = dynamic_cast<CPlayerInfoMessage*>(GetPlayerInfoList()->GetHead()->data);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->GetFlag(), c.flag);
        GetTimer()->SetDate(c.lastDay);
        GetPlayerInfoList()->HandleEvent(tick.get());
        EXPECT_EQ(Count(), 1U) << c.months << " months, flag " << c.flag << ": kept on its last day";
        // The last day itself still keeps the notice. For 12 months that is 0/4/1454, and it goes
        // on 1/4/1454.
        CDate next = c.lastDay;
        next.AddDays(1);
        GetTimer()->SetDate(next);
        GetPlayerInfoList()->HandleEvent(tick.get());
        EXPECT_EQ(Count(), 0U) << c.months << " months, flag " << c.flag;
    }
}

TEST_F(PlayerInfoListTest, ANoticeGoesWhenItsOkButtonIsStruck)
{
    // Given before the notice is added, because its box and button already exist when the add
    // returns.
    Texts({{"OK", "OK"}});
    AddPlayerInfoMessage("Notice", 12, 0);
    auto* notice = dynamic_cast<CPlayerInfoMessage*>(GetPlayerInfoList()->GetHead()->data);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->GetBox(), nullptr);
    EXPECT_EQ(notice->GetBox()->GetOkButton()->GetHotkey(), 13);
    GetPlayerInfoList()->HandleEvent(Key('a').get());
    EXPECT_EQ(Count(), 1U);
    // Striking 13 deletes the notice with its box, so neither pointer may be used after this line.
    GetPlayerInfoList()->HandleEvent(Key(13).get());
    EXPECT_EQ(Count(), 0U);
}

TEST_F(PlayerInfoListTest, EachAddPutsItsWidgetAtTheEndWithItsArgumentsAndItsExpiry)
{
    AddPlayerInfoArrow(5, 12, 0);
    AddPlayerInfoArrow(5, 12, 2);
    AddPlayerInfoLabelledArrow(6, "Here", 1, 0);
    AddPlayerInfoButtonArrow(8);
    AddPlayerInfoBlip(9, 3);
    AddPlayerInfoBlip(9, 0);
    // Copied in list order, so an index below matches the order of the adds.
    std::vector<CPlayerInfo*> widgets;
    for (auto* node = GetPlayerInfoList()->GetHead(); node != nullptr; node = node->next) {
        widgets.push_back(node->data);
    }
    ASSERT_EQ(widgets.size(), 6U);
    const struct {
        std::int32_t province;
        std::uint32_t flag;
        CDate expiry;
        bool labelled;
    } arrows[] = {
        {5, 0, CDate(0, 4, 1454), false}, // 12 months from 0/4/1453
        {5, 2, CDate(0, 4, 1453), false}, // the flag: after today
        {6, 0, CDate(0, 5, 1453), true},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        auto* arrow = dynamic_cast<CPlayerInfoArrow*>(widgets[i]);
        ASSERT_NE(arrow, nullptr) << i;
        EXPECT_EQ(arrow->GetProvince(), arrows[i].province) << i;
        EXPECT_EQ(arrow->GetFlag(), arrows[i].flag) << i;
        EXPECT_EQ(arrow->GetExpiryDate().GetOrdinal(), arrows[i].expiry.GetOrdinal()) << i;
        EXPECT_EQ(arrow->GetLabel() != nullptr, arrows[i].labelled) << i;
        EXPECT_NE(arrow->GetArrowSprite(), nullptr) << i;
    }
    // No local player, so no button 8: nothing to point at.
    auto* button = dynamic_cast<CPlayerInfoArrow*>(widgets[3]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetArrowSprite(), nullptr);
    auto* timed = dynamic_cast<CPlayerInfoBlip*>(widgets[4]);
    ASSERT_NE(timed, nullptr);
    EXPECT_FALSE(timed->IsPermanent());
    // Three seconds of 70 running ticks each: the end lies 210 ticks ahead, as the clock has not
    // moved since the add.
    EXPECT_EQ(timed->GetEndTick(), GetTimer()->GetRunningTicks() + 3 * 70);
    auto* lasting = dynamic_cast<CPlayerInfoBlip*>(widgets[5]);
    ASSERT_NE(lasting, nullptr);
    EXPECT_TRUE(lasting->IsPermanent());

    // The buttonless arrow goes at the first event; the rest stay through today.
    auto tick = Event(kTickLoop);
    GetPlayerInfoList()->HandleEvent(tick.get());
    // Six less the buttonless arrow. The arrow with flag 2 expires today and so is still kept.
    EXPECT_EQ(Count(), 5U);
    EXPECT_EQ(GetPlayerInfoList()->GetHead()->data, widgets[0]);
}

TEST_F(PlayerInfoListTest, TheRemovalEventTakesArrowsMarksAndNoticesButNoTimerOrBlip)
{
    // The mini map mark changes the interface's dots, so they must be there before it is made.
    GetInterface()->SetShowDots(std::make_unique<CShowDots>(nullptr));
    AddPlayerInfoArrow(5, 0, 1);
    AddPlayerInfoTimer(18, "count");
    // Day 1 in the offset means no expiry by date, so the mark can go only by the event.
    GetPlayerInfoList()->AddTail(new CPlayerInfoMiniMap(5, CDate(1, 0, 0)));
    AddPlayerInfoBlip(9, 0);
    AddPlayerInfoMessage("Notice", 0, 1);
    auto remove = Event(kRemovePlayerInfo);
    GetPlayerInfoList()->HandleEvent(remove.get());
    std::vector<std::string> left;
    for (auto* node = GetPlayerInfoList()->GetHead(); node != nullptr; node = node->next) {
        // Timers and blips are told by their type, the others by their own name, so a failure
        // shows which widget wrongly stayed.
        left.push_back(dynamic_cast<CPlayerInfoTimer*>(node->data) != nullptr  ? "timer"
                       : dynamic_cast<CPlayerInfoBlip*>(node->data) != nullptr ? "blip"
                                                                               : node->data->GetName());
    }
    EXPECT_EQ(left, (std::vector<std::string>{"timer", "blip"}));
    EXPECT_EQ(GetInterface()->GetShowDots()->GetMode(), CShowDots::kWarMode) << "the mark gave the dots back";
}

} // namespace
