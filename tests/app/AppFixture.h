/** @file AppFixture.h What the tests of the frames and the window procedure run on: a clock on fake time, the scheduler and a witness of the system's events. */
#pragma once

#include "app/FrameState.h"
#include "core/GameState.h"
#include "core/LocalPlayerState.h"
#include "events/CScheduler.h"
#include "events/CTQEvent.h"
#include "events/CTQInputEvent.h"
#include "events/CTQTimer.h"
#include "events/SystemReceivers.h"
#include "platform/win32/MessageQueue.h"
#include "platform/win32/Timer.h"
#include "support/TempDataFolder.h"
#include "widgets/CInput.h"
#include "widgets/CInterface.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

/// An event the system was handed: its type and, for an input, its four fields.
struct SeenEvent {
    std::uint32_t type;
    std::int32_t code = 0;
    std::uint32_t param = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const SeenEvent&) const = default;
};

inline Tarsk::TimerClock::time_point g_appNow;

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_appNow = Tarsk::TimerClock::time_point{} + std::chrono::hours(1);
        Tarsk::SetTimeSource([] { return g_appNow; });
        EmptyMessages();
        GetFrameState() = FrameState();
        CreateScheduler();
        GetInputState() = InputState();
        // The first receiver of every system event: the witness of what the frames post.
        GetSystemReceivers().optionsPage = [this](CTQEvent* event) {
            Witness(event);
            return 3;
        };
        // The input goes its own way, witnessed first too, then handed to the taker.
        CTQInputEvent::SetInputHandler([this](CTQEvent* event) {
            Witness(event);
            return inputTaker ? inputTaker(event) : 0;
        });
    }
    void Witness(CTQEvent* event)
    {
        SeenEvent record{event->GetType()};
        if (const auto* input = dynamic_cast<CTQInputEvent*>(event)) {
            record.code = input->Get(CTQInputEventData::code);
            record.param = input->Get(CTQInputEventData::param);
            record.x = input->Get(CTQInputEventData::x);
            record.y = input->Get(CTQInputEventData::y);
        }
        seen.push_back(record);
        if (onEvent) {
            onEvent(event);
        }
    }
    void TearDown() override
    {
        inputTaker = nullptr;
        interface_.reset();
        CTQTimer::Shutdown();
        DeleteScheduler();
        ResetSystemReceivers();
        CTQInputEvent::SetInputHandler({});
        GetInputState() = InputState();
        SetGameRunning(false);
        SetLocalPlayerQuery(nullptr);
        SetSessionConnectedQuery(nullptr);
        GetFrameState() = FrameState();
        EmptyMessages();
        Tarsk::SetTimeSource({});
    }

    /// The input goes on to the interface's routing, as in the game; in a game with a
    /// local player the mini map and the map are among its takers.
    void RouteInputThroughInterface()
    {
        interface_ = std::make_unique<CInterface>();
        inputTaker = [this](CTQEvent* input) { return interface_->HandleInput(input); };
    }
    static LocalPlayerState APlayerExists()
    {
        LocalPlayerState player;
        player.exists = true;
        return player;
    }

    static void StartClock()
    {
        CreateTimer(15);
        GetTimer()->GetTotalTicks();
    }
    /// Delivers the clock ticks of that much time.
    static void PassTicks(int ticks)
    {
        g_appNow += std::chrono::milliseconds(15) * ticks;
        GetTimer()->GetTotalTicks();
    }
    static void EmptyMessages()
    {
        Tarsk::DrainMessages(nullptr);
        Windows::GetMessage(nullptr, nullptr, 0, 0);
        Tarsk::DrainMessages(nullptr);
    }
    /// The events seen but the frame's tick (25) and the animations' (26).
    std::vector<SeenEvent> SeenBesideTicks() const
    {
        std::vector<SeenEvent> events;
        for (const SeenEvent& event : seen) {
            if (event.type != 25 && event.type != 26) {
                events.push_back(event);
            }
        }
        return events;
    }

    TempDataFolder folder_;
    std::vector<SeenEvent> seen;
    std::function<void(CTQEvent*)> onEvent;
    /// What takes the input after the witness; none by default.
    EventHook inputTaker;
    std::unique_ptr<CInterface> interface_;
};
