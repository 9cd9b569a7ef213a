/** @file CDirectPlayTest.cpp The session object over a recording session interface: hosting, joining, the search, the table, received messages and the game's start. */
#include "network/CDirectPlay.h"

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "events/CScheduler.h"
#include "events/CTQChatEvent.h"
#include "events/CTQNetEvent.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/CTQSetScenarioEvent.h"
#include "events/NetEventPacker.h"
#include "events/NetEventReceive.h"
#include "events/SessionEvents.h"
#include "events/SystemReceivers.h"
#include "game/CompatibilityRecord.h"
#include "network/CNetwork.h"
#include "platform/dplay/MessageBuffer.h"
#include "widgets/CInterface.h"

#include "support/FakeDirectPlay.h"
#include "support/QueuedEvents.h"
#include "support/TempDataFolder.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Windows;

// Gives each test a scheduler, a text database and a new session object. Tests steer and read the
// recording interface through Fake(), feed it messages, and then check the session's table, the
// scheduler's queue or the bytes sent. An event meant for other machines reaches the record only
// once the scheduler's SendOutgoing has run. A test that calls CreateDirectPlay again must take
// the new pointer into session_.
class DirectPlayTest : public testing::Test {
protected:
    void SetUp() override
    {
        CreateScheduler();
        // The formats of the session's chat lines. CLIENTLEFT takes the name first and the country
        // second; HOSTLEFT takes nothing, so the host's name never shows in it.
        LoadTestTexts(folder_, {{"LEFTMPGAME", "%s left"},
                                {"JOINMPGAME", "%s joined"},
                                {"CLIENTLEFT", "%s of %s left"},
                                {"HOSTLEFT", "The host left"}});
        session_ = CreateDirectPlay();
    }
    void TearDown() override
    {
        // The session goes first, while the texts and the scheduler still exist. The flags and the
        // country controllers are global, so a value left by one test would carry over into the
        // next.
        DeleteDirectPlay();
        SetGameRunning(false);
        SetFrontEndActive(false);
        DeleteTextDatabase();
        DeleteScheduler();
        ResetCountryControl();
    }
    // Asks the scope on each call and keeps no reference, because the record starts afresh when a
    // test creates the session again.
    FakeDirectPlay& Fake() const { return *scope_.Fake(); }

    /// The chat lines waiting, their texts in order.
    static std::vector<std::string> ChatLines()
    {
        std::vector<std::string> lines;
        // Looking does not empty the queue, so the same lines can be read again until the
        // scheduler is cleared or runs them.
        for (CTQEvent* event : QueuedOfType(APPMSG_CHATSTRING)) {
            lines.emplace_back(static_cast<CTQChatEvent*>(event)->GetText());
        }
        return lines;
    }
    /// A player's departure as the interface reports it.
    void Leaves(DPID id, const char* name) const
    {
        DPMSG_DESTROYPLAYERORGROUP gone;
        gone.dpId = id;
        // The message wants a pointer to writable characters. The copy lives to the end of this
        // method, past HandleNetEvents, so the pointer holds for as long as the session may read
        // it.
        std::string copy = name;
        gone.dpnName.lpszShortNameA = copy.data();
        Fake().DeliverSystem(gone);
        session_->HandleNetEvents();
    }

    TempDataFolder folder_;
    // A member, so it exists before SetUp creates the session and is destroyed only after TearDown
    // has deleted it.
    FakeDirectPlayScope scope_;
    CDirectPlay* session_ = nullptr;
};

// Without a name the session is opened as "TQ2" and its player is created unnamed; with one, the
// session and the player both take it.
TEST_F(DirectPlayTest, HostingOpensTheSessionUnderItsNameOrTQ2WithTheLocalPlayerInIt)
{
    struct Case {
        const char* name;
        const char* session;
        bool named;
    };
    for (const Case& c : {Case{nullptr, "TQ2", false}, Case{"Aldous", "Aldous", true}}) {
        // A new session for each case: the check for exactly one open below would count two in the
        // second round if the record ran on.
        session_ = CreateDirectPlay();
        ASSERT_TRUE(session_->HostSession(c.name));
        ASSERT_EQ(Fake().openNames.size(), 1U);
        EXPECT_EQ(Fake().openNames[0], c.session);
        EXPECT_EQ(Fake().openFlags[0], 0x82U) << "create, return status";
        EXPECT_EQ(Fake().createdPlayerNamed, std::vector<bool>{c.named});
        EXPECT_TRUE(session_->IsHost());
        EXPECT_TRUE(session_->IsSessionOpen());
        EXPECT_TRUE(IsSessionConnected());
        EXPECT_TRUE(IsServer());
    }
}

