/** @file CTQUnitTest.cpp Tests of the army: troops, commander, name, flags and figures, combat, the tick and day checks and the handler states. */
#include "military/CTQUnit.h"

#include "MilitaryWorld.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/UnitEvents.h"
#include "military/CDivision.h"
#include "military/CTQLandCombat.h"
#include "military/CTQUnitList.h"
#include "realm/CTitle.h"
#include "realm/CultureTable.h"
#include "realm/ReligionTable.h"
#include "support/RecordingSprite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Exercises the army on its own: a test builds armies and divisions, sends events straight to
// HandleEvent and reads back state, recorded figures and queued events. Queue drains what the army
// has posted, so successive checks see just what is new. Send delivers an undated event and
// SendDayTick a dated one, a difference the levy check depends on. Deletions and kills are
// requests to the owning country, so an army usually still exists after the event that asks for
// its end.
class UnitTest : public MilitaryWorld {
protected:
    /// The type, receiver, unit field and network mark of each queued event.
    struct Queued {
        std::uint32_t type;
        CTQID receiver;
        bool toNet;
        // Lets whole lists of queued events be compared at once, so that order, receiver and
        // network mark are checked together.
        bool operator==(const Queued&) const = default;
    };
    static std::vector<Queued> Queue()
    {
        std::vector<Queued> queued;
        // Takes the events out of the queue, so a second call reports just those posted since the
        // first.
        for (const auto& event : TakeQueued()) {
            queued.push_back({event->GetType(), event->GetReceiver(), event->GetSendToNet()});
        }
        return queued;
    }

    int Send(CTQUnit& unit, std::uint32_t type)
    {
        CTQGenericEvent event;
        event.SetType(type);
        return unit.HandleEvent(&event);
    }
    /// The day step's tick loop, dated today.
    static int SendDayTick(CTQUnit& unit)
    {
        CTQGenericEvent event;
        event.SetType(CTQEVT_TIMER_TICK_LOOP);
        // The date is what starts the check of the levies; the same event without one leaves them
        // alone.
        event.SetDate(CDate(0, 0, 1066));
        return unit.HandleEvent(&event);
    }
};

TEST_F(UnitTest, TroopsStrengthAndLife)
{
    CTQUnit& army = MakeUnit(&a_);
    EXPECT_FALSE(army.IsAlive()) << "no divisions";
    // An army without divisions still counts as alive while it retreats or fights, so it is not
    // taken for dead in the middle of either.
    army.SetRetreatMode(0);
    EXPECT_TRUE(army.IsAlive()) << "retreating";
    // Showing the normal flag also ends the retreat, so the next reason to be alive is the battle
    // alone.
    army.ShowNormalFlag();
    CTQLandCombat battle(*GetProvince(1), CTQID{4712, 90});
    army.EnterCombat(battle.GetId(), false);
    EXPECT_TRUE(army.IsAlive()) << "fighting";
    army.LeaveCombat(battle.GetId());
    EXPECT_FALSE(army.IsAlive());

    CDivision& first = AddDivision(army, CMilitaryComposition::CMilitaryCompositionOf(100.5F, 0, 0, 40, 0, 0, 0));
    CDivision& second = AddDivision(army, TroopsOf(MILITIA, 60.9F));
    EXPECT_TRUE(army.IsAlive());
    EXPECT_EQ(army.GetDivisionCount(), 2U);
    // Fractions are dropped from each figure before the sum: 100.5 + 40 + 60.9 is counted as 200
    // and not 201.
    EXPECT_FLOAT_EQ(army.GetTotalTroops(), 100 + 40 + 60);
    second.SetMorale(0.5F);
    second.SetRouted();
    // Attack: heavy cavalry 6, archers 2, militia 1; a routed division adds nothing.
    EXPECT_FLOAT_EQ(army.GetStrength(), 100.5F * 6 + 40 * 2);
    // The army's composition leaves out the routed division as well, while the weighted size below
    // still includes it.
    EXPECT_FLOAT_EQ(army.GetComposition().GetValues()[MILITIA], 0.0F);
    EXPECT_FLOAT_EQ(army.GetComposition().GetValues()[HEAVY_CAV], 100.5F);
    EXPECT_FLOAT_EQ(army.GetWeightedSize(), first.GetWeightedSize() + second.GetWeightedSize());

    // The strength bar: a twentieth of the troops, at most 100.
    const struct {
        // 2500 / 20 is 125 and is cut to 100; 1999 / 20 is 99.95 and becomes 99; 10 / 20 becomes
        // 0, so a small army can show an empty bar.
        float troops;
        std::int32_t bar;
    } bars[] = {{2500, 100}, {1999, 99}, {10, 0}, {100000, 100}};
    CTQUnit& bar = MakeUnit(&a_);
    CDivision& troops = AddDivision(bar, CMilitaryComposition());
    for (const auto& b : bars) {
        troops.SetTroops(TroopsOf(MILITIA, b.troops));
        // New troops do not move the bar by themselves; it is recomputed here.
        bar.UpdateStatusBar();
        EXPECT_EQ(bar.GetStatusBarValue(), b.bar) << b.troops;
        EXPECT_EQ(RecordedUnitDisplay::BarOf(bar).GetValue(), b.bar) << b.troops;
        EXPECT_EQ(RecordedUnitDisplay::BarOf(bar).GetColour(), 0) << "green";
    }
}

