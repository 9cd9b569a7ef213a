/** @file CBattleWindowTest.cpp Tests of the battle window: the men's numbers, the troop rows' texts, the phase with its picture, caption and sound, the regiments that leave and the leader a click chooses. */
#include "windows/CBattleWindow.h"
#include "windows/CLandBattleWindow.h"

#include "drawing/CImage.h"
#include "drawing/CPaletteDB.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CPortrait.h"
#include "graphics/PortraitSheets.h"
#include "military/CTQCombat.h"
#include "military/CTQLandCombatant.h"
#include "platform/sound/PlaySample.h"
#include "support/PlayingSamples.h"
#include "platform/win32/Timer.h"
#include "support/ButtonFixture.h"
#include "support/StandInVideo.h"
#include "support/TestTexts.h"
#include "widgets/BoxInput.h"
#include "widgets/CBoxEntry.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQStatusBar.h"
#include "widgets/CharacterWindowOpener.h"
#include "world/CGameMap.h"
#include "world/MapModeRecord.h"
#include "windows/CRegimentBoxEntry.h"

#include "DrawnText.h"

#include "PlayerWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The colour laid over the screen before a draw. A pixel that still has it afterwards was not
// drawn on, so the test pictures must not use it.
constexpr std::uint16_t kPaper = kWindowPaper;

// What the window's timers read as the present: the time source set in SetUp returns this
// variable, so time stands still until PassTicks moves it.
Tarsk::TimerClock::time_point g_now;
// Ticks since g_start, set back to 0 for each test. The time is worked out from this sum and not
// added up step by step, so rounding does not pile up.
std::int64_t g_ticks = 0;
/// Each test's clock starts an hour after the last one's: one time of the next sound
/// serves the whole program, and an earlier test's sound must not hold this one's.
Tarsk::TimerClock::time_point g_start = Tarsk::TimerClock::time_point{} + std::chrono::hours(100000);

/// The local player's army in battle against b's in province 1, at 1024 x 768: the
/// window's pictures (a background of 4 x 4 pixels, seven phase frames 16 wide of their own
/// colours), the two fonts of varied blocks, the texts of the keys, boys of ten
/// as the regiments' leaders (the generic boy's picture, opaque all over), the clock on
/// a time the test moves, and the character window's shower recorded.
class BattleWindowTest : public PlayerWorld {
protected:
    static constexpr TestColour kBackground = {104, 72, 48};
    // Seven different colours, so one pixel on the screen tells which frame of the strip was
    // drawn.
    static constexpr TestColour kFrames[7] = {{8, 8, 200},  {8, 200, 8},   {200, 8, 8},  {200, 200, 8},
                                              {8, 200, 200}, {200, 8, 200}, {96, 96, 96}};

    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        // Before the player's own windows load them.
        folder_.Write("gfx/interface/battle_bground.bmp", FlatBitmap(4, 4, kBackground));
        // Integer division turns the column into the frame: columns 80 to 95 give 5, the frame the
        // retreat test looks for.
        folder_.Write("gfx/interface/battle_phases.bmp",
                      ColumnsBitmap(7 * 16, 16, [](std::int32_t x) { return kFrames[x / 16]; }));
        PlayerWorld::SetUp();
        CreateFontDatabase();
        fonts_ = std::make_unique<WindowFonts>(folder_);
        LoadTestTexts(folder_, {{"TOTALMEN", "men"},
                                {"BATTLE_OF", "Battle of"},
                                {"PHASE_RETREAT", "Retreat"},
                                {"PHASE_PURSUE", "Pursuit"},
                                {"ATTACKER", "Attacker"},
                                {"DEFENDER", "Defender"},
                                {"TTYPE_HEAVCAV", "Knights"},
                                {"TTYPE_LIGHCAV", "Riders"},
                                {"TTYPE_MILITIA", "Peasants"},
                                {"TTYPE_MILITIA_DESC", "Peasants with spears"}});
        folder_.Write("gfx/palette/portraits.bmp", FlatGreyPicture(1, 5));
        folder_.Write("gfx/palette/screen.bmp", FlatGreyPicture(1, 5));
        CVideo::SetGlobalPalette("screen.bmp");
        folder_.Write("gfx/portraits/generic_boy.bmp", FlatGreyPicture(128, 5));
        // The sheets are loaded only after the palettes and the boy's picture have been written to
        // the folder.
        LoadPortraitSheets();
        g_ticks = 0;
        // An hour is 216000 ticks, far beyond the 480 between two sounds, so a wait left by an
        // earlier test has run out.
        g_start += std::chrono::hours(1);
        g_now = g_start;
        Tarsk::SetTimeSource([] { return g_now; });
        // Two records for two ways to the character window: a click on a regiment's leader ends in
        // shown_, one on the leader of a side in opened_. Both functions capture this fixture, so
        // TearDown has to replace them before it is destroyed.
        SetCharacterWindowShower([this](CCharacter& character) { shown_.push_back(&character); });
        SetCharacterWindowOpener([this](CCharacter& character) { opened_.push_back(&character); });
        BuildStatusBarColours();