// A join has two steps, the open and then the local player. When the second fails, the session
// opened by the first must be closed again, hence one close in that case and none when the open
// itself fails. Both give 645.
TEST_F(DirectPlayTest, AJoinThatCannotOpenOrCreateItsPlayerGives645AndLeavesTheSessionClosed)
{
    struct Case {
        const char* what;
        HRESULT open;
        HRESULT create;
        int closes;
    };
    const Case cases[] = {
        {"the open fails", DPERR_UNAVAILABLE, DP_OK, 0},
        {"the player is not created", DP_OK, DPERR_UNAVAILABLE, 1},
    };
    for (const Case& c : cases) {
        session_ = CreateDirectPlay();
        Fake().openResult = c.open;
        Fake().createPlayerResult = c.create;
        Fake().sessions = {FakeDirectPlay::Session{"Hall", 0, 0, 0}};
        // JoinSession takes an index into the sessions found, so the search has to run before
        // index 0 means anything.
        session_->EnumSessions();
        EXPECT_EQ(session_->JoinSession("Bertrand", 0), 645) << c.what;
        EXPECT_EQ(Fake().closes, c.closes) << c.what;
        EXPECT_FALSE(session_->IsSessionOpen()) << c.what;
        EXPECT_FALSE(session_->IsHost()) << c.what;
        EXPECT_FALSE(IsSessionConnected()) << c.what;
    }
    // A session the search never found cannot be joined either.
    session_ = CreateDirectPlay();
    EXPECT_EQ(session_->JoinSession("Bertrand", 3), 645);
    // The unknown index is turned down before the interface is asked to open anything.
    EXPECT_TRUE(Fake().openFlags.empty());

    session_ = CreateDirectPlay();
    Fake().sessions = {FakeDirectPlay::Session{"Hall", 0, 0, 0}};
    session_->EnumSessions();
    EXPECT_EQ(session_->JoinSession("Bertrand", 0), 0);
    // The braces make a list holding the one value 1; parentheses would make a list of one zero.
    EXPECT_EQ(Fake().openFlags, std::vector<DWORD>{1}) << "join";
    EXPECT_TRUE(session_->IsSessionOpen());
    EXPECT_FALSE(IsServer()) << "a client carries out nothing itself";
}

// A session that takes no joins or no new players is left out. One with another checksum is still
// listed, but reported to the listener as not the same, so the caller can tell the two apart.
TEST_F(DirectPlayTest, TheSearchNeverListsClosedSessionsAndKeepsAt32)
{
    std::vector<std::pair<std::string, bool>> heard;
    SetFoundSessionListener([&heard](const char* name, std::int32_t index, bool same) {
        heard.emplace_back(name, same);
        // The index counts the sessions kept, not those offered: "other data" is offered fourth
        // but arrives with index 1, when two have been heard.
        EXPECT_EQ(index + 1, static_cast<std::int32_t>(heard.size()));
    });
    const CompatibilityRecord& here = GetCompatibilityRecord();
    Fake().sessions = {
        {"open", 0x40, here.checksum, here.version},
        {"no joins", 0x20, here.checksum, here.version},
        {"no new players", 0x1, here.checksum, here.version},
        {"other data", 0x40, here.checksum + 1, here.version},
    };
    EXPECT_EQ(session_->EnumSessions(), 0);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{{"open", true}, {"other data", false}}));
    ASSERT_EQ(session_->GetSessionCount(), 2);
    EXPECT_EQ(session_->GetFoundSession(1)->name, "other data");
    EXPECT_EQ(session_->GetFoundSession(2), nullptr);

    // The listener must go before the next search. The indexes start again at 0 while `heard`
    // already holds two entries, so its check would fail, and it refers to a local of this test.
    SetFoundSessionListener(nullptr);

    // Thirty-three more: the search stops at 32 kept.
    session_->SetSessionCount(0);
    Fake().sessions.assign(33, FakeDirectPlay::Session{"hall", 0, 0, 0});
    session_->EnumSessions();
    EXPECT_EQ(session_->GetSessionCount(), 32);
}

