/** @file CLagMessageTest.cpp Tests of the lag window: its size, the players it lists, its three buttons and how it closes. */
#include "windows/CLagMessage.h"

#include "support/FakeDirectPlay.h"
#include "support/GameWorld.h"
#include "support/QueuedEvents.h"
#include "support/ButtonFixture.h"
#include "support/StandInVideo.h"
#include "support/TestTexts.h"

#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "events/ClockEvents.h"
#include "events/CTQInputEvent.h"
#include "events/CTQTimer.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "game/CTQGame.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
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

// The one country of the test world: SetUp gives it a tag, a ruler and a holding under this id, so
// all three refer to the same kingdom.
constexpr std::int32_t kCountry = 1264;
// The event type that the two save-and-quit tests look for in the scheduler's queue. Finding none
// means the game has not been ended.
constexpr std::uint32_t kGameWinner = 76;

/// A session of players 0..n-1, the local one in the slot given, every player ready
/// with the silence given and session id 100 + slot.
struct Players {
    // Index into silence, so it has to be below the number of entries there. The local player
    // needs an entry too, because the size of the vector is the player count.
    std::int32_t local;
    std::vector<std::int32_t> silence;
};

/// A game of one bare kingdom, the interface, the text buttons' pieces of the demo
/// data and a session stand-in.
class LagMessageTest : public GameWorld {
protected:
    void SetUp() override
    {
        // The base class comes first, since the steps below already use its temporary folder, its
        // scheduler and its game.
        GameWorld::SetUp();
        video_ = std::make_unique<StandInVideo>(1024, 768);
        const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
        // Two sets with four states and three pieces each make 24 bitmaps. They have to be in the
        // folder before LoadGenericButtonSets runs. copy_file makes no directories and throws when
        // a source is missing, so the parent is created first and a lacking file fails the test
        // here.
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
        // Starting the game leaves events behind. Due ones are run and the rest are popped and
        // deleted, Pop handing over ownership, so that what a test later finds with QueuedOfType
        // comes from the window under test.
        GetScheduler()->ExecuteDue();
        while (CTQEvent* event = GetScheduler()->Pop()) {
            delete event;
        }
        session_ = CreateDirectPlay();
        // The input state is global and Click writes the pointer and the left button into it. It
        // is reset here and again in TearDown, so no test begins with a button held or a pointer
        // left over.
        GetInputState() = InputState();
    }
    void TearDown() override
    {
        // The interface goes first, while the session, the button sets and the video still exist.
        // The video is released after the button sets and the image cache, and the base class is
        // torn down last.
        DeleteInterface();
        DeleteDirectPlay();
        FreeGenericButtonSets();
        CSprite::ClearImageCache();
        video_.reset();
        GetInputState() = InputState();
        GameWorld::TearDown();
    }