        own_ = &Army(*player_, 1);
        foe_ = &Army(b_, 1);
        // The local player attacks and b defends. In the tests GetRegiments(true) is therefore the
        // row of own_ and GetRegiments(false) that of foe_.
        combat_ = std::make_unique<CTQCombat>(*GetProvince(1), NewDynamicId(), std::make_unique<CTQLandCombatant>(true),
                                              std::make_unique<CTQLandCombatant>(false));
        combat_->JoinAttackers(own_);
        combat_->JoinDefenders(foe_);
        // The window is given nothing but the player, so the battle has to be found through him;
        // his army is selected before the window is built.
        player_->SelectUnit(*own_);
        window_ = std::make_unique<CBattleWindow>(player_.get());
    }

    // Takes things down against the order of SetUp: the window goes before the battle it shows,
    // the battle before the armies' world, and the portraits and fonts before the palettes. The
    // battle may be gone already, since some tests end it themselves.
    void TearDown() override
    {
        window_.reset();
        player_->GetSelectedUnits().RemoveAll();
        if (combat_ != nullptr) {
            EndBattle();
        }
        SetCharacterWindowShower({});
        SetCharacterWindowOpener({});
        Tarsk::SetTimeSource({});
        FreePortraitSheets();
        fonts_.reset();
        DeleteFontDatabase();
        GetPaletteDatabase().DeleteAll();
        PlayerWorld::TearDown();
    }

    /// The battle is over: its armies leave it and it goes.
    void EndBattle()
    {
        // Both directions of the link are cut before the battle is destroyed: the armies forget
        // its id, and its two sides forget the armies. Afterwards combat_ is null, which TearDown
        // checks, so this must not be called a second time.
        for (CTQUnit* army : {own_, foe_}) {
            army->LeaveCombat(combat_->GetId());
        }
        combat_->GetAttacker().GetUnits().RemoveAll();
        combat_->GetDefender().GetUnits().RemoveAll();
        combat_.reset();
    }

    /// A regiment of the army, led by a boy of ten of the name.
    CDivision& Regiment(CTQUnit& army, const CMilitaryComposition& troops, const char* leaderName)
    {
        auto leader = std::make_unique<CCharacter>();
        // The count is read before the new leader is added, so the ids run 100, 101, 102 and no
        // two leaders of a test share one.
        leader->SetId(CTQID{kCharacterKind, 100 + static_cast<std::int32_t>(leaders_.size())});
        leader->SetBirthDate(CDate(10, 3, 1090));
        leader->SetName(leaderName);
        CDivision& division = AddDivision(army, troops);
        division.SetCommander(leader.get());
        division.SetName(leaderName);
        // The regiment was given only a bare pointer to its commander, so the character is kept
        // here for the rest of the test.
        leaders_.push_back(std::move(leader));
        return division;
    }

    static CImage& Screen() { return *CVideo::GetDrawingImage(); }

    // Wipes the screen and draws one frame, so whatever is found afterwards comes from this draw
    // and not from an earlier one.
    void DrawOnPaper()
    {
        Screen().Fill(kPaper);
        window_->Draw(0);
    }

    // Puts the pointer into the shared input state as well as into the event, so code that reads
    // either of them sees the same place. The mouse button's state is not touched; a test that
    // needs it sets it itself.
    int Send(std::uint32_t type, std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        return SendInput(*window_, type, x, y);
    }

    /// The system's ticks, 60 a second, go on.
    static void PassTicks(std::int64_t ticks)
    {
        g_ticks += ticks;
        // Rounds up to whole microseconds, so that a reader who converts back and cuts off the
        // fraction gets the same tick. One tick is 16666.67 microseconds: 16667 reads back as 1,
        // while 16666 would read back as 0. The 480 ticks are exactly 8 seconds.
        g_now = g_start + std::chrono::microseconds((g_ticks * 1000000 + 59) / 60);
    }

    StandInVideo video_{1024, 768};
    std::unique_ptr<WindowFonts> fonts_;
    std::vector<std::unique_ptr<CCharacter>> leaders_;
    std::vector<CCharacter*> shown_;
    std::vector<CCharacter*> opened_;
    // Neither army is owned here; own_ and foe_ only point to what Army returned.
    CTQUnit* own_ = nullptr;
    CTQUnit* foe_ = nullptr;
    // Null once a test has ended the battle.
    std::unique_ptr<CTQCombat> combat_;
    std::unique_ptr<CBattleWindow> window_;
};

