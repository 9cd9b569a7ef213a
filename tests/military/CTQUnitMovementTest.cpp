/** @file CTQUnitMovementTest.cpp Tests of marching: orders, dated steps, arrivals, stops, a march resumed after a battle, and the arrow. */
#include "MarchWorld.h"
#include "support/QueuedEvents.h"
#include "support/RecordingSprite.h"

#include "events/CTQUnitMovePathEvent.h"
#include "events/CombatEvents.h"
#include "core/ControllerTable.h"
#include "countries/CountryMessages.h"
#include "events/EventTypes.h"
#include "events/SystemReceivers.h"
#include "military/CTQLandCombat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Drives marches over a small province graph: an order reaches the server, the path and dates go
// out as events, and a step event waits in the scheduler for the arrival day. Tests fetch that
// event with PendingStep, hand it to FallDue and then compare what was sent with the state of the
// army. The day stands still unless a test changes today_, so the expected dates are plain sums
// from it. The branch from 1 to 5 gives province 1 a second exit, which the replacing paths and
// the retreats depend on.
class MarchTest : public MarchWorld {
protected:
    void SetUp() override
    {
        MarchWorld::SetUp();
        // 1 - 2 - 3 - 4, and 1 - 5; all of a's.
        Chain({1, 2, 3, 4});
        Link(1, 5);
        for (std::int32_t id = 1; id <= 5; ++id) {
            Owned(id, &a_);
        }
    }

    /// The one step event waiting in the scheduler.
    static CTQEvent* PendingStep()
    {
        const std::vector<CTQEvent*> steps = QueuedOfType(CTQEVT_UNITSERVERUPDATE);
        // Null means either no step or more than one, so a non-null result proves that exactly one
        // step is queued. An abandoned step that still waits in the scheduler counts too.
        return steps.size() == 1 ? steps[0] : nullptr;
    }

    /// Takes the due step out of the scheduler on its day and lets the server handle it.
    void FallDue(CTQEvent* step)
    {
        // The day has to change before the server handles the step, because the server dates the
        // following step from the current day.
        today_ = step->GetDate();
        // Takes ownership of what is popped, the step included, and frees it on return. Events
        // queued ahead of the step are discarded unhandled, and the caller's step pointer must not
        // be used afterwards.
        std::vector<std::unique_ptr<CTQEvent>> held;
        while (CTQEvent* event = GetScheduler()->Pop()) {
            held.emplace_back(event);
            if (event == step) {
                break;
            }
        }
        server_.HandleEvent(step);
    }
};

