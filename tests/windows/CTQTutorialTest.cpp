/** @file CTQTutorialTest.cpp Tests of the tutorial's country: its file read into parts, its position restored from a save, and its step machine on fake ticks. */
#include "windows/CTQTutorial.h"

#include "PlayerWorld.h"

#include "ai/WarRequests.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/LocalPlayerState.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "support/StandInVideo.h"
#include "military/CTQSelectedUnitList.h"
#include "scenario/TutorialPosition.h"
#include "drawing/CVideo.h"
#include "events/SessionEvents.h"
#include "support/QueuedEvents.h"
#include "support/TestTexts.h"
#include "widgets/CInterface.h"
#include "widgets/CTQInterfaceBaseBtn.h"
#include "widgets/MessageTypeTable.h"
#include "windows/CTutorialWindow.h"
#include "world/MapDisplay.h"
#include "world/ProvinceTable.h"
#include "windows/CPlayerInfoArrow.h"
#include "widgets/TutorialButtons.h"
#include "world/CGameMap.h"
#include "world/MapModeRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using TC = TutorialCommand;

constexpr const char* kHeader = "command;flag;number;spare;p1;p2;p3;p4;p5;p6;p7;p8;p9;p10;p11;p12;p13;p14;p15;p16;p17;p18;p19";

/// A row of the file as the tutorial's writers give it: the command, the three number
/// columns and the parameters, padded with empty fields to the 19 of a list.
std::string Row(const std::string& command, int flag, int number, int spare, const std::vector<std::string>& parameters = {})
{
    std::string row = command + ";" + std::to_string(flag) + ";" + std::to_string(number) + ";" + std::to_string(spare);
    for (std::size_t i = 0; i < std::max<std::size_t>(parameters.size(), 19); ++i) {
        row += ";" + (i < parameters.size() ? parameters[i] : std::string());
    }
    return row;
}

std::vector<std::int32_t> Zeros(std::size_t n)
{
    return std::vector<std::int32_t>(n, 0);
}

std::vector<std::int32_t> Join(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// The tutorial as the local player of slot 4 in a tutorial game, with the demo's
/// interface buttons, and the game map.
class TutorialTest : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
        folder_.CopyDataFrom(demo / "gfx" / "interface", "gfx/interface");
        std::filesystem::copy_file(demo / "db" / "buttons.txt", folder_.Root() / "db" / "buttons.txt",
                                   std::filesystem::copy_options::overwrite_existing);
        SetTutorial(true);
        CreateGameMap();
        player_.reset();
        tutorial_ = new CTQTutorial(kPlayerSlot);
        player_.reset(tutorial_);
        SetCountryAt(kPlayerSlot, player_.get());
        rulerP_.SetCountry(player_.get());
        player_->SetRuler(&rulerP_);
    }
    void TearDown() override
    {
        if (player_ != nullptr) {
            player_->GetSelectedUnits().RemoveAll();
        }
        player_.reset();
        DeleteGameMap();
        SetWaitingForPlayers(false);
        SetTutorial(false);
        PlayerWorld::TearDown();
    }

    /// The tutorial's parts from a file of the header and the rows, each ended by a CR LF.
    void Read(const std::vector<std::string>& rows)
    {
        std::string file = std::string(kHeader) + "\r\n";
        for (const std::string& row : rows) {
            file += row + "\r\n";
        }
        folder_.Write("db/lesson.csv", file);
        tutorial_->ReadParts("db\\lesson.csv");
    }
    /// The command of the part being run; Unknown between parts.
    TC Current() const
    {
        return tutorial_->GetCurrentPart() != nullptr ? tutorial_->GetCurrentPart()->command : TC::Unknown;
    }
    /// Steps the tutorial until it holds at a part, at most n ticks: the ticks taken.
    int StepUntilWaiting(int n)
    {
        for (int tick = 1; tick <= n; ++tick) {
            tutorial_->Step();
            if (tutorial_->GetCurrentPart() != nullptr) {
                return tick;
            }
        }
        return n;
    }

    CTQTutorial* tutorial_ = nullptr;
};

