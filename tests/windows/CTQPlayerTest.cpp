/** @file CTQPlayerTest.cpp Tests of the local player's making in a game and his event handler: the pause and its button, the pop-ups' input, the refresh, the zoom buttons, the release on the top bar, the game's start and a viewed country that is annexed. */
#include "windows/CTQPlayer.h"

#include "core/ControllerTable.h"
#include "core/LocalPlayerState.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CountryClasses.h"
#include "events/CTQInputEvent.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "events/SystemReceivers.h"
#include "frontend/CFileDialog.h"
#include "frontend/COptMain.h"
#include "game/HistoryLog.h"
#include "graphics/CDisplayList.h"
#include "graphics/CGameMapDrawable.h"
#include "graphics/CSprite.h"
#include "military/CTQUnit.h"
#include "scenario/InterfaceState.h"
#include "widgets/CConfirmDialog.h"
#include "widgets/CEditBox.h"
#include "widgets/CHistoryLog.h"
#include "widgets/CInput.h"
#include "widgets/CInterface.h"
#include "widgets/CShowDots.h"
#include "widgets/CMessageHistoryList.h"
#include "widgets/CTQBtn.h"
#include "widgets/CTQInterfaceBaseBtn.h"
#include "windows/CTQPauseHandler.h"
#include "world/CGameMap.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/LocalPlayerUnits.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"
#include "support/StandInVideo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The small scenario's first nation, which the player takes.
constexpr const char* kPlayerTag = "ALEP";

/// A pop-up that takes every event offered to it.
class TakingPopUp : public CDrawable {
public:
    // The counter belongs to the test and is held by reference, so the test can still read it
    // after the pop-up has been handed to the player's list. It must live at least as long as
    // events can reach the pop-up.
    explicit TakingPopUp(int& seen) : seen_(seen) {}
    int HandleEvent(CTQEvent*) override
    {
        ++seen_;
        return kTaken;
    }

private:
    int& seen_;
};

/// An army that notes the types of the events its country hands on to it.
class RecordingUnit : public CTQUnit {
public:
    // The list is the test's own. The test must take the unit out of the country's list before the
    // vector goes out of scope, or a later event handed on to the unit would write through a dead
    // reference.
    RecordingUnit(CTQCountry* owner, std::vector<std::uint32_t>& seen) : CTQUnit(owner), seen_(seen) {}
    int HandleEvent(CTQEvent* event) override
    {
        seen_.push_back(event->GetType());
        // Zero means not taken, so noting an event changes nothing in how the country goes on with
        // it.
        return 0;
    }

private:
    std::vector<std::uint32_t>& seen_;
};

/// A confirm dialog that notes the events it is offered and answers as it is told.
class AnsweringDialog : public CConfirmDialog {
public:
    // Both references point at locals of the test. That lets it change the answer between two
    // events while the player already holds the dialog: 0 and 3 leave it open, 1 finishes it.
    AnsweringDialog(std::vector<std::uint32_t>& seen, int& answer) : seen_(seen), answer_(answer) {}
    int HandleEvent(CTQEvent* event) override
    {
        seen_.push_back(event->GetType());
        return answer_;
    }
    std::string GetText() const override { return "Disband?"; }
    void OnConfirm() override {}

private:
    std::vector<std::uint32_t>& seen_;
    int& answer_;
};