TEST_F(UnitTest, AnArmyOwnsItsDivisionsAndHandsThemToItsNewOwner)
{
    const RecordingSprites sprites;
    // Both counters run over everything that exists in the program, so the test compares with
    // their starting values and not with zero.
    const std::uint32_t armies = CTQUnit::CountUnits();
    const std::uint32_t empty = CDivision::CountBelowOneTroop();
    CCharacter general;
    general.SetId(CTQID{kCharacterKind, 60});
    auto army = std::make_unique<CTQUnit>(CTQID{4712, 70}, &a_);
    EXPECT_EQ(CTQUnit::CountUnits(), armies + 1);
    // Without troops the division is included in the count of those below one troop, which is how
    // its destruction can be seen later.
    CDivision& division = AddDivision(*army, CMilitaryComposition());
    division.SetCommander(&general);
    // Commander and division point at each other and both sides are set by hand. Destroying the
    // division has to clear the general's side.
    general.SetCommandedUnit(&division);
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(*army).GetKeyPart(4), 10) << "standing";
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(*army).GetKeyPart(5), 1);

    army->SetOwner(&b_);
    EXPECT_EQ(army->GetOwner(), b_.GetId());
    // The change of owner passes on to the divisions, which keep a country of their own.
    EXPECT_EQ(division.GetCountry(), &b_);
    EXPECT_STREQ(army->GetFlag()->GetImageName(), "gfx\\map\\flags\\flag.bmp");
    EXPECT_EQ(army->GetFlag()->GetFrameCount(), 31);

    // From here on the division reference dangles, so the checks go through the counters and the
    // general.
    army.reset();
    EXPECT_EQ(CTQUnit::CountUnits(), armies);
    EXPECT_EQ(CDivision::CountBelowOneTroop(), empty) << "its division went with it";
    EXPECT_EQ(general.GetCommandedUnit(), nullptr);
}

TEST_F(UnitTest, TheLeaderWithTheWeightiestTitlesCommandsAndNamesTheArmy)
{
    CCharacter anonymous;
    // This id marks the character that stands in when no division has a leader.
    anonymous.SetId(kDefaultCharacterId);
    anonymous.SetName("Nobody");
    CTQUnit& army = MakeUnit(&a_);
    EXPECT_EQ(army.GetBestCommander(), &anonymous) << "no leader";
    EXPECT_STREQ(army.GetName(), "Host of Nobody");

    // Two counts tie (1 each) and the earlier division's leader commands; a duke (10)
    // outweighs them.
    CTitle countyA(5);
    CTitle countyB(6);
    CTitle duchy(1000);
    CCharacter first;
    CCharacter second;
    CCharacter duke;
    const struct {
        CCharacter* who;
        std::int32_t number;
        const char* name;
        CTitle* title;
    } leaders[] = {{&first, 50, "Aldo", &countyA}, {&second, 51, "Berin", &countyB}, {&duke, 52, "Cedd", &duchy}};
    for (const auto& l : leaders) {
        l.who->SetId(CTQID{kCharacterKind, l.number});
        l.who->SetName(l.name);
        l.who->GetTitles().AddTail(l.title);
    }
    AddDivision(army, TroopsOf(MILITIA, 10)); // without a leader: skipped
    AddDivision(army, TroopsOf(MILITIA, 10)).SetCommander(&first);
    CDivision& later = AddDivision(army, TroopsOf(MILITIA, 10));
    later.SetCommander(&second);
    // The titles weigh 1 each, so a later leader has to weigh more, not just as much, to take
    // over.
    EXPECT_EQ(army.GetBestCommander(), &first);
    EXPECT_STREQ(army.GetName(), "Host of Aldo");
    // Replaces the second count in the same division. 10 against 1 now outweighs the earlier
    // position.
    later.SetCommander(&duke);
    EXPECT_EQ(army.GetBestCommander(), &duke);
    EXPECT_STREQ(army.GetName(), "Host of Cedd");

    // Without even the default character the old name stays.
    anonymous.Unregister();
    CTQUnit& leaderless = MakeUnit(&a_);
    leaderless.SetName("Old host");
    EXPECT_EQ(leaderless.GetBestCommander(), nullptr);
    // With no commander to name it after, the army keeps the name it was given instead of a
    // made-up or empty one.
    EXPECT_STREQ(leaderless.GetName(), "Old host");
}