TEST_F(TutorialTest, EachRowGivesAPartByItsCommandsFormOfParameters)
{
    const struct {
        std::string row;
        TC command;
        std::vector<std::int32_t> values;
        std::uint32_t flag;
        std::int32_t number;
        std::int32_t spare;
    } cases[] = {
        // Names are compared without regard to case.
        {Row("showmessage", 0, 5, 2, {"TUT_HELLO", "junk"}), TC::ShowMessage, {}, 0, -1, 2},
        {Row("AddMessage", 1, 5, 0, {"TUT_HELLO"}), TC::AddMessage, {}, 1, -1, 0},
        // An empty button field is the table's nameless row: 0.
        {Row("DisableButtons", 0, 0, 0, {"BUTTON_SAVE_GAME"}), TC::DisableButtons, Join({12}, Zeros(18)), 0, 0, 0},
        {Row("IsButtonPress", 0, 0, 0, {"button_zoom_out", "NO_SUCH_BUTTON", "BUTTON_EXIT_SORVIK"}), TC::IsButtonPress,
         Join({1, 15}, Zeros(16)), 0, 0, 0},
        // The pair with a 0 ends the points.
        {Row("AddArrowsPos", 0, 0, 0, {"100", "200", "300", "0", "400", "500"}), TC::AddArrowsPos, {100, 200}, 0, 0, 0},
        {Row("AddArrowsPos", 0, 0, 0, {"0", "200", "300", "400"}), TC::AddArrowsPos, {}, 0, 0, 0},
        // Numbers drop their zeros; a field that is no number counts as 0; any flag but 0 is 1.
        {Row("SetProvinceIW", 7, 4, 6, {"0", "12", "x", "9"}), TC::SetProvinceIW, {12, 9}, 1, 4, 6},
        {Row("BuildArmy", -1, 0, 0, {"3"}), TC::BuildArmy, {3}, 1, 0, 0},
        // Unknown and empty tags give no country.
        {Row("DeclareWar", 0, 0, 0, {"QQQQ", "", "----"}), TC::DeclareWar, {}, 0, 0, 0},
        {Row("ENDTUTORIAL", 0, 0, 0), TC::EndTutorial, {}, 0, 0, 0},
        {Row("CheckForArmies", 0, 2, 17, {"5", "6"}), TC::CheckForArmies, {}, 0, 2, 17},
        {Row("WaitForScroll", 0, 3, 0), TC::WaitForScroll, {}, 0, 3, 0},
        {Row("Dance", 1, 2, 3, {"4"}), TC::Unknown, {}, 1, 2, 3},
        {Row("", 0, 0, 0), TC::Unknown, {}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const SPart part = ReadPart([&c] {
            std::vector<std::string> fields;
            std::string field;
            for (const char ch : c.row) {
                if (ch == ';') {
                    fields.push_back(field);
                    field.clear();
                } else {
                    field += ch;
                }
            }
            fields.push_back(field);
            return fields;
        }());
        EXPECT_EQ(part.command, c.command) << c.row;
        EXPECT_EQ(part.values, c.values) << c.row;
        EXPECT_EQ(part.flag, c.flag) << c.row;
        EXPECT_EQ(part.number, c.number) << c.row;
        EXPECT_EQ(part.spare, c.spare) << c.row;
    }
    // The buttons a button row names, without the empty fields.
    EXPECT_EQ(ReadPart({"DisableButtons", "0", "0", "0", "BUTTON_SAVE_GAME", "", ""}).buttons, std::vector<std::int32_t>{12});
    EXPECT_EQ(ReadPart({"IsButtonPress", "0", "0", "0", "", "BUTTON_EXIT_SORVIK", "NONE", "button_zoom_in"}).buttons,
              (std::vector<std::int32_t>{15, 0}));
}

TEST_F(TutorialTest, TheFileGivesItsRowsInOrderAfterTheHeaderAndAMessagesKeysGainTheirEndings)
{
    Read({});
    EXPECT_TRUE(tutorial_->GetParts().empty()) << "a file of its header alone";

    // Ten full pairs of points take 20 fields; a short row moves nothing after it; a
    // last row without its carriage return is no record.
    std::vector<std::string> points;
    for (int i = 1; i <= 10; ++i) {
        points.push_back(std::to_string(10 * i));
        points.push_back(std::to_string(10 * i + 1));
    }
    folder_.Write("db/lesson.csv", std::string(kHeader) + "\r\n" + Row("showmessage", 0, 0, 0, {"TUT_HELLO"}) + "\r\n" +
                                       Row("AddArrowsPos", 0, 0, 0, points) + "\r\n" +
                                       "DisableButtons;0;0;0;BUTTON_SAVE_GAME\r\n" + Row("Dance", 0, 0, 0) + "\r\n" +
                                       "EndTutorial;0;0;0");
    tutorial_->ReadParts("db\\lesson.csv");
    const auto& parts = tutorial_->GetParts();
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0]->command, TC::ShowMessage);
    EXPECT_EQ(parts[0]->texts, (std::vector<std::string>{"TUT_HELLO_NAME", "TUT_HELLO_DESC"}));
    EXPECT_EQ(parts[1]->command, TC::AddArrowsPos);
    EXPECT_EQ(parts[1]->values, (std::vector<std::int32_t>{10, 11, 20, 21, 30, 31, 40, 41, 50, 51, 60, 61, 70, 71, 80, 81,
                                                           90, 91, 100, 101}));
    EXPECT_EQ(parts[2]->values, Join({12}, Zeros(18)));
    EXPECT_EQ(parts[3]->command, TC::Unknown);

    tutorial_->ReadParts("db\\missing.csv");
    EXPECT_EQ(tutorial_->GetParts().size(), 4u) << "a file that does not open adds nothing";
}