/// The small scenario with the local player in its first nation, on a 1024 x 768 display
/// with a display list and the demo map; every pause event the router sees is noted,
/// and the router hands it on no further.
class PlayerTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        // A fatal failure here ends SetUp and GoogleTest skips the test body, but TearDown still
        // runs, so the calls there have to cope with a world that was only partly built.
        ASSERT_TRUE(video_->Ok());
        CopyDemoGameFiles(folder_.Root(), {"db/buttons.txt"});
        const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
        folder_.CopyDataFrom(demo / "gfx" / "interface", "gfx/interface");
        folder_.CopyDataFrom(demo / "gfx" / "palette", "gfx/palette");
        CreateDisplayList();
        // The map's view and state are global and outlive a game. They are reset here and again in
        // TearDown so that no test starts with the zoom or centre another one left.
        CGameMapBase::ResetMapView();
        CGameMap::ResetMapState();
        InstallGameMapMaker();
        CreateGameMap();
        InstallLocalPlayerCountry();
        // The receiver captures this fixture and sits in a global table, so ResetSystemReceivers
        // in TearDown must remove it before the fixture is destroyed.
        GetSystemReceivers().optionsPage = [this](CTQEvent* event) {
            if (event->GetType() != CTQEVT_PAUSE) {
                return 0;
            }
            // The cast is to a reference, so a pause event of another class throws std::bad_cast
            // and fails the test instead of noting a wrong slot.
            pauses_.push_back(dynamic_cast<CTQPauseEvent&>(*event).Get(CTQPauseEventData::slot));
            return kTaken;
        };
    }
    void TearDown() override
    {
        // The game goes before the map and the display list it was built upon. Several tests have
        // deleted their game already, so this call must also do when there is none.
        DeleteGame();
        DeleteGameMap();
        SetGameMapMaker(nullptr);
        CGameMapBase::ResetMapView();
        CGameMap::ResetMapState();
        DeleteDisplayList();
        GetCountryClasses() = CountryClasses{};
        ResetSystemReceivers();
        GameWorld::TearDown();
    }

    /// The small scenario with the player in the first nation.
    CTQPlayer& StartGame()
    {
        // The controller has to be set before the game is made, because the table decides which
        // slot gets the local player. A test that makes a second game sets it again for the same
        // reason.
        SetCountryController(GetIdFromTag(kPlayerTag), kLocalPlayerController);
        CreateGame("scenarios\\small.tqg", 0);
        CTQPlayer* player = GetLocalPlayer();
        // A fatal assertion needs a function returning void, so a helper that returns a reference
        // can only use the non-fatal form.
        EXPECT_NE(player, nullptr);
        return *player;
    }

    // Hands the event straight to the player's handler, past the display list and the router, and
    // returns the handler's answer. The shared input state is not touched: the point exists only
    // in the event.
    static int Send(CTQPlayer& player, std::uint32_t type, std::int32_t x = 0, std::int32_t y = 0, std::int32_t code = 0)
    {
        auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
        event->Set(CTQInputEventData::code, code);
        event->Set(CTQInputEventData::x, x);
        event->Set(CTQInputEventData::y, y);
        return player.HandleEvent(event.get());
    }
    static int SendSystem(CTQPlayer& player, std::uint32_t type)
    {
        auto event = MakeEvent<CTQGenericEvent>(type, kSystemId);
        return player.HandleEvent(event.get());
    }
    // The type is a parameter so that the same helper can lift the pause with CTQEVT_UNPAUSE.
    // These events go directly to the player and so add nothing to pauses_.
    static int SendPause(CTQPlayer& player, std::uint32_t type = CTQEVT_PAUSE)
    {
        auto event = MakeEvent<CTQPauseEvent>(type, kSystemId);
        event->Set(CTQPauseEventData::slot, 0);
        return player.HandleEvent(event.get());
    }

    // Built with the fixture, before SetUp runs, so the display size is known when the display
    // list and the map are made. The zoom test replaces it to try another width.
    std::unique_ptr<StandInVideo> video_ = std::make_unique<StandInVideo>(1024, 768);
    // One entry for each pause event that reaches the router's options page, holding the slot it
    // carried. Both the number of entries and their values are checked.
    std::vector<std::uint32_t> pauses_;
};

