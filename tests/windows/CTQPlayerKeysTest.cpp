/** @file CTQPlayerKeysTest.cpp Tests of the local player's game-screen keys: the capital, stepping through his armies, the army groups, hints, the information box, screenshots and the pause. */
#include "PlayerWorld.h"
#include "support/FakeDirectPlay.h"
#include "support/GameWorld.h"
#include "widgets/KeyCodes.h"

#include "core/CConfig.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "events/CTQInputEvent.h"
#include "events/CTQQuestionEvent.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "frontend/CInfoBox.h"
#include "game/CTQGame.h"
#include "network/CDirectPlay.h"
#include "widgets/CQuestionBox.h"
#include "graphics/CSpriteWorld.h"
#include "widgets/CHints.h"
#include "widgets/CInterface.h"
#include "windows/CTQPauseHandler.h"
#include "world/MapDisplay.h"

#include "support/StandInVideo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The key codes as the input translation gives them.
constexpr std::int32_t kHome = 16;
constexpr std::int32_t kPageUp = 260;
constexpr std::int32_t kPageDown = 261;
constexpr std::int32_t kF1 = 255;
constexpr std::int32_t kF2 = 254;
constexpr std::int32_t kF11 = 266;
constexpr std::int32_t kSlash = 47;

// The raw event numbers are written out, so the tests notice if an event type changes its value.
constexpr std::uint32_t kPause = 170;
constexpr std::uint32_t kUnpause = 171;

// Sounds are checked by number, in the order in which they were played.
constexpr int kSuccessBlip = 31;
constexpr int kValidClick = 32;

// It counts the requests to redraw the map. Being global it outlives a test, so SetUp sets it back
// to 0.
int g_mapRedrawn = 0;

class KeysTest : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        SetCountryController(kPlayerSlot, kLocalPlayerController);
        g_mapRedrawn = 0;
        // The redraw request is the one entry filled in here; TearDown puts an empty display back
        // so that the counter is not called from other tests.
        MapDisplay display;
        display.invalidateMap = [] { ++g_mapRedrawn; };
        SetMapDisplay(display);
    }
    void TearDown() override
    {
        SetMapDisplay({});
        DeleteInterface();
        ResetCountryControl();
        PlayerWorld::TearDown();
    }

    /// The key released, Control held or not, through the player's handler.
    int Key(std::int32_t code, bool control = false)
    {
        // The handler takes Control from the shared input state, not from the event. The state is
        // set before the call and cleared after it, so no later key counts as pressed with
        // Control.
        GetInputState().controlHeld = control;
        auto event = MakeEvent<CTQInputEvent>(CTQEVT_KEYUP, player_->GetId());
        event->Set(CTQInputEventData::code, code);
        // The result tells whether the key was used up: the tests expect 3 for a key that was
        // taken and 0 for one that goes on to others.
        const int taken = player_->HandleEvent(event.get());
        GetInputState().controlHeld = false;
        return taken;
    }

    /// An army of the player in province 1, its figure at the map point.
    CTQUnit& ArmyAt(std::int32_t x, std::int32_t y)
    {
        CTQUnit& army = Army(*player_, 1);
        // The view is centred by the figure's position, not by the province, so armies in the same
        // province can still be told apart by the centre.
        army.GetFigure()->SetPosition(x, y);
        return army;
    }

    std::vector<CTQUnit*> Selected() const
    {
        // The list keeps the order of selection, and the tests compare it as a whole: the same
        // armies in another order would fail.
        std::vector<CTQUnit*> units;
        for (CTQUnit* unit : player_->GetSelectedUnits()) {
            units.push_back(unit);
        }
        return units;
    }
    void SelectOnly(std::initializer_list<CTQUnit*> armies)
    {
        // This stands for a selection made by hand. It goes through SelectUnit, and after it the
        // last recalled group is forgotten, so a digit pressed next counts as a first press.
        player_->GetSelectedUnits().DeselectAll();
        for (CTQUnit* army : armies) {
            player_->SelectUnit(*army);
        }
    }
    static std::pair<std::int32_t, std::int32_t> Centre()
    {
        const CPoint centre = CGameMapBase::GetViewCentre();
        return {centre.x, centre.y};
    }
};