// A saved game's count names the part that ran: it runs again and is counted once. The
// count comes from a file: past the queue it empties it, below 1 it removes nothing.
TEST_F(TutorialTest, RestoringAPositionDropsThePartsRunBeforeItAndNeverMoreThanTheQueueHolds)
{
    const struct {
        std::int32_t n;
        std::int32_t counter;
        std::size_t left;
    } cases[] = {{5, 4, 2}, {2, 1, 5}, {1, 0, 6}, {0, 0, 6}, {-3, -3, 6}, {7, 6, 0}, {40, 39, 0}};
    for (const auto& c : cases) {
        player_.reset();
        tutorial_ = new CTQTutorial(kPlayerSlot);
        player_.reset(tutorial_);
        SetCountryAt(kPlayerSlot, player_.get());
        std::vector<std::string> rows;
        for (int spare = 1; spare <= 6; ++spare) {
            rows.push_back(Row("AlwaysSuccess", 0, 0, spare));
        }
        Read(rows);
        RestoreTutorialPosition(c.n);
        EXPECT_EQ(tutorial_->GetPartsStarted(), c.counter) << c.n;
        EXPECT_EQ(GetTutorialPartsStarted(), c.counter) << c.n;
        ASSERT_EQ(tutorial_->GetParts().size(), c.left) << c.n;
        if (c.left > 0) {
            EXPECT_EQ(tutorial_->GetParts().front()->spare, static_cast<std::int32_t>(7 - c.left)) << c.n;
        }
    }
    // Position 5: the next part taken is part 5, and the counter reads 5 again.
    player_.reset();
    tutorial_ = new CTQTutorial(kPlayerSlot);
    player_.reset(tutorial_);
    SetCountryAt(kPlayerSlot, player_.get());
    Read({Row("AlwaysSuccess", 0, 0, 1), Row("AlwaysSuccess", 0, 0, 2), Row("AlwaysSuccess", 0, 0, 3),
          Row("AlwaysSuccess", 0, 0, 4), Row("IsIW", 0, 99, 5)});
    tutorial_->RestorePosition(5);
    tutorial_->Step();
    ASSERT_NE(tutorial_->GetCurrentPart(), nullptr);
    EXPECT_EQ(tutorial_->GetCurrentPart()->spare, 5);
    EXPECT_EQ(tutorial_->GetPartsStarted(), 5);

    player_.reset();
    EXPECT_EQ(GetTutorialPartsStarted(), 0) << "no tutorial, no parts started";
    RestoreTutorialPosition(3); // reaches nobody
}

TEST_F(TutorialTest, OnePartIsTakenATickOnlyOnceThePlayersHaveStartedAndTheTickReachesThePlayerToo)
{
    Read({Row("AlwaysSuccess", 0, 0, 1), Row("StopTime", 0, 0, 2), Row("StartTime", 0, 0, 3)});
    SetWaitingForPlayers(true);
    tutorial_->Step();
    EXPECT_EQ(tutorial_->GetPartsStarted(), 0);
    EXPECT_EQ(tutorial_->GetParts().size(), 3u);
    SetWaitingForPlayers(false);

    const auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
    tutorial_->HandleEvent(tick.get());
    EXPECT_EQ(tutorial_->GetPartsStarted(), 1);
    EXPECT_EQ(tutorial_->GetParts().size(), 2u);
    EXPECT_EQ(tutorial_->GetCurrentPart(), nullptr) << "done at once, gone";
    // Another event takes no part.
    const auto day = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_DAY, kSystemId);
    tutorial_->HandleEvent(day.get());
    EXPECT_EQ(tutorial_->GetPartsStarted(), 1);

    // "StopTime" holds the game days until "StartTime", a tick later.
    tutorial_->Step();
    EXPECT_TRUE(GetLocalPlayerState().dialogOpen);
    tutorial_->Step();
    EXPECT_FALSE(GetLocalPlayerState().dialogOpen);
    EXPECT_EQ(tutorial_->GetPartsStarted(), 3);
    tutorial_->Step(); // an empty queue: nothing more
    EXPECT_EQ(tutorial_->GetPartsStarted(), 3);
}

