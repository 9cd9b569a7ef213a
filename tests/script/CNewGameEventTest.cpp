/** @file CNewGameEventTest.cpp Tests of a scripted event: its block, names, actions, seeds, trigger and execution. */
#include "script/CNewGameEvent.h"

#include "ScriptedEventWorld.h"

#include "data/CNewText.h"
#include "events/CharacterEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

class NewGameEventTest : public ScriptedEventWorld {
protected:
    void SetUp() override
    {
        ScriptedEventWorld::SetUp();
        folder_.Write("config/text.csv", "#KEY;ENGLISH;;;;;;;;;;x\r\n"
                                         "EVT_TAGGED;The Border of %s;;;;;;;;;;x\r\n"
                                         "EVT_NUMBERED;%d Riders;;;;;;;;;;x\r\n"
                                         "PROV123;Greyhaven;;;;;;;;;;x\r\n"
                                         "EVT_31_NAME;A Quiet Year;;;;;;;;;;x\r\n"
                                         "ACTIONNAME31A;Wait;;;;;;;;;;x\r\n"
                                         "ACTIONNAME31D;Act;;;;;;;;;;x\r\n"
                                         "EE_RANDOM_CHARACTER;%d in a hundred: ;;;;;;;;;;x\r\n"
                                         "#EOF;;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
    }
    void TearDown() override
    {
        DeleteTextDatabase();
        ScriptedEventWorld::TearDown();
    }

    static CNewGameEvent& Event(std::int32_t id) { return *Manager().FindEvent(id); }

    /// Processes the event of the type addressed to the scripted event, carrying the
    /// scope (and, for an execution, the action).
    static void Process(std::uint32_t type, std::int32_t event, const TQEventScope& scope, std::uint32_t action = 0)
    {
        if (type == CTQEVT_TRIGGER_EVENT) {
            CTQTriggerEventEvent trigger;
            trigger.SetType(type);
            trigger.SetReceiver(CTQID{kScriptedEventKind, event});
            trigger.Set(CTQTriggerEventEventData::scope, scope);
            trigger.Process();
            return;
        }
        CTQExecuteEffectEventEvent execution;
        execution.SetType(type);
        execution.SetReceiver(CTQID{kScriptedEventKind, event});
        execution.Set(CTQExecuteEffectEventEventData::scope, scope);
        execution.Set(CTQExecuteEffectEventEventData::value, action);
        execution.Process();
    }

    static void BeClient()
    {
        SetSessionConnectedQuery(+[] { return true; });
        SetSessionHostQuery(+[] { return false; });
    }
    static void BeHost()
    {
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
    }

    /// The generator's n-th number (from 1) after it was seeded with the seed.
    static int NthDraw(std::uint32_t seed, int n)
    {
        GameSrand(seed);
        int draw = 0;
        for (int i = 0; i < n; ++i) {
            draw = GameRand();
        }
        return draw;
    }
    /// Whether the generator's next number is the n-th after seeding with the seed.
    static bool NextIsNthDraw(std::uint32_t seed, int n)
    {
        const int next = GameRand();
        return next == NthDraw(seed, n);
    }
};

TEST_F(NewGameEventTest, ANameKeyTakesTheTagsTextOnlyWhenTheTagFollowsIt)
{
    StartWithEvents("character_event = { id = 1 name = \"EVT_TAGGED\" tag = 123 } "
                    "character_event = { id = 2 tag = 123 name = \"EVT_TAGGED\" } "
                    "character_event = { id = 3 name = \"EVT_TAGGED\" tag = 1004 } "
                    "character_event = { id = 4 name = \"EVT_TAGGED\" tag = no_such_advance } "
                    "character_event = { id = 5 name = \"EVT_NUMBERED\" tag = 123 } "
                    "character_event = { id = 31 }");
    const struct {
        std::int32_t id;
        const char* name;
    } cases[] = {
        {1, "The Border of Greyhaven"},
        {2, "EVT_TAGGED"}, // a tag before the name changes nothing
        {3, "EVT_TAGGED"}, // no province 1004
        {4, "EVT_TAGGED"}, // a word that is no advance
        {5, "%d Riders"},  // a text that wants a number is shown as it stands
        {31, "A Quiet Year"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Event(c.id).GetName(), c.name) << c.id;
    }
}

TEST_F(NewGameEventTest, ActionsCountFromAWithoutAGapAndAreNamedByLetter)
{
    StartWithEvents("character_event = { id = 31 action_a = { } action_c = { } } "
                    "character_event = { id = 32 action_b = { } action_c = { } action_d = { } } "
                    "character_event = { id = 33 action_a = { } action_b = { } action_c = { } } "
                    "character_event = { id = 34 action_d = { } action_c = { } action_b = { } action_a = { } }");
    const std::pair<std::int32_t, int> counts[] = {{31, 1}, {32, 0}, {33, 3}, {34, 4}};
    for (const auto& [id, count] : counts) {
        EXPECT_EQ(Event(id).GetActionCount(), count) << id;
    }
    const std::pair<int, const char*> names[] = {{0, "Wait"}, {3, "Act"}, {7, "Wait"}, {-1, "Wait"},
                                                 {1, CNewText::kUnknownString}};
    for (const auto& [index, name] : names) {
        EXPECT_EQ(Event(31).GetActionName(index), name) << index;
    }
}

TEST_F(NewGameEventTest, EachActionIsDescribedFromItsOwnSeedAndTheImmediateEffectFromSeedMinus4711)
{
    StartWithEvents("character_event = { id = 31 immidiate = { } action_a = { } "
                    "action_b = { effect = { type = random chance = 24.5 } } action_d = { } } "
                    "character_event = { id = 32 immidiate = { effect = { type = random chance = 60 } } }");
    const struct {
        int action; ///< -1 for the immediate effect
        std::uint32_t seed;
        std::uint32_t describedWith;
        const char* text;
    } cases[] = {
        {0, 1000, 1000, ""},
        {1, 1000, 5711, "25 in a hundred: "},
        {2, 1000, 1000, ""}, // no action C: nothing described, the seed left alone
        {3, 0, 14133, ""},
        {-1, 0, 4294962585U, ""}, // 2^32 - 4711
        {9, 1000, 1000, ""},
    };
    for (const auto& c : cases) {
        TQEventScope scope{0, CTQID{6, 1}, CTQID{}, c.seed};
        const std::string text = c.action < 0 ? Event(31).DescribeImmediate(scope) : Event(31).DescribeAction(c.action, scope);
        EXPECT_EQ(scope.seed, c.describedWith) << c.action;
        EXPECT_EQ(text, c.text) << c.action;
    }
    // The immediate effect is described afresh each time, its text alone.
    for (int time = 1; time <= 2; ++time) {
        TQEventScope scope{0, CTQID{6, 1}, CTQID{}, 5000};
        EXPECT_EQ(std::string(Event(32).DescribeImmediate(scope)), "60 in a hundred: ") << time;
    }
    // An action is described after the generator was seeded with the scope's seed.
    TQEventScope scope{0, CTQID{6, 1}, CTQID{}, 321};
    Event(31).DescribeAction(0, scope);
    EXPECT_TRUE(NextIsNthDraw(321, 1));
}

TEST_F(NewGameEventTest, OnlyTheHostCarriesOutAnActionAndOnlyOneThatExists)
{
    // Action A holds a certain random list, which draws once when it runs.
    StartWithEvents("character_event = { id = 31 action_a = { effect = { type = random chance = 100 } } }");
    const TQEventScope scope{0, CTQID{6, 1}, CTQID{}, 4242};
    // The choice's place comes first in the scope's draws, then the list's own.
    Process(CTQEVT_EXECUTE_EFFECT_EVENT, 31, scope, 0);
    EXPECT_TRUE(NextIsNthDraw(4242, 3));
    Process(CTQEVT_EXECUTE_EFFECT_EVENT, 31, scope, 2); // no action C
    EXPECT_TRUE(NextIsNthDraw(4242, 1));

    BeClient();
    GameSrand(7);
    Process(CTQEVT_EXECUTE_EFFECT_EVENT, 31, scope, 0);
    EXPECT_TRUE(NextIsNthDraw(7, 1));
    BeHost();
}

TEST_F(NewGameEventTest, ATriggerWithoutACountryIsDroppedAndHostAndClientPrepareItAlike)
{
    // The immediate effect draws once when it runs, which only the host does, from a
    // sequence of its own: the host then seeds again with the scope's seed for the choice.
    StartWithEvents("character_event = { id = 31 immidiate = { effect = { type = random chance = 100 } } "
                    "action_a = { ai_chance = 5 } action_b = { effect = { type = random chance = 60 } } }");
    const TQEventScope countryless{0, CTQID{6, 99}, CTQID{}, 11};
    GameSrand(5);
    Process(CTQEVT_TRIGGER_EVENT, 31, countryless);
    EXPECT_TRUE(NextIsNthDraw(5, 1));

    const TQEventScope scope{0, CTQID{6, 2}, CTQID{}, 11};
    std::string described[2];
    for (const bool host : {true, false}) {
        if (!host) {
            BeClient();
        }
        GameSrand(5);
        Process(CTQEVT_TRIGGER_EVENT, 31, scope);
        EXPECT_TRUE(NextIsNthDraw(11, 1)) << host;
        TQEventScope copy = scope;
        described[host ? 0 : 1] = Event(31).DescribeAction(1, copy);
        BeHost();
    }
    EXPECT_EQ(described[0], "60 in a hundred: ");
    EXPECT_EQ(described[1], described[0]);
    // The computer weighs each option as its action list: A by its "ai_chance", B (a
    // random list only) and the missing C at nothing.
    EXPECT_FLOAT_EQ(Event(31).GetOptionWeight(0, scope), 5.0F);
    EXPECT_FLOAT_EQ(Event(31).GetOptionWeight(1, scope), 0.0F);
    EXPECT_FLOAT_EQ(Event(31).GetOptionWeight(2, scope), 0.0F);
}

TEST_F(NewGameEventTest, TheHostCarriesOutTheImmediateEffectPreparedAndFromTheSeedMinus4711)
{
    // Piety scaled by the ruler's income exists only once prepared; the gold of the
    // random list is given when the first draw from the seed less 4711 is below 50.
    StartWithEvents("character_event = { id = 31 immidiate = { effect = { type = piety scale = 2 } "
                    "effect = { type = random chance = 50 effect = { type = gold value = 7 } } } }");
    const float piety = std::max(12.0F * CharacterOf(1)->GetMonthlyPiety(), 1.0F) * 2.0F;
    int given = 0;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        Process(CTQEVT_TRIGGER_EVENT, 31, TQEventScope{0, CTQID{6, 1}, CTQID{}, seed});
        std::vector<std::unique_ptr<CTQEvent>> keep;
        std::vector<float> pieties;
        int golds = 0;
        for (CTQEvent* event : TakeQueued(keep)) {
            if (event->GetType() == CTQEVT_PIETY) {
                pieties.push_back(CTQCharacterFloatEvent(*event).Get(CTQCharacterFloatEventData::amount));
            }
            golds += event->GetType() == CTQEVT_GOLD ? 1 : 0;
        }
        ASSERT_EQ(pieties.size(), 1U) << seed;
        EXPECT_FLOAT_EQ(pieties[0], piety) << seed;
        const bool gold = NthDraw(seed - 4711U, 1) % 100 < 50;
        EXPECT_EQ(golds, gold ? 1 : 0) << seed;
        given += gold ? 1 : 0;
    }
    // The seeds reach both sides of the draw.
    EXPECT_GT(given, 0);
    EXPECT_LT(given, 24);
}

TEST_F(NewGameEventTest, TheChanceIsNoneWhenTheTriggerFailsOrWithoutAMeanTimeToHappen)
{
    StartWithEvents("character_event = { id = 41 mean_time_to_happen = { days = 0 } } "
                    "character_event = { id = 42 trigger = { condition = { type = year value = 1067 } } "
                    "mean_time_to_happen = { days = 0 } } "
                    "character_event = { id = 43 trigger = { condition = { type = year value = 1066 } } }");
    const TQEventScope scope{0, CTQID{6, 1}, CTQID{}, 0};
    EXPECT_FLOAT_EQ(Event(41).GetProbability(scope, 360), 1.0F);
    EXPECT_FLOAT_EQ(Event(42).GetProbability(scope, 360), 0.0F);
    EXPECT_FLOAT_EQ(Event(43).GetProbability(scope, 360), 0.0F);
    EXPECT_FLOAT_EQ(Event(43).GetShortestMTTH(), 720000.0F);
}

} // namespace