TEST_F(KeysTest, HomeCentresOnTheCapitalItHoldsElseOnTheProvinceStandingInForIt)
{
    GetProvince(2)->SetCentrePoint({3000, 2000});
    GetProvince(3)->SetCentrePoint({4100, 2900});
    player_->SetCapitalId(2);
    player_->SetFallbackCapitalId(3);
    GetProvince(2)->SetController(player_.get());
    EXPECT_EQ(Key(kHome), 3);
    EXPECT_EQ(Centre(), (std::pair{3000, 2000}));
    EXPECT_EQ(g_mapRedrawn, 1) << "the map drawn again";

    GetProvince(2)->SetController(&b_);
    EXPECT_EQ(Key(kHome), 3);
    EXPECT_EQ(Centre(), (std::pair{4100, 2900})) << "the capital lost";
}

TEST_F(KeysTest, PageUpAndDownStepThroughHisArmiesRoundTheEndsAndGoOn)
{
    CTQUnit& first = ArmyAt(3000, 2000);
    CTQUnit& second = ArmyAt(3200, 2100);
    CTQUnit& last = ArmyAt(3400, 2200);
    struct Case {
        CTQUnit* from;
        std::int32_t key;
        CTQUnit* to;
        std::pair<std::int32_t, std::int32_t> centre;
    };
    // The armies stand in the order they were made. Page Up goes forward, from the last round to
    // the first, and Page Down goes back, from the first round to the last.
    const Case cases[] = {
        {&first, kPageUp, &second, {3200, 2100}},
        {&last, kPageUp, &first, {3000, 2000}},
        {&second, kPageDown, &first, {3000, 2000}},
        {&first, kPageDown, &last, {3400, 2200}},
    };
    for (const Case& c : cases) {
        // Each row starts from its own single selection, so no row depends on where the one before
        // it ended.
        SelectOnly({c.from});
        EXPECT_EQ(Key(c.key), 0) << "the key goes on";
        EXPECT_EQ(Selected(), std::vector<CTQUnit*>{c.to}) << c.key;
        EXPECT_EQ(Centre(), c.centre) << c.key;
        EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow);
    }
}

TEST_F(KeysTest, PageUpDoesNothingWithoutASelectionOrWhenItsFirstArmyIsNotHis)
{
    ArmyAt(3000, 2000);
    CTQUnit& foreign = Army(b_, 1);
    // A centre far from both armies, so that any jump to one of them would show.
    CGameMapBase::CenterMapOn(6000, 4000);
    Key(kPageUp);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Centre(), (std::pair{6000, 4000}));

    // The foreign army is put straight into the list, not through SelectUnit, and is taken out in
    // the same direct way at the end.
    player_->GetSelectedUnits().AddTail(&foreign);
    Key(kPageDown);
    EXPECT_EQ(Selected(), std::vector<CTQUnit*>{&foreign});
    EXPECT_EQ(Centre(), (std::pair{6000, 4000}));
    player_->GetSelectedUnits().RemoveAll();
}