TEST_F(PlayerTest, TheGameMakesItsLocalPlayerForHisSlotAndTheSeamsFollowHimUntilTheGameGoes)
{
    EXPECT_EQ(GetLocalPlayer(), nullptr);
    EXPECT_FALSE(GetLocalPlayerState().exists);
    CTQPlayer& player = StartGame();
    EXPECT_EQ(player.GetId().number, GetIdFromTag(kPlayerTag));
    EXPECT_EQ(GetCountryAt(GetIdFromTag(kPlayerTag)), &player);
    EXPECT_EQ(player.GetViewedCountry(), &player);
    EXPECT_EQ(player.GetCurrentWindow(), 0U);
    EXPECT_EQ(player.GetAutosaveCountdown(), -1) << "the settings' default choice never saves";
    EXPECT_TRUE(GetLocalPlayerState().exists);
    EXPECT_FALSE(GetLocalPlayerState().dialogOpen);
    player.SetWindowPause(true);
    EXPECT_TRUE(GetLocalPlayerState().dialogOpen) << "the window-pause flag holds the game";
    player.SetWindowPause(false);

    // The winner event the system hands him sets the game's leave code.
    ASSERT_TRUE(GetSystemReceivers().localPlayer);
    // The event goes through the receiver the system uses, not through HandleEvent, so this also
    // checks that the installed function leads to this player. Country 17 in the event comes out
    // as leave code 17.
    auto winner = MakeEvent<CTQWinnerEvent>(CTQEVT_GAME_WINNER, kSystemId);
    winner->Set(CTQWinnerEventData::country, 17);
    EXPECT_EQ(GetSystemReceivers().localPlayer(winner.get()), 3);
    EXPECT_EQ(GetGame()->GetLeaveCode(), 17U);
    // The game's end and a question box's answers are his too.
    for (const std::uint32_t type : {CTQEVT_GAME_END, CTQEVT_QUESTIONBOX_OK, CTQEVT_QUESTIONBOX_CANCEL}) {
        EXPECT_EQ(SendSystem(player, type), 3) << type;
    }

    // He owns his own armies, and nobody's else.
    CTQUnit own(&player);
    CTQUnit foreign(GetCountryAt(GetIdFromTag("POLA")));
    EXPECT_TRUE(LocalPlayerOwnsUnit(own));
    EXPECT_FALSE(LocalPlayerOwnsUnit(foreign));

    DeleteGame();
    EXPECT_EQ(GetLocalPlayer(), nullptr);
    EXPECT_FALSE(GetLocalPlayerState().exists);
    EXPECT_FALSE(GetSystemReceivers().localPlayer);
    // The unit is a local of the test and is not in the country's list, so it is still there to be
    // asked about. With no local player the answer is no, even for an army that was his.
    EXPECT_FALSE(LocalPlayerOwnsUnit(own));
}

TEST_F(PlayerTest, AGameLeftWithAnArmySelectedFreesTheArmyAfterItsSelectionLetItGo)
{
    CTQPlayer& player = StartGame();
    // The scenario need not give the player an army at the start. One is raised in the capital if
    // the list is empty, since begin() below is dereferenced without a further check.
    if (player.GetUnits().IsEmpty()) {
        ASSERT_NE(player.CreateUnit(player.GetCapitalId(), CTQID{}), nullptr);
    }
    CTQUnit& army = **player.GetUnits().begin();
    player.SelectUnit(army);
    // Without this the deletion below would pass even if selecting had done nothing, and the order
    // of teardown would go untested.
    ASSERT_TRUE(army.IsSelected());
    // The armies go before the countries; the player's selection must not outlive them.
    DeleteGame();
    EXPECT_EQ(GetLocalPlayer(), nullptr);
}

// The country and action windows draw the viewed country at every frame, and the player
// keeps it from day to day: a country that goes must not stay the one he views.
TEST_F(PlayerTest, AViewedCountryThatIsAnnexedGivesWayToHisOwnAndAnotherAnnexationLeavesTheViewAlone)
{
    CTQPlayer& player = StartGame();
    const std::int32_t count = GetIdFromTag("C449");
    const std::int32_t pola = GetIdFromTag("POLA");
    CTQCountry* viewed = GetCountryAt(count);
    ASSERT_NE(viewed, nullptr);
    ASSERT_NE(GetCountryAt(pola), nullptr);
    // Each ruler's land passes whole, so nothing holds the annexation back.
    const auto willInherit = [](std::int32_t slot) {
        auto event = MakeEvent<CTQGenericEvent>(CTQEVT_SET_WILLINHERIT, GetCountryAt(slot)->GetId());
        GetCountryAt(slot)->HandleEvent(event.get());
    };
    player.SetViewedCountry(viewed);

    // A country other than the viewed one goes first. This shows that the view changes because its
    // own country is gone, not because of annexation as such.
    willInherit(pola);
    player.Annex(pola, false);
    ASSERT_EQ(GetCountryAt(pola), nullptr);
    EXPECT_EQ(player.GetViewedCountry(), viewed) << "a country still in the game stays in view";

    willInherit(count);
    player.Annex(count, false);
    ASSERT_EQ(GetCountryAt(count), nullptr);
    EXPECT_EQ(player.GetViewedCountry(), &player);
}