// A query finds only what EnumConnections has listed before, so the same call fails first and
// succeeds after it.
TEST_F(DirectPlayTest, ATcpIpConnectionIsThereOnlyOnceTheConnectionsAreEnumerated)
{
    EXPECT_FALSE(session_->InitializeConnection(CDirectPlay::kConnectionTcpIp, CDirectPlay::kConnectionQuery, nullptr));
    ASSERT_TRUE(session_->EnumConnections());
    EXPECT_TRUE(session_->InitializeConnection(CDirectPlay::kConnectionTcpIp, CDirectPlay::kConnectionQuery, nullptr));
    EXPECT_FALSE(session_->InitializeConnection(CDirectPlay::kConnectionIpx, CDirectPlay::kConnectionQuery, nullptr))
        << "the interface offers TCP/IP alone";
    // Initialising passes an address as the last argument, where a query passes null.
    EXPECT_TRUE(session_->InitializeConnection(CDirectPlay::kConnectionTcpIp, CDirectPlay::kConnectionInitialise,
                                               "127.0.0.1"));
    EXPECT_FALSE(session_->InitializeConnection(CDirectPlay::kConnectionTcpIp, 5, nullptr)) << "no such operation";
}

// Host and client are roles of one object here: no new session is created in between, so the mark
// set by hosting has to be gone when the join returns.
TEST_F(DirectPlayTest, AJoinAfterHostingIsNoLongerTheHost)
{
    session_->HostSession("Hall");
    Fake().sessions = {FakeDirectPlay::Session{"Other", 0, 0, 0}};
    session_->EnumSessions();
    EXPECT_EQ(session_->JoinSession("Bertrand", 0), 0);
    EXPECT_FALSE(session_->IsHost());
}

// After the release each call returns at once with a fixed answer. A join gives 0 here, not 645,
// so 0 alone does not prove that a session is open; IsSessionOpen tells. The second release must
// not close again, which is why one close is counted for two calls.
TEST_F(DirectPlayTest, ReleasingTwiceIsHarmlessAndLeavesNothingToHostOrJoin)
{
    session_->HostSession("Hall");
    session_->ReleaseLobby();
    session_->ReleaseLobby();
    EXPECT_EQ(Fake().closes, 1);
    EXPECT_FALSE(session_->IsSessionOpen());
    EXPECT_FALSE(session_->IsHost());
    EXPECT_FALSE(session_->HostSession("Hall"));
    EXPECT_EQ(session_->JoinSession("Bertrand", 0), 0);
    EXPECT_EQ(session_->EnumSessions(), 0);
    EXPECT_FALSE(session_->SendToAll(4, reinterpret_cast<const std::uint8_t*>("abcd")));
    EXPECT_TRUE(session_->DestroyPlayer(2)) << "nobody to drop in a closed session";
    EXPECT_TRUE(Fake().destroyedPlayers.empty());
}

// The length is rounded up to a multiple of four and the gap filled with zeros: 5 bytes go out as
// 8, while 4 stay 4. The receiver therefore sees the padded length, not the one given.
TEST_F(DirectPlayTest, ASendGoesInWholeWordsZeroPaddedAndIsRepeatedWhileTheInterfaceIsBusy)
{
    session_->HostSession("Hall");
    Fake().busySends = 2;
    const std::uint8_t bytes[] = {1, 2, 3, 4, 5};
    EXPECT_TRUE(session_->SendToPlayer(5, bytes, 7));
    // Two busy answers and then the success: three calls, but one message recorded.
    EXPECT_EQ(Fake().sendCalls, 3);
    ASSERT_EQ(Fake().sent.size(), 1U);
    EXPECT_EQ(Fake().sent[0].player, 7U);
    EXPECT_EQ(Fake().sent[0].bytes, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 0, 0, 0}));
    EXPECT_TRUE(session_->SendToAll(4, bytes));
    EXPECT_EQ(Fake().sent[1].player, DPID_ALLPLAYERS);
    EXPECT_EQ(Fake().sent[1].bytes.size(), 4U);
}

