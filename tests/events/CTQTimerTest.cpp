/** @file CTQTimerTest.cpp Tests of the game clock, its day steps and the client identity that applies them. */
#include "events/CTQTimer.h"

#include "core/CConfig.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/LocalPlayerState.h"
#include "core/WellKnownIds.h"
#include "events/CScheduler.h"
#include "events/CTQClient.h"
#include "events/ClockEvents.h"
#include "events/CountryEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SessionEvents.h"
#include "events/SystemReceivers.h"
#include "network/CDirectPlay.h"
#include "platform/win32/Timer.h"

#include "support/FakeDirectPlay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

/// The winners the end-box hook was handed, in order.
std::vector<std::int32_t>& EndBoxesOpened()
{
    // The list lives outside the fixture because the hook's lambda captures nothing. It outlasts a
    // test, so TearDown empties it.
    static std::vector<std::int32_t> winners;
    return winners;
}

using namespace std::chrono_literals;

constexpr std::uint32_t kWeHaveAWinner = 263;
// An event of this type carries a number of days as its integer value, not a date; the client
// works out the dates itself.
constexpr std::uint32_t kTimerDate = 268;
constexpr std::uint32_t kPing = 269;
constexpr std::uint32_t kDropPlayerInGame = 278;

// What the test's machine looks like; the installed answers read these.
Tarsk::TimerClock::time_point g_now;
LocalPlayerState g_player;
bool g_connected = false;
bool g_host = false;

/// An event the clock raised for the system: its type and the date it carried.
struct Raised {
    std::uint32_t type;
    CDate date;
    bool operator==(const Raised&) const = default;
};

// Builds a complete clock on faked time. Time moves only when a test moves g_now, and the clock
// notices when it ticks or its counts are read. Whole days go into the scheduler as one step for
// the client, which advances the date and raises the system events recorded here. Tests can look
// at the queued step, let the scheduler execute it, or hand the client a step directly.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_now = Tarsk::TimerClock::time_point{} + 1h;
        Tarsk::SetTimeSource([] { return g_now; });
        g_player = LocalPlayerState{true, false, false};
        SetLocalPlayerQuery([] { return g_player; });
        g_connected = false;
        g_host = false;
        SetSessionConnectedQuery([] { return g_connected; });
        SetSessionHostQuery([] { return g_host; });
        SetGameRunning(true);
        SetWaitingForPlayers(false);
        // Only the address is handed over, so the date must live as long as the fixture and is
        // withdrawn again in TearDown.
        SetGameStartDate(&start);
        scheduler = CreateScheduler();
        // Speed 2 means 133 ticks to a day, the figure behind the tick counts in the tests below.
        CreateConfig()->GetBlock().SetGameSpeed(2);
        client = CreateClient();

        // Every system event passes the game object while a game runs: it is the
        // witness of what the clock raises. The animation ticks go to the display list.
        GetSystemReceivers().displayList = [this](CTQEvent* event) {
            EXPECT_EQ(event->GetType(), 26u);
            animationTicks.push_back(static_cast<CTQAnimTickEvent*>(event)->Get(CTQAnimTickEventData::ticks));
            return 0;
        };
        GetSystemReceivers().game.handleEvent = [this](CTQEvent* event) {
            // Timer events carry their date in a field of their own; for other classes the header
            // date is recorded, which is CDate() if nobody set it.
            const auto* dated = dynamic_cast<CTQTimerEvent*>(event);
            raised.push_back({event->GetType(), dated != nullptr ? dated->Get(CTQTimerEventData::date) : event->GetDate()});
            return 0;
        };

        ASSERT_EQ(CreateTimer(15), 1);
        clock = GetTimer();
        clock->SetDate(start);
        // The first firing comes 1 ms after installation, while the clock is stopped.
        g_now += 1ms;
        // Taking the first firing here puts the clock in step with Pass: later firings come 15 ms
        // apart from this moment, so Pass(n) yields exactly n ticks. As the clock is still
        // stopped, this tick earns no running time.
        clock->Tick();
        // Starts the clock. The answer is 0 because a game runs and nothing holds it.
        ASSERT_EQ(clock->CheckRunning(), 0);
        animationTicks.clear();
    }

    void TearDown() override
    {
        // The clock goes first because its ticks use the scheduler, the settings and the receivers
        // that are taken down after it. Tests that have shut it down themselves rely on a second
        // call being harmless.
        CTQTimer::Shutdown();
        EndBoxesOpened().clear();
        DeleteDirectPlay();
        GetClientHooks() = ClientHooks{};
        ResetCountryControl();
        DeleteClient();
        DeleteScheduler();
        DeleteConfig();
        ResetSystemReceivers();
        SetGameStartDate(nullptr);
        SetGameRunning(false);
        SetLocalPlayerQuery(nullptr);
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        Tarsk::SetTimeSource({});
    }

    /// Lets `ticks` periods of 15 ms pass; the clock sees them when it next reads its count.
    static void Pass(int ticks) { g_now += ticks * 15ms; }

    /// The day count of the day step waiting in the immediate queue, if there is one.
    std::optional<std::int32_t> QueuedDays()
    {
        // An empty optional means that no step is queued, which is different from a step of 0
        // days.
        std::optional<std::int32_t> days;
        scheduler->ForEach([&](CTQEvent* event) {
            if (event->GetType() == kTimerDate) {
                // The step is addressed to the client identity and flagged for both local
                // processing and the network, so the sending machine applies the same step as the
                // others.
                EXPECT_EQ(event->GetReceiver(), kClientId);
                EXPECT_TRUE(event->GetProcessLocal());
                EXPECT_TRUE(event->GetSendToNet());
                days = static_cast<CTQIntEvent*>(event)->Get(CTQIntData::value);
            }
        });
        return days;
    }

    /// Hands the client a day step of `days` days, as the router does.
    void Step(std::int32_t days)
    {
        // This bypasses the scheduler, so a test can try day counts that the clock would never
        // send. The event stays on the stack and belongs to the test.
        CTQIntEvent step;
        step.SetType(kTimerDate);
        step.SetReceiver(kClientId);
        step.Set(CTQIntData::value, days);
        EXPECT_EQ(client->HandleEvent(&step), 0);
    }

    CDate start = CDate(0, 0, 1066);
    CScheduler* scheduler = nullptr;
    CTQClient* client = nullptr;
    CTQTimer* clock = nullptr;
    std::vector<Raised> raised;
    std::vector<std::uint32_t> animationTicks;
};