TEST_F(PlayerTest, APauseTheHandlerTakesStopsTheEventThereAndEveryClickOfThePauseButtonPostsOnePause)
{
    CTQPlayer& player = StartGame();
    // The requested refresh serves as a tracer: a later step of the handler clears it, so a flag
    // still set proves that the event stopped before that step.
    player.RequestRefresh();
    EXPECT_EQ(SendPause(player), 3);
    EXPECT_TRUE(player.GetPauseHandler().IsPaused());
    EXPECT_TRUE(player.IsRefreshRequested()) << "nothing past the pause handler saw the event";
    EXPECT_EQ(SendSystem(player, CTQEVT_CANCEL_SHOWDOT), 0);
    EXPECT_FALSE(player.IsRefreshRequested()) << "any other event serves the refresh";

    // A click on the button and its key, while paused and after the pause is lifted.
    CTQBtn& button = player.GetPauseButton();
    const CPoint at = button.GetPosition();
    const auto click = [&] {
        // A click is a press and a release at the same point, two pixels inside the button's
        // corner.
        Send(player, CTQEVT_MOUSELBDOWN, at.x + 2, at.y + 2);
        Send(player, CTQEVT_MOUSELBUP, at.x + 2, at.y + 2);
    };
    click();
    EXPECT_EQ(pauses_.size(), 1U) << "paused";
    Send(player, CTQEVT_KEYUP, 0, 0, 19);
    EXPECT_EQ(pauses_.size(), 2U) << "its key";
    EXPECT_EQ(SendPause(player, CTQEVT_UNPAUSE), 3);
    EXPECT_FALSE(player.GetPauseHandler().IsPaused());
    click();
    click();
    // Traced: one click while paused, one key, then two clicks after the pause is lifted make four
    // entries. The pause and unpause sent to the player himself are not among them.
    EXPECT_EQ(pauses_, (std::vector<std::uint32_t>{0, 0, 0, 0})) << "slot 0 without a session";
}

TEST_F(PlayerTest, InputAPopUpTakesReachesNothingElseAndNoInputReachesTheCountrysDispatcher)
{
    CTQPlayer& player = StartGame();
    std::vector<std::uint32_t> handedOn;
    auto* unit = new RecordingUnit(&player, handedOn);
    player.GetUnits().AddTail(unit);

    // Without pop-ups: the input reaches no army, any other event does.
    SetMapLayer(kVisibilityLayer, 1);
    // The press arms the box yet answers 0, so arming a drag does not count as taking the event.
    EXPECT_EQ(Send(player, CTQEVT_MOUSELBDOWN, 600, 400), 0);
    EXPECT_TRUE(player.IsDragging()) << "a press on the map with the military view arms the box";
    for (const std::uint32_t type : {CTQEVT_MOUSEMOVE, CTQEVT_MOUSEWHEEL, CTQEVT_KEYUP, CTQEVT_TICK_ANIMATIONS}) {
        Send(player, type, 600, 400);
    }
    EXPECT_TRUE(handedOn.empty());
    SendSystem(player, CTQEVT_CANCEL_SHOWDOT);
    EXPECT_EQ(handedOn, std::vector<std::uint32_t>{CTQEVT_CANCEL_SHOWDOT});

    // A pop-up takes the input: it answers, and the press is disarmed.
    int seen = 0;
    player.GetPopups().Append(new TakingPopUp(seen));
    player.RequestRefresh();
    EXPECT_EQ(Send(player, CTQEVT_MOUSEMOVE, 600, 400), 3);
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(player.IsDragging());
    EXPECT_TRUE(player.IsRefreshRequested()) << "the handler stopped at the pop-up";
    // A system event passes the pop-ups by.
    SendSystem(player, CTQEVT_CANCEL_SHOWDOT);
    EXPECT_EQ(seen, 1);

    // The unit leaves the country's list before it is deleted, otherwise the game's teardown would
    // find a pointer to a freed army. Doing it here also keeps the unit from outliving the vector
    // it writes to.
    player.GetUnits().Remove(unit);
    delete unit;
}