// The host compares the interface's players with its table by id and name together, and appends
// those it does not find.
TEST_F(DirectPlayTest, TheHostsTableGrowsByNewPlayersOnlyAndEachNewSlotGoesToTheClients)
{
    session_->HostSession("Hall");
    session_->ClearPlayers();
    EXPECT_EQ(session_->GetPlayerCount(), 0) << "an open session's table starts empty";
    // The third value marks the local player, which is how the host finds its own slot 0.
    Fake().players = {{1, "Host", true}, {2, "Bertrand", false}};
    ASSERT_TRUE(session_->UpdatePlayers());
    ASSERT_EQ(session_->GetPlayerCount(), 2);
    EXPECT_EQ(session_->GetPlayerSlot(1)->name, "Bertrand");
    EXPECT_EQ(session_->GetPlayerSlot(1)->playerId, 2U);
    EXPECT_EQ(session_->GetLocalIndex(), 0);
    EXPECT_TRUE(session_->HavePlayersChanged());
    GetScheduler()->SendOutgoing();
    // One record for each new slot, two in all. They wait in the scheduler until SendOutgoing.
    EXPECT_EQ(Fake().SentOfType(CTQEVT_PLAYER_DATA), 2);

    // The same players again add nothing; a known id under a new name is a second slot.
    session_->UpdatePlayers();
    EXPECT_EQ(session_->GetPlayerCount(), 2);
    Fake().players[1].name = "Osric";
    session_->UpdatePlayers();
    EXPECT_EQ(session_->GetPlayerCount(), 3);
    EXPECT_EQ(session_->GetPlayerSlot(2)->name, "Osric");
}

TEST_F(DirectPlayTest, AClientCopiesTheHostsRecordsAndFindsItsOwnSlotByItsId)
{
    // The last argument is the local player's slot. SetPlayers gives slot n the name "Player" with
    // n and the id n + 1, so slot 2 is "Player2" with id 3. The tests below count ids and slots
    // the same way.
    FakeDirectPlayScope::Open(*session_, Fake(), false, 2);
    FakeDirectPlayScope::SetPlayers(*session_, 3);
    EXPECT_EQ(session_->GetPlayerCount(), 3);
    EXPECT_EQ(session_->GetLocalIndex(), 2);
    EXPECT_EQ(session_->GetPlayerSlot(2)->name, "Player2");
    EXPECT_EQ(session_->FindSlotOfPlayer(3), 2);
    // A client's refresh only looks for its slot again.
    EXPECT_FALSE(session_->UpdatePlayers());
}

// Removing id 2 empties slot 1 of four: Player2 moves from slot 2 to 1, Player3 from 3 to 2, and
// slot 3 is blanked. A slot number kept from before a departure may thus name another player
// afterwards.
TEST_F(DirectPlayTest, BeforeAGameALeaverIsRemovedTheLaterSlotsMoveDownAndTheHostResendsThem)
{
    SetFrontEndActive(true);
    session_->HostSession("Host");
    FakeDirectPlayScope::SetPlayers(*session_, 4);
    // Sends and forgets the records queued by the setup, so that the count of three below comes
    // from the departure alone.
    GetScheduler()->SendOutgoing();
    Fake().sent.clear();
    Leaves(2, "Player1");
    ASSERT_EQ(session_->GetPlayerCount(), 3);
    EXPECT_EQ(session_->GetPlayerSlot(1)->name, "Player2");
    EXPECT_EQ(session_->GetPlayerSlot(2)->name, "Player3");
    EXPECT_EQ(session_->GetPlayerSlot(3)->name, "");
    EXPECT_TRUE(session_->HavePlayersChanged());
    EXPECT_EQ(ChatLines(), std::vector<std::string>{"Player1 left"});
    GetScheduler()->SendOutgoing();
    EXPECT_EQ(Fake().SentOfType(CTQEVT_PLAYER_DATA), 3);

    // Someone the table does not hold changes nothing.
    Leaves(40, "Nobody");
    EXPECT_EQ(session_->GetPlayerCount(), 3);
}

// During a game the table keeps its slots, and a leaver only loses his ready mark. The host's
// departure is told apart by his slot and, beyond the chat line, opens a question box.
TEST_F(DirectPlayTest, InAGameTheHostsLeaveShowsHostLeftAndTheDropQuestionOnAClient)
{
    // The question box needs an interface to be added to. TearDown does not delete it, so the test
    // does so at its end.
    CreateInterface();
    FakeDirectPlayScope::Open(*session_, Fake(), false, 1);
    FakeDirectPlayScope::SetPlayers(*session_, 3);
    // The country supplies the second name of the CLIENTLEFT line.
    session_->GetPlayerSlot(2)->country = 7;
    // All start ready, so that the mark missing from slot 2 later can only come from the
    // departure.
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        session_->GetPlayerSlot(slot)->ready = true;
    }
    SetGameRunning(true);
    // The question box is the only window the interface gets.
    const auto questions = [] { return GetInterface()->GetWindows().GetCount(); };

    // Another client: a line naming him and his country, his slot no longer ready.
    Leaves(3, "Player2");
    EXPECT_EQ(session_->GetPlayerCount(), 3) << "the table stays in a game";
    EXPECT_FALSE(session_->GetPlayerSlot(2)->ready);
    EXPECT_EQ(questions(), 0U);
    Leaves(1, "Player0");
    EXPECT_EQ(ChatLines(), (std::vector<std::string>{"Player2 of " + std::string(GetIdName(7)) + " left",
                                                     "The host left"}));
    EXPECT_EQ(questions(), 1U);
    DeleteInterface();
}