TEST_F(TutorialTest, WaitForScrollFinishesOnTheTickAfterTheNthStepAndCountsAgainFromNothing)
{
    Read({Row("WaitForScroll", 0, 3, 0), Row("WaitForScroll", 0, 1, 0)});
    CGameMap& map = *GetGameMap();
    const auto scroll = [&map] {
        auto key = MakeEvent<CTQInputEvent>(CTQEVT_KEYUP, kSystemId);
        key->Set(CTQInputEventData::code, 4);
        map.HandleInput(key.get());
        const auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
        map.HandleEvent(tick.get());
    };
    tutorial_->Step();
    scroll();
    scroll();
    EXPECT_EQ(tutorial_->GetScrollCount(), 2);
    tutorial_->Step();
    EXPECT_EQ(Current(), TC::WaitForScroll);
    scroll();
    tutorial_->Step();
    EXPECT_EQ(tutorial_->GetCurrentPart(), nullptr);
    EXPECT_EQ(tutorial_->GetScrollCount(), 0);
    tutorial_->Step();
    EXPECT_EQ(tutorial_->GetCurrentPart()->number, 1) << "the next waits for its own step";

    player_.reset();
    scroll(); // the map tells nobody once the tutorial is gone
}

TEST_F(TutorialTest, ButtonsTheTutorialDisablesStayDisabledUntilItEnablesThemAndAPressIsKeptForLater)
{
    CTQInterfaceBaseBtn* statistics = GetInterfaceButton(player_->GetButtonTable(), BUTTON_VIEW_STATISTICS);
    CTQInterfaceBaseBtn* settings = GetInterfaceButton(player_->GetButtonTable(), BUTTON_GAME_SETTING);
    ASSERT_NE(statistics, nullptr);
    ASSERT_NE(settings, nullptr);
    Read({Row("DisableButtons", 0, 0, 0, {"BUTTON_VIEW_STATISTICS", "BUTTON_VIEW_STATISTICS"}),
          Row("EnableButtons", 0, 0, 0, {"BUTTON_VIEW_STATISTICS"}), Row("EnableButtons", 0, 0, 0, {"BUTTON_VIEW_STATISTICS"}),
          Row("EnableButtons", 0, 0, 0, {"BUTTON_GAME_SETTING"}), Row("IsButtonPress", 0, 0, 0, {"BUTTON_ZOOM_IN"}),
          Row("IsButtonPress", 0, 0, 0, {"BUTTON_GAME_SETTING"}), Row("IsButtonPress", 0, 0, 0, {"BUTTON_ZOOM_OUT"}),
          Row("AlwaysSuccess", 0, 0, 0)});
    tutorial_->Step();
    EXPECT_TRUE(statistics->IsDisabled());
    EXPECT_TRUE(IsButtonLockedByTutorial(BUTTON_VIEW_STATISTICS));
    statistics->Enable();
    EXPECT_TRUE(statistics->IsDisabled()) << "the interface cannot enable a locked button";
    // Disabled twice: the first enabling leaves it locked.
    tutorial_->Step();
    EXPECT_EQ(tutorial_->GetDisabledButtons(), std::vector<std::int32_t>{BUTTON_VIEW_STATISTICS});
    EXPECT_TRUE(statistics->IsDisabled());
    tutorial_->Step();
    EXPECT_TRUE(tutorial_->GetDisabledButtons().empty());
    EXPECT_FALSE(statistics->IsDisabled());
    EXPECT_FALSE(IsButtonLockedByTutorial(BUTTON_VIEW_STATISTICS));
    // A button never disabled is only enabled.
    settings->Disable();
    tutorial_->Step();
    EXPECT_FALSE(settings->IsDisabled());

    // The empty fields' zeros touch no button: zoom-in is not disabled by the rows above,
    // and the start, before any press, counts as no press of it.
    EXPECT_FALSE(GetInterfaceButton(player_->GetButtonTable(), BUTTON_ZOOM_IN)->IsDisabled());
    EXPECT_EQ(tutorial_->GetLastPressedButton(), CTQTutorial::kNoButton);
    tutorial_->Step();
    EXPECT_EQ(Current(), TC::IsButtonPress) << "nothing pressed yet";
    NoteTutorialButtonClick(BUTTON_ZOOM_IN);
    tutorial_->Step();
    EXPECT_EQ(tutorial_->GetCurrentPart(), nullptr);
    // A press before the part became current finishes it at once; another waits.
    NoteTutorialButtonClick(BUTTON_GAME_SETTING);
    EXPECT_EQ(StepUntilWaiting(3), 2) << "the press part done, the next waits";
    EXPECT_EQ(Current(), TC::IsButtonPress);
    NoteTutorialButtonClick(BUTTON_ZOOM_OUT);
    tutorial_->Step();
    EXPECT_EQ(tutorial_->GetCurrentPart(), nullptr);
    EXPECT_EQ(tutorial_->GetLastPressedButton(), BUTTON_ZOOM_OUT);
}