TEST_F(UnitTest, WhichArmiesFight)
{
    // Country 3 is b. The war is entered on a's side alone, so the check from b's army has to look
    // at both countries.
    a_.SetAtWarWith(3, true);
    CTQUnit& mine = MakeUnit(&a_);
    CTQUnit& theirs = MakeUnit(&b_);
    CTQUnit& friendly = MakeUnit(&a_);
    for (CTQUnit* unit : {&mine, &theirs, &friendly}) {
        // Each army needs a division, or the check would fail for that reason and hide the one
        // being tested.
        AddDivision(*unit, TroopsOf(MILITIA, 10));
    }
    EXPECT_TRUE(mine.CanFight(theirs));
    EXPECT_TRUE(theirs.CanFight(mine)) << "a war declared one way is hostile both ways";
    EXPECT_FALSE(mine.CanFight(mine)) << "one unit";
    EXPECT_FALSE(mine.CanFight(friendly)) << "one owner";
    a_.SetAtWarWith(3, false);
    EXPECT_FALSE(mine.CanFight(theirs)) << "at peace";
    a_.SetAtWarWith(3, true);

    const struct {
        const char* what;
        // Plain function pointers suffice here because the lambdas capture nothing; the army is
        // passed in.
        void (*change)(CTQUnit&);
        void (*undo)(CTQUnit&);
    } states[] = {
        {"exiled", [](CTQUnit& u) { u.SetExiled(true); }, [](CTQUnit& u) { u.SetExiled(false); }},
        {"deleted", [](CTQUnit& u) { u.SetBeingDeleted(true); }, [](CTQUnit& u) { u.SetBeingDeleted(false); }},
        {"retreating", [](CTQUnit& u) { u.SetRetreatMode(0); }, [](CTQUnit& u) { u.ShowNormalFlag(); }},
    };
    for (const auto& s : states) {
        // Each state is put on one side at a time, showing that either army alone can prevent the
        // fight. The undo must restore the fight, or the next case would prove nothing.
        for (CTQUnit* unit : {&mine, &theirs}) {
            s.change(*unit);
            EXPECT_FALSE(mine.CanFight(theirs)) << s.what;
            s.undo(*unit);
            EXPECT_TRUE(mine.CanFight(theirs)) << s.what;
        }
    }
    CTQUnit& empty = MakeUnit(&b_);
    EXPECT_FALSE(mine.CanFight(empty)) << "no divisions";
    EXPECT_FALSE(empty.CanFight(mine)) << "no divisions";
}

TEST_F(UnitTest, FlagsPlacesAndFigures)
{
    const RecordingSprites sprites;
    CTQUnit& army = MakeUnit(&a_, 4);
    GetProvince(4)->SetCentrePoint({100, 200});
    const struct {
        std::int32_t mode;
        std::int32_t x;
        // Modes 0 and 3 use the centre itself, mode 1 shifts it by -16, +16 and mode 2 by +20,
        // -20. Mode 7 has no place and gives 0, 0, yet is kept as the army's mode.
        std::int32_t y;
    } places[] = {{0, 100, 200}, {1, 84, 216}, {2, 120, 180}, {3, 100, 200}, {7, 0, 0}};
    for (const auto& p : places) {
        army.SetPositionMode(p.mode);
        EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetPosition().x, p.x) << p.mode;
        EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetPosition().y, p.y) << p.mode;
        EXPECT_EQ(army.GetPositionMode(), p.mode);
    }

    // Retreating shows the retreat flag once; standing where it may not, the exiled one.
    CDivision& division = AddDivision(army, TroopsOf(MILITIA, 10));
    division.SetRouted();
    army.SetRetreatMode(0);
    EXPECT_TRUE(army.IsRetreating());
    // Starting a retreat makes routed divisions ready again.
    EXPECT_EQ(division.GetState(), CDivision::kReady);
    EXPECT_STREQ(army.GetFlag()->GetImageName(), "gfx\\map\\flags\\flag_retreat.bmp");
    EXPECT_EQ(army.GetFlag()->GetFrameCount(), 25);
    EXPECT_EQ(Recorded(*army.GetFlag()).GetPaletteName(), "flag palette.bmp");
    army.SetExiled(true);
    // The call does two things: it ends the retreat and then chooses between the exiled and the
    // plain flag by the mark set just before.
    army.ShowNormalFlag();
    EXPECT_FALSE(army.IsRetreating());
    EXPECT_STREQ(army.GetFlag()->GetImageName(), "gfx\\map\\flags\\flag_exiled.bmp");
    EXPECT_EQ(army.GetFlag()->GetFrameCount(), 31);
    army.SetExiled(false);
    army.ShowNormalFlag();
    EXPECT_STREQ(army.GetFlag()->GetImageName(), "gfx\\map\\flags\\flag.bmp");

    // On water the first division's culture chooses the ship.
    GetProvince(4)->SetTerrain(kTerrainOcean);
    const struct {
        std::int32_t culture;
        // Cultures 29 and 36 lie between 21 and 40 but take ship 1 where those two take ship 4, so
        // the numbers do not form one simple range. Cultures outside the listed groups, such as 0
        // and 37, take ship 2.
        std::int32_t ship;
    } ships[] = {{9, 3}, {20, 3}, {21, 4}, {40, 4}, {29, 1}, {36, 1}, {0, 2}, {37, 2}};
    for (const auto& s : ships) {
        division.SetCulture(s.culture);
        // The figure is chosen when asked for, so it must be updated after the culture changes.
        army.UpdateFigure();
        EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetKeyPart(1), s.ship) << s.culture;
        EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetKeyPart(2), 0);
        EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetKeyPart(5), 1);
    }
    CTQUnit& fleet = MakeUnit(&a_, 4);
    // An army without divisions has no culture to go by and takes the common ship instead of
    // failing.
    fleet.UpdateFigure();
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(fleet).GetKeyPart(1), 2) << "no divisions";

    // On land the divisions' culture group chooses the figure; a group without a look
    // takes group 21's.
    GetProvince(4)->SetTerrain(kTerrainPlains);
    division.SetCulture(9);
    army.UpdateFigure();
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetKeyPart(1), 0);
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetKeyPart(2), GetCultureGroup(9));
    // Makes the recording figure report that no group has a look, which forces the fallback to
    // group 21.
    RecordingFigure::SetHasLooks(false);
    army.UpdateFigure();
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetKeyPart(2), 21);
}