TEST_F(BattleWindowTest, TheLandBattlesWindowTakesTheBattleAsTheBattleWindowDoesWithNoProvinceLeftSelected)
{
    CreateGameMap();
    // A province is selected beforehand, so the 0 expected below is a change the window made and
    // not the starting state.
    SetSelectedProvince(1);
    CLandBattleWindow land(player_.get());
    land.Refresh();
    EXPECT_EQ(land.GetCombatId(), combat_->GetId());
    EXPECT_NE(land.GetRegiments(true), nullptr);
    EXPECT_EQ(GetSelectedProvince(), 0);
    DeleteGameMap();
}

TEST_F(BattleWindowTest, TheMenOfASideShowTheThousandsApartAndTheRestInThreeDigits)
{
    // The fraction is cut off, not rounded: 12345.9 gives 12 thousands and 345. The rest is filled
    // with zeros to three digits, so 1005 becomes "1 005", but only when there are thousands
    // before it.
    const struct {
        float men;
        const char* text;
    } cases[] = {
        {999.0F, "999 men"},
        {1000.0F, "1 000 men"},
        {1005.0F, "1 005 men"},
        {12345.9F, "12 345 men"},
    };
    CDivision& attackers = Regiment(*own_, TroopsOf(6, 1.0F), "Aldo");
    CDivision& defenders = Regiment(*foe_, TroopsOf(6, 1.0F), "Bero");
    window_->Refresh();
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The troops change after the only Refresh, so the numbers must be counted anew at each
        // draw. The two sides use different arms, 6 and 5, as the total must not depend on the
        // arm.
        attackers.SetTroops(TroopsOf(6, c.men));
        defenders.SetTroops(TroopsOf(5, c.men));
        DrawOnPaper();
        ExpectScreenText("gfx\\fonts\\proformaB12.bmp", c.text, 100, 220, white, TextAlign::kLeft, 100, 110);
        DrawOnPaper();
        ExpectScreenText("gfx\\fonts\\proformaB12.bmp", c.text, 20, 548, white, TextAlign::kLeft, 20, 110);
    }
    // A routed regiment's men are not counted.
    defenders.SetRouted();
    // The regiment still has the 12345.9 men of the last case, so the 0 can only come from the
    // rout.
    DrawOnPaper();
    ExpectScreenText("gfx\\fonts\\proformaB12.bmp", "0 men", 20, 548, white, TextAlign::kLeft, 20, 110);
}

