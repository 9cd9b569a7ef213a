/** @file CCrusadeTest.cpp The crusade: its events and messages, its value, the country's crusade bonus, battle rewards, tooltips, its block and its place in the game. */
#include "countries/CCrusade.h"

#include "RealmWorld.h"
#include "core/ControllerTable.h"
#include "core/WellKnownIds.h"
#include "data/CNewText.h"
#include "data/DataPath.h"
#include "data/Keywords.h"
#include "events/CScheduler.h"
#include "events/CharacterEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "military/CBattleResult.h"
#include "realm/CharacterMessages.h"
#include "support/BlockFileTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kTraitCrusader = 71;

/// The messages posted, as "type for country".
std::vector<std::string> g_messages;

void RecordMessage(std::int32_t type, std::int32_t country, const CharacterMessageTexts&)
{
    g_messages.push_back(std::to_string(type) + " for " + std::to_string(country));
}

/// Countries 1..4 ruled by a Muslim, a pagan, a Jew and a Catholic, each owning the
/// province of its number, whose gold income is 1 (the clergy's tenth of an economic
/// value of 10); province 5 is unowned. Provinces 1, 2, 4 and 5 lie in kingdom 1300,
/// province 3 in kingdom 1301. The crusade is made, the scheduler too.
class CrusadeTest : public RealmWorld {
protected:
    void SetUp() override
    {
        RealmWorld::SetUp();
        CreateScheduler();
        SetCharacterMessagePoster(&RecordMessage);
        g_messages.clear();
        const std::int32_t faiths[] = {kReligionMuslim, kReligionPagan, kReligionJewish, kReligionCatholic};
        for (std::int32_t slot = 1; slot <= 4; ++slot) {
            Ruler(slot).SetReligion(faiths[slot - 1]);
            Own(Country(slot), {slot});
        }
        for (std::int32_t id = 1; id <= 5; ++id) {
            P(id).SetLoyalty(CStandsTuple(0.0F, 0.0F, 1.0F, 0.0F));
            P(id).SetGroupIds(1000, id == 3 ? 1301 : 1300);
        }
        crusade_ = CreateCrusade();
    }
    void TearDown() override
    {
        DeleteCrusade();
        ResetSystemReceivers();
        SetCharacterMessagePoster(nullptr);
        ResetCountryControl();
        DeleteScheduler();
        RealmWorld::TearDown();
    }

    static void Start(CCrusade& crusade, std::int32_t target)
    {
        CTQIntEvent start;
        start.SetType(CTQEVT_START_CRUSADES);
        start.Set(CTQIntData::value, target);
        EXPECT_EQ(crusade.HandleEvent(&start), 0);
    }
    static void Send(CCrusade& crusade, std::uint32_t type)
    {
        CTQGenericEvent event;
        event.SetType(type);
        EXPECT_EQ(crusade.HandleEvent(&event), 0);
    }

    /// The requests waiting in the scheduler, as "type to (t,n): amount for character n".
    static std::vector<std::string> Queued()
    {
        std::vector<std::string> queued;
        GetScheduler()->ForEach([&queued](CTQEvent* event) {
            const CTQCharacterFloatEvent request(*event);
            queued.push_back(std::to_string(event->GetType()) + " to (" +
                             std::to_string(event->GetReceiver().type) + "," +
                             std::to_string(event->GetReceiver().number) + "): " +
                             std::to_string(static_cast<int>(request.Get(CTQCharacterFloatEventData::amount))) +
                             " for " + std::to_string(request.Get(CTQCharacterFloatEventData::character).number));
        });
        return queued;
    }

    /// The ruler of country 4 holds that many Muslim provinces while the country counts
    /// its heathen demesne, and none after: the count stays, and his power rating is
    /// his prestige's alone.
    void CountHeathens(std::int32_t heathens)
    {
        for (std::int32_t i = 0; i < heathens; ++i) {
            P(100 + i).SetReligion(kReligionMuslim);
            Ruler(4).GetDemesne().AddTail(100 + i);
        }
        Country(4).CountHeathenDemesne();
        Ruler(4).GetDemesne().RemoveAll();
    }