TEST_F(UnitTest, ACombatInterruptsTheMarchAndIgnoresCancelling)
{
    CTQUnit& army = MakeUnit(&a_, 4);
    AddDivision(army, TroopsOf(MILITIA, 10));
    CTQLandCombat battle(*GetProvince(1), CTQID{4712, 90});
    CDate departed = today_;
    departed.AddDays(-5);
    CTQUnitMoveDateEvent dates;
    dates.SetType(CTQEVT_UNITMOVEDATE);
    // The event sets the dates but no path, so the steps 7 and 8 are added by hand.
    dates.Set(CTQUnitMoveDateEventData::first, departed);
    dates.Set(CTQUnitMoveDateEventData::second, CDate(0, 5, 1100));
    EXPECT_EQ(army.HandleEvent(&dates), 3);
    army.GetPath().AddTail(7);
    army.GetPath().AddTail(8);
    EXPECT_TRUE(army.HasDeparted());
    // The head of the path is the next step and its tail the destination.
    EXPECT_EQ(army.GetNextStepId(), 7U);
    EXPECT_EQ(army.GetDestinationId(), 8U);

    army.EnterCombat(battle.GetId(), true);
    EXPECT_EQ(army.GetCombat(), &battle);
    EXPECT_TRUE(army.IsAttacker());
    EXPECT_EQ(army.GetResumeProvince(), 7U);
    // Five days lie between the departure and today; they are kept so that a later resumption can
    // deduct them.
    EXPECT_EQ(army.GetResumeDays(), 5);
    EXPECT_TRUE(army.GetPath().IsEmpty());
    EXPECT_EQ(army.GetPositionMode(), CTQUnit::kAttackerPlace);
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetKeyPart(3), 2);
    // The attacker's figure gets 4 here and the defender's gets 0 at the end of the test.
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetKeyPart(4), 4);
    EXPECT_EQ(army.GetHandler(), CTQUnit::Handler::kCombat);

    // A path put in by hand gives the cancel something to remove. The answer is 0 whether the army
    // obeys or not, so the path is what shows it.
    army.GetPath().AddTail(9);
    EXPECT_EQ(Send(army, CTQEVT_UNITMOVECANCEL), 0);
    EXPECT_FALSE(army.GetPath().IsEmpty()) << "a fighting army ignores the cancel";
    army.EnterCombat(battle.GetId(), true);
    // The path now begins with 9, so saving the step a second time would replace 7.
    EXPECT_EQ(army.GetResumeProvince(), 7U) << "joining again keeps the interrupted step";

    army.LeaveCombat(battle.GetId());
    EXPECT_EQ(army.GetCombat(), nullptr);
    EXPECT_EQ(army.GetHandler(), CTQUnit::Handler::kIdle);
    EXPECT_EQ(army.GetPositionMode(), CTQUnit::kCentre);
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetKeyPart(3), 0);
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetKeyPart(4), 10);
    EXPECT_EQ(army.GetStatusBarValue(), 0);
    army.GetPath().AddTail(9);
    EXPECT_EQ(Send(army, CTQEVT_UNITMOVECANCEL), 0);
    EXPECT_TRUE(army.GetPath().IsEmpty()) << "an idle army cancels";

    // A standing army has no step to resume.
    army.EnterCombat(battle.GetId(), false);
    // The values saved by the earlier fight, 7 and 5, are overwritten: a later resumption must not
    // send a standing army toward an old target.
    EXPECT_EQ(army.GetResumeProvince(), 0U);
    EXPECT_EQ(army.GetResumeDays(), 0);
    EXPECT_EQ(army.GetPositionMode(), CTQUnit::kDefenderPlace);
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(army).GetKeyPart(4), 0);
}