TEST_F(BattleWindowTest, TheTroopRowsNameTheirTypeFrom334Through452WhateverTheXAndWithOrWithoutTheBattle)
{
    // Seven rows of 17 pixels start at 334: the first ends at 350, the second starts at 351, the
    // last covers 436 to 452, and 453 is outside. A null drop-down text here means that it is not
    // checked, not that there is none.
    const struct {
        std::int32_t y;
        const char* tooltip;
        const char* dropDown;
    } cases[] = {
        {333, nullptr, nullptr},
        {334, "Knights", nullptr},
        {350, "Knights", nullptr},
        {351, "Riders", nullptr},
        {436, "Peasants", "Peasants with spears"},
        {452, "Peasants", "Peasants with spears"},
        {453, nullptr, nullptr},
    };
    window_->Refresh();
    // The pass with the battle must come first, as ending it cannot be undone. The second pass
    // shows that the rows' names need no battle behind them.
    for (const bool battleGoesOn : {true, false}) {
        if (!battleGoesOn) {
            EndBattle();
        }
        for (const auto& c : cases) {
            for (const std::int32_t x : {0, 500}) {
                SCOPED_TRACE(testing::Message() << "y " << c.y << " x " << x << " battle " << battleGoesOn);
                const char* tooltip = window_->GetTooltip(x, c.y);
                // A null tooltip is turned into a word first, because a string cannot be built
                // from a null pointer.
                EXPECT_EQ(tooltip != nullptr ? std::string(tooltip) : "none",
                          c.tooltip != nullptr ? std::string(c.tooltip) : "none");
                if (c.dropDown != nullptr) {
                    EXPECT_STREQ(window_->GetDropDownText(x, c.y), c.dropDown);
                }
            }
        }
    }
}

TEST_F(BattleWindowTest, ARetreatShowsItsFrameAndCaptionAndItsSoundStartsAtMostOnceIn480Ticks)
{
    Regiment(*own_, TroopsOf(0, 10.0F), "Aldo");
    combat_->SetPhase(CTQCombat::kRetreat);
    window_->Refresh();
    DrawOnPaper();
    // Frame 5 of the strip at (8, 80), 16 wide and high.
    EXPECT_EQ(PixelAt(Screen(), 8, 80), kFrames[5].Packed());
    // The opposite corner of the same frame, 8 + 15 and 80 + 15, so the whole frame is shown and
    // not just its first pixel.
    EXPECT_EQ(PixelAt(Screen(), 23, 95), kFrames[5].Packed());
    EXPECT_EQ(std::string(player_->GetHeaderText()), std::string("Battle of ") + GetProvince(1)->GetName());
    ExpectScreenText("gfx\\fonts\\proforma12.bmp", "Retreat", 124, 155, CVideo::MakeColor(255, 255, 255), TextAlign::kCentre,
               60, 128);

    // The mouse moving over the window is no move order: the sound of the phase plays.
    GetPlayedSamples() = PlayedSamples();
    // Input is what starts the sound here: the count is reset after the draw, and the first mouse
    // move brings it to 1.
    Send(CTQEVT_MOUSEMOVE, 200, 700);
    EXPECT_EQ(GetPlayedSamples().count, 1);
    EXPECT_EQ(GetPlayedSamples().last, 10);
    // One tick short of the interval, so the next move must stay silent; the single tick that
    // follows completes the 480.
    PassTicks(479);
    Send(CTQEVT_MOUSEMOVE, 201, 700);
    EXPECT_EQ(GetPlayedSamples().count, 1);
    PassTicks(1);
    Send(CTQEVT_MOUSEMOVE, 202, 700);
    EXPECT_EQ(GetPlayedSamples().count, 2);
    EXPECT_EQ(GetPlayedSamples().last, 10);
    // Another phase waits for the same start: one time serves every battle.
    combat_->SetPhase(CTQCombat::kPursue);
    // The last sound began at tick 480, so the next may start at 960. At 580 the new phase is
    // still held back; 380 ticks later it is 960 and the pursuit's own sound, 9, plays.
    PassTicks(100);
    Send(CTQEVT_MOUSEMOVE, 203, 700);
    EXPECT_EQ(GetPlayedSamples().count, 2);
    PassTicks(380);
    Send(CTQEVT_MOUSEMOVE, 204, 700);
    EXPECT_EQ(GetPlayedSamples().last, 9);
}