    CCrusade* crusade_ = nullptr;
};

TEST_F(CrusadeTest, ANewCrusadeRunsWithoutATargetUnderItsIdAndAsASystemReceiver)
{
    EXPECT_TRUE(crusade_->IsActive());
    EXPECT_FALSE(crusade_->HasEnded());
    EXPECT_EQ(crusade_->GetTarget(), 0);
    EXPECT_EQ(FindIdentity(kCrusadeId), crusade_);

    // The router offers the system's events to the crusade.
    CTQGenericEvent won;
    won.SetType(CTQEVT_CRUSADES_WON);
    ASSERT_TRUE(GetSystemReceivers().crusade);
    GetSystemReceivers().crusade(&won);
    EXPECT_TRUE(crusade_->HasEnded());

    // A second game makes its crusade anew without a clash of ids; the last one goes
    // with its id and its hook.
    crusade_ = CreateCrusade();
    EXPECT_EQ(FindIdentity(kCrusadeId), crusade_);
    DeleteCrusade();
    EXPECT_EQ(GetCrusade(), nullptr);
    EXPECT_EQ(FindIdentity(kCrusadeId), nullptr);
    EXPECT_FALSE(GetSystemReceivers().crusade);
}

TEST_F(CrusadeTest, StartAndEndEventsSetTheStateAndTellTheLocalPlayer)
{
    SetCountryController(4, kLocalPlayerController);
    CTQCountry rulerless(9);
    const struct {
        const char* what;
        CTQCountry* holder; ///< who controls the old target when it is called off
        std::vector<std::string> messages;
    } cases[] = {
        {"held by a Muslim", &Country(1), {"92 for 4"}},
        {"held by a pagan", &Country(2), {"92 for 4"}},
        {"held by a Catholic", &Country(4), {"93 for 4"}},
        {"held by a realm without a ruler", &rulerless, {"93 for 4"}},
        {"held by nobody", nullptr, {"93 for 4"}},
    };
    for (const auto& c : cases) {
        Start(*crusade_, 1);
        EXPECT_EQ(g_messages, std::vector<std::string>{"91 for 4"}) << c.what;
        EXPECT_TRUE(crusade_->IsActive());
        EXPECT_EQ(crusade_->GetTarget(), 1);

        g_messages.clear();
        P(1).LinkController(c.holder);
        Start(*crusade_, 0);
        EXPECT_EQ(g_messages, c.messages) << c.what;
        EXPECT_FALSE(crusade_->IsActive()) << c.what;
        EXPECT_FALSE(crusade_->HasEnded()) << c.what;
        EXPECT_EQ(crusade_->GetTarget(), 0) << c.what;
        g_messages.clear();
    }

    // Calling off a crusade that had no target says nothing.
    Start(*crusade_, 0);
    EXPECT_TRUE(g_messages.empty());

    // Lost or won, it ends; without a local player nobody hears of a new one.
    for (const std::uint32_t end : {CTQEVT_CRUSADES_LOST, CTQEVT_CRUSADES_WON}) {
        Start(*crusade_, 3);
        Send(*crusade_, end);
        EXPECT_FALSE(crusade_->IsActive()) << end;
        EXPECT_TRUE(crusade_->HasEnded()) << end;
        EXPECT_EQ(crusade_->GetTarget(), 3) << end;
    }
    g_messages.clear();
    ResetCountryControl();
    Start(*crusade_, 2);
    EXPECT_TRUE(g_messages.empty());
    Send(*crusade_, CTQEVT_TIMER_DAY);
    EXPECT_TRUE(crusade_->IsActive());
}

