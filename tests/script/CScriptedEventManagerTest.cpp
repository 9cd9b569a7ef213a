/** @file CScriptedEventManagerTest.cpp Tests of the event files, the daily pass and the relay of the choices. */
#include "script/CScriptedEventManager.h"

#include "ScriptedEventWorld.h"

#include "core/ControllerTable.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryClasses.h"
#include "events/CharacterEvents.h"
#include "events/EventOrigin.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "realm/ScriptedEventTrigger.h"
#include "script/CNewGameEvent.h"
#include "world/CProvince.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

/// An event of the kind that fires for every scope it is tested for: its mean time to
/// happen of 0 days is a certain chance.
std::string Certain(const std::string& kind, int id)
{
    return kind + " = { id = " + std::to_string(id) + " mean_time_to_happen = { days = 0 } action_a = { ai_chance = 1 } } ";
}

class ScriptedEventManagerTest : public ScriptedEventWorld {
protected:
    /// What the pass draws from the generator state that the seed gives: its own
    /// reseeding from the generator, the start below the modulus 2n, and then one seed
    /// for each scope it makes.
    struct PassDraws {
        std::int32_t start = 0;
        std::vector<std::uint32_t> scopeSeeds;
    };
    static PassDraws DrawsOfPass(std::uint32_t seed, std::int32_t n, int scopes)
    {
        GameSrand(seed);
        GameSrand(static_cast<std::uint32_t>(GameRand()));
        PassDraws draws;
        draws.start = GameRand() % (2 * n);
        for (int i = 0; i < scopes; ++i) {
            draws.scopeSeeds.push_back(static_cast<std::uint32_t>(GameRand()));
        }
        return draws;
    }

    static void RunPass(std::uint32_t seed)
    {
        GameSrand(seed);
        Manager().DailyPass();
    }

    /// A choice of the action for the scope, as the window or the computer sends it.
    static std::unique_ptr<CTQSelectEffectEventEvent> Choice(std::int32_t event, std::uint32_t action,
                                                             const TQEventScope& scope)
    {
        using D = CTQSelectEffectEventEventData;
        auto choice = std::make_unique<CTQSelectEffectEventEvent>();
        choice->SetType(CTQEVT_SELECT_EFFECT_EVENT);
        choice->SetReceiver(kScriptedEventManagerId);
        choice->Set(D::event, CTQID{kScriptedEventKind, event});
        choice->Set(D::option, action);
        choice->Set(D::scope, scope);
        return choice;
    }

    /// The executions queued, as (event, action, scope); the queue is emptied.
    struct Execution {
        std::int32_t event;
        std::uint32_t action;
        TQEventScope scope;
        friend bool operator==(const Execution&, const Execution&) = default;
    };
    static std::vector<Execution> TakeExecutions()
    {
        std::vector<std::unique_ptr<CTQEvent>> keep;
        std::vector<Execution> executions;
        for (CTQEvent* event : TakeQueued(keep)) {
            if (event->GetType() == CTQEVT_EXECUTE_EFFECT_EVENT) {
                const CTQExecuteEffectEventEvent execution(*event);
                executions.push_back({event->GetReceiver().number,
                                      execution.Get(CTQExecuteEffectEventEventData::value),
                                      execution.Get(CTQExecuteEffectEventEventData::scope)});
            }
        }
        return executions;
    }

    /// Processes the trigger of the event for the scope, as every machine does.
    static void ProcessTrigger(std::int32_t event, const TQEventScope& scope)
    {
        CTQTriggerEventEvent trigger;
        trigger.SetType(CTQEVT_TRIGGER_EVENT);
        trigger.SetReceiver(CTQID{kScriptedEventKind, event});
        trigger.Set(CTQTriggerEventEventData::scope, scope);
        trigger.Process();
    }
};

TEST_F(ScriptedEventManagerTest, TheGameMakesTheManagerAndTheGameEventServerAndTakesBothDown)
{
    StartWithEvents(Certain("character_event", 40));
    ASSERT_NE(GetScriptedEventManager(), nullptr);
    EXPECT_TRUE(GetSystemReceivers().scriptedEvents);
    EXPECT_TRUE(GetSystemReceivers().gameEventServer);
    EXPECT_NE(FindIdentity(CTQID{kScriptedEventKind, 40}), nullptr);

    DeleteGame();
    EXPECT_EQ(GetScriptedEventManager(), nullptr);
    EXPECT_FALSE(GetSystemReceivers().scriptedEvents);
    EXPECT_FALSE(GetSystemReceivers().gameEventServer);
}

