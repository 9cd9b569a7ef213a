/** @file CTQTimer.cpp The clock's ticks, the day steps of the host and the advance of the date. */
#include "events/CTQTimer.h"

#include "core/CConfig.h"
#include "core/GameState.h"
#include "core/LocalPlayerState.h"
#include "core/WellKnownIds.h"
#include "events/CScheduler.h"
#include "events/ClockEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "platform/shell/TarskAssert.h"
#include "platform/win32/Timer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <memory>

namespace {

constexpr std::int32_t kFirstYear = 1066;
constexpr std::int32_t kLastYear = 1454;

std::unique_ptr<CTQTimer> g_timer;

/// a - b as the 32-bit counts wrap: a count that has run past its top still measures.
std::int32_t TicksBetween(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

/// One tick more; the count wraps like the 32-bit counts it stands for instead of overflowing.
void Increment(std::int32_t& count)
{
    count = static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + 1u);
}

/// A month or year event to the system, carrying the new date after its header.
void RaiseDateEvent(std::uint32_t type, const CDate& date)
{
    auto* event = new CTQTimerEvent;
    event->SetType(type);
    event->SetReceiver(kSystemId);
    event->Set(CTQTimerEventData::date, date);
    ProcessAndDeleteEvent(event);
}

} // namespace

CTQTimer::CTQTimer(std::int32_t interval) : interval_(interval)
{
}

CTQTimer::~CTQTimer()
{
    Tarsk::RemoveTimer(timer_);
    if (&GetCurrentDate() == &date_) {
        SetClockDate(nullptr);
        GetSystemReceivers().clock = {};
    }
}

int CTQTimer::HandleEvent(CTQEvent*)
{
    return 0;
}

int CTQTimer::Install()
{
    timer_ = Tarsk::InstallTimer(std::chrono::milliseconds(1), std::chrono::milliseconds(interval_), &CTQTimer::OnTimer,
                                 nullptr);
    if (timer_ == nullptr) {
        Tarsk::ReportAssert("timerID != nil", __FILE__, __LINE__);
    }
    installed_ = 1;
    totalTicks_ = 1;
    lastTotalTicks_ = 1;
    runningTicks_ = 1;
    return 1;
}

void CTQTimer::Shutdown()
{
    // A clock whose timer never came up is deleted like any other: refusing it would
    // end the program before the settings are written.
    g_timer.reset();
}

void CTQTimer::OnTimer(Tarsk::Timer* timer, void*)
{
    CTQTimer* clock = g_timer.get();
    if (clock == nullptr || timer != clock->timer_) {
        return;
    }
    Increment(clock->totalTicks_);
    if (clock->running_ == 0) {
        return;
    }
    const LocalPlayerState player = GetLocalPlayerState();
    if (player.exists && !player.dialogOpen) {
        Increment(clock->runningTicks_);
    }
}

int CTQTimer::Tick()
{
    Tarsk::PollTimers();
    ticksPerDay_ = CurrentTicksPerDay();
    const std::int32_t elapsed = TicksBetween(totalTicks_, lastTotalTicks_);
    lastTotalTicks_ = totalTicks_;
    if (elapsed <= 0) {
        return 0;
    }

    auto* animations = new CTQAnimTickEvent;
    animations->SetType(CTQEVT_TICK_ANIMATIONS);
    animations->SetReceiver(kSystemId);
    animations->Set(CTQAnimTickEventData::ticks, static_cast<std::uint32_t>(elapsed));
    ProcessAndDeleteEvent(animations);

    if (IsServer()) {
        SendDays();
    }
    return 0;
}