TEST_F(ClockTest, EverySpeedHasItsTicksPerDay)
{
    // Ticks of 15 ms per game day for speeds 0 to 7. At speed 2 a day lasts 133 * 15 = 1995 ms, at
    // speed 7 only 90 ms.
    const std::int32_t expected[] = {512, 266, 133, 67, 34, 17, 11, 6};
    for (std::int32_t speed = 0; speed < 8; ++speed) {
        GetConfig()->GetBlock().SetGameSpeed(speed);
        // The clock is given one tick after the setting changes, and the new figure is read after
        // that.
        Pass(1);
        clock->Tick();
        EXPECT_EQ(clock->GetTicksPerDay(), expected[speed]) << "speed " << speed;
    }
}

TEST_F(ClockTest, RunningTicksBecomeWholeDaysSentAsOneStepForEveryMachine)
{
    // 266 ticks are exactly two days of 133, so no fraction is left over.
    Pass(266);
    EXPECT_EQ(clock->Tick(), 0);
    // The display list gets the elapsed ticks as one event with the count, not one event per tick.
    EXPECT_EQ(animationTicks, std::vector<std::uint32_t>{266});
    EXPECT_EQ(QueuedDays(), 2);
    EXPECT_EQ(clock->GetDayFraction(), 0.0f);

    // The step reaches the client identity, which walks through the two days.
    scheduler->ExecuteDue();
    // The date moves on before the events of a day are raised, so the first day event already
    // carries day 1. Both days are played out in turn although they came as one step.
    EXPECT_EQ(raised, (std::vector<Raised>{{CTQEVT_TIMER_DAY, CDate(1, 0, 1066)},
                                           {CTQEVT_TIMER_TICK_LOOP, CDate(1, 0, 1066)},
                                           {CTQEVT_TIMER_DAY, CDate(2, 0, 1066)},
                                           {CTQEVT_TIMER_TICK_LOOP, CDate(2, 0, 1066)}}));
    EXPECT_EQ(clock->GetDate(), CDate(2, 0, 1066));

    // A tick with no new running time sends nothing and keeps the fraction.
    Pass(66);
    // Stopping comes before the clock has read the 66 ticks, so they fall to a stopped clock. Had
    // they been counted as running time, the fraction would be 66 / 133, about 0.5.
    clock->Stop();
    clock->Tick();
    EXPECT_EQ(QueuedDays(), std::nullopt);
    EXPECT_EQ(clock->GetDayFraction(), 0.0f);
}