    /// The session opened again (hosted or joined) with its players, this machine at
    /// the players' local slot.
    void Session(const Players& players, bool host = false)
    {
        // The pointer is taken afresh on each call, so a test that loops over cases has to read
        // the session through session_ and not through a pointer kept from an earlier round.
        session_ = CreateDirectPlay();
        fake_.Open(*session_, host, players.local);
        // The player count is set before the loop, which dereferences the slot pointers without a
        // check.
        FakeDirectPlayScope::SetPlayers(*session_, static_cast<std::int32_t>(players.silence.size()));
        for (std::size_t slot = 0; slot < players.silence.size(); ++slot) {
            CDirectPlay::PlayerSlot& player = *session_->GetPlayerSlot(static_cast<std::int32_t>(slot));
            player.name = "P" + std::to_string(slot);
            player.ready = true;
            player.silence = players.silence[slot];
            // Ids differ from slot numbers on purpose: a test that sees 101 and 103 destroyed
            // knows that slots 1 and 3 were removed by id and not by index.
            player.playerId = 100 + static_cast<std::uint32_t>(slot);
        }
    }
    /// The window opened for the session as it is, lagging, on the interface.
    static CLagMessage& Open(std::int32_t ticks = 0)
    {
        // The window is on the heap and belongs to the caller, who deletes it directly or lets
        // Next do so once it closes. Lagging is switched on because a window whose lag is over
        // closes at its next event.
        auto* window = new CLagMessage();
        window->Open(ticks);
        window->SetLagging(true);
        return *window;
    }
    static std::vector<std::string> Listed(const CLagMessage& window)
    {
        std::vector<std::string> names;
        for (CNewListBoxEntry* entry : window.GetPlayerList()) {
            // The cast is unchecked: it relies on the player list holding nothing but CLagEntry
            // rows. Names come out in list order, so comparisons with an expected vector test the
            // order as well.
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
        // The event is handed straight to the window, bypassing the scheduler, so time passes for
        // this window alone. It is owned here and is gone when the helper returns.
        auto tick = MakeEvent<CTQAnimTickEvent>(CTQEVT_TICK_ANIMATIONS, kSystemId);
        tick->Set(CTQAnimTickEventData::ticks, static_cast<std::uint32_t>(ticks));
        return window.HandleEvent(tick.get());
    }
    static int Move(CLagMessage& window)
    {
        // A move without coordinates serves as a neutral event: it presses nothing, but it makes
        // the window lay out its buttons and answer whether it wants to close, which is 1.
        auto move = MakeEvent<CTQInputEvent>(CTQEVT_MOUSEMOVE, kSystemId);
        return window.HandleEvent(move.get());
    }
    /// A left click in the middle of the button: down, then up, the pointer there.
    static int Click(CLagMessage& window, const CTQGenericButton& button)
    {
        Move(window); // lays the buttons out
        // Button positions are relative to the window, so the window's own position is added. They
        // are read after the move above, because before the layout they would not yet be the final
        // ones.
        const std::int32_t x = window.GetX() + button.GetX() + button.GetFrameWidth() / 2;
        const std::int32_t y = window.GetY() + button.GetY() + button.GetHeight() / 2;
        GetInputState().current = CPoint{x, y};
        // The pointer position is given both in the global input state and in the event, and the
        // held flag follows the event: true for the press, false for the release. The answer to
        // the press is dropped; the caller gets the answer to the release, which is where the
        // button acts.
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
        // An answer of 1 means that the window has closed, and it is then deleted here. After that
        // the caller's reference is dangling and must be neither used nor deleted again; after any
        // other answer the caller still owns the window.
        const int answer = Move(window);
        if (answer == 1) {
            delete &window;
        }
        return answer;
    }

    std::unique_ptr<StandInVideo> video_;
    FakeDirectPlayScope fake_;
    // Not owned: TearDown frees the session through DeleteDirectPlay.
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
        // Everyone is silent for 1000 ticks, the local player included, yet the list has a row for
        // each of the others alone: with 3 players its height is 18 * 2 = 36. Unlike the window's
        // height, the list's is not rounded to tiles.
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
        // Slot 4 has by far the longest silence, 5000, so its absence from the list can come from
        // nothing but its not being ready.
        session_->GetPlayerSlot(4)->ready = false;
        // The 10 ticks given on opening count towards the silence: slot 2 has 990 + 10 = 1000 and
        // is listed unless it is the local one.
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
    // Without a running clock at this point, the check that opening stops it would prove nothing.
    ASSERT_TRUE(GetTimer()->IsRunning());
    CLagMessage& first = Open();
    EXPECT_FALSE(GetTimer()->IsRunning());
    delete &first;
    EXPECT_FALSE(GetTimer()->IsRunning()) << "on the game's first day the clock stays stopped";

    // A date past the first day. The clock is still stopped from the first window, so finding it
    // running after the second is deleted shows that closing started it.
    GetTimer()->SetDate(CDate(1, 0, 1066));
    CLagMessage& second = Open();
    EXPECT_EQ(CLagMessage::GetOpen(), &second);
    delete &second;
    EXPECT_TRUE(GetTimer()->IsRunning());
    EXPECT_EQ(CLagMessage::GetOpen(), nullptr);
}

TEST_F(LagMessageTest, OnlyTheHostsDropButtonBecomesUsableAfterMoreThan989Ticks)
{
    for (const bool host : {false, true}) {
        Session({0, {0, 1000}}, host);
        CLagMessage& window = Open();
        EXPECT_TRUE(window.GetDropButton().IsDisabled());
        Tick(window, 500);
        // 500 + 489 = 989 is the last total at which the button is still disabled, for the host as
        // well. One more tick makes 990 and enables it for the host, while a joined machine's
        // button stays disabled.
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
    // The answer is 3 and not 1, so the window is still open after the click. The save is only
    // marked as pending and the game is ended at the following event.
    EXPECT_EQ(Click(window, window.GetSaveQuitButton()), 3);
    EXPECT_STREQ(GetGame()->GetName(), "scenarios\\save games\\playerdrop1200.tqg");
    EXPECT_TRUE(GetGame()->IsSavePending());
    EXPECT_TRUE(QueuedOfType(kGameWinner).empty()) << "not before the next event";

    EXPECT_EQ(Next(window), 1);
    const std::vector<CTQEvent*> winners = QueuedOfType(kGameWinner);
    ASSERT_EQ(winners.size(), 1U);
    EXPECT_EQ(winners[0]->GetReceiver(), kSystemId);
    // A country of -1 names no winner: the event just ends the game. Being processed locally and
    // also sent to the net, it reaches this machine and the others.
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
    // The lag ends between the click and the next event, which is when the window decides whether
    // to end the game. The pending save does not depend on that decision.
    window.SetLagging(false);
    EXPECT_EQ(Next(window), 1);
    EXPECT_TRUE(QueuedOfType(kGameWinner).empty());
    EXPECT_EQ(Silences(), (std::vector<std::int32_t>{0, 0}));
    // The directory has to exist before ProcessPending writes the file, as the temporary folder
    // starts without it.
    std::filesystem::create_directories(folder_.Root() / "scenarios" / "save games");
    GetGame()->ProcessPending();
    EXPECT_TRUE(std::filesystem::exists(folder_.Root() / "scenarios" / "save games" / "playerdrop1200.tqg"));
}

TEST_F(LagMessageTest, WaitAndDropResetTheListedPlayersSilenceAndDropRemovesThem)
{
    // Slot 2 is ready but quiet enough: not listed, its count is left alone.
    Session({0, {700, 1500, 300, 1200}}, true);
    CLagMessage& waiting = Open();
    // Click deletes nothing even when the answer is 1, so the test deletes the window itself, here
    // and after the drop below.
    EXPECT_EQ(Click(waiting, waiting.GetWaitButton()), 1);
    EXPECT_EQ(Silences(), (std::vector<std::int32_t>{700, 0, 300, 0}));
    EXPECT_TRUE(fake_.Fake()->destroyedPlayers.empty());
    delete &waiting;

    Session({0, {700, 1500, 300, 1200}}, true);
    CLagMessage& dropping = Open();
    // 990 ticks are just enough for the host's drop button to work. They do not pull slot 2 into
    // the list: its silence stays 300 and it remains ready after the drop.
    Tick(dropping, 990);
    EXPECT_EQ(Click(dropping, dropping.GetDropButton()), 1);
    EXPECT_EQ(fake_.Fake()->destroyedPlayers, (std::vector<std::uint32_t>{101, 103}));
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
        // A plain function pointer, so the lambdas cannot capture anything and get the session as
        // their argument.
        void (*change)(CDirectPlay&);
    };
    const Case cases[] = {
        {"disconnected", [](CDirectPlay& session) { session.ReleaseLobby(); }},
        {"a player more", [](CDirectPlay& session) { FakeDirectPlayScope::SetPlayer(session, 2, 3); }},
    };
    for (const Case& c : cases) {
        Session({0, {0, 1000}});
        CLagMessage& window = Open();
        // Move is used and not Next, so that the window is not deleted here and can still be used
        // for the change that follows.
        EXPECT_NE(Move(window), 1) << c.what << ": open while it stands";
        c.change(*session_);
        EXPECT_EQ(Next(window), 1) << c.what;
        // The window is already deleted, but the silence is kept in the session. Closing for
        // either reason resets the listed player's count from 1000 to 0.
        EXPECT_EQ(session_->GetPlayerSlot(1)->silence, 0) << c.what;
    }
}

TEST_F(LagMessageTest, ARowShowsTheRedMarkEndingAt140AndTheNameALineLowerFrom56)
{
    CreateFontDatabase();
    // Blocks 6 wide and 14 high: "!!!!!!" is 36 wide, "Ab" 12.
    const std::unique_ptr<CFont> font = LoadBlockFontFile(folder_, CLagEntry::kFontFile, 6, 14);
    CImage surface(220, 40, 16, CImageBase::kSystemMemory);
    CLagEntry row("Ab");
    EXPECT_EQ(row.GetHeight(), 32);
    row.SetSurface(&surface);
    row.SetPosition(10, 4);
    row.Draw(0);
    const std::uint16_t red = CVideo::MakeColor(255, 0, 0);
    const std::uint16_t parchment = CVideo::MakeColor(240, 220, 176);
    struct Case {
        std::int32_t x;
        std::int32_t y;
        std::uint16_t colour;
        bool drawn;
    };
    // Points come in pairs just inside and just outside each edge. With the row at (10, 4), the
    // mark covers columns 114 to 149 and rows 4 to 17, and the name columns 66 to 77 and rows 18
    // to 31.
    const Case cases[] = {
        {10 + 140 - 36, 4, red, true},      {10 + 139, 4 + 13, red, true},
        {10 + 140, 4, red, false},          {10 + 140 - 37, 4, red, false},
        {10 + 56, 4 + 14, parchment, true}, {10 + 56 + 11, 4 + 27, parchment, true},
        {10 + 55, 4 + 14, parchment, false}, {10 + 56 + 12, 4 + 14, parchment, false},
        {10 + 56, 4 + 13, parchment, false},
    };
    for (const Case& c : cases) {
        // The comparison is itself compared with drawn, so a point expected to be empty passes
        // with any colour but the one named.
        EXPECT_EQ(PixelAt(surface, c.x, c.y) == c.colour, c.drawn) << c.x << ", " << c.y;
    }
    DeleteFontDatabase();
}

TEST_F(LagMessageTest, TheButtonsStandCentredOneAboveTheOtherFromTheWindowsFoot)
{
    CreateFontDatabase();
    const std::unique_ptr<CFont> font = LoadBlockFontFile(folder_, CLagMessage::kButtonFont, 7, 14);
    LoadTestTexts(folder_, {{"BTN_SAVEQUIT", "Save and quit"}, {"BTN_DROPCONT", "Drop"},
                            {"HOST_DROP_MSG_CLIENT_BTN2", "Wait for them"}});
    Session({0, {0, 1000, 1000}});
    CLagMessage& window = Open();
    Move(window);
    const std::int32_t w = window.GetWidth();
    const std::int32_t h = window.GetHeight();
    const CTQGenericButton& save = window.GetSaveQuitButton();
    const CTQGenericButton& drop = window.GetDropButton();
    const CTQGenericButton& wait = window.GetWaitButton();
    ASSERT_GT(save.GetHeight(), 0);
    // Buttons of equal width would stand at the same x, and centring one by another's width would
    // go unnoticed.
    ASSERT_NE(save.GetFrameWidth(), drop.GetFrameWidth()) << "captions of other widths";
    // Save and quit 16 above the foot, drop 16 above it, wait 16 above that, the wait
    // button centred by the drop button's width.
    EXPECT_EQ(save.GetX(), (w - save.GetFrameWidth()) / 2);
    EXPECT_EQ(save.GetY(), h - save.GetHeight() - 16);
    EXPECT_EQ(drop.GetX(), (w - drop.GetFrameWidth()) / 2);
    EXPECT_EQ(drop.GetY(), h - save.GetHeight() - drop.GetHeight() - 32);
    EXPECT_EQ(wait.GetX(), (w - drop.GetFrameWidth()) / 2);
    EXPECT_EQ(wait.GetY(), h - save.GetHeight() - drop.GetHeight() - wait.GetHeight() - 48);
    delete &window;
    DeleteFontDatabase();
}

TEST_F(LagMessageTest, WhileTheLagLastsItDrawsTheHeaderCentredAndTheListedPlayersRows)
{
    CreateFontDatabase();
    // Blocks of 10 x 20 for the header, 6 x 14 for the rows.
    const std::unique_ptr<CFont> header = LoadBlockFontFile(folder_, CLagMessage::kHeaderFont, 10, 20);
    const std::unique_ptr<CFont> rows = LoadBlockFontFile(folder_, CLagEntry::kFontFile, 6, 14);
    LoadTestTexts(folder_, {{"PLAYERLAG_HEADER", "Lag"}});
    Session({0, {0, 1000}});
    CLagMessage& window = Open();
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const std::uint16_t red = CVideo::MakeColor(255, 0, 0);
    const auto at = [&window](std::int32_t x, std::int32_t y) { return PixelAt(*window.GetSurface(), x, y); };

    // This has to come before the first real draw: the surface keeps its pixels, so a header drawn
    // earlier could still be there and hide that nothing is drawn now.
    window.SetLagging(false);
    window.Draw(0);
    EXPECT_NE(at(288 / 2, 8), white) << "nothing drawn once the lag is over";

    window.SetLagging(true);
    window.Draw(0);
    // "Lag", 30 wide, centred on 144 from row 8.
    EXPECT_EQ(at(144 - 15, 8), white);
    // The last pixel of the header: three blocks of 10 cover columns 129 to 158, and 20 rows from
    // 8 end at row 27.
    EXPECT_EQ(at(144 + 14, 8 + 19), white);
    EXPECT_NE(at(144 - 16, 8), white);
    // The row of the one listed player at the list's place (20, 34): the mark ends at
    // 20 + 140.
    EXPECT_EQ(at(20 + 139, 34), red);
    EXPECT_NE(at(20 + 140, 34), red);
    delete &window;
    DeleteFontDatabase();
}

} // namespace
