/** @file CTQCombatResultsTest.cpp Tests of what a battle's end tells the wars, the countries and the computer players, and of its report. */
#include "military/CTQCombat.h"

#include "BattleNotices.h"
#include "CombatWorld.h"
#include "countries/CCrusade.h"
#include "countries/GlobalWarList.h"
#include "events/CharacterEvents.h"
#include "events/SystemReceivers.h"
#include "core/ControllerTable.h"
#include "countries/CountryMessages.h"
#include "realm/ReligionTable.h"
#include "events/EventTypes.h"
#include "military/CBattleResult.h"
#include "military/CTQCombatServer.h"
#include "military/CWar.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

/// A country at war that notes the battle events it is sent.
class NotedCountry : public BattleCountry {
public:
    using BattleCountry::BattleCountry;
    // Notes the won and lost events and then hands every event on to the base class, so the
    // country still reacts as usual.
    int HandleEvent(CTQEvent* event) override
    {
        if (event->GetType() == CTQEVT_PROVBATTLEWON) {
            events.push_back(event->GetType());
            const CTQBattleWonEvent won(*event);
            std::string text = std::to_string(won.Get(CTQBattleWonEventData::value)) + " " +
                               std::to_string(won.Get(CTQBattleWonEventData::id).number) + " over";
            // The event carries a count and as many numbers of losing countries, so the note can
            // list several.
            for (std::uint32_t i = 0; i < won.Get(CTQBattleWonEventData::count); ++i) {
                text += " " + std::to_string(won.Get(CTQBattleWonEventData::entries.At(i)));
            }
            fields.push_back(text);
        } else if (event->GetType() == CTQEVT_PROVBATTLELOST) {
            events.push_back(event->GetType());
            const CTQBattleLostEvent lost(*event);
            fields.push_back(std::to_string(lost.Get(CTQBattleLostEventData::province)) + " decisive " +
                             std::to_string(lost.Get(CTQBattleLostEventData::value)));
        }
        return BattleCountry::HandleEvent(event);
    }
    std::vector<std::uint32_t> events;
    std::vector<std::string> fields; ///< what each won or lost event carried
};

/// West (7) attacks east (8) in province 2; the combat server opens the battle.
class CombatResultsTest : public CombatWorld {
protected:
    void SetUp() override
    {
        CombatWorld::SetUp();
        // A ruler's id number equals the country's number, so 7 stands for west and 8 for east in
        // the events, notices and rewards below. Ruler and country are linked both ways.
        for (auto [country, ruler, id] : {std::tuple{&west_, &rulerW_, 7}, std::tuple{&east_, &rulerE_, 8}}) {
            ruler->SetId(CTQID{kCharacterKind, id});
            ruler->SetCountry(country);
            country->SetRuler(ruler);
            SetCountryAt(id, country);
        }
        // The war is set on both countries, since each keeps its own view of whom it is at war
        // with.
        west_.SetAtWarWith(8, true);
        east_.SetAtWarWith(7, true);
        SetGlobalWarList(&wars_);
        NoteBattleNotices(notices_);
    }
    void TearDown() override
    {
        // The notice and the war list refer to members of this fixture, so both are unhooked
        // before the wars are deleted and the fixture goes.
        SetCombatSubscribersNotice(nullptr);
        SetGlobalWarList(nullptr);
        for (CWar* war : wars_) {
            delete war;
        }
        CombatWorld::TearDown();
    }

    /// West's army attacks east's in province 2.
    CTQCombat& Battle()
    {
        // The defender stands in the province first; the army that arrives after it and is then
        // checked becomes the attacker.
        CTQUnit& defender = Army(east_, {TroopsOf(MILITIA, 100)}, 2);
        GetProvince(2)->AddUnit(&defender);
        CTQUnit& attacker = Army(west_, {TroopsOf(MILITIA, 100)}, 2);
        GetProvince(2)->AddUnit(&attacker);
        server_.CheckUnit(attacker, 2);
        defender_ = &defender;
        attacker_ = &attacker;
        // Whatever opening the battle has queued is dropped, so that the tests see just the events
        // of its end.
        GetScheduler()->Clear();
        return *attacker.GetCombat();
    }

    /// The battle results posted to the wars, in order.
    static std::vector<CBattleResult> PostedResults()
    {
        // Taking the queue empties it, so events of other types are lost here and a second call
        // gives only what was posted since.
        std::vector<CBattleResult> results;
        for (const auto& event : TakeQueued()) {
            if (event->GetType() == CTQEVT_BATTLE_RESULT_EVENT) {
                results.push_back(
                    CBattleResult::LoadBytes(event->GetData() + CTQBattleResultEventData::battle.offset));
            }
        }
        return results;
    }

    CTQCombatServer server_;
    NotedCountry west_{7};
    NotedCountry east_{8};
    CCharacter rulerW_;
    CCharacter rulerE_;
    // Holds the wars that TearDown deletes; a test only adds them.
    CList<CWar*> wars_;
    CTQUnit* attacker_ = nullptr;
    CTQUnit* defender_ = nullptr;
    std::vector<std::string> notices_;
};