TEST_F(BattleWindowTest, APhasesSoundStillPlayingIsNotStartedAgainWhenTheIntervalHasPassed)
{
    // Gives sample 10 a real playing state, which the test above does without. Starting a sound
    // depends on two things, the interval and the sample having ended, and here the second is
    // tried alone.
    const PlayingSamples sounds(folder_, {10});
    ASSERT_TRUE(sounds.Loaded());
    Regiment(*own_, TroopsOf(0, 10.0F), "Aldo");
    combat_->SetPhase(CTQCombat::kRetreat);
    window_->Refresh();
    GetPlayedSamples() = PlayedSamples();
    Send(CTQEVT_MOUSEMOVE, 200, 700);
    ASSERT_EQ(GetPlayedSamples().count, 1);
    ASSERT_TRUE(IsSamplePlaying(10));
    PassTicks(480);
    Send(CTQEVT_MOUSEMOVE, 201, 700);
    EXPECT_EQ(GetPlayedSamples().count, 1) << "the retreat's sound still plays";
    // No tick passes between the sound's end and the next move, which must start it again at once.
    // A start refused because the sound still played must therefore not begin a new wait of 480
    // ticks.
    PlayingSamples::PlayOut(10);
    Send(CTQEVT_MOUSEMOVE, 202, 700);
    EXPECT_EQ(GetPlayedSamples().count, 2) << "once it has played out";
    EXPECT_EQ(GetPlayedSamples().last, 10);
}

TEST_F(BattleWindowTest, ARegimentDestroyedInTheBattleLeavesItsBoxAtTheNextInput)
{
    Regiment(*own_, TroopsOf(0, 10.0F), "Aldo");
    CDivision& lost = Regiment(*own_, TroopsOf(0, 10.0F), "Berno");
    Regiment(*foe_, TroopsOf(0, 10.0F), "Cato");
    window_->Refresh();
    ASSERT_NE(window_->GetRegiments(true), nullptr);
    EXPECT_EQ(window_->GetRegiments(true)->GetDisplayOrder().size(), 2U);
    EXPECT_EQ(window_->GetRegiments(false)->GetDisplayOrder().size(), 1U);

    own_->Remove(&lost);
    // Remove only takes the regiment out of the army; destroying it is left to the caller.
    delete &lost;
    // The row outlives its regiment until the next input. An entry is made from the regiment's id,
    // so it can find out then that there is no such regiment any more.
    EXPECT_EQ(window_->GetRegiments(true)->GetDisplayOrder().size(), 2U);
    Send(CTQEVT_MOUSEMOVE, 500, 700);
    EXPECT_EQ(window_->GetRegiments(true)->GetDisplayOrder().size(), 1U);
    EXPECT_EQ(window_->GetRegiments(false)->GetDisplayOrder().size(), 1U);
}

TEST_F(BattleWindowTest, AClickOnARegimentsLeaderMakesHimTheCharacterWindowsManAndItsNameAndTroopsShowOverIt)
{
    Regiment(*own_, TroopsOf(0, 30.0F), "Aldo");
    window_->Refresh();
    // The box stands at (24, 260) each frame; its first quarter-size portrait at its left.
    DrawOnPaper();
    EXPECT_STREQ(window_->GetTooltip(30, 270), "Aldo");
    // The name comes first, then a line for the one arm the regiment has; arms without men are not
    // listed.
    EXPECT_EQ(std::string(window_->GetDropDownText(30, 270)), "Aldo\nKnights: 30\n");
    // The mouse passing over it or a press alone chooses nobody.
    Send(CTQEVT_MOUSEMOVE, 30, 270);
    // The button's state is set by hand next to each event, as Send passes only the event and the
    // place.
    GetInputState().leftButtonDown = true;
    Send(CTQEVT_MOUSELBDOWN, 30, 270);
    EXPECT_TRUE(shown_.empty());
    GetInputState().leftButtonDown = false;
    Send(CTQEVT_MOUSELBUP, 30, 270);
    ASSERT_EQ(shown_.size(), 1U);
    EXPECT_EQ(shown_[0]->GetName(), std::string("Aldo"));
    // The entry answers for its portrait, which took the click.
    CRegimentBoxEntry entry(own_->GetHead()->data->GetId());
    ASSERT_NE(entry.GetDrawable(), nullptr);
    EXPECT_EQ(SendInput(entry, CTQEVT_MOUSELBDOWN, 60, 60), kTaken);
    EXPECT_EQ(SendInput(entry, CTQEVT_MOUSELBUP, 60, 60), kTaken);
    EXPECT_EQ(shown_.size(), 2U);
}