// Each test part holds the tutorial until what it tests comes true, then lets it go on.
TEST_F(TutorialTest, TestingPartsWaitUntilTheirConditionHolds)
{
    CTQPlayer& me = *player_;
    CTQUnit& enemy = Army(b_, 10);
    Army(me, 10);
    const struct {
        const char* name;
        std::string row;
        std::function<void()> fulfil; ///< null: holds at once
    } cases[] = {
        // The player has one army when the table begins.
        {"CheckNumArmies", Row("CheckNumArmies", 0, 2, 0), [&] { Army(me, 7); }},
        {"ArmySelected 0", Row("ArmySelected", 0, 0, 0), nullptr},
        {"ArmySelected 2", Row("ArmySelected", 0, 2, 0),
         [&] {
             me.SelectUnit(Army(me, 3));
             me.SelectUnit(Army(me, 4));
         }},
        {"CheckMilAlliance, all of none", Row("CheckMilAlliance", 1, 0, 0), nullptr},
        {"CheckForCities with the flag and no values", Row("CheckForCities", 1, 0, 0), nullptr},
        {"ArmyIn", Row("ArmyIn", 0, 6, 0), [&] { Army(me, 6); }},
        // The row's spare column names the province whose divisions are counted.
        {"CheckForArmies", Row("CheckForArmies", 0, 2, 8),
         [&] {
             AddDivision(Army(me, 8), CMilitaryComposition{}, 8);
             AddDivision(Army(b_, 8), CMilitaryComposition{}, 8);
         }},
        {"WeControl", Row("WeControl", 0, 9, 0), [&] { Owned(9, &me); }},
        {"NoEnemyIn", Row("NoEnemyIn", 0, 10, 0), [&] { GetProvince(10)->RemoveUnit(&enemy); }},
        {"IsProvinceSelected", Row("IsProvinceSelected", 0, 12, 0), [] { SetSelectedProvince(12); }},
        {"IsIW", Row("IsIW", 0, kMapModeReligion, 0), [] { GetMapModeRecord().mode = kMapModeReligion; }},
        {"CheckWar", Row("CheckWar", 0, 0, 0), [&] { me.SetAtWar(true); }},
    };
    for (const auto& c : cases) {
        tutorial_->GetSelectedUnits().DeselectAll();
        Read({c.row});
        tutorial_->Step();
        if (c.fulfil != nullptr) {
            tutorial_->Step();
            EXPECT_NE(tutorial_->GetCurrentPart(), nullptr) << c.name << ": waits";
            c.fulfil();
            tutorial_->Step();
        }
        EXPECT_EQ(tutorial_->GetCurrentPart(), nullptr) << c.name << ": done";
    }
}

TEST_F(TutorialTest, SelectArmySelectsExactlyThePlayersFirstArmyInTheProvinceOnceOneStandsThere)
{
    CTQUnit& elsewhere = Army(*player_, 2);
    player_->SelectUnit(elsewhere);
    Read({Row("SelectArmy", 0, 5, 0)});
    tutorial_->Step();
    EXPECT_EQ(Current(), TC::SelectArmy);
    EXPECT_TRUE(player_->GetSelectedUnits().IsEmpty()) << "deselected while it waits";
    Army(b_, 5);
    CTQUnit& first = Army(*player_, 5);
    Army(*player_, 5);
    tutorial_->Step();
    EXPECT_EQ(tutorial_->GetCurrentPart(), nullptr);
    ASSERT_EQ(player_->GetSelectedUnits().GetCount(), 1u);
    EXPECT_EQ(*player_->GetSelectedUnits().begin(), &first);
}