TEST_F(CombatResultsTest, EveryRunningWarOfTheTwoRulersGetsTheBattleFromItsAggressorsSide)
{
    wars_.AddTail(new CWar(rulerW_.GetId(), rulerE_.GetId()));     // west the aggressor
    wars_.AddTail(new CWar(rulerE_.GetId(), rulerW_.GetId()));     // east the aggressor
    wars_.AddTail(new CWar(rulerN_.GetId(), rulerS_.GetId()));     // other rulers
    CTQCombat& combat = Battle();
    combat.GetDefenderLosses().SetCount(MILITIA, 2400);

    // The defenders leave the field: the attackers won.
    combat.GetDefender().SetGone(true);
    combat.ReportResults();
    const std::vector<CBattleResult> results = PostedResults();
    ASSERT_EQ(results.size(), 2U);
    // The two results describe the same battle and differ in this flag, which turns the sign of
    // the war score further down.
    EXPECT_EQ(results[0].aggressorIsAttacker, 1U);
    EXPECT_EQ(results[1].aggressorIsAttacker, 0U);
    for (const CBattleResult& result : results) {
        EXPECT_EQ(result.province, 2);
        EXPECT_EQ(result.attackerWon, 1U);
        EXPECT_EQ(result.attackers, 1);
        EXPECT_EQ(result.defenders, 1);
        EXPECT_EQ(result.defenderLosses.GetCount(MILITIA), 2400);
        EXPECT_TRUE(result.end == today_);
    }
    // West's war scores 4.8 for west; east's war the same against east.
    EXPECT_FLOAT_EQ(results[0].GetWarScore(), 4.8F);
    EXPECT_FLOAT_EQ(results[1].GetWarScore(), -4.8F);

    EXPECT_EQ(west_.events, (std::vector<std::uint32_t>{CTQEVT_PROVBATTLEWON}));
    EXPECT_EQ(east_.events, (std::vector<std::uint32_t>{CTQEVT_PROVBATTLELOST}));
    // The winner hears the province, the battle and the losing countries; the loser the
    // province and whether the defeat was decisive.
    const std::string battle = std::to_string(combat.GetId().number);
    EXPECT_EQ(west_.fields, std::vector<std::string>{"2 " + battle + " over 8"});
    EXPECT_EQ(east_.fields, std::vector<std::string>{"2 decisive 0"});
    // The digit after the country is 0 for the winner and 1 for the loser; the winner is told
    // first.
    EXPECT_EQ(notices_, (std::vector<std::string>{"7:0 first", "8:1"}));
}

TEST_F(CombatResultsTest, WithoutAWarTheCountriesStillHearAndADrawSendsNoEvent)
{
    CTQCombat& combat = Battle();
    combat.GetAttacker().SetGone(true);
    combat.ReportResults();
    EXPECT_TRUE(PostedResults().empty());
    EXPECT_EQ(east_.events, (std::vector<std::uint32_t>{CTQEVT_PROVBATTLEWON}));
    EXPECT_EQ(west_.events, (std::vector<std::uint32_t>{CTQEVT_PROVBATTLELOST}));
    EXPECT_EQ(notices_, (std::vector<std::string>{"8:0 first", "7:1"}));

    // Both sides on the field: a draw, told only to the computer players.
    west_.events.clear();
    east_.events.clear();
    notices_.clear();
    combat.GetAttacker().SetGone(false);
    // The same battle can report again; the notes were cleared so that what follows comes from
    // this second report.
    combat.ReportResults();
    EXPECT_TRUE(west_.events.empty());
    EXPECT_TRUE(east_.events.empty());
    // In a draw both sides get the digit 2, and the defender is told first.
    EXPECT_EQ(notices_, (std::vector<std::string>{"8:2 first", "7:2"}));

    // A client publishes nothing.
    notices_.clear();
    BecomeClient();
    // The defenders are gone, so there is a winner to report: the silence comes from being a
    // client and not from a draw.
    combat.GetDefender().SetGone(true);
    combat.ReportResults();
    EXPECT_TRUE(west_.events.empty());
    EXPECT_TRUE(notices_.empty());
}