TEST_F(UnitTest, TheTickCheckDisbandsOrHiresLeviesWhoseHomeChangedHands)
{
    // Home province 10 lies in b's realm; b's ruler has the religion of each case.
    const struct {
        const char* what;
        const char* homeReligion;
        std::int32_t rulerReligion;
        // A mongol owner is modelled by giving a's ruler culture 36, so the culture of the ruler
        // decides and not that of the levy.
        bool mongol;
        bool mercenary;
        bool killed;
    } cases[] = {
        {"catholic home, moslem ruler", "catholic", kReligionMuslim, false, true, false},
        {"catholic home, orthodox ruler", "catholic", kReligionOrthodox, false, false, true},
        {"pagan home, pagan ruler", "pagan", kReligionPagan, false, false, true},
        {"orthodox home, catholic ruler", "orthodox", kReligionCatholic, false, false, true},
        {"moslem home, catholic ruler", "muslim", kReligionCatholic, false, true, false},
        {"mongol owner", "catholic", kReligionCatholic, true, true, false},
    };
    // The home belongs to b while the levies serve a, which makes them levies away from home. The
    // religion of the home and that of its new ruler then decide between hiring and disbanding.
    CProvince& home = Owned(10, &b_);
    for (const auto& c : cases) {
        SetReligion(home, c.homeReligion);
        rulerB_.SetReligion(c.rulerReligion);
        rulerA_.SetCulture(c.mongol ? 36 : 0);
        CTQUnit& army = MakeUnit(&a_);
        CDivision& levy = AddDivision(army, TroopsOf(MILITIA, 100), 10);
        // The record of kills builds up over the cases, so it is cleared before each army is
        // checked.
        a_.kills.clear();
        // The frame's tick, undated, leaves the levies to the day's.
        EXPECT_EQ(Send(army, CTQEVT_TIMER_TICK_LOOP), 0) << c.what;
        EXPECT_TRUE(Queue().empty()) << c.what;
        EXPECT_TRUE(a_.kills.empty()) << c.what;
        EXPECT_EQ(SendDayTick(army), 0) << c.what;
        const std::vector<Queued> queued = Queue();
        if (c.mercenary) {
            // A hired levy is told so itself, on every machine, and stays in the army; the country
            // is asked for no kill.
            EXPECT_EQ(queued, (std::vector<Queued>{{98, levy.GetId(), true}})) << c.what;
            EXPECT_TRUE(a_.kills.empty()) << c.what;
        } else {
            // A disbanded levy is reported to the owning country, which carries out the kill; the
            // army does not remove the division itself.
            ASSERT_EQ(a_.kills.size(), 1U) << c.what;
            EXPECT_EQ(a_.kills[0].division, &levy);
            EXPECT_EQ(a_.kills[0].first, 0);
            EXPECT_EQ(a_.kills[0].second, 1);
            // Its only division gone, the army goes too, on every machine.
            EXPECT_EQ(queued, (std::vector<Queued>{{51, a_.GetId(), true}})) << c.what;
        }
    }
    // Left at 36, the ruler would turn the levies below into mercenaries and hide the disbanding.
    rulerA_.SetCulture(0);

    // Conversions alone leave the army; so do mercenaries, levies at home, a battle,
    // the rebels and a client.
    SetReligion(home, "catholic");
    rulerB_.SetReligion(kReligionMuslim);
    CTQUnit& converted = MakeUnit(&a_);
    AddDivision(converted, TroopsOf(MILITIA, 100), 10);
    AddDivision(converted, TroopsOf(MILITIA, 100), 10);
    SendDayTick(converted);
    // Two events for two levies and no third: an army whose divisions are merely converted is not
    // deleted.
    EXPECT_EQ(Queue().size(), 2U);

    // With a catholic ruler over the catholic home a levy away from home is disbanded, so the
    // empty record below shows that each of these armies is exempt.
    rulerB_.SetReligion(kReligionCatholic);
    Owned(11, &a_);
    CTQUnit& quiet = MakeUnit(&a_);
    AddDivision(quiet, TroopsOf(MILITIA, 100), 10).SetMercenary(true);
    AddDivision(quiet, TroopsOf(MILITIA, 100), 11);
    CTQUnit& rebels = MakeUnit(&rebels_);
    // The rebels have a ruler here, so their exemption cannot come from the lack of one.
    rebels_.SetRuler(&rulerA_);
    AddDivision(rebels, TroopsOf(MILITIA, 100), 10);
    CTQUnit& fighting = MakeUnit(&a_);
    AddDivision(fighting, TroopsOf(MILITIA, 100), 10);
    CTQLandCombat battle(*GetProvince(1), CTQID{4712, 90});
    fighting.EnterCombat(battle.GetId(), true);
    CTQUnit& client = MakeUnit(&a_);
    AddDivision(client, TroopsOf(MILITIA, 100), 10);
    a_.kills.clear();
    for (CTQUnit* unit : {&quiet, &rebels, &fighting}) {
        SendDayTick(*unit);
    }
    // Being a client affects the whole machine, so the change comes after the other armies have
    // been checked as on a host.
    BecomeClient();
    SendDayTick(client);
    EXPECT_TRUE(a_.kills.empty());
    EXPECT_TRUE(Queue().empty());
    rebels_.SetRuler(nullptr);
}

