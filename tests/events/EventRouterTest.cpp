/** @file EventRouterTest.cpp Tests of event processing: trace, network copy, system and object routes, forwarding to a list. */
#include "events/EventRouter.h"

#include "core/CIdentity.h"
#include "core/CTQDynamicObject.h"
#include "core/CTQObj.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CountryTable.h"
#include "countries/CTQCountry.h"
#include "data/ByteOrder.h"
#include "data/CList.h"
#include "data/DebugLog.h"
#include "events/CScheduler.h"
#include "events/CTQClient.h"
#include "events/CTQNetEvent.h"
#include "events/EventTypes.h"
#include "events/ForwardEventToList.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "game/ChannelTable.h"
#include "game/CTQServer.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

/// Where the server object's visit is written: its channels are plain functions.
Journal* g_serverJournal = nullptr;

/// A host channel that records the server object's passing on of a system event.
int RecordServer(CTQEvent*)
{
    g_serverJournal->push_back("server");
    return 3; // ignored by the server
}

std::unique_ptr<CTQGenericEvent> MakeEvent(std::uint32_t type, CTQID receiver)
{
    auto event = std::make_unique<CTQGenericEvent>();
    event->SetType(type);
    event->SetReceiver(receiver);
    return event;
}

/// An identity that writes its name into the journal when it is offered an event, and
/// its name with a "~" in front when it is destroyed.
class RecordingIdentity : public CIdentity {
public:
    RecordingIdentity(Journal& journal, std::string name, CTQID id, int result = 0)
        : journal_(journal), name_(std::move(name)), result_(result)
    {
        SetId(id);
    }
    ~RecordingIdentity() override { journal_.push_back("~" + name_); }
    int HandleEvent(CTQEvent*) override
    {
        journal_.push_back(name_);
        return result_;
    }

private:
    Journal& journal_;
    std::string name_;
    int result_;
};

/// A unit created in play: it records events and, when it is destroyed, its name
/// with a "~" in front.
class RecordingUnit : public CTQDynamicObject {
public:
    RecordingUnit(Journal& journal, std::string name, CTQID id, int result = 0)
        : CTQDynamicObject(id), journal_(journal), name_(std::move(name)), result_(result)
    {
    }
    ~RecordingUnit() override { journal_.push_back("~" + name_); }
    int HandleEvent(CTQEvent*) override
    {
        journal_.push_back(name_);
        return result_;
    }

private:
    Journal& journal_;
    std::string name_;
    int result_;
};

/// Every test starts with an empty receiver table, fresh registries and a scheduler;
/// the game, when a test installs one, is a fake with a running and a started flag.
class EventRouterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSystemReceivers();
        InitIdRegistries(kNullId, 0);
        CreateScheduler();
    }
    void TearDown() override
    {
        SetChannelHandler(HostChannel::Combats, nullptr);
        DeleteServer();
        g_serverJournal = nullptr;
        ResetSystemReceivers();
        SetGameRunning(false);
        SetWaitingForPlayers(false);
        DeleteScheduler();
        ClearIdRegistries();
    }

    /// A hook that writes its name into the journal and answers `result`.
    EventHook Record(const std::string& name, int result = 0)
    {
        return [this, name, result](CTQEvent*) {
            journal.push_back(name);
            return result;
        };
    }

    /// A game object whose handler sets the started flag on the game-started event, a
    /// clock, and the game's server object, whose channels pass on every system event;
    /// each records what it is offered and asked to do.
    void InstallGame(bool running, bool started)
    {
        CreateServer();
        g_serverJournal = &journal;
        SetChannelHandler(HostChannel::Combats, &RecordServer);
        SetGameRunning(running);
        started_ = started;
        SystemReceivers& receivers = GetSystemReceivers();
        receivers.game.hasStarted = [this] { return started_; };
        receivers.game.handleEvent = [this](CTQEvent* event) {
            journal.push_back("game");
            if (event->GetType() == CTQEVT_GAME_STARTED) {
                started_ = true;
            }
            return 3; // ignored by the route
        };
        receivers.clock.handleEvent = Record("clock", 3);
    }

    /// Every other system receiver, each answering 0.
    void InstallReceivers()
    {
        SystemReceivers& receivers = GetSystemReceivers();
        receivers.optionsPage = Record("options");
        receivers.localPlayer = Record("player");
        receivers.frontEnd = Record("front end");
        receivers.session = Record("session");
        receivers.gameMap = Record("map");
        receivers.global = Record("global");
        receivers.gameInterface = Record("interface");
        receivers.countries = Record("countries");
        receivers.characters = Record("characters");
        receivers.gameEventServer = Record("game events");
        receivers.scriptedEvents = Record("scripted");
        receivers.crusade = Record("crusade");
        receivers.papacy = Record("papacy");
    }

    int ProcessSystemEvent(std::uint32_t type)
    {
        return MakeEvent(type, kSystemId)->Process();
    }

    Journal journal;

