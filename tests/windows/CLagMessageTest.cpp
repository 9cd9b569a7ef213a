/** @file CLagMessageTest.cpp Tests of the lag window: its size, the players it lists, its three buttons and how it closes. */
#include "windows/CLagMessage.h"

#include "support/GameWorld.h"
#include "support/QueuedEvents.h"
#include "support/StandInVideo.h"

#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "events/ClockEvents.h"
#include "events/CTQInputEvent.h"
#include "events/CTQTimer.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "game/CTQGame.h"
#include "graphics/CSprite.h"
#include "widgets/CInput.h"
#include "widgets/CInterface.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/GenericButtonSets.h"
#include "windows/CLagEntry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kCountry = 1264;
constexpr std::uint32_t kGameWinner = 76;

/// A session of players 0..n-1, the local one in the slot given, every player ready
/// with the silence given and session id 100 + slot.
struct Players {
    std::int32_t local;
    std::vector<std::int32_t> silence;
};

/// A game of one bare kingdom, the interface, the text buttons' pieces of the demo
/// data and a session stand-in.
class LagMessageTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        video_ = std::make_unique<StandInVideo>(1024, 768);
        const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
        for (const char* set : {"tb", "tbsmall"}) {
            for (const char* frame : {"plain", "over", "down", "dis"}) {
                for (const char* piece : {"c", "l", "r"}) {
                    const std::string file = std::string("gfx/interface/") + set + "_" + frame + "_" + piece + ".bmp";
                    std::filesystem::create_directories((folder_.Root() / file).parent_path());
                    std::filesystem::copy_file(demo / file, folder_.Root() / file);
                }
            }
        }
        folder_.CopyDataFrom(demo / "gfx" / "palette", "gfx/palette");
        LoadGenericButtonSets();
        CreateInterface();
        Start(Character(1, GetTagFromId(kCountry)) + Held(kCountry, 1) + Country(GetTagFromId(kCountry), 1));
        GetScheduler()->ExecuteDue();
        while (CTQEvent* event = GetScheduler()->Pop()) {
            delete event;
        }
        session_ = CreateDirectPlay();
        session_->SetConnected(true);
        GetInputState() = InputState();
    }
    void TearDown() override
    {
        DeleteInterface();
        DeleteDirectPlay();
        FreeGenericButtonSets();
        CSprite::ClearImageCache();
        video_.reset();
        GetInputState() = InputState();
        GameWorld::TearDown();
    }

    void Session(const Players& players)
    {
        session_->SetPlayerCount(static_cast<std::int32_t>(players.silence.size()));
        session_->SetLocalIndex(players.local);
        for (std::size_t slot = 0; slot < players.silence.size(); ++slot) {
            CDirectPlay::PlayerSlot& player = *session_->GetPlayerSlot(static_cast<std::int32_t>(slot));
            player.name = "P" + std::to_string(slot);
            player.ready = true;
            player.silence = players.silence[slot];
            player.playerId = 100 + static_cast<std::uint32_t>(slot);
        }
    }
    /// The window opened for the session as it is, lagging, on the interface.
    static CLagMessage& Open(std::int32_t ticks = 0)
    {
        auto* window = new CLagMessage();
        window->Open(ticks);
        window->SetLagging(true);
        return *window;
    }
    static std::vector<std::string> Listed(const CLagMessage& window)
    {
        std::vector<std::string> names;
        for (CNewListBoxEntry* entry : window.GetPlayerList()) {
            names.push_back(static_cast<CLagEntry*>(entry)->GetPlayerName());
        }
        return names;
    }
    std::vector<std::int32_t> Silences() const
    {
        std::vector<std::int32_t> silences;
        for (std::int32_t slot = 0; slot < session_->GetPlayerCount(); ++slot) {
            silences.push_back(session_->GetPlayerSlot(slot)->silence);
        }
        return silences;
    }
    static int Tick(CLagMessage& window, std::int32_t ticks)
    {
        auto tick = MakeEvent<CTQAnimTickEvent>(CTQEVT_TICK_ANIMATIONS, kSystemId);
        tick->Set(CTQAnimTickEventData::ticks, static_cast<std::uint32_t>(ticks));
        return window.HandleEvent(tick.get());
    }
    static int Move(CLagMessage& window)
    {
        auto move = MakeEvent<CTQInputEvent>(CTQEVT_MOUSEMOVE, kSystemId);
        return window.HandleEvent(move.get());
    }
    /// A left click in the middle of the button: down, then up, the pointer there.
    static int Click(CLagMessage& window, const CTQGenericButton& button)
    {
        Move(window); // lays the buttons out
        const std::int32_t x = window.GetX() + button.GetX() + button.GetFrameWidth() / 2;
        const std::int32_t y = window.GetY() + button.GetY() + button.GetHeight() / 2;
        GetInputState().current = CPoint{x, y};
        for (const std::uint32_t type : {CTQEVT_MOUSELBDOWN, CTQEVT_MOUSELBUP}) {
            GetInputState().leftButtonDown = type == CTQEVT_MOUSELBDOWN;
            auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
            event->Set(CTQInputEventData::x, x);
            event->Set(CTQInputEventData::y, y);
            const int answer = window.HandleEvent(event.get());
            if (type == CTQEVT_MOUSELBUP) {
                return answer;
            }
        }
        return 0;
    }
    /// What the window answers the next event, deleted by the window list when it closes.
    static int Next(CLagMessage& window)
    {
        const int answer = Move(window);
        if (answer == 1) {
            delete &window;
        }
        return answer;
    }

    std::unique_ptr<StandInVideo> video_;
    CDirectPlay* session_ = nullptr;
};