TEST_F(PlayerTest, AnOpenConfirmDialogTakesEveryEventPastTheDispatcherUntilItFinishes)
{
    CTQPlayer& player = StartGame();
    std::vector<std::uint32_t> seen;
    int answer = 0;
    player.ShowConfirmDialog(new AnsweringDialog(seen, answer));
    player.RequestRefresh();
    // The dialog's 0 is handed back and still ends the handling. The refresh flag checked below
    // tells this apart from an event that ran through every step and also gave 0.
    EXPECT_EQ(SendSystem(player, CTQEVT_TIMER_TICK_LOOP), 0);
    EXPECT_EQ(Send(player, CTQEVT_MOUSEMOVE, 600, 400), 0);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{CTQEVT_TIMER_TICK_LOOP, CTQEVT_MOUSEMOVE}));
    EXPECT_TRUE(player.IsRefreshRequested()) << "no step after the dialog ran";
    EXPECT_EQ(SendPause(player), 3) << "the pause comes first";
    EXPECT_EQ(seen.size(), 2U);

    // An answer of 3 takes the event and keeps the dialog; only the 1 that follows makes the
    // player drop it.
    answer = 3;
    EXPECT_EQ(Send(player, CTQEVT_MOUSELBDOWN, 600, 400), 3);
    EXPECT_NE(player.GetConfirmDialog(), nullptr);
    answer = 1;
    EXPECT_EQ(Send(player, CTQEVT_MOUSELBUP, 600, 400), 1);
    EXPECT_EQ(player.GetConfirmDialog(), nullptr) << "a finished dialog goes";
    EXPECT_EQ(SendSystem(player, CTQEVT_TIMER_TICK_LOOP), 0);
    EXPECT_FALSE(player.IsRefreshRequested());
    // Two events before the pause and two after it were offered to the dialog. The pause and the
    // tick sent after the dialog had gone are missing from the count.
    EXPECT_EQ(seen.size(), 4U);
}

TEST_F(PlayerTest, EachFrameTakesTheOldestHistoryLineOnlyWhileMoreThanAHundredAreKept)
{
    CTQPlayer& player = StartGame();
    // The log is kept outside the game, so it is emptied before and after the test to keep the
    // counts below exact.
    ClearHistoryLog();
    InstallMessageHistory();
    GetGameHooks().resetMessageHistory();
    CMessageHistoryList* history = GetMessageHistory();
    ASSERT_NE(history, nullptr);
    // The lines are "0" to "100", 101 in all. The first frame drops "0" and leaves 100 with "1" at
    // the head; the second finds exactly 100 and drops nothing.
    for (int line = 0; line < 101; ++line) {
        history->AddEntry(std::to_string(line).c_str(), -1);
    }
    SendSystem(player, CTQEVT_TIMER_TICK_LOOP);
    ASSERT_EQ(history->GetCount(), 100U);
    EXPECT_EQ(history->GetHead()->data->text, "1");
    SendSystem(player, CTQEVT_TIMER_TICK_LOOP);
    EXPECT_EQ(history->GetCount(), 100U);
    EXPECT_EQ(history->GetHead()->data->text, "1");

    // Three over the bound: one a frame.
    for (const char* text : {"a", "b", "c"}) {
        history->AddEntry(text, -1);
    }
    // With 100 + 3 = 103 lines a single frame takes just "1", leaving 102 and "2" at the head.
    SendSystem(player, CTQEVT_TIMER_TICK_LOOP);
    EXPECT_EQ(history->GetCount(), 102U);
    EXPECT_EQ(history->GetHead()->data->text, "2");
    RemoveMessageHistory();
    ClearHistoryLog();
}