TEST_F(DirectPlayTest, TheSessionsChatLinesReachThePagesBeforeAGameAndTheInterfaceInOne)
{
    // What each machine shows, as its pages and its interface receive the lines.
    std::vector<std::string> shown;
    // Both receivers share this hook. It keeps chat lines alone, since other events pass through
    // the same receivers.
    const EventHook show = [&shown](CTQEvent* event) {
        if (event->GetType() == APPMSG_CHATSTRING) {
            shown.emplace_back(static_cast<CTQChatEvent*>(event)->GetText());
        }
        return 0;
    };
    SystemReceivers& receivers = GetSystemReceivers();
    receivers.frontEnd = show;
    SetFrontEndActive(true);
    session_->HostSession("Host");
    FakeDirectPlayScope::SetPlayers(*session_, 3);
    Leaves(2, "Player1");
    // Runs the queued events, which is when a line reaches a receiver; until then it only waits.
    GetScheduler()->ExecuteDue();
    EXPECT_EQ(shown, std::vector<std::string>{"Player1 left"});

    // In a started game the line naming the leaver and his country reaches the interface.
    shown.clear();
    // With the front end's hook gone, a line shown from here on can only have come through the
    // interface's.
    receivers.frontEnd = nullptr;
    receivers.gameInterface = show;
    receivers.game.hasStarted = [] { return true; };
    // Slot 1 is now Player2: he moved down from slot 2 when Player1 left before the game. His id
    // is still 3, which the departure below uses.
    session_->GetPlayerSlot(1)->country = 7;
    SetGameRunning(true);
    Leaves(3, "Player2");
    GetScheduler()->ExecuteDue();
    EXPECT_EQ(shown, std::vector<std::string>{"Player2 of " + std::string(GetIdName(7)) + " left"});
    // The hooks hold a reference to `shown`, so they must be taken out before this test's locals
    // end.
    ResetSystemReceivers();
}

// A received message is rebuilt into an event, given the sender's slot as its origin and queued.
// One too short to be an event is taken from the inbox and dropped.
TEST_F(DirectPlayTest, ReceivingDropsShortMessagesGrowsItsBufferAndStampsTheSendersSlot)
{
    FakeDirectPlayScope::Open(*session_, Fake(), false, 1);
    // Before the table comes, the host's player (id 1) is slot 0 already.
    const auto packed = [](const CTQEvent& event) {
        // Packs the event as a sending machine would. The bytes are copied out because the buffer
        // ends with the call.
        CTQNetEvent raw;
        raw.SetFromEvent(event);
        MessageBuffer buffer;
        PackNetEvent(buffer, raw);
        return std::vector<std::uint8_t>(buffer.GetStorage(), buffer.GetStorage() + buffer.GetSize());
    };
    Fake().Deliver(1, packed(CTQChatEvent("early", 0, kAllPlayersId)));
    session_->HandleNetEvents();
    ASSERT_EQ(QueuedOfType(APPMSG_CHATSTRING).size(), 1U);
    EXPECT_EQ(QueuedOfType(APPMSG_CHATSTRING)[0]->GetOrigin(), 0);
    // Empties the queue, so that the early line is not counted among those received below.
    GetScheduler()->Clear();

    FakeDirectPlayScope::SetPlayers(*session_, 2);
    // Three bytes, too few for an event. The single chat line counted below shows that they made
    // none, and the long message behind them is still read.
    Fake().Deliver(1, {1, 2, 3});
    CTQChatEvent line(std::string(600, 'a').c_str(), 0, kAllPlayersId);
    CTQNetEvent raw;
    ASSERT_EQ(raw.SetFromEvent(line), 1);
    MessageBuffer buffer;
    ASSERT_TRUE(PackNetEvent(buffer, raw));
    Fake().Deliver(1, std::vector<std::uint8_t>(buffer.GetStorage(), buffer.GetStorage() + buffer.GetSize()));
    session_->HandleNetEvents();
    const std::vector<CTQEvent*> received = QueuedOfType(APPMSG_CHATSTRING);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(static_cast<CTQChatEvent*>(received[0])->GetText(), std::string(600, 'a'));
    EXPECT_EQ(received[0]->GetOrigin(), 0) << "the host's slot";
    // The dropped message is gone too, so it will not be met again on the next frame.
    EXPECT_TRUE(Fake().inbox.empty());
}