TEST_F(MarchTest, AMarchGoesStepByStepOnDatedStepsDecidedByTheHost)
{
    CTQUnit& army = Army(&a_, 1);
    // The arrow is shown before the order, so the order itself has to lay the points checked
    // below.
    army.ShowArrow();
    const CDate start = today_;
    Order(army, 4);
    // The selected army's arrow runs from its figure through every province ahead.
    const RecordingArrow& arrow = RecordedUnitDisplay::ArrowOf(army);
    // Four points: the army's own place in 1, then provinces 2, 3 and 4.
    EXPECT_EQ(arrow.GetPoints().size(), 4U);
    EXPECT_TRUE(arrow.IsShown());

    // The path reached every machine (49), then the step's dates went to the others (45).
    EXPECT_EQ(SentTypes(), (std::vector<std::uint32_t>{CTQEVT_UNITMOVEPATH, CTQEVT_UNITMOVEDATE}));
    EXPECT_EQ(PathOf(army), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(army.GetHandler(), CTQUnit::Handler::kMoving);
    const CTQUnitMoveDateEvent dates(*LastSent(CTQEVT_UNITMOVEDATE));
    EXPECT_EQ(dates.Get(CTQUnitMoveDateEventData::first), start);
    // A step between these provinces takes five days, so each further arrival in this test lies
    // five days after the last.
    EXPECT_EQ(dates.Get(CTQUnitMoveDateEventData::second), DaysAfter(start, 5));
    EXPECT_EQ(army.GetArrivalDate(), DaysAfter(start, 5));

    // The step event waits on the host for the arrival day, addressed to the server.
    CTQEvent* step = PendingStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetDate(), DaysAfter(start, 5));
    EXPECT_EQ(step->GetReceiver(), kUnitServerId);
    // The value carries the province to be entered, here the head of the path.
    EXPECT_EQ(CTQUnitServerMoveUpdateEvent(*step).Get(CTQUnitServerMoveUpdateEventData::value), 2);
    EXPECT_EQ(army.GetPendingStep(), step);
    // The step stays on the host. The other machines learn of the march through the path, date and
    // move events instead.
    EXPECT_FALSE(step->GetSendToNet());

    // On the day, the next step is dated first (it leaves today), then the army enters.
    ClearSent();
    FallDue(step);
    EXPECT_EQ(SentTypes(), (std::vector<std::uint32_t>{CTQEVT_UNITMOVEDATE, CTQEVT_UNITMOVE}));
    const CTQUnitMoveDateEvent next(*LastSent(CTQEVT_UNITMOVEDATE));
    EXPECT_EQ(next.Get(CTQUnitMoveDateEventData::first), DaysAfter(start, 5));
    EXPECT_EQ(next.Get(CTQUnitMoveDateEventData::second), DaysAfter(start, 10));
    EXPECT_EQ(CTQUnitMoveEvent(*LastSent(CTQEVT_UNITMOVE)).Get(CTQUnitMoveEventData::value), 2);
    EXPECT_EQ(army.GetProvinceId(), 2U);
    EXPECT_EQ(army.GetPreviousProvince(), 1U);
    EXPECT_TRUE(GetProvince(2)->GetUnits().Contains(&army));
    EXPECT_FALSE(GetProvince(1)->GetUnits().Contains(&army));
    EXPECT_EQ(PathOf(army), (std::vector<int>{3, 4}));
    EXPECT_EQ(arrow.GetDropCount(), 1) << "the arrow loses its first point on arrival";
    EXPECT_EQ(arrow.GetPoints().size(), 3U);
    // The handled step was freed by FallDue, so the next one is fetched afresh from the scheduler.
    ASSERT_NE(PendingStep(), nullptr);
    EXPECT_EQ(CTQUnitServerMoveUpdateEvent(*PendingStep()).Get(CTQUnitServerMoveUpdateEventData::value), 3);

    // The last arrival ends the march.
    FallDue(PendingStep());
    // The argument is evaluated after the previous call has returned, so this is the step into 4
    // that the arrival in 3 queued.
    FallDue(PendingStep());
    EXPECT_EQ(army.GetProvinceId(), 4U);
    EXPECT_TRUE(army.GetPath().IsEmpty());
    EXPECT_EQ(army.GetHandler(), CTQUnit::Handler::kIdle);
    EXPECT_EQ(army.GetPositionMode(), CTQUnit::kCentre);
    EXPECT_EQ(PendingStep(), nullptr);
    // Three steps of five days each: arrivals on start + 5, start + 10 and start + 15.
    EXPECT_EQ(today_, DaysAfter(start, 15));
}

TEST_F(MarchTest, AStepThatTakesNoTimeTakesADay)
{
    GetProvince(2)->SetTerrain(kTerrainForest);
    GetProvince(1)->SetTerrain(kTerrainForest);
    CTQUnit& army = Army(&a_, 1);
    // One day is the floor, both in the computed travel time and in the arrival date that the
    // order below produces; the army does not arrive on the day it leaves.
    EXPECT_EQ(CTQUnitServer::GetTravelTime(army, 1, 2), 1);
    Order(army, 2);
    EXPECT_EQ(army.GetArrivalDate(), DaysAfter(today_, 1));
}

TEST_F(MarchTest, AReplacingOrderToWhereItStandsStopsAMarchAndLeavesAnIdleArmy)
{
    CTQUnit& idle = Army(&a_, 1);
    Order(idle, 1);
    // An army without a march has nothing to cancel, so the order sends no event at all, whereas
    // the marching army below sends a cancel.
    EXPECT_TRUE(SentTypes().empty());
    EXPECT_TRUE(idle.GetPath().IsEmpty());

    CTQUnit& marching = Army(&a_, 1);
    Order(marching, 3);
    // Fetched before the second order, since the army forgets its step when the march is
    // cancelled.
    CTQEvent* step = PendingStep();
    ClearSent();
    Order(marching, 1);
    EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{CTQEVT_UNITMOVECANCEL});
    EXPECT_TRUE(marching.GetPath().IsEmpty());
    EXPECT_EQ(marching.GetHandler(), CTQUnit::Handler::kIdle);
    // Its step is dropped when it falls due.
    EXPECT_EQ(marching.GetPendingStep(), nullptr);
    // Cancelling leaves the event in the scheduler and readdresses it to the null id, which is why
    // it can still be read here.
    EXPECT_EQ(step->GetReceiver(), kNullId);
}