TEST_F(KeysTest, AGroupStoredWithControlComesBackWithItsDigitAndTheSecondPressCentresOnIt)
{
    // The odd coordinates are chosen so that both sums are odd and the rounding of the centre can
    // be seen.
    CTQUnit& a = ArmyAt(3000, 2001);
    CTQUnit& b = ArmyAt(3101, 2200);
    CTQUnit& other = ArmyAt(5000, 3000);
    SelectOnly({&a, &b});
    // Sounds made while the armies were being selected are dropped, so the list begins with the
    // storing.
    PlayedSounds().clear();
    EXPECT_EQ(Key('3', true), 3);
    EXPECT_EQ(PlayedSounds(), std::vector<int>{kSuccessBlip});

    SelectOnly({&other});
    // The centre is noted after the other army is selected, so the comparison below covers the
    // recall alone.
    const auto before = Centre();
    EXPECT_EQ(Key('3'), 3);
    EXPECT_EQ(Selected(), (std::vector<CTQUnit*>{&a, &b}));
    EXPECT_EQ(PlayedSounds(), (std::vector<int>{kSuccessBlip, kValidClick}));
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitsWindow);
    EXPECT_EQ(Centre(), before) << "the first press only selects";

    EXPECT_EQ(Key('3'), 3);
    // (3000 + 3101) / 2 and (2001 + 2200) / 2, each rounded down.
    EXPECT_EQ(Centre(), (std::pair{3050, 2100}));
    EXPECT_EQ(Selected(), (std::vector<CTQUnit*>{&a, &b}));

    // Another digit in between: the next "3" is a first press again.
    Key('4');
    EXPECT_TRUE(Selected().empty()) << "an empty group";
    // The view is moved away from the group; if the press below counted as a second one, it would
    // come back to 3050, 2100.
    CGameMapBase::CenterMapOn(6000, 4000);
    Key('3');
    EXPECT_EQ(Centre(), (std::pair{6000, 4000}));
}

TEST_F(KeysTest, StoringKeepsTheLastRecalledGroupAndEmptiesTheGroupFirst)
{
    CTQUnit& a = ArmyAt(3000, 2000);
    CTQUnit& b = ArmyAt(3200, 2000);
    SelectOnly({&a, &b});
    Key('5', true);
    Key('5');
    // Taking one army out of the selection does not forget the recalled group, unlike a new
    // selection by hand.
    player_->DeselectUnit(b);
    Key('5', true);
    // Group 5 is still the last recalled: this press centres on the selection (a alone)
    // and then selects the group as stored now.
    Key('5');
    // With b still counted the centre would be (3000 + 3200) / 2 = 3100; 3000 shows that a alone
    // was used.
    EXPECT_EQ(Centre(), (std::pair{3000, 2000}));
    // If storing added to the group instead of emptying it first, b would come back here.
    EXPECT_EQ(Selected(), std::vector<CTQUnit*>{&a});
}

TEST_F(KeysTest, ASelectionMadeByHandForgetsTheLastRecalledGroup)
{
    CTQUnit& a = ArmyAt(3000, 2000);
    SelectOnly({&a});
    Key('6', true);
    Key('6');
    CGameMapBase::CenterMapOn(6000, 4000);
    // The same army is selected again, so the selection looks just as the recall left it. The act
    // of selecting makes the next press a first one, not a difference in the armies.
    SelectOnly({&a});
    Key('6');
    EXPECT_EQ(Centre(), (std::pair{6000, 4000}));
}

TEST_F(KeysTest, ADestroyedOrRemovedArmyOfAGroupIsPassedOverAndItsIdKept)
{
    CTQUnit& a = ArmyAt(3000, 2000);
    CTQUnit& gone = ArmyAt(3100, 2000);
    CTQUnit& removed = ArmyAt(3200, 2000);
    CTQUnit& c = ArmyAt(3300, 2000);
    SelectOnly({&a, &gone, &removed, &c});
    Key('7', true);
    // The id is copied now, as the army is destroyed below and its reference must not be used
    // after that.
    const CTQID goneId = gone.GetId();
    // This army still exists and can be found by its id, but is marked as on its way out; the
    // recall has to pass it over as well.
    removed.SetBeingDeleted(true);
    player_->GetSelectedUnits().DeselectAll();
    // The army is taken out of the player's list and the province before its owner in units_
    // destroys it, so that neither keeps a pointer to freed memory.
    player_->GetUnits().Remove(&gone);
    GetProvince(1)->RemoveUnit(&gone);
    std::erase_if(units_, [&gone](const std::unique_ptr<CTQUnit>& unit) { return unit.get() == &gone; });

    Key('7');
    EXPECT_EQ(Selected(), (std::vector<CTQUnit*>{&a, &c}));

    // The id stays in the group: an army under it again is selected with the others.
    auto back = std::make_unique<CTQUnit>(goneId, player_.get());
    back->SetInProvince(1);
    Key('7');
    // The army comes back between a and c, its place when the group was stored: the group holds
    // ids in order and looks the armies up at each recall.
    EXPECT_EQ(Selected(), (std::vector<CTQUnit*>{&a, back.get(), &c}));
    // The army made here is destroyed when the test returns, so the selection and the province
    // must let go of it first.
    player_->GetSelectedUnits().DeselectAll();
    GetProvince(1)->RemoveUnit(back.get());
    // The mark is taken off again so that the world is cleared away with the army in its ordinary
    // state.
    removed.SetBeingDeleted(false);
}