TEST_F(CrusadeTest, ProvinceFactorsAndValueByTargetFaithAndKingdom)
{
    const struct {
        std::int32_t target;
        float factors[5]; ///< of provinces 1..5
        float value;      ///< the faith weights 5, 3, 1, 0 times the factors of provinces 1..4
    } cases[] = {
        {1, {10.0F, 2.0F, 0.25F, 2.0F, 2.0F}, 5.0F * 10.0F + 3.0F * 2.0F + 1.0F * 0.25F},
        {3, {0.25F, 0.25F, 10.0F, 0.25F, 0.25F}, 5.0F * 0.25F + 3.0F * 0.25F + 1.0F * 10.0F},
        {0, {0.05F, 0.05F, 0.05F, 0.05F, 0.05F}, (5.0F + 3.0F + 1.0F) * 0.05F},
    };
    for (const auto& c : cases) {
        crusade_ = CreateCrusade();
        Start(*crusade_, c.target);
        for (std::int32_t id = 1; id <= 5; ++id) {
            EXPECT_FLOAT_EQ(crusade_->GetProvinceFactor(P(id)), c.factors[id - 1]) << c.target << " " << id;
        }
        EXPECT_FLOAT_EQ(crusade_->GetValue(), c.value) << c.target;
    }
}

TEST_F(CrusadeTest, TheValueIsComputedOnceADay)
{
    Start(*crusade_, 1);
    EXPECT_FLOAT_EQ(crusade_->GetValue(), 56.25F);
    Ruler(1).SetReligion(kReligionCatholic);
    EXPECT_FLOAT_EQ(crusade_->GetValue(), 56.25F);
    today_.AddDays(1);
    EXPECT_FLOAT_EQ(crusade_->GetValue(), 6.25F);
}

TEST_F(CrusadeTest, TheBonusGrowsWithPowerAndValueAndShrinksWithHeathenLand)
{
    // Province 1 alone, the target, in Muslim hands and worth 400 gold: a value of
    // 5 x 10 x 400 = 20,000. The Catholic ruler of country 4 has a power rating of 400.
    owners_.resize(1);
    P(1).SetEconomy(4000.0F);
    Start(*crusade_, 1);
    ASSERT_FLOAT_EQ(crusade_->GetValue(), 20000.0F);
    Ruler(4).AddScore(CSimpleScore(0.0F, 40000.0F, 0.0F));
    ASSERT_FLOAT_EQ(Ruler(4).GetPowerRating(), 400.0F);

    const struct {
        bool crusader;
        std::int32_t heathens;
        std::int32_t religion;
        float bonus;
    } cases[] = {
        {true, 0, kReligionCatholic, 20.0F},  // (400 / 200 x 2) x 5
        {true, 150, kReligionCatholic, 0.0F}, // 20 - 30, held at 0
        {false, 0, kReligionCatholic, 4.0F},
        {false, 10, kReligionCatholic, 2.0F},
        {true, 0, kReligionOrthodox, 0.0F},
    };
    for (const auto& c : cases) {
        Ruler(4).SetTrait(kTraitCrusader, c.crusader);
        Ruler(4).SetReligion(c.religion);
        CountHeathens(c.heathens);
        EXPECT_FLOAT_EQ(Country(4).GetCrusadeBonus(), c.bonus) << c.crusader << " " << c.heathens;
    }
    DeleteCrusade();
    Ruler(4).SetReligion(kReligionCatholic);
    EXPECT_FLOAT_EQ(Country(4).GetCrusadeBonus(), 0.0F);
}

