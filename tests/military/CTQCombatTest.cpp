/** @file CTQCombatTest.cpp A battle's rounds through its phases, who fires in each, its end and what comes after it. */
#include "military/CTQCombat.h"

#include "CombatWorld.h"
#include "core/ControllerTable.h"
#include "core/WellKnownIds.h"
#include "events/SystemReceivers.h"
#include "military/CTQCombatList.h"
#include "military/CTQCombatant.h"
#include "military/CTQLandCombat.h"
#include "support/ListValues.h"
#include "support/QueuedEvents.h"
#include "world/ProvinceMessages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Battles are opened between an army of north_ and one of south_ and then driven by queued events,
// mostly one round a day through NextDay. NotingCombat writes down what happens as it runs: the
// phase of a round in phases, the volleys in calls and the number of end reports in reports, and
// the tests compare these with lists written out by hand. Wishes to retreat, the session state and
// the message poster are hooks shared by the whole program, so a test that sets one puts it back
// before its locals go. Tests that loop over cases also delete the battle at the end of a pass, so
// that the next one starts without it.
class CTQCombatTest : public CombatWorld {
protected:
    /// The one battle round waiting, and its date.
    static std::vector<CTQEvent*> WaitingRounds() { return QueuedOfType(CTQEVT_COMBAT_PHASE); }
};

// Runs one battle for 25 days and compares the whole list of phases at once, so a phase that is a
// round too long or too short shows up wherever it falls.
TEST_F(CTQCombatTest, RoundsFollowThePhasesAndTheFirstVolleysComeInRoundFive)
{
    // Types 5 and 2 are the two that fire in the advance phase, so the armies have something to
    // fire as soon as round five opens it.
    CTQUnit& attacker = Army(north_, {TroopsOf(5, 40)});
    CTQUnit& defender = Army(south_, {TroopsOf(2, 40)});
    NotingCombat& battle = Open(attacker, defender);

    // Nothing is fought on the start day; the first round waits for tomorrow.
    EXPECT_TRUE(battle.phases.empty());
    // An assertion rather than an expectation, because the queue's first entry is read by index
    // just below.
    ASSERT_EQ(WaitingRounds().size(), 1U);
    CDate tomorrow = today_;
    tomorrow.AddDays(1);
    EXPECT_EQ(WaitingRounds()[0]->GetDate(), tomorrow);
    EXPECT_EQ(attacker.GetCombat(), &battle);
    EXPECT_EQ(defender.GetCombat(), &battle);

    // A round queues its successor for the following day, so 25 days give 25 rounds.
    for (int day = 0; day < 25; ++day) {
        NextDay();
    }
    // Manoeuvre for four rounds, then five rounds each of advance, skirmish, front and
    // flank, and skirmish again in round 25.
    std::vector<std::int32_t> expected(4, CTQCombat::kManeuver);
    for (const std::int32_t phase : {CTQCombat::kAdvance, CTQCombat::kSkirmish, CTQCombat::kFront, CTQCombat::kFlank}) {
        expected.insert(expected.end(), 5, phase);
    }
    // After flank the battle goes back to skirmish, not to advance. The 4 rounds of manoeuvre and
    // 4 x 5 of the other phases make 24 entries, and this one is the 25th.
    expected.push_back(CTQCombat::kSkirmish);
    EXPECT_EQ(battle.phases, expected);

    ASSERT_FALSE(battle.calls.empty());
    // Rounds count from 1. Rounds 1 to 4 are manoeuvre and fire nothing, so the earliest volley on
    // record belongs to round 5.
    EXPECT_EQ(battle.calls.front().round, 5U);
    EXPECT_FALSE(battle.IsEnded());
    // Still exactly one after 25 rounds: a round replaces the event it used up and does not add a
    // second one.
    EXPECT_EQ(WaitingRounds().size(), 1U);
}