TEST_F(MarchTest, AnAppendingOrderKeepsTheStepUnderWayAndExtendsTheArrow)
{
    CTQUnit& army = Army(&a_, 1);
    army.ShowArrow();
    Order(army, 2);
    const CDate arrival = army.GetArrivalDate();
    CTQEvent* step = PendingStep();
    EXPECT_EQ(RecordedUnitDisplay::ArrowOf(army).GetPoints().size(), 2U) << "the figure, then province 2";
    ClearSent();

    // With false the order appends: province 4 is reached from the old destination 2, not from
    // where the army stands.
    Order(army, 4, false);
    // No dates are sent, because the step into 2 keeps those it already has.
    EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{CTQEVT_UNITMOVEPATH});
    EXPECT_EQ(PathOf(army), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(army.GetArrivalDate(), arrival);
    EXPECT_EQ(PendingStep(), step);
    EXPECT_EQ(step->GetReceiver(), kUnitServerId);
    // The arrow goes on from the old destination through the new provinces.
    const std::vector<RecordingArrow::Point>& points = RecordedUnitDisplay::ArrowOf(army).GetPoints();
    ASSERT_EQ(points.size(), 4U);
    // The point before this one is the figure. The x values 200, 300 and 400 belong to provinces
    // 2, 3 and 4 of the path.
    EXPECT_EQ(points[1].at.x, 200);
    EXPECT_EQ(points[2].at.x, 300);
    EXPECT_EQ(points[3].at.x, 400);
    // Every point is flagged, so that the arrow draws every step.
    for (const RecordingArrow::Point& point : points) {
        EXPECT_EQ(point.flag, 1);
    }
    EXPECT_TRUE(RecordedUnitDisplay::ArrowOf(army).IsShown());
    EXPECT_TRUE(RecordedUnitDisplay::ArrowOf(army).IsGrowing());
}

TEST_F(MarchTest, AReplacingPathKeepsTheStepOnlyWhenItBeginsWithTheSameProvince)
{
    CTQUnit& army = Army(&a_, 1);
    Order(army, 2);
    const CDate arrival = army.GetArrivalDate();
    CTQEvent* step = PendingStep();
    // Two days pass so that a restarted step would show: it would arrive seven days after the
    // start, while the kept one still arrives after five.
    today_.AddDays(2);
    ClearSent();

    Order(army, 4);
    EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{CTQEVT_UNITMOVEPATH});
    EXPECT_EQ(PathOf(army), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(army.GetArrivalDate(), arrival);
    EXPECT_EQ(army.GetPendingStep(), step);

    // A path by another first province drops the step and starts a new one today.
    ClearSent();
    Order(army, 5);
    EXPECT_EQ(SentTypes(), (std::vector<std::uint32_t>{CTQEVT_UNITMOVEPATH, CTQEVT_UNITMOVEDATE}));
    EXPECT_EQ(PathOf(army), std::vector<int>{5});
    EXPECT_EQ(step->GetReceiver(), kNullId);
    EXPECT_EQ(army.GetArrivalDate(), DaysAfter(today_, 5));
    // Asked of the army and not of the scheduler: the abandoned step still waits there beside the
    // new one, so PendingStep would find two and return null.
    ASSERT_NE(army.GetPendingStep(), nullptr);
    EXPECT_EQ(CTQUnitServerMoveUpdateEvent(*army.GetPendingStep()).Get(CTQUnitServerMoveUpdateEventData::value), 5);
}

TEST_F(MarchTest, OceanAndLakeAreNoDestinationThoughALandPathCouldTakeShipThere)
{
    // Ocean 6 and lake 7 lie on the shore of 5, where a land path may end; 8 is plains.
    const struct {
        std::uint32_t province;
        std::int32_t terrain;
        bool marches;
    } cases[] = {{6, kTerrainOcean, false}, {7, kTerrainLake, false}, {8, kTerrainPlains, true}};
    // Terrain and links of the three cases are laid before the first order, so the orders below
    // share one finished graph.
    for (const auto& test : cases) {
        GetProvince(static_cast<std::int32_t>(test.province))->SetTerrain(test.terrain);
        Link(5, static_cast<std::int32_t>(test.province));
    }
    for (const auto& test : cases) {
        // A fresh army for each case, so that a march begun by one order cannot affect the next
        // result.
        CTQUnit& army = Army(&a_, 5);
        Order(army, test.province);
        EXPECT_EQ(army.IsMoving(), test.marches) << test.province;
    }
}