TEST_F(ScriptedEventManagerTest, ACharactersAffairsFireTheEventOfTheirNumberWithAFreshScope)
{
    StartWithEvents(Certain("character_event", 1093) + Certain("province_event", 1094));
    GameSrand(17);
    const auto seed = static_cast<std::uint32_t>(GameRand());
    GameSrand(17);
    PostTriggerEvent(1093, *CharacterOf(2));
    PostTriggerEvent(1095, *CharacterOf(2)); // no such event
    EXPECT_EQ(TakeTriggers(), (std::vector<Trigger>{{1093, TQEventScope{0, CTQID{6, 2}, CTQID{}, seed}}}));
}

TEST_F(ScriptedEventManagerTest, EventsGoIntoTheListOfTheirKindAndTheLastMatchIsFound)
{
    // Without ids every event has the number 0; the lists are searched character,
    // province, province pair, character pair, each from head to tail.
    StartWithEvents("character_event = { picture = \"a\" } province_x_province_event = { picture = \"b\" } "
                    "character_x_character_event = { picture = \"c\" } province_event = { picture = \"d\" } "
                    "character_event = { picture = \"e\" }");
    const std::vector<std::vector<std::string>> lists = {{"a", "e"}, {"d"}, {"b"}, {"c"}};
    for (std::size_t list = 0; list < lists.size(); ++list) {
        std::vector<std::string> pictures;
        for (const auto& event : Manager().GetEvents(list)) {
            pictures.push_back(event->GetPicture());
        }
        EXPECT_EQ(pictures, lists[list]) << list;
    }
    ASSERT_NE(Manager().FindEvent(0), nullptr);
    EXPECT_EQ(Manager().FindEvent(0)->GetPicture(), "c");
    EXPECT_EQ(Manager().FindEvent(5), nullptr);
}

TEST_F(ScriptedEventManagerTest, AnEventFileWithAnUnknownKindOrARepeatedIdIsFatal)
{
    StartWithEvents("");
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"character_event = { id = 3 } country_event = { id = 4 }", "unknown event type in event file"},
        {"character_event = { id = 5 } province_event = { id = 5 }", "Database Mismatch"},
        {"character_event = { id = 6 colour = 2 }", "unknown lhs in event file"},
        {"character_event = 7", "a block must follow"},
        {"character_event = { id = 8 trigger = 3 }", "a block must follow"},
        {"character_event = { id = 8 } stray character_event = { id = 9 }", "a word without \"=\" in event file"},
    };
    for (const auto& c : cases) {
        folder_.Write("db/events/bad.txt", std::string(c.text) + " ");
        EXPECT_THROW(Manager().LoadEventFile("db\\events\\bad.txt"), CFatalDataError) << c.text;
        EXPECT_NE(std::string(GetFatalErrorText()).find(c.message), std::string::npos) << c.text << ": " << GetFatalErrorText();
    }
}

TEST_F(ScriptedEventManagerTest, TheDeadInTheLivingTableTakeAScopeAndAreSkipped)
{
    StartWithEvents(Certain("character_event", 10));
    // Polled daily, the shortest time is 4 days: n = 1, the walk starts at 0 or 1 and
    // takes every character. Character 2, at index 1, died after the table was made.
    // Seeds 1 to 4 start the walk at 0, seeds 5 and 6 at 1.
    SetPollEventsDaily(1);
    CharacterOf(2)->SetDeathDate(CDate{0, 0, 1065});
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
        const PassDraws draws = DrawsOfPass(seed, 1, 3);
        ASSERT_EQ(draws.start, seed >= 5U ? 1 : 0) << "seed " << seed;
        std::vector<Trigger> expected;
        std::size_t scope = 0;
        for (int index = draws.start; index < 3; ++index) {
            const std::uint32_t scopeSeed = draws.scopeSeeds[scope++];
            if (index != 1) {
                expected.push_back({10, TQEventScope{0, CTQID{6, index + 1}, CTQID{}, scopeSeed}});
            }
        }
        RunPass(seed);
        EXPECT_EQ(TakeTriggers(), expected) << "seed " << seed;
    }
}