// Opens a battle directly in the phase under test, runs a single round and compares the volleys in
// order.
TEST_F(CTQCombatTest, EachPhaseFiresItsTroopTypes)
{
    // An entry holds the side, true for the attacker, then the troop type and its factor. The
    // attacker's volleys come before the defender's, and types ascend within a side; the
    // comparison depends on that order.
    const std::vector<VolleyCall> advance = {{true, 2, 1.0F, 0}, {true, 5, 1.0F, 0}, {false, 2, 1.0F, 0},
                                             {false, 5, 1.0F, 0}};
    const std::vector<VolleyCall> skirmish = {{true, 1, 1.0F, 0},  {true, 2, 1.0F, 0},  {true, 5, 1.0F, 0},
                                              {true, 6, 1.0F, 0},  {false, 1, 1.0F, 0}, {false, 2, 1.0F, 0},
                                              {false, 5, 1.0F, 0}, {false, 6, 1.0F, 0}};
    std::vector<VolleyCall> melee;
    // Front and flank share this list. Types 2 and 5, the ones that fire during the advance, count
    // for half here, while the other five types keep a factor of 1.
    for (const bool side : {true, false}) {
        for (const VolleyCall call : std::vector<VolleyCall>{{side, 0, 1.0F, 0},
                                                             {side, 1, 1.0F, 0},
                                                             {side, 2, 0.5F, 0},
                                                             {side, 3, 1.0F, 0},
                                                             {side, 4, 1.0F, 0},
                                                             {side, 5, 0.5F, 0},
                                                             {side, 6, 1.0F, 0}}) {
            melee.push_back(call);
        }
    }
    // One phase to open the battle in, with the volleys that its single round must produce.
    struct Case {
        const char* name;
        std::int32_t phase;
        int gone; ///< 1 the defender has left the field, -1 the attacker, 0 neither
        std::vector<VolleyCall> expected;
    };
    const std::vector<Case> cases = {
        {"maneuver", CTQCombat::kManeuver, 0, {}},
        {"advance", CTQCombat::kAdvance, 0, advance},
        {"skirmish", CTQCombat::kSkirmish, 0, skirmish},
        {"front", CTQCombat::kFront, 0, melee},
        {"flank", CTQCombat::kFlank, 0, melee},
        {"retreat", CTQCombat::kRetreat, 0, {}},
        {"pursuit of nobody", CTQCombat::kPursue, 0, {}},
        {"the attacker pursues", CTQCombat::kPursue, 1, {{true, 1, 1.0F, 0}, {true, 2, 1.0F, 0}}},
        {"the defender pursues", CTQCombat::kPursue, -1, {{false, 1, 1.0F, 0}, {false, 2, 1.0F, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
        CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
        NotingCombat& battle = Open(attacker, defender, c.phase);
        // The side has to be marked as gone before the round runs, since that decides who pursues.
        // With neither side gone a pursuit has no volleys, which is the case called "pursuit of
        // nobody".
        if (c.gone != 0) {
            (c.gone > 0 ? battle.GetDefender() : battle.GetAttacker()).SetGone(true);
        }
        NextDay();
        // Exactly one round in the expected phase, which ties the volleys compared next to that
        // phase and no other.
        ASSERT_EQ(battle.phases, std::vector<std::int32_t>{c.phase});
        EXPECT_EQ(battle.calls, c.expected);
        GetProvince(1)->DeleteCombat(&battle);
    }
}

// The message is posted while the battle is being opened, so names, controllers and the state of
// the game must be in place before Open.
TEST_F(CTQCombatTest, AtTheStartTheLocalPlayerHearsOfHisArmysBattleUnlessTheRebelsAreTheOtherSide)
{
    // The texts are copied into strings, so a message can still be compared after the poster's
    // pointers are gone.
    struct Message {
        std::int32_t type;
        std::int32_t country;
        std::string province;
        std::string countryName;
        std::int32_t at;
        bool operator==(const Message&) const = default;
    };
    // Static, so that the lambda below can use it without a capture. It therefore keeps its
    // contents from one case to the next and is cleared at the top of the loop.
    static std::vector<Message> told;
    SetProvinceMessagePoster([](std::int32_t type, std::int32_t country, const char*, const char* second,
                                const char* third, std::int32_t province) {
        // The third text may be null, as it is when the player attacks. It is stored as "(none)",
        // because a string cannot be built from a null pointer.
        told.push_back({type, country, second, third != nullptr ? third : "(none)", province});
    });
    static bool started = false;
    // The receiver reads the flag when it is called, so changing started inside the loop is enough
    // and the hook is set just once.
    GetSystemReceivers().game.hasStarted = [] { return started; };
    GetProvince(1)->SetName("Ashby");
    north_.SetName("Northmark");
    rebels_.SetName("Rebels");

    enum class Player { kNone, kAttacker, kDefender };
    struct Case {
        const char* name;
        Player player;
        bool rebelsAttack;
        bool rebelsDefend;
        bool gameStarted;
        std::vector<Message> expected;
    };
    // Type 23 tells the player that he is attacked and carries the attacking country's name; type
    // 22 tells him of his own attack and has no third text. The other four cases must leave the
    // list empty.
    const std::vector<Case> cases = {
        {"the player is attacked: the attackers' country, by name", Player::kDefender, false, false, true,
         {{23, 4, "Ashby", "Northmark", 1}}},
        {"the player attacks", Player::kAttacker, false, false, true, {{22, 4, "Ashby", "(none)", 1}}},
        {"the rebels attack the player", Player::kDefender, true, false, true, {}},
        {"the player attacks the rebels", Player::kAttacker, false, true, true, {}},
        {"another country's battle", Player::kNone, false, false, true, {}},
        {"before the game has started", Player::kDefender, false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        started = c.gameStarted;
        // The return type is spelled out because a lambda would otherwise deduce a plain CTQUnit
        // and return a copy instead of the army in the battle.
        const auto side = [this](bool rebels, BattleCountry& country) -> CTQUnit& {
            if (!rebels) {
                return Army(country, {TroopsOf(1, 40)});
            }
            // A rebel army belongs to rebels_, but its division is commanded by the ruler of the
            // country whose place it takes. The message is withheld all the same.
            CTQUnit& army = MakeUnit(&rebels_);
            AddDivision(army, TroopsOf(1, 40)).SetCommander(country.GetRuler());
            return army;
        };
        CTQUnit& attacker = side(c.rebelsAttack, north_);
        CTQUnit& defender = side(c.rebelsDefend, south_);
        // At most one of the two countries is handed to the local player. With kNone both stay
        // with the computer.
        if (c.player != Player::kNone) {
            SetCountryController((c.player == Player::kAttacker ? north_ : south_).GetId().number,
                                 kLocalPlayerController);
        }
        NotingCombat& battle = Open(attacker, defender);
        EXPECT_EQ(told, c.expected);
        // Both go back to the computer whichever was changed, or the next case would start with
        // two countries played locally.
        SetCountryController(north_.GetId().number, kComputerController);
        SetCountryController(south_.GetId().number, kComputerController);
        GetProvince(1)->DeleteCombat(&battle);
    }
    // The poster and the receivers outlive this test, so they are reset before another test can
    // post through them.
    SetProvinceMessagePoster(nullptr);
    ResetSystemReceivers();
}

// Goes beyond who fires in a pursuit and checks, in both directions, on whose side the losses are
// booked.
TEST_F(CTQCombatTest, ThePursuersVolleysStrikeTheSideThatLeftTheField)
{
    // Light cavalry strikes hard enough that every volley with a draw above 0 kills.
    UseCombatData("size = { light_cav = 10 }\n"
                  "attack = { light_cav = 100 }\n"
                  "defence = { light_cav = 1 }\n"
                  "morale = { light_cav = 1 }\n");
    for (const bool attackerPursues : {true, false}) {
        SCOPED_TRACE(attackerPursues ? "the attacker pursues" : "the defender pursues");
        CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
        CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
        NotingCombat& battle = Open(attacker, defender, CTQCombat::kPursue);
        (attackerPursues ? battle.GetDefender() : battle.GetAttacker()).SetGone(true);
        NextDay();
        // Losses are kept by side, so the pair is swapped with the direction of the pursuit and
        // the two checks below serve both passes.
        const CMilitaryComposition& pursued = attackerPursues ? battle.GetDefenderLosses() : battle.GetAttackerLosses();
        const CMilitaryComposition& pursuer = attackerPursues ? battle.GetAttackerLosses() : battle.GetDefenderLosses();
        EXPECT_GT(pursued.GetTotal(), 0.0F);
        // The pursued are the same cavalry with the same attack of 100, so a loss of zero here
        // shows that the side which left the field does not fire back.
        EXPECT_EQ(pursuer.GetTotal(), 0.0F);
        GetProvince(1)->DeleteCombat(&battle);
    }
}

// With both sides on the field nobody fires and nobody leaves, so the battle can end just by the
// phase running out: four rounds stay in pursuit and the fifth day moves it on to kOver.
TEST_F(CTQCombatTest, APursuitReadFromASaveWithBothSidesOnTheFieldEndsAtPhaseSeven)
{
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
    CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
    NotingCombat& battle = Open(attacker, defender, CTQCombat::kPursue, 0);
    for (int day = 0; day < 4; ++day) {
        NextDay();
    }
    // Round brackets matter here: they give four copies of kPursue, where braces would give a list
    // of the two numbers.
    EXPECT_EQ(battle.phases, std::vector<std::int32_t>(4, CTQCombat::kPursue));
    EXPECT_FALSE(battle.IsEnded());
    NextDay();
    EXPECT_EQ(battle.GetPhase(), CTQCombat::kOver);
    EXPECT_TRUE(battle.IsEnded());
    EXPECT_EQ(battle.reports, 1);
    EXPECT_TRUE(battle.calls.empty());
    // Reaching kOver must also stop the chain of rounds, or the battle would be woken again the
    // next day.
    EXPECT_TRUE(WaitingRounds().empty());
}

// Follows the end of a battle from the commander's wish to the event that is left for the server.
TEST_F(CTQCombatTest, ADefenderLeavingInRoundSevenEndsTheBattleInRoundSeven)
{
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
    CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
    NotingCombat& battle = Open(attacker, defender);
    // The query below compares this date with today_ as it stands when asked, so the wish holds
    // for the seventh day and no other.
    CDate seventh = today_;
    seventh.AddDays(7);
    // The defender's commander wants out on the seventh day; it has nowhere to go.
    SetWantsRetreatQuery([&](const CTQUnit& army) { return &army == &defender && today_ == seventh ? 1 : 0; });
    for (int day = 0; day < 6; ++day) {
        NextDay();
    }
    // The seventh round is run with NextRound; after it the end event can still be found in the
    // queue and inspected.
    NextRound();
    EXPECT_EQ(battle.phases.size(), 7U);
    EXPECT_TRUE(battle.IsEnded());
    // The defender alone has left, which makes the attacker the winner and not one party to a
    // draw.
    EXPECT_FALSE(battle.GetAttacker().IsGone());
    EXPECT_TRUE(battle.GetDefender().IsGone());
    EXPECT_EQ(battle.reports, 1);
    // Its end reached the combat itself (the armies left it) and waits for the server.
    EXPECT_EQ(attacker.GetCombat(), nullptr);
    const std::vector<CTQEvent*> ends = QueuedOfType(CTQEVT_COMBAT_ENDED);
    ASSERT_EQ(ends.size(), 1U);
    // The event waiting here is addressed to the combat server and names the battle by its id.
    EXPECT_EQ(ends[0]->GetReceiver(), kCombatServerId);
    EXPECT_EQ(CTQCombatEvent(*ends[0]).Get(CTQCombatEventData::combat), battle.GetId());
    EXPECT_TRUE(WaitingRounds().empty());
}

// The wish is a number, not a yes or no. For the attacker 1 counts and 2 does not; for the
// defender 2 is enough.
TEST_F(CTQCombatTest, AnAttackerWantsOutOnlyWithAOneWhileAnyWishOfADefenderWillDo)
{
    struct Case {
        const char* name;
        int attackerWish;
        int defenderWish;
        bool attackerRetreats;
        bool defenderRetreats;
    };
    // In the last case both commanders ask for a retreat in the same round. The attacker's wish is
    // taken first, and the defender then stays.
    for (const Case& c : std::vector<Case>{{"attacker 1", 1, 0, true, false},
                                           {"attacker 2", 2, 0, false, false},
                                           {"defender 2", 0, 2, false, true},
                                           {"both 1: the attacker first", 1, 1, true, false}}) {
        SCOPED_TRACE(c.name);
        CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
        CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
        NotingCombat& battle = Open(attacker, defender);
        SetWantsRetreatQuery([&](const CTQUnit& army) { return &army == &attacker ? c.attackerWish : c.defenderWish; });
        NextDay();
        EXPECT_EQ(battle.GetAttacker().IsRetreating(), c.attackerRetreats);
        EXPECT_EQ(battle.GetDefender().IsRetreating(), c.defenderRetreats);
        // The query holds references to this pass's attacker and case, so it is cleared before
        // they go out of scope.
        SetWantsRetreatQuery(nullptr);
        GetProvince(1)->DeleteCombat(&battle);
    }
}

// Checks that the winner's list of countries is brought up to date at the end of the battle,
// whichever side wins.
TEST_F(CTQCombatTest, TheWinnersCountriesAreThoseOfItsArmiesStillOnTheField)
{
    for (const bool attackerWins : {true, false}) {
        SCOPED_TRACE(attackerWins ? "the attacker wins" : "the defender wins");
        BattleCountry& winners = attackerWins ? north_ : south_;
        CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
        CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
        NotingCombat& battle = Open(attacker, defender);
        // An army of a joins the winning side and leaves it again before the end.
        CTQUnit& ally = MakeUnit(&a_);
        AddDivision(ally, TroopsOf(1, 40)).SetCommander(winners.GetRuler());
        attackerWins ? battle.JoinAttackers(&ally) : battle.JoinDefenders(&ally);
        CTQCombatant& winner = attackerWins ? battle.GetAttacker() : battle.GetDefender();
        // Joining puts the ally's country, 2, behind the one already there. This proves that there
        // is something to drop later.
        ASSERT_EQ(ListValues(winner.GetCountries()), (std::vector<std::int32_t>{winners.GetId().number, 2}));
        battle.RemoveUnit(ally, attackerWins);
        // The losers want out and have nowhere to go.
        CTQUnit& losing = attackerWins ? defender : attacker;
        SetWantsRetreatQuery([&losing](const CTQUnit& army) { return &army == &losing ? 1 : 0; });
        NextDay();
        ASSERT_TRUE(battle.IsEnded());
        // The ally's army has left, so 2 is gone from the list once the battle has ended and just
        // the country with an army on the field remains.
        EXPECT_EQ(ListValues(winner.GetCountries()), std::vector<std::int32_t>{winners.GetId().number});
        SetWantsRetreatQuery(nullptr);
        GetProvince(1)->DeleteCombat(&battle);
    }
}

// Covers the two ways the lists change apart from armies joining: one id swapped for another, and
// the whole list made afresh.
TEST_F(CTQCombatTest, ARetaggedCountryIsReplacedAndAnAnnexationRebuildsBothSidesFromTheirArmies)
{
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
    CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
    NotingCombat& battle = Open(attacker, defender);
    // Country a fights on both sides, then leaves both; its ids stay on the lists.
    CTQUnit& withNorth = MakeUnit(&a_);
    AddDivision(withNorth, TroopsOf(1, 40));
    CTQUnit& withSouth = MakeUnit(&a_);
    AddDivision(withSouth, TroopsOf(1, 40));
    battle.JoinAttackers(&withNorth);
    battle.JoinDefenders(&withSouth);
    // The second argument says which side the army leaves, true for the attackers. Removing the
    // army does not remove its country's id.
    battle.RemoveUnit(withNorth, true);
    battle.RemoveUnit(withSouth, false);
    const std::int32_t n = north_.GetId().number;
    const std::int32_t s = south_.GetId().number;
    const std::int32_t a = a_.GetId().number;
    ASSERT_EQ(ListValues(battle.GetAttacker().GetCountries()), (std::vector<std::int32_t>{n, a}));
    ASSERT_EQ(ListValues(battle.GetDefender().GetCountries()), (std::vector<std::int32_t>{s, a}));

    // A new tag takes the old one's place at the end of each list that held it.
    battle.ReplaceCountry(n, 9);
    battle.ReplaceCountry(s, 11);
    EXPECT_EQ(ListValues(battle.GetAttacker().GetCountries()), (std::vector<std::int32_t>{a, 9}));
    EXPECT_EQ(ListValues(battle.GetDefender().GetCountries()), (std::vector<std::int32_t>{a, 11}));

    // A client keeps the lists; the host rebuilds each side from its armies' owners.
    BecomeClient();
    battle.RebuildCountries();
    EXPECT_EQ(ListValues(battle.GetDefender().GetCountries()), (std::vector<std::int32_t>{a, 11}));
    // Without the query the machine counts as the host again, so the same call now does its work.
    SetSessionConnectedQuery(nullptr);
    battle.RebuildCountries();
    // The army still belongs to north_, so n comes back, while 9 and a, which own no army on this
    // side, disappear.
    EXPECT_EQ(ListValues(battle.GetAttacker().GetCountries()), std::vector<std::int32_t>{n});
    EXPECT_EQ(ListValues(battle.GetDefender().GetCountries()), std::vector<std::int32_t>{s});
}

// The flag given to the list decides whether the list owns its battles. The same battle is put
// through both kinds.
TEST_F(CTQCombatTest, AProvincesOwnListEndsEachBattleItDeletesAndAPassingListLeavesThemBe)
{
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
    CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
    // Made directly and not added to the province, so its life depends on the lists below alone.
    auto* battle = new NotingCombat(*GetProvince(2), NewDynamicId());
    battle->JoinAttackers(&attacker);
    battle->JoinDefenders(&defender);
    {
        CTQCombatList passing;
        passing.AddTail(battle);
    }
    EXPECT_FALSE(battle->IsEnded());
    EXPECT_EQ(attacker.GetCombat(), battle);
    // The owning list's battle lets its armies go before it is deleted.
    auto owning = std::make_unique<CTQCombatList>(true);
    owning->AddTail(battle);
    owning.reset();
    // The battle no longer exists at this point, so the armies are asked instead: they must not
    // keep a pointer to it.
    EXPECT_EQ(attacker.GetCombat(), nullptr);
    EXPECT_EQ(defender.GetCombat(), nullptr);
}

// Battles are opened out of province order, and twice in province 1, so the order of provinces and
// the order within one are both put to the test.
TEST_F(CTQCombatTest, EveryBattleOfTheGameIsVisitedProvinceByProvinceInIdOrder)
{
    std::vector<CTQID> opened;
    for (const std::int32_t province : {20, 1, 1, 7}) {
        auto* battle = new NotingCombat(*GetProvince(province), NewDynamicId());
        GetProvince(province)->AddCombat(battle);
        opened.push_back(battle->GetId());
    }
    std::vector<CTQID> visited;
    // The battles are numbered 0 to 3 as opened in provinces 20, 1, 1 and 7. Province 1 gives 2
    // and then 1, province 7 gives 3 and province 20 gives 0.
    ForEachCombat([&visited](CTQCombat& combat) { visited.push_back(combat.GetId()); });
    // A province puts its newest battle at the front of its list.
    EXPECT_EQ(visited, (std::vector<CTQID>{opened[2], opened[1], opened[3], opened[0]}));
}

TEST_F(CTQCombatTest, BothSidesLeavingInOneRoundIsADraw)
{
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
    CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
    NotingCombat& battle = Open(attacker, defender);
    // Both armies are left without troops: both lose their last division in the round.
    for (CTQUnit* army : {&attacker, &defender}) {
        // The division stays in its army with empty troops; it is the round that kills it and so
        // leaves the army without a division.
        army->GetHead()->data->SetTroops(CMilitaryComposition());
    }
    NextDay();
    EXPECT_TRUE(battle.IsEnded());
    EXPECT_TRUE(battle.GetAttacker().IsGone());
    EXPECT_TRUE(battle.GetDefender().IsGone());
    // Neither side won: each, left without a division, asked to retreat, the defender
    // though the attacker had left before it.
    EXPECT_TRUE(battle.GetAttacker().IsRetreating());
    EXPECT_TRUE(battle.GetDefender().IsRetreating());
    // Two sides leave, yet the battle ends and is reported once.
    EXPECT_EQ(battle.reports, 1);
}

// An army can vanish in the middle of a battle through its country. The side, the province and the
// battle must let go of it before the memory is freed.
TEST_F(CTQCombatTest, AnArmyDeletedInBattleLeavesItsSideAndTheLastOneEndsTheBattle)
{
    // Armies of a country that deletes them for real: the kill event frees them.
    const auto fighter = [this](CTQCountry& owner) {
        auto* army = new CTQUnit(NewDynamicId(), &owner);
        army->SetInProvince(1);
        AddDivision(*army, TroopsOf(6, 40));
        return army;
    };
    CTQUnit& attacker = Army(north_, {TroopsOf(6, 40)});
    CTQUnit& defender = Army(south_, {TroopsOf(6, 40)});
    NotingCombat& battle = Open(attacker, defender);
    CTQUnit* joined = fighter(a_);
    battle.JoinAttackers(joined);
    ASSERT_EQ(joined->GetCombat(), &battle);

    a_.DeleteUnit(joined->GetId());
    // DeleteUnit detaches the army at once, and the memory goes later with the kill event. The
    // pointer can be read here but not after the next NextDay.
    EXPECT_EQ(joined->GetCombat(), nullptr);
    EXPECT_EQ(battle.GetAttacker().GetUnits().GetCount(), 1U);
    EXPECT_FALSE(GetProvince(1)->GetUnits().Contains(joined));
    EXPECT_FALSE(battle.IsEnded()) << "the side still has an army";
    // The kill frees the army; the rounds after it walk the side without it.
    NextDay();
    NextDay();
    EXPECT_EQ(battle.phases.size(), 2U);
    EXPECT_FALSE(battle.IsEnded());

    // The last army of the defenders deleted: the battle is over and reported.
    CTQUnit* last = fighter(b_);
    // This army is the defenders' sole one, so deleting it leaves the side empty and ends the
    // battle without waiting for a round.
    NotingCombat& second = Open(Army(north_, {TroopsOf(6, 40)}), *last);
    b_.DeleteUnit(last->GetId());
    EXPECT_TRUE(second.GetDefender().GetUnits().IsEmpty());
    EXPECT_TRUE(second.IsEnded());
    EXPECT_EQ(second.reports, 1);
    // Runs the day on, so that the kill event still waiting for the deleted army is handled within
    // the test.
    NextDay();
}

TEST_F(CTQCombatTest, ADivisionWithoutTroopsIsKilledInTheRoundAndItsArmyFightsOn)
{
    // Divisions of 40, none, half a troop and one troop: below one troop a division dies.
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40), CMilitaryComposition(), TroopsOf(1, 0.5F), TroopsOf(1, 1)});
    CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
    NotingCombat& battle = Open(attacker, defender);
    // The first and last divisions are remembered by address, so the checks can tell that the two
    // in the middle died and not just that two are left.
    const CDivision* living = attacker.GetHead()->data;
    const CDivision* lastTroop = attacker.GetTail()->data;
    NextRound();
    EXPECT_EQ(attacker.GetDivisionCount(), 2U);
    EXPECT_EQ(attacker.GetHead()->data, living);
    EXPECT_EQ(attacker.GetTail()->data, lastTroop);
    EXPECT_EQ(attacker.GetCombat(), &battle);
    EXPECT_FALSE(battle.IsEnded());
}

TEST_F(CTQCombatTest, APhaseOrStartEventAfterTheEndDoesNothing)
{
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
    CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
    NotingCombat& battle = Open(attacker, defender);
    // Opening the battle queued its first round. It is cleared so that an empty scheduler at the
    // end proves that the events sent by hand queued nothing.
    GetScheduler()->Clear();
    Send(battle, CTQEVT_COMBAT_ENDED);
    ASSERT_TRUE(battle.IsEnded());

    Send(battle, CTQEVT_COMBAT_PHASE);
    Send(battle, CTQEVT_COMBAT_STARTED);
    EXPECT_TRUE(battle.phases.empty());
    // The end event sent by hand ends the battle without a report, and the two late events must
    // not bring one about either.
    EXPECT_EQ(battle.reports, 0);
    EXPECT_TRUE(GetScheduler()->IsAllEmpty());
}

TEST_F(CTQCombatTest, OnlyBattlesOfMoreThanTenThousandDivisionsASideCanBeDecisive)
{
    // The sizes are counted in divisions: starting sizes, and the divisions lost since.
    struct Case {
        const char* name;
        std::int32_t winnerSize;
        std::int32_t loserSize;
        std::int32_t winnerLost;
        std::int32_t loserLost;
        bool decisive;
    };
    // The limits as the cases fix them: 10000 divisions a side are enough and 9999 are not; 6660
    // lost of 10000 reaches 0.666 and 6659 does not. The winner must have lost less than half the
    // loser's loss in whole numbers: 6661 / 2 gives 3330, so 3330 fails and 3329 passes.
    const std::vector<Case> cases = {
        {"an ordinary battle, the loser wiped out", 3, 3, 0, 3, false},
        {"a loser of 9999 divisions", 10000, 9999, 0, 9999, false},
        {"a winner of 9999 divisions", 9999, 10000, 0, 10000, false},
        {"two armies of 10000, the loser wiped out", 10000, 10000, 0, 10000, true},
        {"the loser lost less than 0.666 of its size", 10000, 10000, 0, 6659, false},
        {"the loser lost 0.666 of its size", 10000, 10000, 0, 6660, true},
        {"the winner lost half the loser's loss", 10000, 10000, 3330, 6661, false},
        {"the winner lost less than half the loser's loss", 10000, 10000, 3329, 6661, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTQUnit& winner = MakeUnit(&north_);
        CTQUnit& loser = MakeUnit(&south_);
        for (auto [army, size] : {std::pair{&winner, c.winnerSize}, std::pair{&loser, c.loserSize}}) {
            for (std::int32_t i = 0; i < size; ++i) {
                army->AddTail(new CDivision());
            }
        }
        auto battle = std::make_unique<NotingCombat>(*GetProvince(2), NewDynamicId());
        // Joining comes after the armies are filled and before the losses, because the starting
        // sizes have to include the divisions removed below.
        battle->JoinAttackers(&winner);
        battle->JoinDefenders(&loser);
        for (auto [army, lost] : {std::pair{&winner, c.winnerLost}, std::pair{&loser, c.loserLost}}) {
            for (std::int32_t i = 0; i < lost; ++i) {
                CDivision* division = army->GetHead()->data;
                // Taken out of the army first and deleted afterwards, so the army does not hold a
                // freed division.
                army->Remove(division);
                delete division;
            }
        }
        // Called directly with the winner first. No round is fought, so the divisions removed
        // above are the whole loss.
        battle->CheckDecisive(battle->GetAttacker(), battle->GetDefender());
        EXPECT_EQ(battle->IsDecisive(), c.decisive);
        // The battle goes before the armies, which it still refers to.
        battle.reset();
        units_.clear();
    }
}

TEST_F(CTQCombatTest, ThePhasesAndTheBattleHaveTheirNames)
{
    // The database in use is dropped first, so that the one created below reads the texts written
    // here.
    DeleteTextDatabase();
    folder_.Write("config/text.csv", "PHASE_MANEUVER;Manoeuvre;;;;;;;;;;x\r\n"
                                     "PHASE_ADVANCE;Advance;;;;;;;;;;x\r\n"
                                     "PHASE_SKIRMISH;Skirmish;;;;;;;;;;x\r\n"
                                     "PHASE_FRONT;Front;;;;;;;;;;x\r\n"
                                     "PHASE_FLANK;Flank;;;;;;;;;;x\r\n"
                                     "PHASE_RETREAT;Retreat;;;;;;;;;;x\r\n"
                                     "PHASE_PURSUE;Pursuit;;;;;;;;;;x\r\n"
                                     "BATTLE_OF;Battle of;;;;;;;;;;x\r\n");
    CreateTextDatabase()->LoadTextDatabase(0);
    GetProvince(3)->SetName("Hastings");
    CTQLandCombat battle(*GetProvince(3), CTQID{4712, 1});
    // Listed in the order of the phase numbers 0 to 7, because the loop uses the phase as the
    // index.
    const std::vector<std::string> names = {"Manoeuvre", "Advance", "Skirmish", "Front",
                                            "Flank",     "Retreat", "Pursuit",  ""};
    for (std::int32_t phase = 0; phase <= CTQCombat::kOver; ++phase) {
        battle.SetPhase(phase);
        EXPECT_EQ(battle.GetPhaseName(), names[static_cast<std::size_t>(phase)]) << phase;
    }
    EXPECT_STREQ(battle.GetBattleName(), "Battle of Hastings");
    // Named as a combat when made, by its kind once it starts.
    EXPECT_STREQ(battle.GetName(), "Combat 1 in Prov3");
    // The loop above left the battle at kOver, so it is set back to the first phase before it is
    // started.
    battle.SetPhase(CTQCombat::kManeuver);
    Send(battle, CTQEVT_COMBAT_STARTED);
    EXPECT_STREQ(battle.GetName(), "Landcombat 1 in Prov3");
}

} // namespace