TEST_F(ClockTest, OfMoreThanTenDaysInOneTickOnlyTenAreSent)
{
    // 3391 ticks are 25 whole days and 66 ticks. Ten days are sent and the other 15 are lost, but
    // the remainder of the unfinished day is kept.
    Pass(25 * 133 + 66);
    clock->Tick();
    EXPECT_EQ(QueuedDays(), 10);
    EXPECT_NEAR(clock->GetDayFraction(), 66.0f / 133.0f, 1e-4f);
}

TEST_F(ClockTest, TimeIsDroppedWhileEventsWaitOrADatedEventIsDue)
{
    struct Case {
        const char* what;
        int immediate;
        std::optional<int> datedInDays; ///< a dated event this many days from today
        // The step expected in the queue, or nothing if the elapsed time must be dropped.
        std::optional<std::int32_t> days;
    };
    const Case cases[] = {
        {"three waiting events", 3, std::nullopt, 2},
        {"four waiting events", 4, std::nullopt, std::nullopt},
        {"a dated event due today", 0, 0, std::nullopt},
        {"a dated event overdue", 0, -5, std::nullopt},
        {"a dated event due tomorrow", 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives the case an empty queue, so neither the events nor the day step of the case before
        // count towards the limit.
        scheduler = CreateScheduler();
        for (int i = 0; i < c.immediate; ++i) {
            // The second argument picks the queue: true for events to be executed at once, false
            // for those that wait for their date. The scheduler takes the event over.
            scheduler->PostEvent(new CTQGenericEvent, true);
        }
        if (c.datedInDays) {
            // The steps queued in this loop are never executed, so the clock's date does not move
            // and "today" is the start date in all five cases.
            CDate date = clock->GetDate();
            date.AddDays(*c.datedInDays);
            auto* dated = new CTQGenericEvent;
            dated->SetDate(date);
            scheduler->PostEvent(dated, false);
        }
        Pass(266);
        clock->Tick();
        EXPECT_EQ(QueuedDays(), c.days);
        // The fraction is 0 in the blocked cases too: their 266 ticks are thrown away and not
        // saved up.
        EXPECT_EQ(clock->GetDayFraction(), 0.0f);
    }

    // Once the queue is free again, only the time from then on counts.
    scheduler = CreateScheduler();
    Pass(133);
    clock->Tick();
    // Exactly one day for 133 ticks; the days dropped in the blocked cases do not come back.
    EXPECT_EQ(QueuedDays(), 1);
}

TEST_F(ClockTest, AClientNeverSendsDaySteps)
{
    // Connected without being the host makes this machine a client. Its animations go on with all
    // 1330 ticks, but it sends no step and keeps no fraction, since the days have to come from the
    // host.
    g_connected = true;
    g_host = false;
    Pass(10 * 133);
    clock->Tick();
    EXPECT_EQ(animationTicks, std::vector<std::uint32_t>{10 * 133});
    EXPECT_EQ(QueuedDays(), std::nullopt);
    EXPECT_EQ(clock->GetDayFraction(), 0.0f);
}

TEST_F(ClockTest, RunningTimeCountsOnlyWhileTheClockRunsAndNothingHoldsTheLocalPlayer)
{
    struct Case {
        const char* what;
        bool running;
        LocalPlayerState player;
        // How many of the ten ticks must count as running time.
        int counted;
    };
    const Case cases[] = {
        {"running", true, {true, false, false}, 10},
        {"stopped", false, {true, false, false}, 0},
        {"no local player", true, {false, false, false}, 0},
        {"a dialog holds the player", true, {true, true, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_player = c.player;
        clock->Stop();
        if (c.running) {
            clock->CheckRunning();
        }
        // Both counts are noted before time passes, so the check is on what the ten ticks add. The
        // total grows by ten in all cases; only the running count depends on the clock and the
        // player.
        const std::int32_t total = clock->GetTotalTicks();
        const std::int32_t running = clock->GetRunningTicks();
        Pass(10);
        EXPECT_EQ(clock->GetTotalTicks(), total + 10);
        EXPECT_EQ(clock->GetRunningTicks(), running + c.counted);
    }
}

TEST_F(ClockTest, CheckRunningLetsTimeRunOnlyWhenNothingHoldsIt)
{
    struct Case {
        const char* what;
        bool gameRunning;
        bool waiting;
        bool paused;
        int result;
        bool running;
    };
    // The result is 1 only if a game is on but held up. Both "no game" and "free" answer 0, so the
    // result alone does not tell whether time runs, and IsRunning is checked as well.
    const Case cases[] = {
        {"no game", false, false, false, 0, false},
        {"waiting for players", true, true, false, 1, false},
        {"paused", true, false, true, 1, false},
        {"free", true, false, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stopping first makes sure that a running clock afterwards is the work of this
        // CheckRunning call.
        clock->Stop();
        SetGameRunning(c.gameRunning);
        SetWaitingForPlayers(c.waiting);
        g_player.paused = c.paused;
        EXPECT_EQ(clock->CheckRunning(), c.result);
        EXPECT_EQ(clock->IsRunning(), c.running);
    }
}

TEST_F(ClockTest, ADayStepRaisesTheMonthAndYearEventsBeforeTheDayEventAndTheDaysTickAfterIt)
{
    // Days and months count from 0, so this is the last of the 30 days of the twelfth month, and
    // one more day is the first day of 1100.
    clock->SetDate(CDate(29, 11, 1099));
    Step(1);
    const CDate newYear(0, 0, 1100);
    // The month comes before the year, then the extra year event, which carries no date, and only
    // then the day itself. Receivers of the day event can thus rely on the month and year work
    // being done.
    EXPECT_EQ(raised, (std::vector<Raised>{{CTQEVT_TIMER_MONTH, newYear},
                                           {CTQEVT_TIMER_YEAR, newYear},
                                           {CTQEVT_EYR_ADD_ANOTHER_YEAR, CDate()},
                                           {CTQEVT_TIMER_DAY, newYear},
                                           {CTQEVT_TIMER_TICK_LOOP, newYear}}));
    EXPECT_EQ(clock->GetDate(), newYear);
}

TEST_F(ClockTest, TheDateStaysWithin1066And1454ButTheDayEventsGoOn)
{
    // The first day of 1454 is the last date the clock can show. The step leaves it there and
    // raises no month or year event, but the day and its tick still come.
    clock->SetDate(CDate(0, 0, 1454));
    Step(1);
    EXPECT_EQ(clock->GetDate(), CDate(0, 0, 1454));
    EXPECT_EQ(raised, (std::vector<Raised>{{CTQEVT_TIMER_DAY, CDate(0, 0, 1454)},
                                           {CTQEVT_TIMER_TICK_LOOP, CDate(0, 0, 1454)}}));

    raised.clear();
    // A date before the range is pulled up to its first day. That changes month and year, so five
    // events are raised and the day event stands fourth, as at a new year.
    clock->SetDate(CDate(5, 3, 1000));
    Step(1);
    EXPECT_EQ(clock->GetDate(), CDate(0, 0, 1066));
    ASSERT_EQ(raised.size(), 5u);
    EXPECT_EQ(raised[3], (Raised{CTQEVT_TIMER_DAY, CDate(0, 0, 1066)}));
    EXPECT_EQ(raised.back(), (Raised{CTQEVT_TIMER_TICK_LOOP, CDate(0, 0, 1066)}));
}

TEST_F(ClockTest, AReceivedDayStepNeverRunsMoreDaysThanAHostSends)
{
    Step(1000000);
    // Ten days with two events each. The client applies the same limit of ten as the sending
    // clock, so a step from the network cannot make it walk through a million days.
    EXPECT_EQ(raised.size(), 20u) << "each day's event and its tick";
    EXPECT_EQ(clock->GetDate(), CDate(10, 0, 1066));
    raised.clear();
    // A negative count raises nothing; the date never runs backwards.
    Step(-3);
    EXPECT_TRUE(raised.empty());
}

TEST_F(ClockTest, TheWinnerStopsTheClockAndLeavesItsEndCodeWithTheClient)
{
    // The session code builds it as a country event, the local player as a victory event.
    CTQVictoryEvent victory;
    // Both events travel under the same type but have different records, so the client has to tell
    // them apart by more than the type. Kind 2 and flag 1 differ so that a mix-up shows in the end
    // code.
    victory.Set(CTQVictoryEventData::winner, 1263);
    victory.Set(CTQVictoryEventData::kind, 2);
    CTQCountryEvent announced;
    announced.Set(CTQCountryEventData::country, 1263);
    announced.Set(CTQCountryEventData::flag, 1);
    struct Case {
        CTQEvent* event;
        std::int32_t endCode;
    };
    for (const Case& c : {Case{&victory, 2}, Case{&announced, 1}}) {
        // The winner of the case before has stopped the clock, so it must run again for the stop
        // to mean anything.
        clock->CheckRunning();
        c.event->SetType(kWeHaveAWinner);
        EXPECT_EQ(client->HandleEvent(c.event), 0);
        EXPECT_FALSE(clock->IsRunning());
        EXPECT_EQ(client->GetEndCode(), c.endCode);
    }

    CTQIntEvent dropped;
    dropped.SetType(kDropPlayerInGame);
    // Even without a session a dropped player is answered with 3, while the winner event gets 0.
    EXPECT_EQ(client->HandleEvent(&dropped), 3);
}

TEST_F(ClockTest, TheWinnerOpensTheEndBoxWithTheWinner)
{
    CTQVictoryEvent victory;
    victory.SetType(kWeHaveAWinner);
    victory.Set(CTQVictoryEventData::winner, 1270);
    victory.Set(CTQVictoryEventData::kind, 1);
    // Without a front end the winner changes nothing beyond the clock and the end code.
    EXPECT_EQ(client->HandleEvent(&victory), 0);
    EXPECT_EQ(client->GetEndCode(), 1);

    // The hook is optional and is installed only after the first call, so the same event is tried
    // without and with a front end. It is handed the winner, 1270, and not the end code.
    GetClientHooks().openEndBox = [](std::int32_t winner) { EndBoxesOpened().push_back(winner); };
    EXPECT_EQ(client->HandleEvent(&victory), 0);
    EXPECT_EQ(EndBoxesOpened(), std::vector<std::int32_t>{1270});
    EXPECT_EQ(client->GetEndCode(), 1);
}

TEST_F(ClockTest, PingsAndDropsReachTheSessionsPlayerSlots)
{
    const auto send = [this](std::uint32_t type, std::int32_t slot) {
        CTQIntEvent event;
        event.SetType(type);
        event.Set(CTQIntData::value, slot);
        return client->HandleEvent(&event);
    };
    // Without a session there is nobody to tell.
    EXPECT_EQ(send(kPing, 1), 0);
    EXPECT_EQ(send(kDropPlayerInGame, 1), 3);

    CDirectPlay* session = CreateDirectPlay();
    // Three players use slots 0 to 2, so slot 3 is the first one that pings and drops must leave
    // alone.
    FakeDirectPlayScope::SetPlayers(*session, 3);
    for (std::int32_t slot = 0; slot < CDirectPlay::kMaxPlayers; ++slot) {
        // The slots beyond the three players are filled too, so that any change to slot 3 would be
        // seen.
        session->GetPlayerSlot(slot)->silence = 250;
        session->GetPlayerSlot(slot)->ready = true;
    }
    EXPECT_EQ(send(kPing, 1), 0);
    // A ping takes 100 off the silence: 250, 150, 50, and then 0 instead of -50.
    EXPECT_EQ(session->GetPlayerSlot(1)->silence, 150);
    EXPECT_EQ(send(kPing, 1), 0);
    EXPECT_EQ(send(kPing, 1), 0);
    EXPECT_EQ(session->GetPlayerSlot(1)->silence, 0); // not below 0
    // A slot outside the session's players is left alone.
    for (const std::int32_t slot : {3, -1, 40}) {
        // 3 is just past the last player, -1 lies below the first and 40 far beyond. The answers
        // are the same as for a valid slot, so only the slot's contents tell whether something
        // happened.
        EXPECT_EQ(send(kPing, slot), 0) << slot;
        EXPECT_EQ(send(kDropPlayerInGame, slot), 3) << slot;
    }
    EXPECT_EQ(session->GetPlayerSlot(3)->silence, 250);
    EXPECT_TRUE(session->GetPlayerSlot(3)->ready);

    EXPECT_EQ(send(kDropPlayerInGame, 2), 3);
    // Dropping a player clears only the ready mark of that slot; its silence and the neighbouring
    // slot keep their values.
    EXPECT_FALSE(session->GetPlayerSlot(2)->ready);
    EXPECT_TRUE(session->GetPlayerSlot(1)->ready);
    EXPECT_EQ(session->GetPlayerSlot(2)->silence, 250);

    // Once the session is gone, so are its hooks.
    DeleteDirectPlay();
    // The client must no longer reach for the deleted session and answers as it did before there
    // was one.
    EXPECT_EQ(send(kPing, 1), 0);
}

TEST_F(ClockTest, TheClientPassesScriptedEventsToExecuteToTheGameEventServer)
{
    CTQGenericEvent execute;
    execute.SetType(CTQEVT_EXECUTE_EVENT);
    EXPECT_EQ(client->HandleEvent(&execute), 0);

    std::vector<CTQEvent*> handed;
    GetSystemReceivers().gameEventServer = [&](CTQEvent* event) {
        handed.push_back(event);
        // The client keeps this 3 to itself: it answers 0 with or without a server installed.
        return 3;
    };
    EXPECT_EQ(client->HandleEvent(&execute), 0);
    EXPECT_EQ(handed, std::vector<CTQEvent*>{&execute});
}

TEST_F(ClockTest, ALoadedDateSetsTheRunningTimeWithoutEarningDays)
{
    clock->SetDate(CDate(0, 0, 1067));
    // A year has 12 months of 30 days, so 360 days of 133 ticks, 47880 in all. SetDate puts the
    // running count there so that it agrees with the date.
    EXPECT_EQ(clock->GetRunningTicks(), 360 * 133);
    EXPECT_EQ(CDate(0, 0, 1067).ClockTimeSinceStart(), 360 * 133);
    // One tick is enough to show whether the 47880 ticks count as already spent. If not, days
    // would be queued here; instead the fraction is just 1 / 133.
    Pass(1);
    clock->Tick();
    EXPECT_EQ(QueuedDays(), std::nullopt);
    EXPECT_NEAR(clock->GetDayFraction(), 1.0f / 133.0f, 1e-6f);

    SetGameStartDate(nullptr);
    // Without a start date there is nothing to measure from, and the answer is 0.
    EXPECT_EQ(CDate(0, 0, 1067).ClockTimeSinceStart(), 0);
}

TEST_F(ClockTest, ReadingTheTickCountDeliversTheTicksThatAreDue)
{
    // The frame's event budget reads the count between events: it must see time pass.
    const std::int32_t before = clock->GetTotalTicks();
    Pass(3);
    // No Tick is called here: reading the count is itself what delivers the three firings that are
    // due.
    EXPECT_EQ(clock->GetTotalTicks(), before + 3);

    // Another timer that happens to call the clock's callback counts nothing.
    Tarsk::Timer* other = Tarsk::InstallTimer(0ms, 15ms, &CTQTimer::OnTimer, nullptr);
    Pass(2);
    EXPECT_EQ(clock->GetTotalTicks(), before + 5);
    Tarsk::RemoveTimer(other);
}

TEST_F(ClockTest, CreatingTheClockPublishesItsDateAndPlugsItIntoTheRouter)
{
    // The addresses are compared: the current date is the clock's own date and not a copy, so it
    // follows the clock without being updated.
    EXPECT_EQ(&GetCurrentDate(), &clock->GetDate());
    // The hook itself must be set before it can be called, so this check ends the test if it is
    // empty.
    ASSERT_TRUE(GetSystemReceivers().clock.isInstalled);
    EXPECT_TRUE(GetSystemReceivers().clock.isInstalled());

    CTQTimer::Shutdown();
    EXPECT_EQ(GetTimer(), nullptr);
    // With the clock gone the current date must no longer refer to it; callers get a date with
    // ordinal 0 instead.
    EXPECT_EQ(GetCurrentDate().GetOrdinal(), 0);
    EXPECT_FALSE(GetSystemReceivers().clock.isInstalled);
    Pass(10);
    // The firings due by now must not reach the clock that was shut down, so Shutdown has to have
    // removed its timer.
    Tarsk::PollTimers();
}

TEST_F(ClockTest, AClockWhoseTimerFailedToInstallShutsDownQuietly)
{
    // A zero interval is refused by the platform: the clock exists but never ticks.
    ASSERT_EQ(CreateTimer(0), 1);
    CTQTimer* broken = GetTimer();
    EXPECT_TRUE(broken->IsInstalled());
    Pass(100);
    // The time of 100 ordinary periods has passed, yet the count stands at 1.
    EXPECT_EQ(broken->GetTotalTicks(), 1);

    // Shutting it down must not end the program before the settings are written.
    EXPECT_NO_THROW(CTQTimer::Shutdown());
    EXPECT_EQ(GetTimer(), nullptr);
    EXPECT_EQ(GetCurrentDate().GetOrdinal(), 0);
    // Shutting down without a clock does nothing. TearDown depends on that, as it calls Shutdown
    // once more.
    EXPECT_NO_THROW(CTQTimer::Shutdown());
}

} // namespace