// Each BootUp call on the host queues its own ready event again and then looks at all slots. Only
// when every slot is ready does it queue the start, close the session to newcomers and end the
// pending state, after which further calls do nothing.
TEST_F(DirectPlayTest, BootUpResendsReadyEachFrameUntilAllAreReadyThenTheHostStartsAndCloses)
{
    session_->HostSession("Host");
    FakeDirectPlayScope::SetPlayers(*session_, 2);
    // Marks the sender's own slot ready; the others must report for themselves.
    session_->SendLoadGame();
    EXPECT_TRUE(session_->GetPlayerSlot(0)->ready);
    EXPECT_FALSE(session_->GetPlayerSlot(1)->ready);
    session_->SetBootUpPending(true);
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_EQ(session_->BootUp(), 0);
        EXPECT_EQ(QueuedOfType(CTQEVT_BOOTUP_READY).size(), static_cast<std::size_t>(frame));
        EXPECT_TRUE(QueuedOfType(CTQEVT_GAME_STARTED).empty());
    }
    // The event carries the player's id, 1, and not his slot, 0.
    EXPECT_EQ(CTQBootUpEvent(*QueuedOfType(CTQEVT_BOOTUP_READY)[0]).Get(CTQBootUpEventData::player), 1U);

    CTQBootUpEvent ready;
    ready.SetType(CTQEVT_BOOTUP_READY);
    ready.Set(CTQBootUpEventData::player, 2);
    // 3 is the answer for an event the session has dealt with; one it leaves alone gives 0, as a
    // client does for a player's start.
    EXPECT_EQ(session_->HandleEvent(&ready), 3);
    EXPECT_TRUE(session_->GetPlayerSlot(1)->ready);
    session_->BootUp();
    EXPECT_EQ(QueuedOfType(CTQEVT_GAME_STARTED).size(), 1U);
    EXPECT_FALSE(session_->IsBootUpPending());
    // The value contains the bits 0x20 and 0x1, the two for which the search above leaves a
    // session out.
    EXPECT_EQ(Fake().sessionDescFlags.back(), 0x2061U) << "no more joins or players";
    session_->BootUp();
    // Three waiting frames and the one that started make four; the last call adds none.
    EXPECT_EQ(QueuedOfType(CTQEVT_BOOTUP_READY).size(), 4U) << "nothing once started";
}

// A client says once that it is ready, however many frames it waits. The host counts the starts
// reported to it and queues the timer only with the last one, here the second of two.
TEST_F(DirectPlayTest, AClientReportsReadyOnceAndTheHostTimesTheStartWhenAllHaveStarted)
{
    FakeDirectPlayScope::Open(*session_, Fake(), false, 1);
    FakeDirectPlayScope::SetPlayers(*session_, 2);
    session_->SetBootUpPending(true);
    session_->BootUp();
    session_->BootUp();
    EXPECT_EQ(QueuedOfType(CTQEVT_BOOTUP_READY).size(), 1U);
    CTQIntEvent started;
    started.SetType(CTQEVT_PLAYER_START);
    started.Set(CTQIntData::value, 0);
    EXPECT_EQ(session_->HandleEvent(&started), 0) << "only the host counts starts";

    // A new session, now as host; the same start event that the client ignored is counted here.
    session_ = CreateDirectPlay();
    session_->HostSession("Host");
    FakeDirectPlayScope::SetPlayers(*session_, 2);
    EXPECT_EQ(session_->HandleEvent(&started), 3);
    EXPECT_TRUE(QueuedOfType(CTQEVT_START_GAME_TIMER).empty());
    started.Set(CTQIntData::value, 1);
    session_->HandleEvent(&started);
    EXPECT_EQ(QueuedOfType(CTQEVT_START_GAME_TIMER).size(), 1U);
}