TEST_F(TutorialTest, PartsWithoutBehaviourAndUnknownOnesHoldTheTutorialForGood)
{
    for (const char* command : {"FleetSelected", "GameSpeed", "OfferAlliance", "Dance"}) {
        player_.reset();
        tutorial_ = new CTQTutorial(kPlayerSlot);
        player_.reset(tutorial_);
        SetCountryAt(kPlayerSlot, player_.get());
        Read({Row(command, 0, 0, 0), Row("AlwaysSuccess", 0, 0, 0)});
        for (int tick = 0; tick < 5; ++tick) {
            tutorial_->Step();
        }
        EXPECT_NE(tutorial_->GetCurrentPart(), nullptr) << command;
        EXPECT_EQ(tutorial_->GetParts().size(), 1u) << command;
        EXPECT_EQ(tutorial_->GetPartsStarted(), 1) << command;
    }
}

// The file's points are laid out for 800 pixels: the left 600 stay centred on a wider
// screen, the rest keeps its distance from the right edge. Halving rounds towards zero.
TEST(TutorialArrowPointTest, PointsLeftOf600MoveByHalfTheExtraWidthTheOthersByAllOfIt)
{
    const struct {
        std::int32_t x;
        std::int32_t width;
        std::int32_t shown;
    } cases[] = {{100, 1024, 212}, {599, 1024, 711}, {600, 1024, 824}, {700, 1024, 924}, {100, 800, 100},
                 {100, 801, 100}, {100, 799, 100}, {100, 640, 20}, {650, 640, 490}};
    for (const auto& c : cases) {
        EXPECT_EQ(CTQTutorial::ArrowScreenX(c.x, c.width), c.shown) << c.x << " at " << c.width;
    }
}

TEST_F(TutorialTest, ArrowPartsMakeTheirArrowsInTheDrawingPassAndStayUntilRemoveArrows)
{
    const StandInVideo video(1024, 768);
    ASSERT_TRUE(video.Ok());
    Read({Row("AddArrowsPos", 0, 0, 0, {"100", "200", "700", "300", "5", "0"}), Row("AddArrowsPid", 0, 0, 0, {"7"}),
          Row("AddArrows", 0, 0, 0, {"BUTTON_GAME_SETTING"}), Row("RemoveArrows", 0, 0, 0)});
    tutorial_->Step();
    tutorial_->Step();
    EXPECT_EQ(Current(), TC::AddArrowsPos) << "the ticks leave arrows to the drawing";
    tutorial_->Draw(1);
    EXPECT_TRUE(tutorial_->GetArrows().empty());
    tutorial_->Draw(2);
    EXPECT_EQ(tutorial_->GetCurrentPart(), nullptr);
    ASSERT_EQ(tutorial_->GetArrows().size(), 2u);
    EXPECT_EQ(tutorial_->GetArrows()[0]->GetTarget().x, 212);
    EXPECT_EQ(tutorial_->GetArrows()[0]->GetTarget().y, 200);
    EXPECT_EQ(tutorial_->GetArrows()[1]->GetTarget().x, 924);
    EXPECT_EQ(tutorial_->GetArrows()[1]->GetTarget().y, 300);

    tutorial_->Step();
    tutorial_->Draw(2);
    ASSERT_EQ(tutorial_->GetArrows().size(), 3u);
    EXPECT_EQ(tutorial_->GetArrows()[2]->GetProvince(), 7);
    // The tick reaches the arrows, which stay however they answer.
    const auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
    tutorial_->HandleEvent(tick.get());
    tutorial_->Draw(2);
    ASSERT_EQ(tutorial_->GetArrows().size(), 4u) << "one arrow for the one button named";
    const CTQInterfaceBaseBtn& settings = *GetInterfaceButton(player_->GetButtonTable(), BUTTON_GAME_SETTING);
    // The arrow of a named button points at it.
    EXPECT_EQ(tutorial_->GetArrows()[3]->GetTarget().x, settings.GetX() + settings.GetWidth() / 2);
    EXPECT_EQ(tutorial_->GetArrows()[3]->GetTarget().y, settings.GetY() + settings.GetHeight() / 2);
    tutorial_->Draw(5);
    tutorial_->Step();
    EXPECT_TRUE(tutorial_->GetArrows().empty());
}

TEST(TutorialCommandNameTest, EachCommandHasItsNameFromTheFileAndNoneHasTheEmptyOne)
{
    const std::pair<TC, const char*> cases[] = {{TC::ShowMessage, "ShowMessage"},   {TC::AddArrowsPos, "AddArrowsPos"},
                                                {TC::CheckMilAlliance, "CheckMilAlliance"}, {TC::CheckForCities, "CheckForCities"},
                                                {TC::FinishBuild, "FinishBuild"},   {TC::Unknown, ""}};
    for (const auto& [command, name] : cases) {
        EXPECT_STREQ(GetTutorialCommandName(command), name) << name;
    }
}