TEST_F(KeysTest, DigitsDoNothingWhileTheSecondMapSwitchIsOff)
{
    CTQUnit& a = ArmyAt(3000, 2000);
    SelectOnly({&a});
    // The switch is off while storing and on again while recalling, so an empty selection can come
    // from the storing alone.
    SetMapLayer(kVisibilityLayer, 0);
    Key('2', true);
    SetMapLayer(kVisibilityLayer, 1);
    player_->GetSelectedUnits().DeselectAll();
    Key('2');
    EXPECT_TRUE(Selected().empty()) << "nothing was stored";

    SetMapLayer(kVisibilityLayer, 0);
    SelectOnly({&a});
    Key('2', true);
    player_->GetSelectedUnits().DeselectAll();
    // The sounds are cleared after the setup; silence then shows that a digit without Control is
    // ignored too while the switch is off.
    PlayedSounds().clear();
    Key('8');
    EXPECT_TRUE(PlayedSounds().empty());
}

TEST_F(KeysTest, F1OpensOneHintsWindowAndF2OneInformationBoxUntilItCloses)
{
    CInterface* face = CreateInterface();
    // The window class cannot be deduced from an argument, as the lambda takes none, so each call
    // has to name it through operator().
    const auto find = [face]<typename Window>() {
        return dynamic_cast<Window*>(
            face->GetWindows().FindFirst([](CDrawable& window) { return dynamic_cast<Window*>(&window) != nullptr; }));
    };
    // Both hint presses give 0 and go on, whereas F2 gives 3; a second press of either must not
    // add another window.
    EXPECT_EQ(Key(kF1), 0);
    EXPECT_EQ(Key(kF1), 0);
    EXPECT_NE(find.operator()<CHints>(), nullptr);
    EXPECT_EQ(face->GetWindows().GetCount(), 1U) << "one hints window";

    EXPECT_EQ(Key(kF2), 3);
    CInfoBox* box = find.operator()<CInfoBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Key(kF2), 3);
    EXPECT_EQ(face->GetWindows().GetCount(), 2U) << "one information box";
    // The box is closed from outside the key handler, off the interface first and then deleted.
    // The next F2 has to notice that it is gone and open a new one.
    face->RemoveWindow(box);
    delete box;
    EXPECT_EQ(Key(kF2), 3);
    EXPECT_NE(find.operator()<CInfoBox>(), nullptr) << "a new one once the first closed";
    // Two windows: the hints opened at the start and the new box.
    EXPECT_EQ(face->GetWindows().GetCount(), 2U);
}

TEST_F(KeysTest, F11WritesTheNextScreenshotFile)
{
    StandInVideo video(1024, 768);
    EXPECT_EQ(Key(kF11), 3);
    // A bitmap has 54 bytes of headers and here 3 bytes for each pixel: 54 + 3 * 1024 * 768 =
    // 2359350. A row of 3072 bytes divides by 4, so no padding is added.
    EXPECT_EQ(folder_.Read("ScreenSave0.bmp").size(), 54U + 3U * 1024U * 768U);
    EXPECT_EQ(Key(kF11), 3);
    // The second press takes the next number and leaves the first file in place.
    EXPECT_EQ(folder_.Read("ScreenSave1.bmp").size(), 54U + 3U * 1024U * 768U);
    CVideo::Release();
}