TEST_F(LagMessageTest, ItIs300WideAnd18RowsAPlayerAnd104HighRoundedDownToItsFrameTiles)
{
    struct Case {
        std::int32_t players;
        std::int32_t height;
    };
    // 18 n + 104 rounded down to the frame's tiles of 16: 140, 158 and 194 become these;
    // 300 becomes 288.
    for (const Case c : {Case{2, 128}, Case{3, 144}, Case{5, 192}}) {
        Session({0, std::vector<std::int32_t>(static_cast<std::size_t>(c.players), 1000)});
        CLagMessage& window = Open();
        EXPECT_EQ(window.GetWidth(), 288) << c.players;
        EXPECT_EQ(window.GetHeight(), c.height) << c.players;
        EXPECT_EQ(window.GetPlayerList().GetHeight(), 18 * (c.players - 1)) << c.players;
        EXPECT_EQ(window.GetPlayerList().GetX(), 20);
        EXPECT_EQ(window.GetPlayerList().GetY(), 34);
        delete &window;
    }
}

TEST_F(LagMessageTest, ItListsTheReadyPlayersSilentForMoreThan999TicksButNeverTheLocalOne)
{
    struct Case {
        std::int32_t local;
        std::vector<std::string> listed;
    };
    for (const Case& c : {Case{0, {"P1", "P2"}}, Case{2, {"P0", "P1"}}, Case{1, {"P0", "P2"}}}) {
        // 1000 each for the first three; slot 3 at 989 + 10 ticks is 999, not more.
        Session({c.local, {1000, 1000, 990, 989, 5000}});
        session_->GetPlayerSlot(4)->ready = false;
        CLagMessage& window = Open(10);
        EXPECT_EQ(Listed(window), c.listed) << "local slot " << c.local;
        delete &window;
    }
}

TEST_F(LagMessageTest, OpeningStopsTheClockAndClosingAfterTheFirstDayLetsItRun)
{
    Session({0, {0, 1000}});
    // The game has started: it waits for no player.
    SetWaitingForPlayers(false);
    GetTimer()->CheckRunning();
    ASSERT_TRUE(GetTimer()->IsRunning());
    CLagMessage& first = Open();
    EXPECT_FALSE(GetTimer()->IsRunning());
    delete &first;
    EXPECT_FALSE(GetTimer()->IsRunning()) << "on the game's first day the clock stays stopped";

    GetTimer()->SetDate(CDate(1, 0, 1066));
    CLagMessage& second = Open();
    EXPECT_EQ(CLagMessage::GetOpen(), &second);
    delete &second;
    EXPECT_TRUE(GetTimer()->IsRunning());
    EXPECT_EQ(CLagMessage::GetOpen(), nullptr);
}

TEST_F(LagMessageTest, OnlyTheHostsDropButtonBecomesUsableAfterMoreThan989Ticks)
{
    Session({0, {0, 1000}});
    for (const bool host : {false, true}) {
        session_->SetHost(host);
        CLagMessage& window = Open();
        EXPECT_TRUE(window.GetDropButton().IsDisabled());
        Tick(window, 500);
        Tick(window, 489);
        EXPECT_EQ(window.GetOpenTime(), 989);
        EXPECT_TRUE(window.GetDropButton().IsDisabled()) << host;
        Tick(window, 1);
        EXPECT_EQ(window.GetDropButton().IsDisabled(), !host) << host;
        session_->GetPlayerSlot(1)->silence = 1000;
        delete &window;
    }
}