TEST_F(BattleWindowTest, ARoutedRegimentsPortraitIsMarkedAtEachInputAndTheMarkGoesWhenItRallies)
{
    CDivision& regiment = Regiment(*own_, TroopsOf(0, 30.0F), "Aldo");
    window_->Refresh();
    auto* portrait = dynamic_cast<CPortrait*>(window_->GetRegiments(true)->GetDisplayOrder().at(0)->GetDrawable());
    ASSERT_NE(portrait, nullptr);
    // A wrong mark is put on by hand, so that its absence after the input proves that the window
    // sets both marks and does not merely add one. A routed regiment is shown with the withdrawn
    // mark, not with the one called routed.
    portrait->SetPart(CPortrait::kBattleRouted, 1);
    regiment.SetRouted();
    Send(CTQEVT_MOUSEMOVE, 500, 700);
    EXPECT_TRUE(portrait->IsPartShown(CPortrait::kBattleWithdrawn));
    EXPECT_FALSE(portrait->IsPartShown(CPortrait::kBattleRouted));
    regiment.SetReady();
    // The pointer has not moved since the last input, so the mark follows the regiment's state at
    // each event and not a change of place.
    Send(CTQEVT_MOUSEMOVE, 500, 700);
    EXPECT_FALSE(portrait->IsPartShown(CPortrait::kBattleWithdrawn));
}

TEST_F(BattleWindowTest, OnceTheBattleIsOverTheWindowDrawsNothingOfItAndInputTurnsBackToTheArmy)
{
    window_->Refresh();
    // The battle ends after the window has taken it up, so the window still remembers a battle
    // that no longer exists when it draws.
    EndBattle();
    Screen().Fill(kPaper);
    window_->Draw(0);
    EXPECT_EQ(PixelAt(Screen(), 8, 80), kPaper);
    player_->ShowWindow(CTQPlayer::kBattleWindow, 1);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kBattleWindow);
    // The input goes to the player's own battle window, not to window_, because the change of the
    // current window is the player's. His army is still selected, so there is a unit to turn back
    // to.
    SendInput(*player_->GetWindow(CTQPlayer::kBattleWindow), CTQEVT_MOUSEMOVE, 500, 700);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow);
}