TEST_F(MarchTest, AFightingArmyOrderedToMarchRetreatsTowardItsOwnChoice)
{
    CTQUnit& army = Army(&a_, 1);
    CTQLandCombat battle(*GetProvince(1), CTQID{4712, 90});
    // The army joins as the attacker, which is what the flag of the retreat event reports at the
    // end.
    army.EnterCombat(battle.GetId(), true);
    // Its neighbours 2 and 5 score alike: the earlier, 2, is its choice.
    ASSERT_EQ(army.ChooseRetreatProvince(), 2U);
    ClearSent();
    Order(army, 3);
    EXPECT_TRUE(army.GetPath().IsEmpty());
    // The order is turned into a request to the battle: no path goes out and the army's own path
    // stays empty until the battle has dealt with the retreat.
    EXPECT_EQ(LastSent(CTQEVT_UNITMOVEPATH), nullptr);
    const CTQEvent* sent = LastSent(CTQEVT_COMBAT_RETREAT);
    ASSERT_NE(sent, nullptr);
    const CTQRetreatEvent retreat(*sent);
    EXPECT_EQ(retreat.GetReceiver(), battle.GetId());
    EXPECT_EQ(retreat.Get(CTQRetreatEventData::unit), army.GetId());
    EXPECT_EQ(retreat.Get(CTQRetreatEventData::value), 2);
    EXPECT_EQ(retreat.Get(CTQRetreatEventData::flag), 1U) << "the attacking side";
}

TEST_F(MarchTest, AMarchResumedAfterABattleCountsTheDaysMarchedBeforeIt)
{
    CTQUnit& army = Army(&a_, 1);
    Order(army, 3);
    CTQEvent* step = PendingStep();
    // Three of the five days to province 2 are spent before the battle begins.
    today_.AddDays(3);
    CTQLandCombat battle(*GetProvince(1), CTQID{4712, 90});
    army.EnterCombat(battle.GetId(), false);
    // Entering combat saves the head of the path and the days since departure, then drops the
    // march. Both values are what ContinueMove works from later.
    EXPECT_EQ(army.GetResumeProvince(), 2U);
    EXPECT_EQ(army.GetResumeDays(), 3);
    EXPECT_EQ(step->GetReceiver(), kNullId) << "the battle cancels the step";
    army.LeaveCombat(battle.GetId());

    ClearSent();
    server_.ContinueMove(army);
    EXPECT_EQ(SentTypes(), (std::vector<std::uint32_t>{CTQEVT_UNITMOVEPATH, CTQEVT_UNITMOVEDATE}));
    // The resumed march goes to the interrupted province alone; the old destination 3 is not
    // restored.
    EXPECT_EQ(PathOf(army), std::vector<int>{2});
    // The departure is set back by the days already marched, so the full travel time of five days
    // ends two days from now instead of five.
    const CDate departure = DaysAfter(today_, -3);
    EXPECT_EQ(army.GetDepartureDate(), departure);
    EXPECT_EQ(army.GetArrivalDate(), DaysAfter(departure, 5));
    CTQEvent* resumed = army.GetPendingStep();
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->GetDate(), DaysAfter(departure, 5));
    EXPECT_EQ(CTQUnitServerMoveUpdateEvent(*resumed).Get(CTQUnitServerMoveUpdateEventData::value), 2);
}