TEST_F(LagMessageTest, SaveAndQuitSavesUnderTheYearAndThenEndsTheGameForEveryMachine)
{
    Session({0, {0, 1000}});
    GetTimer()->SetDate(CDate(0, 0, 1200));
    CLagMessage& window = Open();
    EXPECT_EQ(Click(window, window.GetSaveQuitButton()), 3);
    EXPECT_STREQ(GetGame()->GetName(), "scenarios\\save games\\playerdrop1200.tqg");
    EXPECT_TRUE(GetGame()->IsSavePending());
    EXPECT_TRUE(QueuedOfType(kGameWinner).empty()) << "not before the next event";

    EXPECT_EQ(Next(window), 1);
    const std::vector<CTQEvent*> winners = QueuedOfType(kGameWinner);
    ASSERT_EQ(winners.size(), 1U);
    EXPECT_EQ(winners[0]->GetReceiver(), kSystemId);
    EXPECT_EQ(CTQWinnerEvent(*winners[0]).Get(CTQWinnerEventData::country), -1);
    EXPECT_TRUE(winners[0]->GetProcessLocal());
    EXPECT_TRUE(winners[0]->GetSendToNet());
}

TEST_F(LagMessageTest, ALagOverBeforeTheNextEventClosesWithoutEndingTheGameAndTheSaveIsStillWritten)
{
    Session({0, {0, 1000}});
    GetTimer()->SetDate(CDate(0, 0, 1200));
    CLagMessage& window = Open();
    Click(window, window.GetSaveQuitButton());
    window.SetLagging(false);
    EXPECT_EQ(Next(window), 1);
    EXPECT_TRUE(QueuedOfType(kGameWinner).empty());
    EXPECT_EQ(Silences(), (std::vector<std::int32_t>{0, 0}));
    std::filesystem::create_directories(folder_.Root() / "scenarios" / "save games");
    GetGame()->ProcessPending();
    EXPECT_TRUE(std::filesystem::exists(folder_.Root() / "scenarios" / "save games" / "playerdrop1200.tqg"));
}

TEST_F(LagMessageTest, WaitAndDropResetTheListedPlayersSilenceAndDropRemovesThem)
{
    // Slot 2 is ready but quiet enough: not listed, its count is left alone.
    Session({0, {700, 1500, 300, 1200}});
    session_->SetHost(true);
    CLagMessage& waiting = Open();
    EXPECT_EQ(Click(waiting, waiting.GetWaitButton()), 1);
    EXPECT_EQ(Silences(), (std::vector<std::int32_t>{700, 0, 300, 0}));
    EXPECT_TRUE(session_->GetDestroyedPlayers().empty());
    delete &waiting;

    Session({0, {700, 1500, 300, 1200}});
    CLagMessage& dropping = Open();
    Tick(dropping, 990);
    EXPECT_EQ(Click(dropping, dropping.GetDropButton()), 1);
    EXPECT_EQ(session_->GetDestroyedPlayers(), (std::vector<std::uint32_t>{101, 103}));
    EXPECT_EQ(Silences(), (std::vector<std::int32_t>{700, 0, 300, 0}));
    EXPECT_FALSE(session_->GetPlayerSlot(1)->ready);
    EXPECT_TRUE(session_->GetPlayerSlot(2)->ready);
    EXPECT_FALSE(session_->GetPlayerSlot(3)->ready);
    delete &dropping;
}

TEST_F(LagMessageTest, ItClosesWhenTheSessionGoesOrItsPlayerCountChanges)
{
    struct Case {
        const char* what;
        void (*change)(CDirectPlay&);
    };
    const Case cases[] = {
        {"disconnected", [](CDirectPlay& session) { session.SetConnected(false); }},
        {"a player more", [](CDirectPlay& session) { session.SetPlayerCount(3); }},
    };
    for (const Case& c : cases) {
        Session({0, {0, 1000}});
        session_->SetConnected(true);
        CLagMessage& window = Open();
        EXPECT_NE(Move(window), 1) << c.what << ": open while it stands";
        c.change(*session_);
        EXPECT_EQ(Next(window), 1) << c.what;
        EXPECT_EQ(session_->GetPlayerSlot(1)->silence, 0) << c.what;
    }
}

} // namespace