TEST_F(CrusadeTest, BattleRewardsGoToCatholicRulersFivefoldToCrusaders)
{
    // A battle at the target whose winners killed 1,059 men: 5 x 1,059 x 10 / 1,059 = 50.
    Start(*crusade_, 1);
    CBattleResult battle;
    battle.province = 1;
    battle.attackerWon = 1;
    battle.defenderLosses.SetCount(0, 1000);
    battle.defenderLosses.SetCount(6, 59);
    for (std::int32_t slot : {1, 3, 4}) {
        Ruler(slot).SetReligion(kReligionCatholic);
    }
    Ruler(1).SetTrait(kTraitCrusader, true);
    Ruler(2).SetReligion(kReligionOrthodox);
    // Each ruler has an id of his own, so that each request names whose score it is.
    for (const std::int32_t slot : {1, 2, 3, 4}) {
        Ruler(slot).SetId(CTQID{10, 300 + slot});
    }
    CList<std::int32_t> countries;
    for (const std::int32_t slot : {1, 2, 3, 4, 9}) {
        countries.AddTail(slot);
    }
    const auto id = [&](std::int32_t slot) { return std::to_string(Ruler(slot).GetId().number); };

    crusade_->RewardBattle(battle, true, countries);
    EXPECT_EQ(Queued(), (std::vector<std::string>{
                            "432 to (2,10): 500 for " + id(1), "377 to (2,10): 250 for " + id(1),
                            "432 to (2,10): 100 for " + id(3), "377 to (2,10): 50 for " + id(3),
                            "432 to (2,10): 100 for " + id(4), "377 to (2,10): 50 for " + id(4)}));
    GetScheduler()->Clear();

    // The losing side's value is its own losses against it.
    countries.RemoveAll();
    countries.AddTail(3);
    crusade_->RewardBattle(battle, false, countries);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"432 to (2,10): -20 for " + id(3),
                                                  "377 to (2,10): -10 for " + id(3)}));
    GetScheduler()->Clear();
}

TEST_F(CrusadeTest, ABattlesValueWeighsTheLossesByTheProvinceAndDividesTheDefendersVictoryBy1060)
{
    // Target 1 (factor 10); province 2 lies in the target's kingdom (2), province 3 not
    // (0.25). The attackers lost 1,060 men, the defenders 2,119.
    Start(*crusade_, 1);
    struct Case {
        std::int32_t province;
        bool attackerWon;
        float attacker;
        float defender;
    };
    const Case cases[] = {
        {1, true, 5.0F * 2119 * 10 / 1059, -2119.0F * 10 / 1059},
        {1, false, -1060.0F * 10 / 1059, 50.0F},
        {2, false, -1060.0F * 2 / 1059, 10.0F},
        {3, true, 5.0F * 2119 * 0.25F / 1059, -2119.0F * 0.25F / 1059},
    };
    for (const Case& c : cases) {
        CBattleResult battle;
        battle.province = c.province;
        battle.attackerWon = c.attackerWon ? 1 : 0;
        battle.attackerLosses.SetCount(0, 1000);
        battle.attackerLosses.SetCount(6, 60);
        battle.defenderLosses.SetCount(5, 2119);
        EXPECT_FLOAT_EQ(battle.GetCrusadeValueAttacker(), c.attacker) << c.province << " " << c.attackerWon;
        EXPECT_FLOAT_EQ(battle.GetCrusadeValueDefender(), c.defender) << c.province << " " << c.attackerWon;
    }
    // Without a crusade a battle is worth nothing to it.
    DeleteCrusade();
    CBattleResult battle;
    battle.province = 1;
    battle.attackerWon = 1;
    battle.defenderLosses.SetCount(0, 500);
    EXPECT_EQ(battle.GetCrusadeValueAttacker(), 0.0F);
}