TEST_F(ScriptedEventManagerTest, ThePassFiresProvinceEventsForControlledProvincesAndAPairEventOnce)
{
    StartWithEvents(Certain("province_event", 11) + Certain("province_x_province_event", 12) +
                    Certain("character_x_character_event", 13) +
                    "province_event = { id = 14 action_a = { ai_chance = 1 } }");
    SetPollEventsDaily(1);
    for (const std::uint32_t seed : {5U, 6U}) {
        RunPass(seed);
        std::vector<Trigger> triggers = TakeTriggers();
        // Provinces 1..3 have a controller, whether the walk starts at 0 or 1.
        std::vector<std::int32_t> provinces;
        std::vector<Trigger> pairs;
        for (const Trigger& trigger : triggers) {
            if (trigger.event == 11) {
                EXPECT_EQ(trigger.scope.kind, 1);
                provinces.push_back(trigger.scope.firstId.number);
            } else {
                pairs.push_back(trigger);
            }
        }
        EXPECT_EQ(provinces, (std::vector<std::int32_t>{1, 2, 3})) << seed;
        // Event 13 (a pair of characters) and event 14 (no mean time to happen) never
        // fire from the pass; the pair event fires once, for province 1 and the first
        // of its candidates: a neighbour with a controller, else a spread neighbour.
        ASSERT_EQ(pairs.size(), 1U) << seed;
        EXPECT_EQ(pairs[0].event, 12);
        EXPECT_EQ(pairs[0].scope.kind, 3);
        EXPECT_EQ(pairs[0].scope.secondId, (CTQID{kProvinceKind, 1}));
        std::int32_t first = -1;
        for (const AdjacencyRecord& record : GetProvince(1)->GetNeighbours()) {
            if (first < 0 && record.neighbour < 1004 && GetProvince(static_cast<std::int32_t>(record.neighbour))->GetController() != nullptr) {
                first = static_cast<std::int32_t>(record.neighbour);
            }
        }
        if (first < 0 && !GetProvince(1)->GetSpreadNeighbours().IsEmpty()) {
            first = GetProvince(1)->GetSpreadNeighbours().GetHead()->data;
        }
        EXPECT_EQ(pairs[0].scope.firstId, (CTQID{kProvinceKind, first}));
    }
    EXPECT_FLOAT_EQ(Manager().FindEvent(14)->GetShortestMTTH(), 720000.0F);
}

TEST_F(ScriptedEventManagerTest, AWalkThatStartsBeyondTheLastProvinceTestsNone)
{
    // 4000 days give n = 1000: the start is drawn below 2000.
    StartWithEvents("province_event = { id = 15 mean_time_to_happen = { days = 4000 } }");
    std::uint32_t seed = 1;
    while (DrawsOfPass(seed, 1000, 0).start < 1004) {
        ++seed;
    }
    const PassDraws draws = DrawsOfPass(seed, 1000, 1);
    RunPass(seed);
    EXPECT_TRUE(TakeTriggers().empty());
    // No scope was made: the generator goes on right after the start.
    EXPECT_EQ(static_cast<std::uint32_t>(GameRand()), draws.scopeSeeds[0]);
}

TEST_F(ScriptedEventManagerTest, TheProvinceWalkTakesTheLastProvinceToo)
{
    StartWithEvents(Certain("province_event", 24));
    // The kingdom takes the last province, 1003, as well.
    GetProvince(1003)->SetController(GetProvince(1)->GetController());
    SetPollEventsDaily(1);
    RunPass(5);
    std::vector<std::int32_t> provinces;
    for (const Trigger& trigger : TakeTriggers()) {
        provinces.push_back(trigger.scope.firstId.number);
    }
    EXPECT_EQ(provinces, (std::vector<std::int32_t>{1, 2, 3, 1003}));
}