TEST_F(UnitTest, TheTickCheckFindsALevyAwayFromHomeWhereverItStandsInTheArmy)
{
    // Home 10 passed to b's moslem ruler (its levies turn mercenary); home 11 is a's own.
    SetReligion(Owned(10, &b_), "catholic");
    rulerB_.SetReligion(kReligionMuslim);
    Owned(11, &a_);
    struct Levy {
        // A home of 0 stands for a division without a home province; it is passed over like a levy
        // at home.
        std::int32_t home;
        bool mercenary;
    };
    const struct {
        const char* what;
        std::vector<Levy> levies;
        // Holds positions in the list of levies and not home provinces, since several levies can
        // share a home.
        std::vector<std::size_t> hired; // the levies that turn mercenary, in order
    } cases[] = {
        {"away after one at home", {{11, false}, {10, false}}, {1}},
        {"away after several at home", {{11, false}, {11, false}, {11, false}, {10, false}}, {3}},
        {"away after a mercenary of the same home", {{10, true}, {10, false}}, {1}},
        {"away after one of no home", {{0, false}, {10, false}}, {1}},
        {"away after one at home and one of no home", {{11, false}, {0, false}, {10, false}}, {2}},
        {"at home around one away", {{11, false}, {10, false}, {11, false}}, {1}},
        {"all at home", {{11, false}, {11, false}}, {}},
        {"mercenaries and no home alone", {{10, true}, {0, false}}, {}},
    };
    for (const auto& c : cases) {
        CTQUnit& army = MakeUnit(&a_);
        std::vector<CTQID> ids;
        for (const Levy& levy : c.levies) {
            CDivision& division = AddDivision(army, TroopsOf(MILITIA, 100), levy.home);
            // Set after the division is made; a mercenary is passed over even when its home has
            // changed hands.
            division.SetMercenary(levy.mercenary);
            ids.push_back(division.GetId());
        }
        EXPECT_EQ(SendDayTick(army), 0) << c.what;
        std::vector<Queued> expected;
        for (const std::size_t index : c.hired) {
            // Events are expected in the order of the divisions. A division that is passed over
            // must not end the search, as in the case of three levies at home before the one away,
            // where position 3 is hired.
            expected.push_back({98, ids[index], true});
        }
        EXPECT_EQ(Queue(), expected) << c.what;
        EXPECT_TRUE(a_.kills.empty()) << c.what;
    }
}

TEST_F(UnitTest, ANewlyFinishedArmyAsksToJoinAnIdleArmyOfItsOwnerThere)
{
    // The request to join is made just while a game is running, a state shared by the program and
    // therefore switched off again at the end.
    SetGameRunning(true);
    CTQUnit& finished = MakeUnit(&a_, 5);
    CTQUnit& other = MakeUnit(&a_, 5);
    // Placed in province 5, each is in its list.
    for (CTQUnit* unit : {&finished, &other}) {
        AddDivision(*unit, TroopsOf(MILITIA, 10));
    }
    const struct {
        const char* what;
        // These hold captures, unlike plain function pointers, because the changes act on the
        // armies of this test.
        std::function<void()> change;
        std::function<void()> undo;
        bool flag;
        bool asks;
    } cases[] = {
        {"another idle army of the owner", [] {}, [] {}, false, true},
        {"the event's flag", [] {}, [] {}, true, false},
        {"the other marches", [&] { other.GetPath().AddTail(6); }, [&] { other.GetPath().RemoveAll(); }, false, false},
        {"the other is foreign", [&] { other.SetOwner(&b_); }, [&] { other.SetOwner(&a_); }, false, false},
        {"alone", [&] { GetProvince(5)->GetUnits().Remove(&other); },
         [&] { GetProvince(5)->GetUnits().AddTail(&other); }, false, false},
        {"a client", [] { BecomeClient(); }, [] { SetSessionConnectedQuery(nullptr); }, false, false},
        {"no game running", [] { SetGameRunning(false); }, [] { SetGameRunning(true); }, false, false},
    };
    for (const auto& c : cases) {
        c.change();
        CTQUnitFinishedEvent event;
        event.SetType(CTQEVT_UNIT_FINISH);
        event.Set(CTQUnitFinishedEventData::flag, c.flag ? 1U : 0U);
        // The answer is 3 in every case, so the queue alone tells whether the army asked.
        EXPECT_EQ(finished.HandleEvent(&event), 3) << c.what;
        // The request goes out to the host channels over the network; the armies are not joined on
        // the spot.
        const std::vector<Queued> asked = c.asks ? std::vector<Queued>{{61, kAllHostChannelsId, true}}
                                                 : std::vector<Queued>{};
        EXPECT_EQ(Queue(), asked) << c.what;
        // The cases share the two armies and the program's state, so each change is taken back
        // before the next one starts.
        c.undo();
    }
    // The province outlives this test's use of it, so its list must not keep pointing at the two
    // armies.
    GetProvince(5)->GetUnits().RemoveAll();
    SetGameRunning(false);
}