// SendSetCountry takes a player's id. With three players the ids are 1 to 3, so 9 is unknown and
// sends nothing, while 3 is the player in slot 2.
TEST_F(DirectPlayTest, CountriesGoOutForKnownPlayersOnlyAndEachSlotsCountryIsMarked)
{
    session_->HostSession("Host");
    FakeDirectPlayScope::SetPlayers(*session_, 3);
    session_->GetPlayerSlot(0)->country = 10;
    session_->GetPlayerSlot(2)->country = 12;
    session_->SendSetCountry(9);
    session_->SendSetCountry(3);
    GetScheduler()->SendOutgoing();
    EXPECT_EQ(Fake().SentOfType(APPMSG_COUNTRY), 1);

    // Set to the local player beforehand, so the check below shows that marking also takes back
    // countries no slot holds any more.
    SetCountryController(11, kLocalPlayerController);
    session_->MarkPlayerCountries();
    EXPECT_EQ(GetCountryController(10), kLocalPlayerController);
    EXPECT_EQ(GetCountryController(11), kComputerController) << "slot 1 has no country";
    EXPECT_EQ(GetCountryController(12), kRemotePlayerController);
}

// The newcomer is sent the host's country first and then one record for each slot, so that his
// table can be built without waiting for a later change.
TEST_F(DirectPlayTest, ANewPlayerOnTheHostsPageIsAnnouncedAndGetsTheCountryAndEverySlot)
{
    SetFrontEndActive(true);
    session_->HostSession("Hall");
    session_->ClearPlayers();
    Fake().players = {{1, "Hall", true}, {2, "Bertrand", false}};
    session_->UpdatePlayers();
    session_->GetPlayerSlot(0)->country = 3;
    session_->GetPlayerSlot(1)->country = 5;
    session_->GetPlayerSlot(1)->flags = 0x44;
    GetScheduler()->SendOutgoing();
    Fake().sent.clear();

    // Osric is only announced by this message and is not among the interface's players, so the
    // table still holds two. That gives three records: one country and two slots.
    DPMSG_CREATEPLAYERORGROUP made;
    made.dpId = 3;
    std::string name = "Osric";
    made.dpnName.lpszShortNameA = name.data();
    Fake().DeliverSystem(made);
    session_->HandleNetEvents();
    EXPECT_EQ(ChatLines(), std::vector<std::string>{"Osric joined"});
    EXPECT_EQ(QueuedOfType(CTQEVT_UPDATE_PLAYERS).size(), 1U) << "the page refreshes its players";
    GetScheduler()->SendOutgoing();
    std::vector<std::unique_ptr<CTQEvent>> records;
    for (const FakeDirectPlay::Sent& sent : Fake().sent) {
        // Rebuilds the events from the bytes sent, so the checks cover what a client would really
        // read.
        records.push_back(RebuildReceivedEvent(sent.bytes.data(), static_cast<std::int32_t>(sent.bytes.size()), 0));
    }
    ASSERT_EQ(records.size(), 3U);
    ASSERT_EQ(records[0]->GetType(), APPMSG_COUNTRY);
    const CTQSetCountryEvent country(*records[0]);
    // Id 1 and country 3 are the host's own, from slot 0.
    EXPECT_EQ(country.Get(CTQSetCountryEventData::player), 1U);
    EXPECT_EQ(country.Get(CTQSetCountryEventData::country), 3);
    EXPECT_TRUE(country.Get(CTQSetCountryEventData::fromHost));
    const CTQSendPlayerEvent second(*records[2]);
    EXPECT_EQ(second.Get(CTQSendPlayerEventData::slot), 1U);
    EXPECT_EQ(second.Get(CTQSendPlayerEventData::player), 2U);
    EXPECT_EQ(second.Get(CTQSendPlayerEventData::name), std::string("Bertrand"));
    EXPECT_EQ(second.Get(CTQSendPlayerEventData::country), 5);
    EXPECT_EQ(second.Get(CTQSendPlayerEventData::playerCount), 2U);

    // A client copies the record whole.
    DeleteDirectPlay();
    session_ = CreateDirectPlay();
    FakeDirectPlayScope::Open(*session_, Fake(), false, 1);
    // Only slot 1's record is applied, yet the count becomes 2, because the record carries the
    // player count. The local slot is found by its id, 2.
    session_->ApplyPlayerData(second);
    EXPECT_EQ(session_->GetPlayerSlot(1)->country, 5);
    EXPECT_EQ(session_->GetPlayerSlot(1)->flags, 0x44U);
    EXPECT_EQ(session_->GetPlayerCount(), 2);
    EXPECT_EQ(session_->GetLocalIndex(), 1);
}