TEST_F(BattleWindowTest, EachSidesPartsStandWhereThePanelHasThemAndItsLeaderOpensTheCharacterWindow)
{
    // Values by arm: heavy cavalry first, light cavalry second, militia last. The numbers differ
    // in length so that the alignment of each column shows.
    Regiment(*own_, CMilitaryComposition::FromValues({1, 22, 0, 0, 0, 0, 777}), "Aldo");
    Regiment(*foe_, CMilitaryComposition::FromValues({4444, 0, 0, 0, 0, 0, 5}), "Bero").SetMorale(0.5F);
    // The combat takes its sides' leaders at each round.
    CCharacter* attacker = combat_->GetAttacker().GetLeader();
    CCharacter* defender = combat_->GetDefender().GetLeader();
    ASSERT_NE(attacker, nullptr);
    ASSERT_NE(defender, nullptr);
    window_->Refresh();
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const std::uint16_t black = CVideo::MakeColor(0, 0, 0);
    const char* bold = "gfx\\fonts\\proformaB12.bmp";
    const char* small = "gfx\\fonts\\proforma12.bmp";
    // The attackers' counts end at 96 and the defenders' begin at 132, one column on each side of
    // the rows. The rows are those of the tooltips: 334 + 6 * 17 = 436 for the militia. An arm
    // without men shows a 0.
    const struct {
        const char* what;
        const char* font;
        std::string text;
        std::int32_t x;
        std::int32_t y;
        std::uint16_t colour;
        TextAlign align;
        std::int32_t left;
    } texts[] = {
        {"attacker's word", bold, "Attacker", 12, 308, black, TextAlign::kLeft, 0},
        {"defender's word", bold, "Defender", 228, 474, black, TextAlign::kRight, 150},
        {"attacker's leader", bold, "Aldo", 100, 186, white, TextAlign::kLeft, 96},
        {"defender's leader", bold, "Bero", 20, 512, white, TextAlign::kLeft, 16},
        {"attacker's heavy cavalry", small, "1", 96, 334, 0xFFFF, TextAlign::kRight, 40},
        {"attacker's militia", small, "777", 96, 436, 0xFFFF, TextAlign::kRight, 40},
        {"defender's heavy cavalry", small, "4444", 132, 334, 0xFFFF, TextAlign::kLeft, 128},
        {"defender's light cavalry", small, "0", 132, 351, 0xFFFF, TextAlign::kLeft, 128},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.what);
        DrawOnPaper();
        ExpectScreenText(t.font, t.text, t.x, t.y, t.colour, t.align, t.left, 90);
    }

    // The background from (0, 70); the morale bars inside their black borders,
    // the attacker's full, the defender's at half its 116 columns, each in its colour.
    Screen().Fill(kPaper);
    EXPECT_EQ(window_->Draw(0), 0);
    EXPECT_EQ(PixelAt(Screen(), 0, 70), kBackground.Packed());
    // The portraits in their boxes: the leaders' at half size, the regiments' at a quarter.
    for (const CPoint inside : {CPoint{30, 190}, CPoint{166, 510}, CPoint{30, 270}, CPoint{26, 586}}) {
        EXPECT_NE(PixelAt(Screen(), inside.x, inside.y), kPaper) << inside.x;
    }
    // Opposite outer corners of the two bars: each is 120 by 18 pixels with its border. The border
    // is 2 pixels wide at the sides, which leaves 116 columns for the fill, 102 to 217 for the
    // attacker.
    for (const CPoint corner : {CPoint{100, 202}, CPoint{219, 219}, CPoint{20, 528}, CPoint{139, 545}}) {
        EXPECT_EQ(PixelAt(Screen(), corner.x, corner.y), CVideo::MakeColor(0, 0, 0)) << corner.x;
    }
    // The columns just outside the bar, 99 and 220, keep the paper, so neither the border nor the
    // fill runs over.
    EXPECT_EQ(PixelAt(Screen(), 99, 205), kPaper);
    EXPECT_EQ(PixelAt(Screen(), 220, 205), kPaper);
    const std::uint16_t attackerFill = PixelAt(Screen(), 102, 205);
    EXPECT_EQ(PixelAt(Screen(), 217, 217), attackerFill);
    // Half of 116 is 58 columns, so at a morale of 0.5 the fill covers 22 to 79, and the empty
    // part runs from 80 to 137 in one colour.
    const std::uint16_t defenderFill = PixelAt(Screen(), 22, 531);
    EXPECT_EQ(PixelAt(Screen(), 79, 543), defenderFill);
    EXPECT_NE(PixelAt(Screen(), 80, 531), defenderFill);
    EXPECT_EQ(PixelAt(Screen(), 80, 531), PixelAt(Screen(), 137, 543));
    EXPECT_NE(attackerFill, defenderFill);

    // Each leader's half-size portrait at the left of its box: (24, 182) and (160, 502).
    Send(CTQEVT_MOUSELBDOWN, 26, 200);
    Send(CTQEVT_MOUSELBUP, 26, 200);
    Send(CTQEVT_MOUSELBDOWN, 162, 520);
    Send(CTQEVT_MOUSELBUP, 162, 520);
    EXPECT_EQ(opened_, (std::vector<CCharacter*>{attacker, defender}));
}

TEST_F(BattleWindowTest, AfterTheRetreatOfTheDefendersRegimentItLeavesTheirRowToo)
{
    Regiment(*own_, TroopsOf(0, 10.0F), "Aldo");
    CDivision& lost = Regiment(*foe_, TroopsOf(0, 10.0F), "Cato");
    window_->Refresh();
    foe_->Remove(&lost);
    delete &lost;
    Send(CTQEVT_MOUSEMOVE, 500, 700);
    // The last regiment of the side has gone, yet the box itself must remain: it is read here
    // without a null check and has to be empty.
    EXPECT_TRUE(window_->GetRegiments(false)->GetDisplayOrder().empty());
}

} // namespace