// The acting parts go through the countries' requests: a war for each pair of tags
// whose first has a country, an army in each province named.
TEST_F(TutorialTest, DeclareWarAsksForAWarForEachPairWhoseFirstHasACountryAndBuildArmyRaisesArmies)
{
    static WarRecordingServer server;
    SetServerLookup([]() -> CTQStaticObject* { return &server; });
    WarRequests().clear();
    KillRecordingCountry first{1263};
    SetCountryAt(1263, &first);
    Read({Row("DeclareWar", 0, 0, 0, {"ALEP", "POLA", "CAST", "POLA", "ARAG"}), Row("BuildArmy", 0, 0, 0, {"6", "5000", "7"}),
          Row("CheckMilAlliance", 0, 0, 0, {"POLA"})});
    ASSERT_EQ(tutorial_->GetParts().front()->values, (std::vector<std::int32_t>{1263, 1293, 1272, 1293, 1265}));
    tutorial_->Step();
    EXPECT_EQ(WarRequests(), (std::vector<WarRequest>{{1263, 1293, false, false}}));
    EXPECT_EQ(tutorial_->GetCurrentPart(), nullptr);
    tutorial_->Step();
    std::vector<std::uint32_t> provinces;
    for (const CTQUnit* unit : tutorial_->GetUnits()) {
        provinces.push_back(unit->GetProvinceId());
    }
    EXPECT_EQ(provinces, (std::vector<std::uint32_t>{6, 7}));
    // Nobody is a friend of the player's yet: a part that asks for one waits.
    tutorial_->Step();
    tutorial_->Step();
    EXPECT_EQ(Current(), TC::CheckMilAlliance);
    DeleteArmies({tutorial_});
    SetCountryAt(1263, nullptr);
    SetServerLookup(nullptr);
    WarRequests().clear();
}

// The message parts on the interface's windows: "ShowMessage" holds the game while its
// box is open, "AddMessage" leaves panels that only "RemoveMessage" takes away.
TEST_F(TutorialTest, AMessageBoxHoldsTheTutorialAndTheGameUntilItIsClosedAndPanelsStayUntilRemoved)
{
    ASSERT_NE(CreateInterface(), nullptr);
    ResetMessageTypes();
    LoadTestTexts(folder_, {{"TUTORIAL_HEADER", "%s"}, {"TUTORIAL_1", "%s"}, {"TUTORIAL_2", "%s"}, {"TUTORIAL_LOG", "%s"},
                            {"TUTORIAL_BTN1", "OK"}, {"T_NAME", "Title"}, {"T_DESC", "Text"}, {"U_NAME", "Other"},
                            {"U_DESC", "More"}});
    Read({Row("ShowMessage", 0, 0, 0, {"T"}), Row("AddMessage", 0, 0, 0, {"T"}), Row("AddMessage", 0, 0, 0, {"U"}),
          Row("RemoveMessage", 0, 0, 0), Row("AddMessage", 0, 0, 0, {"T"}), Row("RemoveMessage", 0, 0, 0)});
    const CSpriteList& windows = GetInterface()->GetWindows();
    tutorial_->Step();
    CWindow* box = tutorial_->GetMessageWindow();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(windows.Contains(box));
    const auto slots = [](std::uint32_t type) {
        std::vector<std::uint32_t> found;
        for (CTQEvent* event : QueuedOfType(type)) {
            found.push_back(dynamic_cast<CTQPauseEvent&>(*event).Get(CTQPauseEventData::slot));
        }
        return found;
    };
    EXPECT_EQ(slots(CTQEVT_PAUSE), std::vector<std::uint32_t>{0}) << "the pause of this machine's player";
    tutorial_->Step();
    EXPECT_EQ(Current(), TC::ShowMessage) << "waits while the box is open";
    EXPECT_TRUE(slots(CTQEVT_UNPAUSE).empty());
    // The box's OK takes it off the interface and deletes it.
    GetInterface()->RemoveWindow(box);
    delete box;
    tutorial_->Step();
    EXPECT_EQ(tutorial_->GetCurrentPart(), nullptr);
    EXPECT_EQ(tutorial_->GetMessageWindow(), nullptr);
    EXPECT_EQ(slots(CTQEVT_UNPAUSE), std::vector<std::uint32_t>{0});

    tutorial_->Step();
    tutorial_->Step();
    ASSERT_EQ(tutorial_->GetMessageWindows().size(), 2u);
    CTutorialWindow* first = tutorial_->GetMessageWindows()[0];
    EXPECT_STREQ(first->GetHeader(), "Title");
    EXPECT_STREQ(first->GetBody(), "Text");
    EXPECT_STREQ(tutorial_->GetMessageWindows()[1]->GetHeader(), "Other");
    EXPECT_TRUE(windows.Contains(first));
    EXPECT_EQ(first->CWindow::GetWidth(), 384) << "built";
    // One the interface deleted already is not deleted again.
    GetInterface()->RemoveWindow(first);
    delete first;
    tutorial_->Step();
    EXPECT_TRUE(tutorial_->GetMessageWindows().empty());
    EXPECT_EQ(windows.GetCount(), 0u);
    // The tutorial's end takes its panels with it.
    tutorial_->Step();
    ASSERT_EQ(tutorial_->GetMessageWindows().size(), 1u);
    player_.reset();
    EXPECT_EQ(windows.GetCount(), 0u);
    DeleteInterface();
    ResetMessageTypes();
}