// Nothing is sent without an open session or without a save's name. The name goes out as given,
// while the file read for the size and the sum is the one with the extension .tqg.
TEST_F(DirectPlayTest, ASaveIsAnnouncedWithItsSizeAndTheSumOfItsBytesAsSigned)
{
    session_->AnnounceSave("scenarios\\duel", 77);
    GetScheduler()->SendOutgoing();
    EXPECT_TRUE(Fake().sent.empty()) << "no session open";
    session_->HostSession("Hall");
    session_->AnnounceSave(nullptr, 77);
    GetScheduler()->SendOutgoing();
    EXPECT_TRUE(Fake().sent.empty()) << "no save named";
    folder_.Write("scenarios/duel.tqg", std::string("\x01\xFF\x80\x10", 4));
    session_->AnnounceSave("scenarios\\duel", 77);
    GetScheduler()->SendOutgoing();
    ASSERT_EQ(Fake().sent.size(), 1U);
    const std::unique_ptr<CTQEvent> announced =
        RebuildReceivedEvent(Fake().sent[0].bytes.data(), static_cast<std::int32_t>(Fake().sent[0].bytes.size()), 0);
    ASSERT_NE(announced, nullptr);
    const CTQSetScenarioEvent save(*announced);
    EXPECT_EQ(save.Get(CTQSetScenarioEventData::mode), 77U);
    EXPECT_EQ(save.Get(CTQSetScenarioEventData::name), std::string("scenarios\\duel"));
    // Each byte is added as a signed value: 0xFF counts -1 and 0x80 counts -128. Added as unsigned
    // bytes the same file would give 400, so two machines must add alike for their sums to agree.
    EXPECT_EQ(save.Get(CTQSetScenarioEventData::fileSize), 4U);
    // 1 - 1 - 128 + 16
    EXPECT_EQ(static_cast<std::int32_t>(save.Get(CTQSetScenarioEventData::byteSum)), -112);
}

// Each call adds the time between its two arguments to the silence of the other ready players. The
// silence builds up over calls: 1099 - 100 gives 999, and one more tick makes 1000, which is
// lagging.
TEST(NetworkFacadeTest, LagCountsOnlyTheOtherReadyPlayersAndBeginsPast999)
{
    FakeDirectPlayScope scope;
    EXPECT_FALSE(CNetwork::AddPlayerLag(0, 5000).lagging) << "no session";
    EXPECT_TRUE(CNetwork::Create());
    CDirectPlay* session = GetDirectPlay();
    // A second Create also succeeds but changes nothing, so pointers to the session stay valid.
    EXPECT_TRUE(CNetwork::Create());
    EXPECT_EQ(GetDirectPlay(), session) << "the first object stays";
    FakeDirectPlayScope::Open(*session, *scope.Fake(), false, 0);
    FakeDirectPlayScope::SetPlayers(*session, 3);
    session->GetPlayerSlot(0)->ready = true; // this machine's own
    session->GetPlayerSlot(1)->ready = true;
    session->GetPlayerSlot(2)->ready = false;
    const CNetwork::Lag first = CNetwork::AddPlayerLag(100, 1099);
    EXPECT_EQ(first.ticks, 999);
    EXPECT_FALSE(first.lagging) << "999 is not lagging";
    EXPECT_TRUE(CNetwork::AddPlayerLag(0, 1).lagging) << "1000 is";
    // The machine's own slot and the one not ready gather no silence, so neither can cause a lag.
    EXPECT_EQ(session->GetPlayerSlot(0)->silence, 0);
    EXPECT_EQ(session->GetPlayerSlot(2)->silence, 0);
    session->GetPlayerSlot(1)->silence = 50;
    CNetwork::ReducePlayerLag(1);
    // The silence is cleared whole, from 50 to 0, and not lowered by the argument.
    EXPECT_EQ(session->GetPlayerSlot(1)->silence, 0);
    CNetwork::Destroy();
    EXPECT_EQ(GetDirectPlay(), nullptr);
    // The interface belongs to the scope and outlives the session, so its record can still be
    // read. Id 1 is the local player in slot 0.
    EXPECT_EQ(scope.Fake()->destroyedPlayers, std::vector<DPID>{1}) << "the open session's player leaves";
}

} // namespace