TEST_F(KeysTest, SlashWithoutASessionAsksForAPauseWithSlotZeroAndTheNextOneLiftsIt)
{
    EXPECT_EQ(Key(kSlash), 3);
    CTQEvent* request = GetScheduler()->Pop();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetType(), kPause);
    EXPECT_EQ(request->GetReceiver(), kSystemId);
    EXPECT_EQ(CTQPauseEvent(*request).Get(CTQPauseEventData::slot), 0U);
    EXPECT_TRUE(request->GetProcessLocal());
    EXPECT_TRUE(request->GetSendToNet());
    // The scheduler is not run in this test, so the request is handed to the player by hand; until
    // then the key alone has paused nothing.
    player_->HandleEvent(request);
    delete request;
    EXPECT_TRUE(player_->GetPauseHandler().IsPaused());

    Key(kSlash);
    std::vector<std::uint32_t> types;
    // The queue is read again after each event, so one that the player queues while handling
    // another is caught too. The second press yields a pause request followed by the unpause that
    // lifts it.
    while (CTQEvent* event = GetScheduler()->Pop()) {
        types.push_back(event->GetType());
        player_->HandleEvent(event);
        delete event;
    }
    EXPECT_EQ(types, (std::vector<std::uint32_t>{kPause, kUnpause}));
    EXPECT_FALSE(player_->GetPauseHandler().IsPaused());
}

TEST_F(KeysTest, OtherKeysGoOn)
{
    // Codes with no action on the game screen; 262 lies right after Page Down and checks that the
    // range of known keys ends there.
    for (const std::int32_t code : {97, 17, 262, 300}) {
        EXPECT_EQ(Key(code), 0) << code;
    }
}

} // namespace

namespace {

constexpr std::int32_t kPlayerCountry = 1264;
constexpr std::uint32_t kGameEnd = 75;

/// A game of one bare kingdom, the local player's, from the demo world.
class QuitAnswerTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        folder_.Write("db/buttons.txt", "");
        folder_.CopyDataFrom(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx" / "palette", "gfx/palette");
        InstallLocalPlayerCountry();
        CreateConfig();
        CreateInterface();
        SetCountryController(kPlayerCountry, kLocalPlayerController);
        StartGame();
    }
    // Kept apart from SetUp so that a test can delete the game and start a new one for each of its
    // cases.
    void StartGame()
    {
        Start(Character(1, GetTagFromId(kPlayerCountry)) + Held(kPlayerCountry, 1)
              + Country(GetTagFromId(kPlayerCountry), 1));
        GetScheduler()->ExecuteDue();
    }
    void TearDown() override
    {
        // The connection query and the session are taken away before the game, so nothing done
        // while it is deleted can meet a session.
        SetSessionConnectedQuery(nullptr);
        DeleteDirectPlay();
        DeleteGame();
        DeleteInterface();
        DeleteConfig();
        GameWorld::TearDown();
    }

