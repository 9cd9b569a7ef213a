/** @file CTQGameEventServerTest.cpp Tests of the game-event server: the execute-event message and the start of play. */
#include "script/CTQGameEventServer.h"

#include "ScriptedEventWorld.h"

#include "core/WellKnownIds.h"
#include "countries/RandomGameEvents.h"
#include "events/GenericEvents.h"
#include "game/CTQGlobal.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Sends hand-built events to the game-event server and checks its return values, the scheduler's
// queue and the random sequence. Events go either straight into HandleEvent or through Process,
// which delivers by the receiver's id. Both tests switch between host and connected client by
// swapping the global session queries, so the role can change within one running world.
class GameEventServerTest : public ScriptedEventWorld {
protected:
    void TearDown() override
    {
        // The callback set by the start-of-play test refers to a local set that no longer exists
        // here; a call during the world's teardown would write to it.
        SetRandomGameEventScheduler(nullptr);
        ScriptedEventWorld::TearDown();
    }

    static std::unique_ptr<CTQGameEventEvent> Execute(const CTQID& receiver)
    {
        auto event = std::make_unique<CTQGameEventEvent>();
        event->SetType(CTQEVT_EXECUTE_EVENT);
        event->SetReceiver(receiver);
        event->Set(CTQGameEventEventData::event, CTQID{6, 1});
        return event;
    }
};

TEST_F(GameEventServerTest, AnExecuteEventToTheServerIsTakenAndChangesNothing)
{
    StartWithEvents("");
    CTQGameEventServer& server = *GetGlobal()->GetGameEventServer();
    for (const bool host : {true, false}) {
        SetSessionConnectedQuery(host ? nullptr : +[] { return true; });
        SetSessionHostQuery(host ? nullptr : +[] { return false; });
        // Seeding with 3 here and again below makes the two draws match as long as the handlers
        // took no number in between.
        GameSrand(3);
        // The same event yields 3 or 0 depending on its receiver alone.
        EXPECT_EQ(server.HandleEvent(Execute(kGameEventServerId).get()), 3) << host;
        EXPECT_EQ(server.HandleEvent(Execute(kServerId).get()), 0) << host;
        CTQGenericEvent day;
        day.SetType(CTQEVT_TIMER_DAY);
        day.SetReceiver(kGameEventServerId);
        EXPECT_EQ(server.HandleEvent(&day), 0) << host;
        // Through the client identity, as a message from the host arrives.
        Execute(kGameEventServerId)->Process();
        EXPECT_TRUE(GetScheduler()->IsAllEmpty()) << host;
        const int next = GameRand();
        GameSrand(3);
        EXPECT_EQ(next, GameRand()) << host;
    }
}

TEST_F(GameEventServerTest, TheStartOfPlayAsksOnceForEveryCountryOnlyOnTheHostAndDrawsNothing)
{
    StartWithEvents("");
    const auto startPlay = [] {
        CTQGenericEvent started;
        started.SetType(CTQEVT_GAME_STARTED);
        started.SetReceiver(kSystemId);
        started.Process();
    };
    // The server's own answer: nothing drawn, nothing queued.
    GameSrand(8);
    startPlay();
    EXPECT_TRUE(GetScheduler()->IsAllEmpty());
    const int next = GameRand();
    GameSrand(8);
    EXPECT_EQ(next, GameRand());

    // A multiset keeps duplicates, so a country asked twice would fail the comparison.
    std::multiset<std::int32_t> asked;
    SetRandomGameEventScheduler([&asked](std::int32_t country) { asked.insert(country); });
    startPlay();
    // The kingdom, the rebels and "NONE", each once.
    EXPECT_EQ(asked, (std::multiset<std::int32_t>{1263, 1401, 1422}));

    // The callback stays installed, so an empty set now shows that a client asks for no country.
    asked.clear();
    SetSessionConnectedQuery(+[] { return true; });
    SetSessionHostQuery(+[] { return false; });
    startPlay();
    EXPECT_TRUE(asked.empty());
}

} // namespace