TEST_F(PlayerTest, ThePlayersProvinceDotsLiveInTheInterfaceWithHimAndTheCancelEventEndsTheirMode)
{
    // The interface must exist before the game, as the player's dots are placed in it when he is
    // made. TearDown does not delete it, so the test does so at its end.
    CreateInterface();
    CTQPlayer& player = StartGame();
    CShowDots* dots = GetInterface()->GetShowDots();
    ASSERT_NE(dots, nullptr);
    // Any mode but the war mode would do here; the cancel event can only be seen to work if the
    // mode differs beforehand.
    dots->SetMode(CShowDots::kMarkMode);
    SendSystem(player, CTQEVT_CANCEL_SHOWDOT);
    EXPECT_EQ(dots->GetMode(), CShowDots::kWarMode);
    DeleteGame();
    EXPECT_EQ(GetInterface()->GetShowDots(), nullptr);
    DeleteInterface();
}

TEST_F(PlayerTest, AReleaseOnTheTopBarIsTakenAndKeepsTheBoxArmedAReleaseOnTheMapDisarmsIt)
{
    CTQPlayer& player = StartGame();
    SetMapLayer(kVisibilityLayer, 1);
    ASSERT_EQ(Send(player, CTQEVT_MOUSELBDOWN, 600, 400), 0);
    ASSERT_TRUE(player.IsDragging());
    const CPoint bar = player.GetTopBar().GetPosition();
    EXPECT_EQ(Send(player, CTQEVT_MOUSELBUP, bar.x + 10, bar.y + 10), 3);
    EXPECT_TRUE(player.IsDragging());
    EXPECT_EQ(Send(player, CTQEVT_MOUSELBUP, 600, 400), 0);
    EXPECT_FALSE(player.IsDragging());

    // Without the military view a press arms nothing.
    SetMapLayer(kVisibilityLayer, 0);
    Send(player, CTQEVT_MOUSELBDOWN, 600, 400);
    EXPECT_FALSE(player.IsDragging());
}

TEST_F(PlayerTest, TheZoomButtonsAreDisabledWhereTheMapCannotZoomFurther)
{
    // Zoom 0 is the closest view. At width 1024 the map zooms out as far as 2, at 1280 only as far
    // as 1, and a zoom already past that limit keeps the button disabled too.
    const struct {
        std::int32_t width;
        std::int32_t zoom;
        bool inDisabled;
        bool outDisabled;
    } cases[] = {
        {1024, 0, true, false}, {1024, 1, false, false}, {1024, 2, false, true},
        {1280, 0, true, false}, {1280, 1, false, true},  {1280, 2, false, true},
    };
    for (const auto& c : cases) {
        // The old video is destroyed first. Assigning the new one directly would build it while
        // the old one still existed.
        video_.reset();
        video_ = std::make_unique<StandInVideo>(c.width, 768);
        CTQPlayer& player = StartGame();
        CGameMapBase::SetMapZoom(c.zoom);
        // The zoom was set behind the player's back; the buttons follow only when he handles an
        // event, and this one does nothing else that matters here.
        SendSystem(player, CTQEVT_CANCEL_SHOWDOT);
        CTQInterfaceBaseBtn* in = GetInterfaceButton(player.GetButtonTable(), BUTTON_ZOOM_IN);
        CTQInterfaceBaseBtn* out = GetInterfaceButton(player.GetButtonTable(), BUTTON_ZOOM_OUT);
        ASSERT_NE(in, nullptr);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(in->IsDisabled(), c.inDisabled) << c.width << " " << c.zoom;
        EXPECT_EQ(out->IsDisabled(), c.outDisabled) << c.width << " " << c.zoom;
        DeleteGame();
    }
}