/// A country whose kill takes the division out of its army and deletes it at once, as
/// its handler does.
class KillingCountry : public KillRecordingCountry {
public:
    using KillRecordingCountry::KillRecordingCountry;

    void PostKillDivisionEvent(CDivision* division, std::int32_t first, std::int32_t second) override
    {
        // Recorded first, while the division still exists. The recorded pointer is stale after the
        // deletion, so tests of this country count the kills and do not follow the pointers.
        KillRecordingCountry::PostKillDivisionEvent(division, first, second);
        // Taken out of the army before it is deleted, or the army's list would keep a pointer to
        // freed memory.
        division->GetUnit()->Remove(division);
        delete division;
    }
};

TEST_F(UnitTest, LeviesKilledDuringTheTickCheckLeaveTheArmyAtOnce)
{
    KillingCountry killer(4);
    CCharacter ruler;
    ruler.SetId(CTQID{kCharacterKind, 4});
    ruler.SetCountry(&killer);
    killer.SetRuler(&ruler);
    // The country is a local object, so it is entered under number 4 by hand and taken out again
    // at the end of the test.
    SetCountryAt(4, &killer);
    SetReligion(Owned(10, &b_), "catholic");
    rulerB_.SetReligion(kReligionCatholic);

    CTQUnit& army = MakeUnit(&killer);
    // Three levies in a row, each removed from the list while the army is still going through it.
    // A walk that relied on the removed entry would miss the following levies or read freed
    // memory.
    for (int levy = 0; levy < 3; ++levy) {
        AddDivision(army, TroopsOf(MILITIA, 100), 10);
    }
    EXPECT_EQ(SendDayTick(army), 0);
    EXPECT_EQ(killer.kills.size(), 3U);
    EXPECT_EQ(army.GetDivisionCount(), 0U);
    // One request to delete the army, however many levies were killed, and it comes from the army
    // having no division left.
    EXPECT_EQ(Queue(), (std::vector<Queued>{{51, killer.GetId(), true}}));
    SetCountryAt(4, nullptr);
}

TEST_F(UnitTest, TheDayEndsARetreatAndRemovesEmptyArmiesAmongEnemies)
{
    Owned(4, &b_);
    CTQUnit& retreating = MakeUnit(&a_, 4);
    AddDivision(retreating, TroopsOf(MILITIA, 10));
    retreating.SetRetreatMode(0);
    CTQUnit& empty = MakeUnit(&a_, 4);
    CTQUnit& exiled = MakeUnit(&a_, 4);
    AddDivision(exiled, TroopsOf(MILITIA, 10));
    exiled.SetExiled(true);

    // At peace: the retreat ends where it stopped.
    EXPECT_EQ(Send(retreating, CTQEVT_TIMER_DAY), 0);
    EXPECT_FALSE(retreating.IsRetreating());
    Send(empty, CTQEVT_TIMER_DAY);
    // Being empty is not enough for removal: at peace the army without divisions is left where it
    // is.
    EXPECT_TRUE(Queue().empty());

    // At war with the province's controller: removed on this machine only.
    b_.SetAtWarWith(2, true);
    retreating.SetRetreatMode(0);
    Send(retreating, CTQEVT_TIMER_DAY);
    Send(empty, CTQEVT_TIMER_DAY);
    Send(exiled, CTQEVT_TIMER_DAY);
    // The two events come from the retreating and the empty army. The exiled one has a division
    // and is kept; it merely loses its mark. The network mark is false because the day check runs
    // on each machine for itself.
    EXPECT_EQ(Queue(), (std::vector<Queued>{{51, a_.GetId(), false}, {51, a_.GetId(), false}}));
    EXPECT_FALSE(exiled.IsExiled());
    EXPECT_TRUE(retreating.IsRetreating()) << "still retreating until it is removed";
}