TEST_F(ScriptedEventManagerTest, ThePairWalkTakesTheLastProvinceToo)
{
    // Event 26 holds only for pairs whose second province is the last one, 1003; the
    // kingdom holds 1003 and its first neighbour as well.
    StartWithEvents("province_x_province_event = { id = 26 trigger = { condition = { type = to "
                    "condition = { type = province value = 1003 } } } mean_time_to_happen = { days = 0 } }");
    CTQCountry* kingdom = GetProvince(1)->GetController();
    GetProvince(1003)->SetController(kingdom);
    std::int32_t neighbour = -1;
    for (const AdjacencyRecord& record : GetProvince(1003)->GetNeighbours()) {
        if (neighbour < 0 && record.neighbour < 1004) {
            neighbour = static_cast<std::int32_t>(record.neighbour);
        }
    }
    ASSERT_GE(neighbour, 0);
    GetProvince(neighbour)->SetController(kingdom);
    SetPollEventsDaily(1);
    RunPass(5);
    const std::vector<Trigger> triggers = TakeTriggers();
    ASSERT_EQ(triggers.size(), 1U);
    EXPECT_EQ(triggers[0].event, 26);
    EXPECT_EQ(triggers[0].scope.firstId, (CTQID{kProvinceKind, neighbour}));
    EXPECT_EQ(triggers[0].scope.secondId, (CTQID{kProvinceKind, 1003}));
}

TEST_F(ScriptedEventManagerTest, APairPassesOverANeighbourRecordOfNoProvince)
{
    // Province 1's table names first an id past every province, then province 2.
    StartWithEvents(Certain("province_x_province_event", 27));
    GetProvince(1)->SetNeighbourCounts(2, 2);
    GetProvince(1)->SetAdjacency(0, AdjacencyRecord{0xFFFFFFFFU, 0, 0});
    GetProvince(1)->SetAdjacency(1, AdjacencyRecord{2, 0, 0});
    SetPollEventsDaily(1);
    for (const std::uint32_t seed : {1U, 5U}) { // the walk starts at 0, then at 1
        RunPass(seed);
        const std::vector<Trigger> triggers = TakeTriggers();
        ASSERT_EQ(triggers.size(), 1U) << seed;
        EXPECT_EQ(triggers[0].scope.firstId, (CTQID{kProvinceKind, 2})) << seed;
        EXPECT_EQ(triggers[0].scope.secondId, (CTQID{kProvinceKind, 1})) << seed;
    }
}

TEST_F(ScriptedEventManagerTest, ADayRunsThePassAndOtherEventsPassThroughUntouched)
{
    StartWithEvents(Certain("character_event", 28));
    SetPollEventsDaily(1);
    const struct {
        std::uint32_t type;
        bool passRuns;
    } cases[] = {{CTQEVT_TIMER_DAY, true}, {CTQEVT_GOLD, false}, {CTQEVT_TRIGGER_EVENT, false}};
    for (const auto& c : cases) {
        CTQGenericEvent event;
        event.SetType(c.type);
        GameSrand(1);
        EXPECT_EQ(Manager().HandleEvent(&event), 0) << c.type;
        EXPECT_EQ(TakeTriggers().empty(), !c.passRuns) << c.type;
    }
}

TEST_F(ScriptedEventManagerTest, OnlyTheHostRunsThePassAndRelaysAChoiceThatAnswersATrigger)
{
    StartWithEvents(Certain("character_event", 20));
    const TQEventScope asked{0, CTQID{6, 1}, CTQID{}, 77};

    // A client: the pass draws nothing, and a choice is taken without effect.
    SetSessionConnectedQuery(+[] { return true; });
    SetSessionHostQuery(+[] { return false; });
    GameSrand(9);
    const int untouched = GameRand();
    GameSrand(9);
    Manager().DailyPass();
    EXPECT_EQ(GameRand(), untouched);
    ProcessTrigger(20, asked);
    EXPECT_EQ(Manager().HandleEvent(Choice(20, 1, asked).get()), 3);
    EXPECT_TRUE(TakeExecutions().empty());
    SetSessionConnectedQuery(nullptr);
    SetSessionHostQuery(nullptr);

    // The host: one execution for the choice that answers the trigger, none again.
    EXPECT_EQ(Manager().HandleEvent(Choice(20, 1, asked).get()), 3);
    EXPECT_TRUE(TakeExecutions().empty()); // no trigger asked on the host yet
    ProcessTrigger(20, asked);
    TakeTriggers();
    TQEventScope other = asked;
    other.seed = 78;
    Manager().HandleEvent(Choice(20, 1, other).get());
    EXPECT_TRUE(TakeExecutions().empty());
    Manager().HandleEvent(Choice(20, 1, asked).get());
    EXPECT_EQ(TakeExecutions(), (std::vector<Execution>{{20, 1, asked}}));
    Manager().HandleEvent(Choice(20, 1, asked).get());
    EXPECT_TRUE(TakeExecutions().empty());
}