// A tutorial message set to show no box watches no window: the part goes on at the next
// tick, where watching the last window made (a panel that stays) would hold it for good.
TEST_F(TutorialTest, AMessageThatOpensNoBoxHoldsNothing)
{
    ASSERT_NE(CreateInterface(), nullptr);
    ResetMessageTypes();
    LoadTestTexts(folder_, {{"TUTORIAL_LOG", "%s"}, {"T_NAME", "Title"}, {"T_DESC", "Text"}});
    ApplyMessageChoice(MessageTypeTable()[0], MessageChoice::DisplayInLog);
    Read({Row("AddMessage", 0, 0, 0, {"T"}), Row("ShowMessage", 0, 0, 0, {"T"}), Row("AlwaysSuccess", 0, 0, 0)});
    tutorial_->Step();
    tutorial_->Step();
    EXPECT_EQ(tutorial_->GetMessageWindow(), nullptr);
    tutorial_->Step();
    EXPECT_EQ(tutorial_->GetCurrentPart(), nullptr);
    EXPECT_EQ(tutorial_->GetParts().size(), 1u);
    player_.reset();
    DeleteInterface();
    ResetMessageTypes();
}

// The parts that act on the map and the game are done on the tick that takes them.
TEST_F(TutorialTest, TheMapPartsSelectAndCentreProvincesThatExistAndEndTutorialIsDoneEvenWithoutAGame)
{
    static int redrawn;
    redrawn = 0;
    MapDisplay display;
    display.invalidateMap = [] { ++redrawn; };
    SetMapDisplay(display);
    GetProvince(9)->SetBoundingBox({2900, 1400, 3100, 1600});
    CGameMapBase::SetMapZoom(0);
    CGameMapBase::SetDisplayRect(192, 0, 1024, 768);
    CGameMapBase::CenterMapOn(1000, 1000);
    // Numbers of no province, as a file may give them, select and centre nothing.
    Read({Row("SetProvinceIW", 0, 0, 0, {"5000"}), Row("SetProvinceIW", 0, 0, 0, {"9", "12"}), Row("CenterMap", 0, 9, 0),
          Row("CenterMap", 0, 5000, 0), Row("NoEnemyIn", 0, 5000, 0), Row("EndTutorial", 0, 0, 0)});
    const std::int32_t selected = GetSelectedProvince();
    tutorial_->Step();
    EXPECT_EQ(GetSelectedProvince(), selected);
    tutorial_->Step();
    EXPECT_EQ(GetSelectedProvince(), 9) << "the first value";
    EXPECT_EQ(GetMapModeRecord().mode, kMapModeRealms);
    EXPECT_EQ(tutorial_->GetCurrentPart(), nullptr);
    redrawn = 0;
    tutorial_->Step();
    EXPECT_EQ(CGameMapBase::GetViewCentre().x, 3000) << "the province's centre";
    EXPECT_EQ(CGameMapBase::GetViewCentre().y, 1500);
    EXPECT_EQ(redrawn, 1);
    tutorial_->Step();
    EXPECT_EQ(CGameMapBase::GetViewCentre().x, 3000);
    EXPECT_EQ(tutorial_->GetCurrentPart(), nullptr);
    tutorial_->Step();
    EXPECT_EQ(tutorial_->GetCurrentPart(), nullptr) << "no province, no enemy in it";
    tutorial_->Step();
    EXPECT_EQ(tutorial_->GetCurrentPart(), nullptr);
    EXPECT_TRUE(tutorial_->GetParts().empty());
    SetMapDisplay({});
}

} // namespace