TEST_F(PlayerTest, TheZoomButtonsStandOnThePanelAndZoomTheMapByClickAndByKey)
{
    CTQPlayer& player = StartGame();
    // The first event brings the buttons into line with the map's zoom before they are used.
    SendSystem(player, CTQEVT_CANCEL_SHOWDOT);
    CTQInterfaceBaseBtn* in = GetInterfaceButton(player.GetButtonTable(), BUTTON_ZOOM_IN);
    CTQInterfaceBaseBtn* out = GetInterfaceButton(player.GetButtonTable(), BUTTON_ZOOM_OUT);
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(in->GetPosition().x, 216);
    EXPECT_EQ(in->GetPosition().y, 662);
    EXPECT_EQ(out->GetPosition().x, 216);
    EXPECT_EQ(out->GetPosition().y, 742);

    // A click on a button, or its key (0: a click); the zoom after it.
    const struct {
        CTQInterfaceBaseBtn* button;
        std::int32_t key;
        std::int32_t zoom;
    } steps[] = {
        {out, 0, 1}, {out, 0, 2}, {in, 0, 1}, {in, 0, 0}, {out, '-', 1}, {in, '+', 0}, {out, '-', 1}, {in, '=', 0},
    };
    for (const auto& step : steps) {
        auto input = [&](std::uint32_t type, std::int32_t x, std::int32_t y, std::int32_t code) {
            auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
            event->Set(CTQInputEventData::code, code);
            event->Set(CTQInputEventData::x, x);
            event->Set(CTQInputEventData::y, y);
            return step.button->HandleInput(event.get());
        };
        if (step.key == 0) {
            const CPoint corner = step.button->GetPosition();
            EXPECT_EQ(input(CTQEVT_MOUSELBDOWN, corner.x + 1, corner.y + 1, 0), 3);
            EXPECT_EQ(input(CTQEVT_MOUSELBUP, corner.x + 1, corner.y + 1, 0), 3);
        } else {
            EXPECT_EQ(input(CTQEVT_KEYUP, 0, 0, step.key), 3);
        }
        EXPECT_TRUE(step.button->IsUp());
        EXPECT_EQ(CGameMap::GetMapZoom(), step.zoom) << step.key;
        // The player's next event sets the buttons for the new zoom.
        SendSystem(player, CTQEVT_CANCEL_SHOWDOT);
    }
}

TEST_F(PlayerTest, TheGameStartCentresOnTheCapitalAndShowsItsProvinceOnlyWhileWindowZeroIsShown)
{
    CTQPlayer& player = StartGame();
    CProvince* capital = player.GetCapital();
    ASSERT_NE(capital, nullptr);
    // The view centres on the middle of the capital's box.
    capital->SetBoundingBox({2000, 1000, 2600, 1400});
    GetGameMap()->ClearSelectedProvince();
    CGameMapBase::CenterMapOn(0, 0);
    // The centre is read back instead of being taken as 0, 0, so the check does not depend on how
    // the map treats a point at its corner.
    const CPoint away = CGameMapBase::GetViewCentre();

    player.ShowWindow(3, 1);
    SendSystem(player, CTQEVT_GAME_STARTED);
    EXPECT_EQ(player.GetCurrentWindow(), 3U);
    EXPECT_EQ(CGameMapBase::GetViewCentre().x, away.x);
    EXPECT_EQ(CGameMapBase::GetViewCentre().y, away.y);
    EXPECT_NE(GetSelectedProvince(), capital->GetProvinceId());

    player.ShowWindow(0, 1);
    SendSystem(player, CTQEVT_GAME_STARTED);
    EXPECT_EQ(player.GetCurrentWindow(), 5U);
    EXPECT_EQ(GetSelectedProvince(), capital->GetProvinceId());
    // The middle of the box set above: (2000 + 2600) / 2 = 2300 across and (1000 + 1400) / 2 =
    // 1200 down.
    EXPECT_EQ(CGameMapBase::GetViewCentre().x, 2300);
    EXPECT_EQ(CGameMapBase::GetViewCentre().y, 1200);
}