TEST_F(ScriptedEventManagerTest, AClientsChoiceCountsOnlyForTheCountryItsMachinePlays)
{
    StartWithEvents(Certain("character_event", 21));
    const TQEventScope asked{0, CTQID{6, 2}, CTQID{}, 5};
    // Slot 3 plays the kingdom from another machine, slot 4 plays another country.
    SetCountryController(kKingdom, kRemotePlayerController);
    SetSessionSlotQueries(SessionSlotQueries{+[](std::int32_t slot) { return slot == 3 ? kKingdom : slot == 4 ? 7 : -1; },
                                             nullptr, nullptr});
    ProcessTrigger(21, asked);
    TakeTriggers();

    const struct {
        const char* who;
        std::int32_t origin;
        bool refusedOnArrival;
        bool executed;
    } cases[] = {
        {"another country's machine", 4, true, false},
        {"the host for a country played elsewhere", CTQEvent::kLocalOrigin, false, false},
        {"the machine that plays the kingdom", 3, false, true},
        {"the same machine again", 3, false, false},
    };
    for (const auto& c : cases) {
        const auto choice = Choice(21, 0, asked);
        choice->SetOrigin(c.origin);
        EXPECT_EQ(RefusalOf(*choice) != nullptr, c.refusedOnArrival) << c.who;
        Manager().HandleEvent(choice.get());
        EXPECT_EQ(TakeExecutions().size(), c.executed ? 1U : 0U) << c.who;
    }
    SetSessionSlotQueries(SessionSlotQueries{});
}


TEST_F(ScriptedEventManagerTest, AnUnansweredTriggerWaitsOnlyUntilItsScopeIsGoneOrTheEventFiresAgainForIt)
{
    StartWithEvents(Certain("character_event", 22) + Certain("character_event", 23));
    const auto scope = [](int character, std::uint32_t seed) { return TQEventScope{0, CTQID{6, character}, CTQID{}, seed}; };
    // Nobody answers these at once; the kingdom plays here.
    ProcessTrigger(22, scope(2, 5));
    ProcessTrigger(23, scope(2, 6));
    ProcessTrigger(22, scope(3, 7));
    ProcessTrigger(22, scope(2, 8)); // fires again for character 2: the trigger of seed 5 leaves
    CharacterOf(3)->SetCountry(nullptr);
    ProcessTrigger(23, scope(1, 9)); // character 3 has no country now: his trigger leaves
    TakeTriggers();

    const struct {
        std::int32_t event;
        TQEventScope scope;
        bool executed;
    } cases[] = {
        {22, scope(2, 5), false},
        {22, scope(2, 8), true},
        {23, scope(2, 6), true}, // another event for the same character still waits
        {22, scope(3, 7), false},
        {23, scope(1, 9), true},
    };
    for (const auto& c : cases) {
        Manager().HandleEvent(Choice(c.event, 0, c.scope).get());
        EXPECT_EQ(TakeExecutions().size(), c.executed ? 1U : 0U) << c.event << " seed " << c.scope.seed;
    }
}