TEST_F(CombatResultsTest, TheCrusadeRewardsTheChristianSideOfABattleAgainstHeathens)
{
    CreateCrusade(); // running, without a target: every province counts 0.05
    CTQCombat& combat = Battle();
    combat.GetDefenderLosses().SetCount(MILITIA, 1059);
    combat.GetAttackerLosses().SetCount(MILITIA, 1059);
    // The characters rewarded, with their piety and prestige, as the requests queued say.
    const auto rewards = [] {
        // The queue is emptied and both request types are kept in the order they were posted. The
        // cases therefore expect the amount that is twice the other in size first.
        std::vector<std::string> rewards;
        for (const auto& event : TakeQueued()) {
            if (event->GetType() == CTQEVT_PIETY || event->GetType() == CTQEVT_PRESTIGE) {
                const CTQCharacterFloatEvent request(*event);
                rewards.push_back(std::to_string(request.Get(CTQCharacterFloatEventData::character).number) + ": " +
                                  std::to_string(request.Get(CTQCharacterFloatEventData::amount)));
            }
        }
        return rewards;
    };
    struct Case {
        std::int32_t westFaith;
        std::int32_t eastFaith;
        bool attackerWon;
        std::vector<std::string> rewards;
    };
    // The reward goes to the ruler on the Christian side, win or lose, and not to his opponent. A
    // victory counts five times, a defeat once and negative; two rulers of one faith give nothing.
    // The first amount is double the computed one: 0.25 gives 0.5.
    const Case cases[] = {
        // Catholic attackers beat Muslim defenders: 5 x 1,059 x 0.05 / 1,059 = 0.25.
        {kReligionCatholic, kReligionMuslim, true, {"7: 0.500000", "7: 0.250000"}},
        // Catholic attackers beaten by Muslim defenders: -1,059 x 0.05 / 1,059 = -0.05.
        {kReligionCatholic, kReligionMuslim, false, {"7: -0.100000", "7: -0.050000"}},
        // Catholic defenders lose to Muslim attackers: -1,059 x 0.05 / 1,059 = -0.05.
        {kReligionMuslim, kReligionCatholic, true, {"8: -0.100000", "8: -0.050000"}},
        // Catholic defenders hold: 5 x 1,059 x 0.05 / 1,060.
        {kReligionMuslim, kReligionCatholic, false, {"8: 0.499528", "8: 0.249764"}},
        {kReligionCatholic, kReligionCatholic, true, {}},
        {kReligionMuslim, kReligionMuslim, true, {}},
    };
    for (const Case& c : cases) {
        rulerW_.SetReligion(c.westFaith);
        rulerE_.SetReligion(c.eastFaith);
        // The side that leaves the field loses, so exactly one side is marked gone in each case;
        // with both present it would be a draw.
        combat.GetDefender().SetGone(c.attackerWon);
        combat.GetAttacker().SetGone(!c.attackerWon);
        // Drops what is queued so far, so that the rewards read back belong to this case.
        GetScheduler()->Clear();
        combat.ReportResults();
        EXPECT_EQ(rewards(), c.rewards) << c.westFaith << " " << c.eastFaith << " " << c.attackerWon;
    }
    // The crusade and the system receivers would outlast the test, so both are taken down here.
    DeleteCrusade();
    ResetSystemReceivers();
}

TEST_F(CombatResultsTest, TheReportNamesEachSidesLeaderAndListsOnlyTheLossesThereAre)
{
    LoadTestTexts(folder_, {{"COMBAT_LOST", "%s lost %d (%s)"}, {"COMBAT_NO_LOSS", "%s lost nobody"},
                            {"TTYPE_MILITIA", "Levy"}, {"TTYPE_ARCHERS", "Bowmen"}});
    rulerW_.SetName("Odo");
    rulerE_.SetName("Ivo");
    CTQCombat& combat = Battle();
    // The total is 120 + 30 = 150. Archers are listed before militia by their type order, although
    // their losses are entered second, and types without losses are left out.
    combat.GetAttackerLosses().SetCount(MILITIA, 120);
    combat.GetAttackerLosses().SetCount(ARCHERS, 30);
    const std::string westName = rulerW_.GetNameWithDynasty();
    const std::string eastName = rulerE_.GetNameWithDynasty();
    // The attacker's line comes first. The side without losses uses its own text in place of a
    // zero.
    EXPECT_EQ(std::string(combat.GetReportText()),
              westName + " lost 150 (Bowmen: 30, Levy: 120)\n" + eastName + " lost nobody");
}

TEST_F(CombatResultsTest, TheWinningPlayerIsToldOfTheBattleWithItsReport)
{
    LoadTestTexts(folder_, {{"COMBAT_NO_LOSS", "%s lost nobody"}});
    // The lambda below captures nothing and can use this vector because it is static. Being static
    // it also keeps its content if the test runs again, hence the clear.
    static std::vector<std::string> combatTexts;
    combatTexts.clear();
    SetCountryMessagePoster([](std::int32_t type, std::int32_t, const CharacterMessageTexts& texts, std::int32_t) {
        constexpr std::int32_t kBattleWon = 10; // "LBWIN": (empty, loser, province, combat text)
        if (type == kBattleWon) {
            combatTexts.emplace_back(texts[3]);
        }
    });
    // Makes west the local player's country, the one the message of victory is meant for.
    SetCountryController(7, kLocalPlayerController);
    rulerW_.SetName("Odo");
    rulerE_.SetName("Ivo");
    CTQCombat& combat = Battle();
    // Battle() records no losses, so both sides get the text for none.
    const std::string report = rulerW_.GetNameWithDynasty() + " lost nobody\n" + rulerE_.GetNameWithDynasty() + " lost nobody";
    combat.GetDefender().SetGone(true);
    combat.ReportResults();
    // The poster and the country control are shared by the whole program, so they are put back
    // before another test runs.
    SetCountryMessagePoster(nullptr);
    ResetCountryControl();
    EXPECT_EQ(combatTexts, std::vector<std::string>{report});
}

} // namespace