TEST_F(MarchTest, AMarchReadFromAFileCountsItsDaysMarchedWhenABattleBreaksIt)
{
    // The block dates only the arrival in province 2, five days of plains from 1.
    folder_.Write("army.txt", "location = 1 movement = { 2 3 } movetime = { year = 1100 month = april day = 14 } }");
    // Made without a province; the block read below supplies the location.
    CTQUnit& army = MakeUnit(&a_, 0);
    CScriptReader reader;
    reader.Open("army.txt", "r");
    army.Read(reader);
    reader.Close();
    const CDate arrival = army.GetArrivalDate();
    // The month counts from 0, so april is 3, while the day is taken as written.
    ASSERT_EQ(arrival, CDate(14, 3, 1100));
    // The departure is absent from the block and is derived on reading: the arrival less the five
    // days of travel from 1 to 2. Without it the battle below could not tell how many days were
    // marched.
    EXPECT_EQ(army.GetDepartureDate(), DaysAfter(arrival, -5));

    // Two days short of the arrival a battle breaks the march: three days were marched.
    today_ = DaysAfter(arrival, -2);
    CTQLandCombat battle(*GetProvince(1), CTQID{4712, 90});
    army.EnterCombat(battle.GetId(), true);
    EXPECT_EQ(army.GetResumeProvince(), 2U);
    EXPECT_EQ(army.GetResumeDays(), 3);
    army.LeaveCombat(battle.GetId());

    // Resumed the same day, it arrives when it would have without the battle.
    server_.ContinueMove(army);
    // Three days before today is five days before the arrival, so adding the travel time gives the
    // old arrival date again.
    EXPECT_EQ(army.GetDepartureDate(), DaysAfter(today_, -3));
    EXPECT_EQ(army.GetArrivalDate(), arrival);
    CTQEvent* resumed = army.GetPendingStep();
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->GetDate(), arrival);
}

TEST_F(MarchTest, AStepIntoAProvinceThatClosedMeanwhileStopsTheArmy)
{
    CTQUnit& army = Army(&a_, 1);
    Order(army, 3);
    // Province 2 passes to a country a is at peace with and may not pass through.
    GetProvince(2)->LinkController(&c_);
    // SetUp entered provinces 1 to 5 in order, so the second entry belongs to province 2. Both the
    // controller and the owner change hands.
    std::next(owners_.begin())->SetOwner(&c_);
    ClearSent();
    // Access is checked again when the step falls due; the order was given while the province was
    // still open.
    FallDue(PendingStep());
    EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{CTQEVT_UNITMOVECANCEL});
    EXPECT_EQ(army.GetProvinceId(), 1U);
    EXPECT_TRUE(army.GetPath().IsEmpty());

    // A step of an army that no longer exists is ignored.
    Order(army, 5);
    CTQEvent* step = PendingStep();
    // Destroys the army while its step is still queued. The step names the army by id, so the
    // server looks it up, finds none and sends nothing. The reference to the army must not be used
    // from here on.
    units_.clear();
    ClearSent();
    FallDue(step);
    EXPECT_TRUE(SentTypes().empty());
}

TEST_F(MarchTest, AnExiledArmyThatArrivesWhereItHasAccessIsExiledNoMore)
{
    const RecordingSprites sprites;
    CTQUnit& army = Army(&a_, 1);
    army.SetExiled(true);
    // The image is chosen from the exile mark at the moment of this call, so the mark has to be
    // set first.
    army.ShowNormalFlag();
    ASSERT_STREQ(army.GetFlag()->GetImageName(), "gfx\\map\\flags\\flag_exiled.bmp");
    Order(army, 2);
    FallDue(PendingStep());
    EXPECT_EQ(army.GetProvinceId(), 2U);
    EXPECT_FALSE(army.IsExiled());
    // The arrival both clears the mark and changes the image, without a further call from the
    // test.
    EXPECT_STREQ(army.GetFlag()->GetImageName(), "gfx\\map\\flags\\flag.bmp");
}

TEST_F(MarchTest, ARetreatWhoseStepClosedTurnsToItsOwnChoiceOrWithNowhereToGoDeletesTheArmy)
{
    // A neighbour of 1 that passes to c, at peace, may not be entered.
    const auto close = [this](std::int32_t id) {
        GetProvince(id)->LinkController(&c_);
        // The entry of a province is found at its id less one, because SetUp added the five in
        // order of id.
        std::next(owners_.begin(), id - 1)->SetOwner(&c_);
    };
    CTQUnit& army = Army(&a_, 1);
    Order(army, 2);
    // Marks the march already under way as a retreat. Without the mark a closed step would merely
    // cancel the march, as in the test of the closed province.
    army.SetRetreatMode(2);
    close(2);
    FallDue(PendingStep());
    EXPECT_EQ(PathOf(army), std::vector<int>{5}) << "the neighbour still open";
    EXPECT_EQ(army.GetProvinceId(), 1U);

    close(5);
    ClearSent();
    // The first step was taken out when it fell due, so the one found here is the step toward 5.
    FallDue(PendingStep());
    EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{CTQEVT_UNITDELETE});
    ASSERT_NE(LastSent(CTQEVT_UNITDELETE), nullptr);
    // The deletion is a request to the owning country and has not been carried out yet, so the
    // army can still be read and stands in 1.
    EXPECT_EQ(LastSent(CTQEVT_UNITDELETE)->GetReceiver(), a_.GetId());
    EXPECT_EQ(army.GetProvinceId(), 1U);
}

