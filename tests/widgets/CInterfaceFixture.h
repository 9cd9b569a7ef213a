/** @file CInterfaceFixture.h The interface over recording takers: every window, button, receiver and panel writes its name into one log. */
#pragma once

#include "core/CConfig.h"
#include "core/GameState.h"
#include "core/LocalPlayerState.h"
#include "core/WellKnownIds.h"
#include "events/CScheduler.h"
#include "events/CTQInputEvent.h"
#include "events/CTQTimer.h"
#include "events/EventTypes.h"
#include "events/SystemReceivers.h"
#include "game/GameHooks.h"
#include "platform/win32/Timer.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "support/TestTexts.h"
#include "widgets/CInput.h"
#include "widgets/CInputable.h"
#include "widgets/CInterface.h"
#include "widgets/CWindow.h"
#include "widgets/ChatBoxSlot.h"
#include "widgets/HelpPicture.h"
#include "widgets/MessageHistoryBand.h"
#include "widgets/OptionsPageInput.h"
#include "widgets/SpanTable.h"
#include "world/CGameMap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Named apart: other test programs of the folder have recording drawables of their own.
namespace interface_test {

/// Who was offered an event, in order, who was drawn, and what each answers (0 unless told).
struct TakerLog {
    std::vector<std::string> offered;
    std::vector<std::string> drawn;
    std::map<std::string, int> answers;

    int Offer(const std::string& name)
    {
        offered.push_back(name);
        return answers[name];
    }
};

/// A taker of one base that records what it is offered and drawn under a name: a
/// window, or a drawable (a button).
template <class Base>
class Recording : public Base {
public:
    Recording(TakerLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    int HandleEvent(CTQEvent*) override { return log_.Offer(name_); }
    int Draw(std::int32_t) override
    {
        log_.drawn.push_back(name_);
        return 0;
    }

private:
    TakerLog& log_;
    std::string name_;
};

using RecordingWindow = Recording<CWindow>;
using RecordingDrawable = Recording<CDrawable>;

class RecordingReceiver : public CInputable {
public:
    RecordingReceiver(TakerLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    int HandleInput(CTQEvent*) override { return log_.Offer(name_); }

private:
    TakerLog& log_;
    std::string name_;
};

class RecordingChatBox : public ChatBox {
public:
    RecordingChatBox(TakerLog& log, bool send, std::string text) : log_(log), send_(send), text_(std::move(text)) {}
    int HandleEvent(CTQEvent*) override { return log_.Offer("chat"); }
    bool IsSendSet() const override { return send_; }
    std::string GetText() const override { return text_; }

private:
    TakerLog& log_;
    bool send_;
    std::string text_;
};

class RecordingHistory : public MessageHistoryBand {
public:
    explicit RecordingHistory(TakerLog& log) : log_(log) {}
    int HandleEvent(CTQEvent*) override { return log_.Offer("history"); }
    int Draw(std::int32_t) override
    {
        log_.drawn.push_back("history");
        return 0;
    }
    void AddEntry(const char* text, std::int32_t messageType) override { lines.emplace_back(text, messageType); }
    void RestoreShown() override { ++restored; }

    std::vector<std::pair<std::string, std::int32_t>> lines;
    int restored = 0;

private:
    TakerLog& log_;
};

class RecordingMap : public CGameMap {
public:
    explicit RecordingMap(TakerLog& log) : log_(log) {}
    int HandleInput(CTQEvent*) override { return log_.Offer("map"); }

private:
    TakerLog& log_;
};

inline Tarsk::TimerClock::time_point g_interfaceNow;

/// A game running on a 1024 x 768 display in RGB565 with the settings at speed 2, a
/// clock, a scheduler and the history; the console, the options page and
/// the front end record when a test installs them.
class CInterfaceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        g_interfaceNow = Tarsk::TimerClock::time_point{} + std::chrono::hours(1);
        Tarsk::SetTimeSource([] { return g_interfaceNow; });
        CreateScheduler();
        CreateConfig()->GetBlock().SetGameSpeed(2);
        CreateTimer(15);
        LoadTestTexts(folder_, {{"GAMESPEED1", "Slower now"}, {"GAMESPEED3", "Faster now"},
                                {"WAITING_FOR_PLAYERS", "Waiting"}});
        CreateSpanTable();
        SetGameRunning(true);
        SetLocalPlayerQuery([] {
            LocalPlayerState player;
            player.exists = true;
            return player;
        });
        SetMessageHistoryBand(&history_);
        SetGameMapMaker([this] { return new RecordingMap(log_); });
        CreateGameMap();
        interface_ = std::make_unique<CInterface>();
    }
    void TearDown() override
    {
        interface_.reset();
        DeleteGameMap();
        SetGameMapMaker({});
        SetMessageHistoryBand(nullptr);
        DeleteOpenChatBox();
        SetOptionsPageInput({});
        SetHelpPictureQuery({});
        CInput::SetConsoleHook({});
        GetInputState() = InputState();
        ResetSystemReceivers();
        GetGameHooks() = GameHooks();
        SetLocalPlayerQuery(nullptr);
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        SetWaitingForPlayers(false);
        SetFrontEndActive(false);
        SetGameRunning(false);
        DeleteSpanTable();
        CTQTimer::Shutdown();
        DeleteConfig();
        DeleteScheduler();
        Tarsk::SetTimeSource({});
    }

    /// Two windows (w1 added first, so w2 is offered input first), two buttons (b1
    /// first) and two receivers (r1 first).
    void AddTakers()
    {
        interface_->AddWindow(new RecordingWindow(log_, "w1"));
        interface_->AddWindow(new RecordingWindow(log_, "w2"));
        buttons_.push_back(std::make_unique<RecordingDrawable>(log_, "b1"));
        buttons_.push_back(std::make_unique<RecordingDrawable>(log_, "b2"));
        for (const auto& button : buttons_) {
            interface_->AddButton(button.get());
        }
        receivers_.push_back(std::make_unique<RecordingReceiver>(log_, "r1"));
        receivers_.push_back(std::make_unique<RecordingReceiver>(log_, "r2"));
        for (const auto& receiver : receivers_) {
            interface_->AddInputable(receiver.get());
        }
    }
    void InstallConsole()
    {
        CInput::SetConsoleHook([this](CTQEvent*) { return log_.Offer("console"); });
    }
    void OpenChatBox(bool send = false, std::string text = "")
    {
        SetOpenChatBox(std::make_unique<RecordingChatBox>(log_, send, std::move(text)));
    }
    /// The interface's routing of an input of the type, and for a key its code.
    int Route(std::uint32_t type, std::int32_t code = 0)
    {
        CTQInputEvent input;
        input.SetType(type);
        input.SetReceiver(kSystemId);
        input.Set(CTQInputEventData::code, code);
        return interface_->HandleInput(&input);
    }

    StandInVideo video_{1024, 768, true};
    TempDataFolder folder_;
    TakerLog log_;
    RecordingHistory history_{log_};
    std::vector<std::unique_ptr<RecordingDrawable>> buttons_;
    std::vector<std::unique_ptr<RecordingReceiver>> receivers_;
    std::unique_ptr<CInterface> interface_;
};

} // namespace interface_test