TEST_F(ScriptedEventManagerTest, ASpreadNeighbourIsTriedForAPairWithoutAController)
{
    // The kingdom holds only province 44: none of its neighbours has a controller, and
    // neither have its spread neighbours 177 and 248 (the demo world's), which are tried
    // all the same, in their order. Event 17 holds only for a pair with 248: it fires
    // after 177 failed.
    folder_.Write("db/events/test.txt",
                  Certain("province_x_province_event", 16) +
                      "province_x_province_event = { id = 17 trigger = { condition = { type = from "
                      "condition = { type = province value = 248 } } } mean_time_to_happen = { days = 0 } }");
    const std::string king = GetTagFromId(kKingdom);
    Start("event = \"db\\events\\test.txt\" " + Character(1, king) + Held(kKingdom, 1) + Held(44, 1) + Country(king, 1));
    GetScheduler()->ExecuteDue();
    GetScheduler()->Clear();
    ASSERT_EQ(GetProvince(177)->GetController(), nullptr);
    ASSERT_EQ(GetProvince(248)->GetController(), nullptr);
    SetPollEventsDaily(1);
    RunPass(3);
    // The pass draws one start for each event and one seed for each pair it tries:
    // event 16 tries (177, 44); event 17 tries (177, 44), then (248, 44).
    GameSrand(3);
    GameSrand(static_cast<std::uint32_t>(GameRand()));
    std::vector<std::uint32_t> seeds;
    for (const int scopes : {1, 2}) {
        GameRand(); // the start
        for (int i = 0; i < scopes; ++i) {
            seeds.push_back(static_cast<std::uint32_t>(GameRand()));
        }
    }
    EXPECT_EQ(TakeTriggers(),
              (std::vector<Trigger>{{16, TQEventScope{3, CTQID{kProvinceKind, 177}, CTQID{kProvinceKind, 44}, seeds[0]}},
                                    {17, TQEventScope{3, CTQID{kProvinceKind, 248}, CTQID{kProvinceKind, 44}, seeds[2]}}}));
}

TEST_F(ScriptedEventManagerTest, APairIsTriedLastWithTheProvinceWhereTheProvincesRaisedLevyStands)
{
    // As above, the kingdom holds province 44, whose neighbours have no controller and
    // whose spread neighbours are 177 and 248; it holds province 1 as well, walked first,
    // whose pairs all fail. The levy of 44 is raised and its army stands in 500: that
    // province is 44's last candidate. Event 19 holds only there.
    folder_.Write("db/events/test.txt",
                  "province_x_province_event = { id = 19 trigger = { condition = { type = from "
                  "condition = { type = province value = 500 } } } mean_time_to_happen = { days = 0 } }");
    const std::string king = GetTagFromId(kKingdom);
    const std::string army = "unit = { id = { type = 4712 id = 1 } name = \"Host\" location = 500 "
                             "division = { id = { type = 4712 id = 2 } name = \"Levy\" location = 500 home = 44 "
                             "strength = { militia = 100 } morale = 1.000 } }";
    const std::string country = "country = { tag = " + king + " ruler = { character = { type = 6 id = 1 } } " + army + " } ";
    Start("event = \"db\\events\\test.txt\" " + Character(1, king) + Held(kKingdom, 1) + Held(1, 1) + Held(44, 1) + country);
    GetScheduler()->ExecuteDue();
    GetScheduler()->Clear();
    SetPollEventsDaily(1);
    // Not raised: nothing stands anywhere for 44.
    RunPass(3);
    EXPECT_TRUE(TakeTriggers().empty());

    GetProvince(44)->SetDivisionId(CTQID{4712, 2});
    ASSERT_NE(GetProvince(44)->GetDivision(), nullptr);
    RunPass(3);
    const std::vector<Trigger> triggers = TakeTriggers();
    ASSERT_EQ(triggers.size(), 1U);
    EXPECT_EQ(triggers[0].event, 19);
    EXPECT_EQ(triggers[0].scope.kind, 3);
    EXPECT_EQ(triggers[0].scope.firstId, (CTQID{kProvinceKind, 500}));
    EXPECT_EQ(triggers[0].scope.secondId, (CTQID{kProvinceKind, 44}));
}

TEST_F(ScriptedEventManagerTest, AnEventWithoutAChanceNeverFiresEvenOnADrawOfNone)
{
    // Its trigger fails: the chance is none, and a draw of 0 does not exceed it.
    StartWithEvents("character_event = { id = 18 trigger = { condition = { type = year value = 1067 } } "
                    "mean_time_to_happen = { days = 0 } }");
    SetPollEventsDaily(1);
    std::uint32_t seed = 1;
    for (;; ++seed) {
        SeedRandom(seed);
        if (Random() == 0) {
            break;
        }
    }
    // The first character the walk takes is tested with that draw.
    SeedRandom(seed);
    RunPass(1);
    EXPECT_TRUE(TakeTriggers().empty());
}

