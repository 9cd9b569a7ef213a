/** @file CTQTimer.h The game clock: real time into game days, sent by the host as day steps. */
#pragma once

#include "core/CDate.h"

#include <cstdint>

class CTQEvent;

namespace Tarsk {
struct Timer;
}

/// The game clock. A platform timer counts 15 ms ticks; they count as running time
/// while the clock runs and nothing holds the local player. Once per frame Tick hands
/// the elapsed ticks to the animations and, on the authoritative machine only, turns
/// running time into whole game days at the chosen speed and posts them as one day
/// step for itself and every client. Every machine applies the day steps it receives
/// through its client identity (CTQClient), so all of them walk through the same days
/// in the same order, driven by the host alone.
class CTQTimer {
public:
    /// Clock ticks per game day, by the speed setting 0..7.
    static constexpr std::int32_t kTicksPerDay[] = {512, 266, 133, 67, 34, 17, 11, 6};
    /// More immediate events waiting than this hold game time.
    static constexpr std::uint32_t kMostWaitingEvents = 3;

    /// Stopped, dated all zero, 66 ticks per day, every count 0, no platform timer.
    explicit CTQTimer(std::int32_t interval);
    /// Removes the platform timer if one is installed.
    virtual ~CTQTimer();

    CTQTimer(const CTQTimer&) = delete;
    CTQTimer& operator=(const CTQTimer&) = delete;

    /// The router offers the clock every event addressed to the system while a game
    /// runs; it takes none. 0.
    virtual int HandleEvent(CTQEvent* event);

    /// Installs the repeating platform timer (first firing after 1 ms, then every
    /// interval); a failure is only reported, and the clock then never ticks. The
    /// clock is marked installed in any case and starts stopped, every tick count at 1. 1.
    int Install();
    /// Removes the platform timer and deletes the process's clock; with no clock it
    /// only clears the pointer.
    static void Shutdown();
    /// The platform timer's callback: counts one tick, and one running tick while the
    /// clock runs and a local player exists that no dialog holds.
    static void OnTimer(Tarsk::Timer* timer, void* userData);

    /// Once per frame: the elapsed ticks to the animations, then (authoritative machine)
    /// the running time into a day step. 0.
    int Tick();
    /// Lets time run again once a game runs, it waits for no player and no pause
    /// holds it: 0 with no game (nothing changes), 1 while waiting for players
    /// (nothing changes), else whether the game is paused.
    int CheckRunning();
    /// Stops game time (pause, lost activation, lag, end of the game).
    void Stop();
    /// The ticks per day of the speed setting 0..7 from now on (a speed key's change).
    void SetSpeed(std::int32_t speed) { ticksPerDay_ = TicksPerDayAt(speed); }
    /// Forgets the running time of a game that is torn down.
    void ResetRunningTicks();

    /// The date of a scenario or save: today becomes it, and the running time becomes
    /// the time from the game's start to it.
    void SetDate(const CDate& date);
    /// Moves today on by `days`, within 1066..1454, processing the month event and
    /// at a new year the year events on the way. Past the first day of 1454 the date
    /// stays there and nothing is raised.
    void AdvanceDays(std::int32_t days);

    const CDate& GetDate() const { return date_; }
    const std::int32_t& GetTicksPerDay() const { return ticksPerDay_; }
    std::int32_t GetRunningTicks() const { return runningTicks_; }
    /// Days earned and not yet sent; movement displays place things with it.
    float GetDayFraction() const { return dayFraction_; }
    /// Every tick delivered so far, running or not: the real-time count of the game
    /// (frame budget, countdowns, pings). Reading it first delivers the ticks that
    /// are due, so a reader inside a long step sees time pass.
    std::int32_t GetTotalTicks();
    /// The total at the previous Tick.
    std::int32_t GetLastTotalTicks() const { return lastTotalTicks_; }
    bool IsInstalled() const { return installed_ != 0; }
    bool IsRunning() const { return running_ != 0; }

private:
    /// The ticks per day of the current speed setting.
    static std::int32_t CurrentTicksPerDay();
    /// The ticks per day of the speed, held within 0..7.
    static std::int32_t TicksPerDayAt(std::int32_t speed);
    /// Turns the running time since the last tick into whole days and posts them.
    void SendDays();

    std::int32_t ticksPerDay_ = 66;
    std::int32_t runningTicks_ = 0;
    std::int32_t lastRunningTicks_ = 0;
    float dayFraction_ = 0.0f;
    CDate date_;
    std::int32_t installed_ = 0;
    std::int32_t running_ = 0;
    std::int32_t totalTicks_ = 0;
    std::int32_t lastTotalTicks_ = 0;
    std::int32_t interval_;          ///< milliseconds between ticks
    Tarsk::Timer* timer_ = nullptr;  ///< the installed platform timer; null when none
};

/// Creates the process's clock (replacing any earlier one), publishes its date and
/// installs its platform timer. 1.
int CreateTimer(std::int32_t interval);
/// The process's clock; null while none exists.
CTQTimer* GetTimer();