TEST_F(MarchTest, TheArrivalDateOfAPathAddsTheStepsAfterTheNextOne)
{
    CTQUnit& army = Army(&a_, 1);
    // Without a path the date is today.
    EXPECT_EQ(army.GetPathArrivalDate(), today_);
    Order(army, 4);
    // Five days to 2, then 3 and 4 five days each.
    EXPECT_EQ(army.GetPathArrivalDate(), DaysAfter(today_, 15));
}

TEST_F(MarchTest, TheFigureFacesTheNextProvinceTheShortWayRoundTheMap)
{
    CTQUnit& army = Army(&a_, 1);
    // The centres are placed before the order because the figure is turned as the march starts.
    // 9400 and 100 lie 9300 apart, below the limit, so the line runs straight to the target.
    GetProvince(1)->SetCentrePoint(CPoint{9400, 50});
    GetProvince(2)->SetCentrePoint(CPoint{100, 50});
    GetProvince(3)->SetCentrePoint(CPoint{200, 50});
    Order(army, 3);
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetKeyPart(3), 1) << "marching";
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetLines().back(), (RecordingFigure::Line{9400, 50, 100, 50}));
    // Beyond 15000 pixels apart the target is drawn one map width (9472) nearer.
    GetProvince(1)->SetCentrePoint(CPoint{20000, 50});
    // Moving a centre does not turn the figure by itself. The distance is now 19900, so the target
    // shifts from 100 to 9572.
    army.UpdateFacing();
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetLines().back(), (RecordingFigure::Line{20000, 50, 100 + 9472, 50}));
    GetProvince(1)->SetCentrePoint(CPoint{100, 50});
    GetProvince(2)->SetCentrePoint(CPoint{20000, 50});
    army.UpdateFacing();
    // The same rule the other way round: the target lies to the right, so one width is taken off
    // and 20000 becomes 10528.
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetLines().back(), (RecordingFigure::Line{100, 50, 20000 - 9472, 50}));

    army.CancelAllMovement();
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetKeyPart(3), 0);
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetKeyPart(4), 10) << "standing";
}

TEST_F(MarchTest, ThePlayerHearsOfHisArmyArrivingOnceTheGameHasStarted)
{
    struct Message {
        std::int32_t type;
        std::int32_t country;
        std::string name;
        std::string province;
        std::int32_t at;
    };
    // Static because the poster's lambda captures nothing and could not reach an ordinary local.
    // It outlives the test, so it is emptied before use.
    static std::vector<Message> told;
    told.clear();
    SetCountryMessagePoster([](std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts,
                               std::int32_t province) {
        // Text 1 holds the army's name and text 2 the province's; the checks below rely on that
        // order.
        told.push_back({type, country, texts[1], texts[2], province});
    });
    GetProvince(3)->SetName("Ardmoor");
    // Puts country a under the local player. Country b is left as it was, so its army's arrival is
    // not announced.
    SetCountryController(a_.GetId().number, kLocalPlayerController);
    CTQUnit& army = Army(&a_, 1);
    Order(army, 2);
    FallDue(PendingStep());
    EXPECT_TRUE(told.empty()) << "no game started";

    // Set after the first arrival, so the two marches differ in whether a game has started.
    GetSystemReceivers().game.hasStarted = [] { return true; };
    Order(army, 3);
    FallDue(PendingStep());
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].type, 21);
    EXPECT_EQ(told[0].country, a_.GetId().number);
    EXPECT_EQ(told[0].name, army.GetName());
    EXPECT_EQ(told[0].province, "Ardmoor");
    EXPECT_EQ(told[0].at, 3);
    // Another country's army arrives unannounced.
    CTQUnit& foreign = Army(&b_, 3);
    Order(foreign, 4);
    FallDue(PendingStep());
    EXPECT_EQ(told.size(), 1U);

    // The hook, the poster and the country control are shared beyond this test and would otherwise
    // act on later ones.
    GetSystemReceivers().game.hasStarted = nullptr;
    SetCountryMessagePoster(nullptr);
    ResetCountryControl();
}

} // namespace