TEST_F(ScriptedEventManagerTest, ACertainEventFiresOnEveryDrawButOneOfFullMagnitude)
{
    // The chance 1 must exceed |r| / 32767: every draw fires it but 32767 and -32767.
    StartWithEvents(Certain("character_event", 25));
    SetPollEventsDaily(1);
    // n = 1: the walk's first character is the one at the start, 0 or 1.
    const std::int32_t first = DrawsOfPass(1, 1, 0).start + 1;
    const struct {
        int draw;
        bool fires;
    } cases[] = {{32766, true}, {32767, false}, {-32766, true}, {-32767, false}, {0, true}};
    for (const auto& c : cases) {
        std::uint32_t seed = 1;
        for (;; ++seed) {
            SeedRandom(seed);
            if (Random() == c.draw) {
                break;
            }
            ASSERT_LT(seed, 100000000U) << c.draw;
        }
        SeedRandom(seed);
        RunPass(1);
        bool fired = false;
        for (const Trigger& trigger : TakeTriggers()) {
            fired = fired || trigger.scope.firstId == CTQID{6, first};
        }
        EXPECT_EQ(fired, c.fires) << c.draw;
    }
}

/// A country that the computer plays: it chooses the actions of its events by their weights.
class ComputerCountry : public CTQCountry {
public:
    bool IsAI() const override { return true; }
};

/// A kingdom of a few hundred characters and provinces, played by the computer, whose
/// daily pass runs for a year of days.
class DailyPassFrequencyTest : public ScriptedEventManagerTest {
protected:
    void TearDown() override
    {
        GetCountryClasses() = CountryClasses{};
        ScriptedEventManagerTest::TearDown();
    }

    static constexpr int kCharacters = 300;
    static constexpr int kProvinces = 300;
    static constexpr int kDays = 360;

    void StartKingdom(const std::string& events)
    {
        GetCountryClasses().computer = [](std::int32_t) { return new ComputerCountry; };
        folder_.Write("db/events/test.txt", events + " ");
        const std::string king = GetTagFromId(kKingdom);
        std::string game = "event = \"db\\events\\test.txt\" ";
        for (int number = 1; number <= kCharacters; ++number) {
            game += Character(number, king);
        }
        game += Held(kKingdom, 1);
        for (int province = 1; province <= kProvinces; ++province) {
            game += Held(province, 1);
        }
        Start(game + Country(king, 1));
        GetScheduler()->ExecuteDue();
        GetScheduler()->Clear();
    }

    /// The fires that the walk and the chance give over the days: an entry of index i
    /// is tested on a day with the chance 1/(2n) below n and 1/n from n on (the start
    /// lies below 2n), and each test fires with 1 - 0.5^(n/m).
    static double ExpectedFires(const std::vector<std::int32_t>& indexes, double meanDays, std::int32_t n)
    {
        double tests = 0.0;
        for (const std::int32_t index : indexes) {
            tests += (index < n ? 1.0 : 2.0) / (2.0 * n);
        }
        return kDays * tests * (1.0 - std::pow(0.5, n / meanDays));
    }

    /// What happened to one fire of the character event: its immediate effect's chance
    /// (gold 1), the action chosen and action B's chance (gold 2).
    struct FireDice {
        bool immediateRan = false;
        std::uint32_t action = 0;
        bool chanceOfBRan = false;
    };
    /// Carries the trigger out as the host does: the immediate effect, the computer's
    /// choice, its relay and the execution of the action.
    static FireDice CarryOut(std::int32_t event, const TQEventScope& scope)
    {
        FireDice dice;
        ProcessTrigger(event, scope);
        std::vector<std::unique_ptr<CTQEvent>> keep;
        for (bool more = true; more;) {
            more = false;
            for (CTQEvent* queued : TakeQueued(keep)) {
                if (queued->GetType() == CTQEVT_GOLD) {
                    const float amount = CTQCharacterFloatEvent(*queued).Get(CTQCharacterFloatEventData::amount);
                    (amount == 1.0F ? dice.immediateRan : dice.chanceOfBRan) = true;
                } else if (queued->GetType() == CTQEVT_SELECT_EFFECT_EVENT) {
                    dice.action = CTQSelectEffectEventEvent(*queued).Get(CTQSelectEffectEventEventData::option);
                    queued->Process();
                    more = true;
                } else if (queued->GetType() == CTQEVT_EXECUTE_EFFECT_EVENT) {
                    queued->Process();
                    more = true;
                }
            }
        }
        return dice;
    }
};