/// A left click in the middle of the button, through the options page.
void ClickOnPage(COptMain& page, const CTQBtn& button)
{
    const std::int32_t x = button.GetX() + button.GetWidth() / 2;
    const std::int32_t y = button.GetY() + button.GetHeight() / 2;
    for (const std::uint32_t type : {CTQEVT_MOUSELBDOWN, CTQEVT_MOUSELBUP}) {
        // The shared input state and the event are given the same point and button, so they agree
        // whichever of them is read. The state is put back to its default after the release so
        // that no held button reaches later code.
        GetInputState().current = CPoint{x, y};
        GetInputState().leftButtonDown = type == CTQEVT_MOUSELBDOWN;
        auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
        event->Set(CTQInputEventData::x, x);
        event->Set(CTQInputEventData::y, y);
        page.HandleEvent(event.get());
    }
    GetInputState() = InputState();
}

std::string FileBytes(const std::filesystem::path& path)
{
    // Binary mode keeps Windows from translating line ends, so the comparison is byte for byte. A
    // file that cannot be opened gives an empty string, which the caller must check for.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(PlayerTest, TheOptionsButtonOpensThePageWhoseSaveIsWrittenAtTheFramesEndAndReadsBackAsTheSameGame)
{
    // The army groups of the tests before are no part of this game.
    ResetInterfaceState();
    const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
    folder_.CopyDataFrom(demo / "gfx" / "settings", "gfx/settings");
    const std::filesystem::path saves = folder_.Root() / "scenarios" / "save games";
    // Makes the folder, with its parent if need be, before the save, as the file is to be written
    // into it.
    std::filesystem::create_directories(saves);
    CTQPlayer& player = StartGame();
    // On screen the view lies inside the map, as a game read back puts it.
    CGameMapBase::CenterMapOn(0, 0);
    player.OnButton(BUTTON_GAME_SETTING);
    COptMain* page = COptMain::GetOpen();
    ASSERT_NE(page, nullptr);
    player.OnButton(BUTTON_GAME_SETTING);
    EXPECT_EQ(COptMain::GetOpen(), page) << "one page at a time";

    ClickOnPage(*page, page->GetButton(COptMain::kSave));
    ASSERT_NE(page->GetDialog(), nullptr);
    // As typed: the game drops '*' and '?' from the name it keeps.
    page->GetDialog()->GetEditBox().SetText("my*ga?me");
    ClickOnPage(*page, page->GetDialog()->GetOkButton());
    EXPECT_TRUE(page->IsClosing());
    CTQGame* game = GetGame();
    EXPECT_STREQ(game->GetName(), "scenarios\\save games/mygame.tqg");
    EXPECT_TRUE(game->IsSavePending());
    EXPECT_FALSE(std::filesystem::exists(saves / "mygame.tqg")) << "nothing is written before the frame ends";
    // Stands for the end of the frame. Confirming the dialog only sets the name and marks the save
    // as pending; the file appears with this call.
    game->ProcessPending();
    EXPECT_FALSE(game->IsSavePending());
    const std::string saved = FileBytes(saves / "mygame.tqg");
    ASSERT_FALSE(saved.empty());

    // The clock's next animation tick takes the closing page away.
    auto tick = MakeEvent<CTQAnimTickEvent>(CTQEVT_TICK_ANIMATIONS, kSystemId);
    // The tick is sent through the display list, not to the page, because it is the list that lets
    // go of a page that is closing.
    GetDisplayList()->HandleEvent(tick.get());
    EXPECT_EQ(COptMain::GetOpen(), nullptr);

    SetCountryController(GetIdFromTag(kPlayerTag), kLocalPlayerController);
    // From here on the earlier player and game pointers belong to the first game and must not be
    // used; GetGame() gives the new one.
    CreateGame("scenarios\\save games\\mygame.tqg", 0);
    ASSERT_EQ(GetGame()->SaveAs("scenarios\\save games\\again.tqg"), 1);
    // Anything lost or changed in reading the game back would show as a difference between the two
    // files. Comparing inside EXPECT_TRUE keeps a failure from printing both saves in full.
    EXPECT_TRUE(FileBytes(saves / "again.tqg") == saved) << "read back, the same game";
}

} // namespace