TEST_F(UnitTest, ARetreatThatEndsWithNoDivisionLeftEndsTheArmy)
{
    // At peace in the owner's neighbour's land, where an army that stops is kept: the
    // retreating armies lost their last divisions on the field they left.
    Owned(4, &b_);
    Owned(5, &b_);
    CTQUnit& inPlace = MakeUnit(&a_, 4);
    CTQUnit& marched = MakeUnit(&a_, 4);
    CTQUnit& holding = MakeUnit(&a_, 4);
    // The one army with a division is the counterpart: the same retreat ends for it without a
    // deletion.
    AddDivision(holding, TroopsOf(MILITIA, 10));
    for (CTQUnit* army : {&inPlace, &marched, &holding}) {
        army->SetRetreatMode(0);
    }

    // A retreat that ends where it began, on the day check, and one at the end of its march.
    Send(inPlace, CTQEVT_TIMER_DAY);
    EXPECT_EQ(Queue(), (std::vector<Queued>{{51, a_.GetId(), false}}));
    // Called directly, without server or path, so the end of the march is tested apart from the
    // marching.
    marched.Arrive(5);
    EXPECT_EQ(Queue(), (std::vector<Queued>{{51, a_.GetId(), false}}));
    // The army is placed in 5 although its deletion has already been requested.
    EXPECT_EQ(marched.GetProvinceId(), 5U);

    // An army with a division stands again; one that is not retreating and holds none
    // stays (an army made empty to take divisions).
    holding.Arrive(5);
    EXPECT_FALSE(holding.IsRetreating());
    // Empty but not retreating, so neither the day check nor the arrival asks for its deletion.
    // Both conditions are needed.
    CTQUnit& empty = MakeUnit(&a_, 4);
    Send(empty, CTQEVT_TIMER_DAY);
    empty.Arrive(5);
    EXPECT_TRUE(Queue().empty());
}

} // namespace

// The name is asked of every army of a front at each of its thinks and made afresh
// only when what it is made of has changed: each change below must show at once.
TEST_F(UnitTest, TheArmysNameFollowsEachChangeOfWhatItIsMadeOf)
{
    CTitle county(5);
    CTitle duchy(1000);
    CCharacter first;
    CCharacter duke;
    first.SetId(CTQID{kCharacterKind, 50});
    first.SetName("Aldo");
    first.GetTitles().AddTail(&county);
    duke.SetId(CTQID{kCharacterKind, 52});
    duke.SetName("Cedd");
    duke.GetTitles().AddTail(&duchy);
    CTQUnit& army = MakeUnit(&a_);
    CDivision& division = AddDivision(army, TroopsOf(MILITIA, 10));
    division.SetCommander(&first);
    // Has no commander at first and so has no say in the name until the duke is put in charge of
    // it.
    CDivision& other = AddDivision(army, TroopsOf(MILITIA, 10));

    struct Step {
        const char* what;
        std::function<void()> change;
        const char* name;
    };
    // The steps build on one another and are not undone, so their order matters: Edda in the later
    // names comes from the renaming further up.
    const Step steps[] = {
        {"first asked", [] {}, "Host of Aldo"},
        {"asked again", [] {}, "Host of Aldo"},
        {"the commander renamed", [&] { first.SetName("Alda"); }, "Host of Alda"},
        {"renamed to a name as long", [&] { first.SetName("Edda"); }, "Host of Edda"},
        {"a name set on the army", [&] { army.SetName("Old host"); }, "Host of Edda"},
        {"a weightier commander", [&] { other.SetCommander(&duke); }, "Host of Cedd"},
        {"the first commands again", [&] { other.SetCommander(nullptr); }, "Host of Edda"},
        {"the text changed",
         [&] {
             // Rewrites the file and loads it again, so a kept name must also depend on the text.
             // The commander's name takes the place of %s.
             folder_.Write("config/text.csv", "ARMYNAME;Army of %s;;;;;;;;;;x\r\n");
             CreateTextDatabase()->LoadTextDatabase(0);
         },
         "Army of Edda"},
        {"a text with no place for him",
         [&] {
             // A text without %s is used as it stands, and the commander's name does not appear.
             folder_.Write("config/text.csv", "ARMYNAME;The host;;;;;;;;;;x\r\n");
             CreateTextDatabase()->LoadTextDatabase(0);
         },
         "The host"},
    };
    for (const Step& step : steps) {
        step.change();
        // The name is asked for after each change with no refresh in between, so GetName has to
        // notice the change itself. Alda and Edda are equally long, so comparing lengths would not
        // do, and a name set on the army gives way to the commander's.
        EXPECT_STREQ(army.GetName(), step.name) << step.what;
    }
}