TEST_F(DailyPassFrequencyTest, EventsFireAtTheRateOfTheirMeanTimeAndTheirDiceFallApart)
{
    // Polled daily, a mean time of 16 days gives n = 4: the walk takes every fourth
    // entry from a start below 8 and asks for the chance within 4 days. The character
    // event's immediate effect and its action B each hold an even chance; the computer
    // weighs A and B alike.
    StartKingdom("character_event = { id = 60 mean_time_to_happen = { days = 16 } "
                 "immidiate = { effect = { type = random chance = 50 effect = { type = gold value = 1 } } } "
                 "action_a = { ai_chance = 50 } "
                 "action_b = { ai_chance = 50 effect = { type = random chance = 50 effect = { type = gold value = 2 } } } } "
                 "province_event = { id = 61 mean_time_to_happen = { days = 16 } action_a = { ai_chance = 1 } }");
    SetPollEventsDaily(1);
    std::vector<std::int32_t> characters;
    for (std::int32_t index = 0; index < kCharacters; ++index) {
        characters.push_back(index);
    }
    std::vector<std::int32_t> provinces;
    for (std::int32_t id = 0; id < 1004; ++id) {
        if (GetProvince(id)->GetController() != nullptr) {
            provinces.push_back(id);
        }
    }
    ASSERT_EQ(provinces.size(), static_cast<std::size_t>(kProvinces));

    int characterFires = 0;
    int provinceFires = 0;
    std::set<std::int32_t> charactersFired;
    std::set<std::int32_t> provincesFired;
    int immediateRan = 0;
    int choseB = 0;
    int immediateRanAndChoseB = 0;
    int chanceOfBRan = 0;
    GameSrand(2026);
    for (int day = 0; day < kDays; ++day) {
        Manager().DailyPass();
        for (const Trigger& trigger : TakeTriggers()) {
            if (trigger.event == 61) {
                ++provinceFires;
                provincesFired.insert(trigger.scope.firstId.number);
                continue;
            }
            ++characterFires;
            charactersFired.insert(trigger.scope.firstId.number);
            const FireDice dice = CarryOut(trigger.event, trigger.scope);
            immediateRan += dice.immediateRan ? 1 : 0;
            choseB += dice.action == 1 ? 1 : 0;
            immediateRanAndChoseB += dice.immediateRan && dice.action == 1 ? 1 : 0;
            chanceOfBRan += dice.chanceOfBRan ? 1 : 0;
            ASSERT_TRUE(!dice.chanceOfBRan || dice.action == 1);
        }
    }
    // About 4270 fires each: within 5 % (more than three standard deviations).
    const double characterExpected = ExpectedFires(characters, 16.0, 4);
    const double provinceExpected = ExpectedFires(provinces, 16.0, 4);
    EXPECT_NEAR(characterFires, characterExpected, 0.05 * characterExpected);
    EXPECT_NEAR(provinceFires, provinceExpected, 0.05 * provinceExpected);
    // Whatever the start, every entry takes its turn: each fires about 14 times.
    EXPECT_EQ(charactersFired.size(), static_cast<std::size_t>(kCharacters));
    EXPECT_EQ(provincesFired.size(), static_cast<std::size_t>(kProvinces));
    // Every even chance falls apart from the others: half of the fires run the immediate
    // effect, half choose B, a quarter do both, and B's own chance runs for half of those
    // that chose it (within 15 %).
    const double half = characterFires / 2.0;
    const double quarter = characterFires / 4.0;
    EXPECT_NEAR(immediateRan, half, 0.15 * half);
    EXPECT_NEAR(choseB, half, 0.15 * half);
    EXPECT_NEAR(immediateRanAndChoseB, quarter, 0.15 * quarter);
    EXPECT_NEAR(chanceOfBRan, quarter, 0.15 * quarter);
}

} // namespace