void CTQTimer::SendDays()
{
    // Time that passes while the queue is busy or a dated event is due is dropped,
    // not saved up: a slow machine lets the game slow down instead of racing after it.
    const CScheduler* scheduler = GetScheduler();
    const CTQEvent* top = scheduler != nullptr ? scheduler->HeapTop() : nullptr;
    const bool dueEvent = top != nullptr && !(top->GetDate() > date_);
    const std::uint32_t waiting = scheduler != nullptr ? scheduler->GetImmediateCount() : 0;
    if (waiting <= kMostWaitingEvents && !dueEvent) {
        dayFraction_ += static_cast<float>(TicksBetween(runningTicks_, lastRunningTicks_)) /
                        static_cast<float>(ticksPerDay_);
    }
    lastRunningTicks_ = runningTicks_;

    if (dayFraction_ < 1.0f) {
        return;
    }
    const float whole = std::trunc(dayFraction_);
    dayFraction_ -= whole;
    const std::int32_t days = whole > kMostDaysPerStep ? kMostDaysPerStep : static_cast<std::int32_t>(whole);

    auto* step = new CTQIntEvent;
    step->SetType(CTQEVT_TIMER_DATE);
    step->SetReceiver(kClientId);
    step->Set(CTQIntData::value, days);
    QueueEventLocalAndNet(step);
}

int CTQTimer::CheckRunning()
{
    if (!IsGameRunning()) {
        return 0;
    }
    if (IsWaitingForPlayers()) {
        return 1;
    }
    const bool paused = GetLocalPlayerState().paused;
    if (!paused) {
        running_ = 1;
    }
    return paused ? 1 : 0;
}

void CTQTimer::Stop()
{
    running_ = 0;
}

void CTQTimer::ResetRunningTicks()
{
    runningTicks_ = 0;
    lastRunningTicks_ = 0;
}

void CTQTimer::SetDate(const CDate& date)
{
    date_ = CDate(date.day, date.month, date.year);
    runningTicks_ = date_.ClockTimeSinceStart();
    // The running time up to the new date is not earned game time: converting it
    // would add days to a game the moment it is loaded.
    lastRunningTicks_ = runningTicks_;
}

void CTQTimer::AdvanceDays(std::int32_t days)
{
    const std::int8_t month = date_.month;
    const std::int16_t year = date_.year;
    date_.AddDays(days);

    const CDate last(0, 0, kLastYear);
    if (date_ > last) {
        date_ = last;
        return;
    }
    const CDate first(0, 0, kFirstYear);
    if (first > date_) {
        date_ = first;
    }

    if (date_.month != month) {
        RaiseDateEvent(CTQEVT_TIMER_MONTH, date_);
    }
    if (date_.year != year) {
        RaiseDateEvent(CTQEVT_TIMER_YEAR, date_);
        auto* anotherYear = new CTQGenericEvent;
        anotherYear->SetType(CTQEVT_EYR_ADD_ANOTHER_YEAR);
        anotherYear->SetReceiver(kSystemId);
        ProcessAndDeleteEvent(anotherYear);
    }
}

std::int32_t CTQTimer::GetTotalTicks()
{
    Tarsk::PollTimers();
    return totalTicks_;
}

std::int32_t CTQTimer::CurrentTicksPerDay()
{
    constexpr std::int32_t kDefaultSpeed = 2;
    const CConfig* config = GetConfig();
    return TicksPerDayAt(config != nullptr ? config->GetBlock().GetGameSpeed() : kDefaultSpeed);
}

std::int32_t CTQTimer::TicksPerDayAt(std::int32_t speed)
{
    constexpr std::int32_t kFastest = static_cast<std::int32_t>(std::size(kTicksPerDay)) - 1;
    return kTicksPerDay[std::clamp(speed, 0, kFastest)];
}

int CreateTimer(std::int32_t interval)
{
    CTQTimer::Shutdown();
    g_timer = std::make_unique<CTQTimer>(interval);
    SetClockDate(&g_timer->GetDate(), &g_timer->GetTicksPerDay());
    // The router reaches the clock through the pointer, so a hook never outlives it.
    SystemReceivers::Clock& hooks = GetSystemReceivers().clock;
    hooks.handleEvent = [](CTQEvent* event) { return g_timer != nullptr ? g_timer->HandleEvent(event) : 0; };
    hooks.isInstalled = [] { return g_timer != nullptr && g_timer->IsInstalled(); };
    hooks.checkRunning = [] {
        if (g_timer != nullptr) {
            g_timer->CheckRunning();
        }
    };
    return g_timer->Install();
}

CTQTimer* GetTimer()
{
    return g_timer.get();
}