    /// The question of the key put to the player with the context, answered by Return
    /// (its OK) and run.
    static void AnswerOk(const char* key, std::int32_t context)
    {
        auto* box = new CQuestionBox(key, context);
        auto enter = MakeEvent<CTQInputEvent>(CTQEVT_KEYUP, kSystemId);
        enter->Set(CTQInputEventData::code, kReturnKey);
        EXPECT_EQ(box->HandleEvent(enter.get()), 1);
        // The box is taken off the interface before it is deleted, so the window list keeps no
        // pointer to it. The answer is already in the scheduler by then and is run without the
        // box.
        GetInterface()->RemoveWindow(box);
        delete box;
        GetScheduler()->ExecuteDue();
    }
    /// The game ends that went out to every player: the type is the little-endian word
    /// after the start token and the length word.
    static std::vector<std::uint32_t> GameEndsSentToAll(const FakeDirectPlayScope& fake)
    {
        std::vector<std::uint32_t> types;
        // Outgoing events are held until they are sent; without this call the list of sent
        // messages would lack them.
        GetScheduler()->SendOutgoing();
        for (const FakeDirectPlay::Sent& message : fake.Sent()) {
            // Byte 0 is the token and bytes 1 and 2 the length, so the type starts at byte 3: 75,
            // 0, 0, 0 gives 75. The top byte is made unsigned before the shift by 24, which could
            // otherwise reach the sign bit.
            const std::uint32_t type = message.bytes.at(3) | message.bytes.at(4) << 8 | message.bytes.at(5) << 16
                                       | static_cast<std::uint32_t>(message.bytes.at(6)) << 24;
            if (type == kGameEnd && message.player == CDirectPlay::kAllPlayers) {
                types.push_back(type);
            }
        }
        return types;
    }
};

TEST_F(QuitAnswerTest, OkToAQuitQuestionEndsTheGameHereAndOnTheHostForEveryone)
{
    enum class Machine { alone, client, host };
    struct Case {
        Machine machine;
        const char* question;
        std::vector<std::uint32_t> sent;
    };
    const Case cases[] = {
        {Machine::alone, "QUIT", {}},
        {Machine::client, "QUITCLIENT", {}},
        {Machine::host, "QUITHOST", {kGameEnd}},
    };
    for (const Case& c : cases) {
        // A game that has ended stays ended, so each case needs a new one; SetUp's game makes way
        // for the first.
        DeleteGame();
        StartGame();
        // Declared inside the loop, the fake starts with no messages for each case, and it
        // outlives the session, which is deleted at the end of the round.
        FakeDirectPlayScope fake;
        CDirectPlay* session = CreateDirectPlay();
        if (c.machine != Machine::alone) {
            fake.Open(*session, c.machine == Machine::host);
        }
        // The query answers yes in all three cases, even for the machine alone. What tells them
        // apart is whether the session was opened, and whether as host.
        SetSessionConnectedQuery([] { return true; });
        CTQPlayer& player = *GetLocalPlayer();
        // A window is opened first, so that the plain window and the empty history checked below
        // are the work of the game end.
        player.ShowWindow(CTQPlayer::kCountryWindow, 1);

        AnswerOk(c.question, 0);
        EXPECT_TRUE(GetGame()->IsGameOverConfirmed()) << c.question;
        EXPECT_TRUE(GetGame()->HasEnded()) << c.question << ": the game end processed here";
        EXPECT_EQ(player.GetCurrentWindow(), CTQPlayer::kPlainWindow) << c.question;
        EXPECT_EQ(player.GetMapViewCount(), 0U) << c.question << ": no history kept";
        // Ending the game here is common to all three, but the host alone sends the end to every
        // player; a client that leaves must not end the game for the others.
        EXPECT_EQ(GameEndsSentToAll(fake), c.sent) << c.question;
        SetSessionConnectedQuery(nullptr);
        DeleteDirectPlay();
    }
}

TEST_F(QuitAnswerTest, OtherAnswersAndOtherQuestionsDoNothing)
{
    // The context decides, not the button: OK with 1 is the answer to another question, and the
    // quit question goes by 0.
    AnswerOk("CONFIRMDISBAND", 1);
    auto no = MakeEvent<CTQQuestionEvent>(CTQEVT_QUESTIONBOX_CANCEL, GetLocalPlayer()->GetId());
    no->Set(CTQQuestionData::context, 0U);
    // The cancelled quit question is still taken, with 3, though it leaves the game running.
    EXPECT_EQ(GetLocalPlayer()->HandleEvent(no.get()), 3);
    EXPECT_FALSE(GetGame()->IsGameOverConfirmed());
    EXPECT_FALSE(GetGame()->HasEnded());
}

} // namespace