TEST_F(CrusadeTest, TooltipsNameTheTargetAndTheRoundedBonus)
{
    P(1).SetName("Akkar");
    owners_.resize(1);
    P(1).SetEconomy(4000.0F);
    Ruler(4).AddScore(CSimpleScore(0.0F, 40000.0F, 0.0F));
    LoadTexts({{"CRUSADES_TARGET", "Against %s. "},
               {"CRUSADES_INSTANT_ROLLOVER", "Piety lost each month: %d"},
               {"CRUSADES_DELAYED_ROLLOVER", "The Church calls the faithful."}});
    const struct {
        std::int32_t target;
        std::int32_t heathens;
        const char* text;
    } cases[] = {
        {1, 1, "Against Akkar. Piety lost each month: 4"}, // 3.8 rounded
        {1, 3, "Against Akkar. Piety lost each month: 3"}, // 3.4 rounded
        {0, 0, "Piety lost each month: 0"},
    };
    for (const auto& c : cases) {
        crusade_ = CreateCrusade();
        Start(*crusade_, c.target);
        CountHeathens(c.heathens);
        EXPECT_STREQ(crusade_->GetTargetRolloverText(Country(4)), c.text) << c.target << " " << c.heathens;
    }
    EXPECT_STREQ(CCrusade::GetDelayedRolloverText(), "The Church calls the faithful.");

    // A translation that asks for a text where the number goes shows as it stands.
    LoadTexts({{"CRUSADES_INSTANT_ROLLOVER", "Piety lost: %s"}});
    EXPECT_STREQ(crusade_->GetTargetRolloverText(Country(4)), "Piety lost: %s");
}

TEST_F(CrusadeTest, TheDemoDataHasTheTooltipTexts)
{
    ASSERT_TRUE(UseDataFolder(std::filesystem::path(BRANNOCH_DEMO_DATA).string()));
    CreateTextDatabase()->LoadTextDatabase(0);
    for (const char* key : {"CRUSADES_TARGET", "CRUSADES_INSTANT_ROLLOVER", "CRUSADES_DELAYED_ROLLOVER"}) {
        EXPECT_STRNE(GetTextDatabase()->GetText(key), CNewText::kUnknownString) << key;
    }
    P(1).SetName("Akkar");
    Start(*crusade_, 1);
    const std::string text = crusade_->GetTargetRolloverText(Country(4));
    EXPECT_NE(text.find("Akkar"), std::string::npos) << text;
    EXPECT_NE(text.find('0'), std::string::npos) << text;
    EXPECT_EQ(text.find('%'), std::string::npos) << text;
    EXPECT_EQ(std::string(CCrusade::GetDelayedRolloverText()).find('%'), std::string::npos);
}

// ---------------------------------------------------------------- the block

using CrusadeBlockTest = BlockFileTest;

TEST_F(CrusadeBlockTest, ReadsAndWritesItsThreeKeys)
{
    CCrusade crusade;
    EXPECT_EQ(Written(kw_crusade, crusade.Write()), "crusade = { active = yes ended = no target = 0 } ");
    EXPECT_EQ(crusade.Read(Open("active = no ended = yes target = 12 } next = 1")), 0);
    EXPECT_EQ(NextKey(), "next");
    EXPECT_FALSE(crusade.IsActive());
    EXPECT_TRUE(crusade.HasEnded());
    EXPECT_EQ(crusade.GetTarget(), 12);
    EXPECT_EQ(Written(kw_crusade, crusade.Write()), "crusade = { active = no ended = yes target = 12 } ");

    // Anything but "yes" is no.
    EXPECT_EQ(crusade.Read(Open("active = maybe ended = 1 }")), 0);
    EXPECT_FALSE(crusade.IsActive());
    EXPECT_FALSE(crusade.HasEnded());
}

TEST_F(CrusadeBlockTest, AnUnknownKeyOrATargetOutsideTheProvincesIsFatal)
{
    const auto read = [](CScriptReader& reader) { CCrusade().Read(reader); };
    EXPECT_EQ(FailureOf("active = yes\nleader = 3 }", read),
              "ERROR : (unknown lhs in scenario file (crusade)) 'leader = 3' Line = 2 file = db\\block.txt");
    EXPECT_EQ(FailureOf("target = 1004 }", read),
              "ERROR : (the crusade's target is no province) 'target = 1004' Line = 1 file = db\\block.txt");
    EXPECT_EQ(FailureOf("target = -1 }", read),
              "ERROR : (the crusade's target is no province) 'target = -1' Line = 1 file = db\\block.txt");
    EXPECT_EQ(FailureOf("active = yes", read),
              "ERROR : (end of file inside the crusade) 'active = yes' Line = 1 file = db\\block.txt");
}

} // namespace