private:
    bool started_ = false;
};

/// What a day event of a started game visits, in order, when every receiver exists.
const Journal kStartedDayRoute{"options", "clock",     "game",       "server",      "session",  "map",     "global",
                               "interface", "countries", "characters", "game events", "scripted", "crusade", "papacy"};

TEST_F(EventRouterTest, StartedGameOffersSystemEventsInTheFixedOrder)
{
    InstallGame(true, true);
    InstallReceivers();

    EXPECT_EQ(ProcessSystemEvent(CTQEVT_TIMER_DAY), 0);
    EXPECT_EQ(journal, kStartedDayRoute);

    // Only the day event reaches the characters.
    for (const std::uint32_t type : {std::uint32_t{CTQEVT_TIMER_MONTH}, 300U}) {
        journal.clear();
        EXPECT_EQ(ProcessSystemEvent(type), 0);
        Journal expected = kStartedDayRoute;
        std::erase(expected, "characters");
        EXPECT_EQ(journal, expected) << type;
    }
}

TEST_F(EventRouterTest, GameStateDecidesWhoIsOfferedASystemEvent)
{
    struct Case {
        const char* name;
        bool running;
        bool started;
        bool optionsOpen;
        std::uint32_t type;
        Journal expected;
    };
    const Case cases[] = {
        // Without a game only the options page (offered twice) and the front end.
        {"no game", false, false, true, CTQEVT_TIMER_DAY, {"options", "options", "front end"}},
        {"no game, page closed", false, false, false, CTQEVT_TIMER_DAY, {"front end"}},
        // A game that runs but has not started stops after the session wrapper.
        {"not started", true, false, true, CTQEVT_TIMER_DAY, {"options", "clock", "game", "server", "session"}},
        // The game-started event sets the flag on its way and so reaches the world at once.
        {"game started event", true, false, false, CTQEVT_GAME_STARTED,
         {"clock", "game", "server", "session", "map", "global", "interface", "countries", "game events", "scripted",
          "crusade", "papacy"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        ResetSystemReceivers();
        InstallGame(c.running, c.started);
        InstallReceivers();
        if (!c.optionsOpen) {
            GetSystemReceivers().optionsPage = nullptr;
        }
        EXPECT_EQ(ProcessSystemEvent(c.type), 0) << c.name;
        EXPECT_EQ(journal, c.expected) << c.name;
    }

    // The front end's answer is the route's while no game runs; a page that takes the
    // event keeps it from the front end.
    ResetSystemReceivers();
    SetGameRunning(false);
    InstallReceivers();
    GetSystemReceivers().frontEnd = Record("front end", 3);
    journal.clear();
    EXPECT_EQ(ProcessSystemEvent(CTQEVT_TIMER_DAY), 3);
    EXPECT_EQ(journal, (Journal{"options", "options", "front end"}));
}

TEST_F(EventRouterTest, TakingResultsStopTheRouteOnlyWhereTheyCount)
{
    struct Case {
        const char* taker;
        int answer;
        int result;
        Journal expected;
    };
    const Case cases[] = {
        {"options", 3, 3, {"options"}},
        {"session", 3, 3, {"options", "clock", "game", "server", "session"}},
        // Only 3 from the session wrapper ends the route.
        {"session", 1, 0, kStartedDayRoute},
        {"map", 3, 0, kStartedDayRoute},
        {"global", 3, 0, kStartedDayRoute},
        // The interface keeps the event from the countries, and nothing else.
        {"interface", 3, 3,
         {"options", "clock", "game", "server", "session", "map", "global", "interface", "characters", "game events",
          "scripted", "crusade", "papacy"}},
        {"countries", 3, 3, kStartedDayRoute},
        {"characters", 3, 0, kStartedDayRoute},
        {"game events", 3, 0, kStartedDayRoute},
        {"scripted", 3, 0, kStartedDayRoute},
        {"crusade", 3, 0, kStartedDayRoute},
        {"papacy", 3, 0, kStartedDayRoute},
    };
    for (const Case& c : cases) {
        journal.clear();
        ResetSystemReceivers();
        InstallGame(true, true); // the clock and the game object answer 3: ignored
        InstallReceivers();
        SystemReceivers& r = GetSystemReceivers();
        const std::pair<std::string, EventHook*> hooks[] = {
            {"options", &r.optionsPage},     {"session", &r.session},
            {"map", &r.gameMap},             {"global", &r.global},
            {"interface", &r.gameInterface}, {"countries", &r.countries},
            {"characters", &r.characters},   {"game events", &r.gameEventServer},
            {"scripted", &r.scriptedEvents}, {"crusade", &r.crusade},
            {"papacy", &r.papacy},
        };
        for (const auto& [name, hook] : hooks) {
            if (name == c.taker) {
                *hook = Record(name, c.answer);
            }
        }
        EXPECT_EQ(ProcessSystemEvent(CTQEVT_TIMER_DAY), c.result) << c.taker << " " << c.answer;
        EXPECT_EQ(journal, c.expected) << c.taker << " " << c.answer;
    }
}

TEST_F(EventRouterTest, WinnerEventGoesToTheLocalPlayerAloneAndIsDroppedWithoutOne)
{
    InstallGame(true, true);
    InstallReceivers();
    GetSystemReceivers().localPlayer = Record("player", 3);
    EXPECT_EQ(ProcessSystemEvent(CTQEVT_GAME_WINNER), 3);
    EXPECT_EQ(journal, (Journal{"options", "player"}));

    // No local player: nobody else is handed the winner, in a game or outside one.
    for (const bool running : {true, false}) {
        journal.clear();
        ResetSystemReceivers();
        InstallGame(running, running);
        InstallReceivers();
        GetSystemReceivers().localPlayer = nullptr;
        EXPECT_EQ(ProcessSystemEvent(CTQEVT_GAME_WINNER), 0);
        EXPECT_EQ(journal, (Journal{"options"}));
    }
}

TEST_F(EventRouterTest, StartGameTimerLetsAnInstalledClockRun)
{
    struct Case {
        bool running;
        bool started;
        bool installed;
        int result;
        Journal expected;
    };
    // The clock is asked to run only after the game stopped waiting for players.
    const Case cases[] = {
        {true, false, true, 3, {"clock", "game", "server", "check running"}},
        {true, true, true, 3, {"clock", "game", "server", "map", "global", "game events", "scripted", "check running"}},
        {true, false, false, 0, {"clock", "game", "server"}},
        // Without a game the event goes to the front end only, installed clock or not.
        {false, false, true, 0, {}},
    };
    for (const Case& c : cases) {
        journal.clear();
        ResetSystemReceivers();
        InstallGame(c.running, c.started);
        SetWaitingForPlayers(true);
        SystemReceivers& receivers = GetSystemReceivers();
        receivers.clock.isInstalled = [&c] { return c.installed; };
        receivers.clock.checkRunning = [this] {
            journal.push_back(IsWaitingForPlayers() ? "check running while waiting" : "check running");
        };
        receivers.gameMap = Record("map");
        receivers.global = Record("global");
        receivers.gameEventServer = Record("game events");
        receivers.scriptedEvents = Record("scripted");
        EXPECT_EQ(ProcessSystemEvent(CTQEVT_START_GAME_TIMER), c.result);
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(IsWaitingForPlayers(), c.result == 0);
    }
}

TEST_F(EventRouterTest, FlagsAndTheNullIdDecideWhetherAnyHandlerRuns)
{
    struct Case {
        CTQID receiver;
        bool processLocal;
        bool sendToNet;
        bool reached;
    };
    const Case cases[] = {
        {kSystemId, true, false, true},   {kSystemId, true, true, true}, {kSystemId, false, true, false},
        {kSystemId, false, false, false}, {kNullId, true, true, false},  {kNullId, true, false, false},
    };
    for (const Case& c : cases) {
        journal.clear();
        ResetSystemReceivers();
        InstallGame(true, true);
        InstallReceivers();
        auto event = MakeEvent(CTQEVT_TIMER_DAY, c.receiver);
        event->SetProcessLocal(c.processLocal);
        event->SetSendToNet(c.sendToNet);
        EXPECT_EQ(event->Process(), 0);
        EXPECT_EQ(journal.empty(), !c.reached) << c.receiver.type << " " << c.processLocal << c.sendToNet;
    }
}

TEST_F(EventRouterTest, NetworkCopyIsASnapshotOfTheRecordUnlessTheTypeStaysLocal)
{
    CTQIntEvent event;
    event.SetType(268);
    event.SetReceiver(kClientId);
    event.Set(CTQIntData::value, 4);
    event.SetSendToNet(true);
    event.SetProcessLocal(false);

    const std::unique_ptr<CTQNetEvent> copy = MakeNetworkCopy(event);
    ASSERT_NE(copy, nullptr);
    event.Set(CTQIntData::value, 9);
    EXPECT_EQ(copy->GetSize(), event.GetSize());
    EXPECT_EQ(copy->GetType(), 268U);
    EXPECT_EQ(copy->GetReceiver(), kClientId);
    EXPECT_EQ(LoadU32(copy->GetData() + CTQIntData::value.offset), 4U);
    EXPECT_FALSE(copy->GetSendToNet());
    EXPECT_TRUE(copy->GetProcessLocal());

    for (const std::uint32_t type : {381U, 382U}) {
        event.SetType(type);
        EXPECT_EQ(MakeNetworkCopy(event), nullptr) << type;
    }
    // An event with nothing to copy makes no copy either.
    EXPECT_EQ(MakeNetworkCopy(CTQNetEvent()), nullptr);
}

TEST_F(EventRouterTest, TraceNamesEveryEventButTheLoopAndFramesTheDayPhases)
{
    const TempDataFolder folder;
    InstallGame(true, true);
    SystemReceivers& receivers = GetSystemReceivers();
    receivers.debugFlag = [] { return true; };
    // Each receiver leaves its mark in the log, so the trace's lines show where they fall.
    receivers.gameInterface = [](CTQEvent*) {
        LogSaveDebug("[interface]\n");
        return 0;
    };
    receivers.countries = [](CTQEvent*) {
        LogSaveDebug("[countries]\n");
        return 0;
    };
    receivers.characters = [](CTQEvent*) {
        LogSaveDebug("[characters]\n");
        return 0;
    };

    ProcessSystemEvent(CTQEVT_TIMER_DAY);
    ProcessSystemEvent(CTQEVT_TIMER_MONTH);
    ProcessSystemEvent(CTQEVT_TIMER_TICK_LOOP);
    MakeEvent(431, CTQID{3, 7})->Process();
    MakeEvent(600, kNullId)->Process();
    receivers.debugFlag = [] { return false; };
    ProcessSystemEvent(CTQEVT_TIMER_DAY);
    CloseSaveDebug();

    EXPECT_EQ(folder.Read("savedebug.txt"), "Processing an 22 (_CTQEVT_TIMER_DAY_) to 65535.-1\n"
                                            "TimerDay: Before Interface Processes\n"
                                            "[interface]\n"
                                            "TimerDay: Before Country Processes\n"
                                            "[countries]\n"
                                            "TimerDay: Before Character Execute\n"
                                            "[characters]\n"
                                            "TimerDay: After Character Execute\n"
                                            "Processing an 23 (_CTQEVT_TIMER_MONTH_) to 65535.-1\n"
                                            "[interface]\n"
                                            "[countries]\n"
                                            "[interface]\n"
                                            "[countries]\n"
                                            "Processing an 431 (Uknown event 431) to 3.7\n"
                                            "Processing an 600 (Uknown event 600) to 0.0\n"
                                            "[interface]\n"
                                            "[countries]\n"
                                            "[characters]\n");
}

TEST_F(EventRouterTest, AHandlerMayCloseItsOwnReceiverWhileItRuns)
{
    InstallReceivers();
    GetSystemReceivers().optionsPage = [this](CTQEvent*) {
        // The page closes on this event: its hook goes while it runs.
        GetSystemReceivers().optionsPage = nullptr;
        journal.push_back("options closes");
        return 0;
    };
    EXPECT_EQ(ProcessSystemEvent(CTQEVT_TIMER_DAY), 0);
    EXPECT_EQ(journal, (Journal{"options closes", "front end"}));
}

TEST_F(EventRouterTest, EventsToEveryPlayerReachThisMachinesPlayersAsSystemEventsDo)
{
    // The session's chat lines and its lost-session notice are addressed to every player
    // (kind 1, number -1): the pages before a game, the interface in one.
    struct Case {
        const char* name;
        bool running;
        bool started;
        std::uint32_t type;
        Journal expected;
    };
    const Case cases[] = {
        {"chat line, no game", false, false, APPMSG_CHATSTRING, {"front end"}},
        {"session lost, no game", false, false, CTQEVT_SESSION_REMOVED, {"front end"}},
        {"chat line, game not started", true, false, APPMSG_CHATSTRING, {"clock", "game", "server", "session"}},
        {"chat line, started game", true, true, APPMSG_CHATSTRING,
         {"clock", "game", "server", "session", "map", "global", "interface", "countries", "game events", "scripted",
          "crusade", "papacy"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        ResetSystemReceivers();
        InstallGame(c.running, c.started);
        InstallReceivers();
        GetSystemReceivers().optionsPage = nullptr;
        EXPECT_EQ(MakeEvent(c.type, CTQID{1, -1})->Process(), 0) << c.name;
        EXPECT_EQ(journal, c.expected) << c.name;
    }

    // The front end's answer is the route's; a chat group's id (kind 1, number 3) is no
    // id of every player and reaches nobody.
    ResetSystemReceivers();
    SetGameRunning(false);
    InstallReceivers();
    GetSystemReceivers().frontEnd = Record("front end", 3);
    journal.clear();
    EXPECT_EQ(MakeEvent(APPMSG_CHATSTRING, CTQID{1, -1})->Process(), 3);
    EXPECT_EQ(MakeEvent(APPMSG_CHATSTRING, CTQID{1, 3})->Process(), 0);
    EXPECT_EQ(journal, (Journal{"options", "options", "front end"}));
}

TEST_F(EventRouterTest, ObjectEventsReachTheObjectTheirIdNames)
{
    struct Case {
        CTQID id;
        bool reached;
    };
    // Kinds routed through the identity lookup, objects created in play, and registered
    // kinds that no route leads to.
    const Case cases[] = {
        {{7, 1}, true},   {{10, 2}, true}, {{14, 12}, true}, {{18, 3}, true},   {{4712, 8}, true},
        {{4713, 8}, true}, {{6, 1}, false}, {{9, 1}, false},  {{11, 1}, false}, {{12, 1}, false},
        {{13, 1}, false},  {{17, 1}, false},
    };
    for (const Case& c : cases) {
        journal.clear();
        const RecordingIdentity object(journal, "object", c.id, 5);
        EXPECT_EQ(MakeEvent(300, c.id)->Process(), c.reached ? 5 : 0) << c.id.type;
        EXPECT_EQ(journal, c.reached ? Journal{"object"} : Journal{}) << c.id.type;
    }

    // A created object is found in the dynamic registry before the identity registry.
    journal.clear();
    const RecordingIdentity identity(journal, "identity", CTQID{4712, 40});
    RecordingUnit unit(journal, "unit", CTQID{4712, 40}, 3);
    EXPECT_EQ(MakeEvent(300, CTQID{4712, 40})->Process(), 3);
    EXPECT_EQ(journal, (Journal{"unit"}));

    // Receivers that do not exist take nothing.
    for (const CTQID id : {CTQID{4712, 41}, CTQID{10, 99}, CTQID{2, 3}, CTQID{3, 5}, CTQID{8, 1}, CTQID{0, 5}}) {
        EXPECT_EQ(MakeEvent(300, id)->Process(), 0) << id.type << "." << id.number;
    }
}

TEST_F(EventRouterTest, CountriesAndTheClientIdentityAreFoundByTheirKind)
{
    /// A country in its slot of the country table that answers 3 and notes the event.
    class RecordingCountry : public CTQCountry {
    public:
        RecordingCountry(Journal& journal, std::int32_t slot) : CTQCountry(slot), journal_(journal)
        {
            SetCountryAt(slot, this);
        }
        ~RecordingCountry() override { SetCountryAt(GetId().number, nullptr); }
        int HandleEvent(CTQEvent* event) override
        {
            journal_.push_back("country " + std::to_string(event->GetReceiver().number));
            return 3;
        }

    private:
        Journal& journal_;
    };
    RecordingCountry country(journal, 5);
    EXPECT_EQ(MakeEvent(300, CTQID{3, 5})->Process(), 3);
    EXPECT_EQ(MakeEvent(300, CTQID{3, 6})->Process(), 0);
    EXPECT_EQ(journal, (Journal{"country 5"}));

    // Every id of kind 8, and the game-event server's id, reach the client identity,
    // which takes the dropped-player event (278).
    CreateClient();
    for (const CTQID id : {CTQID{8, 1}, CTQID{8, 9}, CTQID{2, 7}}) {
        EXPECT_EQ(MakeEvent(278, id)->Process(), 3) << id.type << "." << id.number;
    }
    DeleteClient();
}

TEST_F(EventRouterTest, ScriptedEventManagerActsButItsAnswerIsNotPassedOn)
{
    GetSystemReceivers().scriptedEvents = Record("scripted", 3);
    EXPECT_EQ(MakeEvent(478, CTQID{2, 11})->Process(), 0);
    EXPECT_EQ(journal, (Journal{"scripted"}));
}

TEST_F(EventRouterTest, KillDeletesAnObjectCreatedInPlayWithoutOfferingItTheEvent)
{
    // Both are the router's to delete; ASan reports a leak or a double delete otherwise.
    new RecordingUnit(journal, "unit", CTQID{4712, 1});
    new RecordingIdentity(journal, "created", CTQID{4713, 2});
    const RecordingIdentity registered(journal, "registered", CTQID{10, 3});

    EXPECT_EQ(MakeEvent(CTQEVT_KILL, CTQID{4712, 1})->Process(), 3);
    EXPECT_EQ(FindDynamicObject(CTQID{4712, 1}), nullptr);
    EXPECT_EQ(MakeEvent(CTQEVT_KILL, CTQID{4713, 2})->Process(), 3);
    EXPECT_EQ(FindIdentity(CTQID{4713, 2}), nullptr);
    EXPECT_EQ(journal, (Journal{"~unit", "~created"}));

    // To any other receiver the kill event is an ordinary event; to nobody, nothing.
    EXPECT_EQ(MakeEvent(CTQEVT_KILL, CTQID{10, 3})->Process(), 0);
    EXPECT_EQ(MakeEvent(CTQEVT_KILL, CTQID{4712, 1})->Process(), 0);
    EXPECT_EQ(journal, (Journal{"~unit", "~created", "registered"}));
}

/// A member of a country's unit list.
class RecordingMember : public CTQObj {
public:
    RecordingMember(Journal& journal, std::string name, int result)
        : journal_(journal), name_(std::move(name)), result_(result)
    {
    }
    int HandleEvent(CTQEvent*) override
    {
        journal_.push_back(name_);
        return result_;
    }

private:
    Journal& journal_;
    std::string name_;
    int result_;
};

TEST(ForwardEventToListTest, StopsAtTheFirstMemberThatTakesTheEvent)
{
    struct Case {
        std::vector<int> answers;
        int result;
        Journal expected;
    };
    const Case cases[] = {
        {{}, 0, {}},
        {{0, 0, 0}, 0, {"0", "1", "2"}},
        {{0, 2, 3}, 2, {"0", "1"}},
        {{3, 0}, 3, {"0"}},
    };
    const auto event = MakeEvent(CTQEVT_TIMER_DAY, kSystemId);
    for (const Case& c : cases) {
        Journal journal;
        std::vector<std::unique_ptr<RecordingMember>> members;
        CList<RecordingMember*> list;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            members.push_back(std::make_unique<RecordingMember>(journal, std::to_string(i), c.answers[i]));
            list.AddTail(members.back().get());
        }
        EXPECT_EQ(ForwardEventToList(list, event.get()), c.result);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST(ForwardEventToListTest, SkipsMembersRemovedWhileTheListIsLocked)
{
    Journal journal;
    RecordingMember first(journal, "first", 0);
    RecordingMember gone(journal, "gone", 3);
    RecordingMember last(journal, "last", 0);
    CList<RecordingMember*> list;
    list.AddTail(&first);
    list.AddTail(&gone);
    list.AddTail(&last);
    list.Lock();
    list.Remove(&gone);

    EXPECT_EQ(ForwardEventToList(list, MakeEvent(CTQEVT_TIMER_DAY, kSystemId).get()), 0);
    EXPECT_EQ(journal, (Journal{"first", "last"}));
    list.Unlock();
}

} // namespace
