/** @file EventPostingTest.cpp Tests of the posting operations: flags by the authority rule, queue, network copy and deletion. */
#include "events/EventPosting.h"

#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "data/FatalError.h"
#include "events/CScheduler.h"
#include "events/CTQNetEvent.h"
#include "events/EconomyEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "platform/dplay/MessageBuffer.h"
#include "events/NetEventPacker.h"
#include "events/SystemReceivers.h"
#include "game/CTQServer.h"
#include "game/ChannelTable.h"
#include "network/CDirectPlay.h"

#include "support/FakeDirectPlay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kUpdateDivisionValue = 381;
constexpr std::uint32_t kUpdateExtraValue = 382;
// The receiver only has to differ from kNullId, because the recording event looks at nothing else
// in it.
constexpr CTQID kCountry{3, 1263};

/// What happened to the one event of a case, as the router would have dealt with it:
/// a network copy when it is marked for the network, its receiver's handler when it
/// is marked for this machine, neither when it is addressed to nobody.
struct Outcome {
    // The first three are counts rather than flags, so an event run twice shows as 2 and fails its
    // check.
    int processed = 0;
    int networkCopies = 0;
    int handlerCalls = 0;
    bool deleted = false;
    bool localFlag = false;
    bool netFlag = false;
    CDate date;
};

/// A real event class whose processing only records what the flags ask for.
class RecordedEvent : public CTQIntEvent {
public:
    // The event keeps a reference to the outcome and writes to it even from its destructor, so the
    // outcome must outlive the event.
    RecordedEvent(Outcome& outcome, std::uint32_t type = CTQEVT_DISBAND_UNIT, const CTQID& receiver = kCountry)
        : outcome_(outcome)
    {
        SetType(type);
        SetReceiver(receiver);
    }
    // Once an event is posted its pointer may dangle; this mark is how a test learns of the
    // deletion.
    ~RecordedEvent() override { outcome_.deleted = true; }

    // Stands in for the router. The flags and date are noted before the receiver is checked, so an
    // event to nobody still reports them, but it counts no copy or handler call and returns 0.
    int Process() override
    {
        ++outcome_.processed;
        outcome_.localFlag = GetProcessLocal();
        outcome_.netFlag = GetSendToNet();
        outcome_.date = GetDate();
        if (GetReceiver() == kNullId) {
            return 0;
        }
        outcome_.networkCopies += GetSendToNet() ? 1 : 0;
        outcome_.handlerCalls += GetProcessLocal() ? 1 : 0;
        // Runs after the counts are written, so an exception thrown from here leaves the outcome
        // filled in.
        if (whileProcessed) {
            whileProcessed();
        }
        return kResult;
    }

    // Differs from the 0 returned for an event to nobody, so a result passed back by an operation
    // can be told from that case.
    static constexpr int kResult = 3;
    std::function<void()> whileProcessed;

private:
    Outcome& outcome_;
};

// These live outside the fixture so that the captureless lambdas in SetUp can read them. Their
// values survive from test to test, which is why SetUp sets them again.
bool g_connected = false;
bool g_host = false;

class EventPostingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scheduler = CreateScheduler();
        // The clock gets the address of the member, so a test moves the day simply by assigning to
        // today.
        SetClockDate(&today);
        SetSessionConnectedQuery([] { return g_connected; });
        SetSessionHostQuery([] { return g_host; });
        BeAuthoritative(true);
    }
    // The clock still points into this fixture and must be detached before the fixture goes. The
    // scheduler may already have been deleted by the test itself.
    void TearDown() override
    {
        DeleteScheduler();
        SetClockDate(nullptr);
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
    }

    /// A host of a connected session, or one of its clients.
    static void BeAuthoritative(bool server)
    {
        g_connected = true;
        g_host = server;
    }

    CScheduler* scheduler = nullptr;
    CDate today = CDate(12, 4, 1200);
};

// Now means processed inside the call, Immediate means counted by GetImmediateCount until run, and
// Dated means counted by GetCount until its day comes.
enum class Where { Now, Immediate, Dated };

using Operation = std::function<std::optional<int>(CTQEvent*)>;

// This and the two adapters below give all operations one signature, so one table can hold them.
// An empty optional means the operation returns nothing to check.
Operation Returning(int (*operation)(CTQEvent*))
{
    return [operation](CTQEvent* event) { return std::optional<int>(operation(event)); };
}

Operation Void(void (*operation)(CTQEvent*))
{
    return [operation](CTQEvent* event) {
        operation(event);
        return std::optional<int>();
    };
}

Operation AtDate(void (*operation)(CTQEvent*, const CDate&), const CDate& date)
{
    // The date is captured by value, so the stored operation does not depend on the caller's date
    // staying alive.
    return [operation, date](CTQEvent* event) {
        operation(event, date);
        return std::optional<int>();
    };
}

// On the host, the server operations set the local flag; on a client they clear it and set the
// network flag. The host rows differ in the network flag: ProcessEventOnServer and
// QueueEventOnServerAtDate leave a set one alone, while QueueEventOnServer clears it, turning
// true/true into true/false.
TEST_F(EventPostingTest, EachOperationSetsTheFlagsAndChoosesTheRoadAsTheAuthorityRuleSays)
{
    const CDate later(3, 6, 1200);
    struct Case {
        const char* what;
        Operation operation;
        bool server;
        // Starting flags often oppose the expected ones, so an operation that changes nothing
        // fails its row.
        bool localBefore, netBefore;
        bool local, net;
        Where where;
        bool deletedByOperation;
    };
    const Case cases[] = {
        {"ProcessAndDeleteEvent keeps the flags", Returning(ProcessAndDeleteEvent), false, false, true, false, true,
         Where::Now, true},
        {"ProcessEventLocalAndNet", Returning(ProcessEventLocalAndNet), false, false, false, true, true, Where::Now,
         true},
        {"ProcessEventOnServer on the host", Returning(ProcessEventOnServer), true, false, false, true, false,
         Where::Now, true},
        {"ProcessEventOnServer on the host keeps a set network flag", Returning(ProcessEventOnServer), true, true,
         true, true, true, Where::Now, true},
        {"ProcessEventOnServer on a client", Returning(ProcessEventOnServer), false, true, false, false, true,
         Where::Now, true},
        {"SendEventToNetNow", Void(SendEventToNetNow), true, true, false, false, true, Where::Now, true},
        {"QueueEvent keeps the flags", Void(QueueEvent), true, false, true, false, true, Where::Immediate, false},
        {"QueueEventLocalAndNet", Void(QueueEventLocalAndNet), false, false, false, true, true, Where::Immediate,
         false},
        {"QueueEventOnServer on the host", Void(QueueEventOnServer), true, true, true, true, false, Where::Immediate,
         false},
        {"QueueEventOnServer on a client", Void(QueueEventOnServer), false, true, true, false, true,
         Where::Immediate, false},
        {"QueueEventAtDate never travels", AtDate(QueueEventAtDate, later), false, false, true, true, false,
         Where::Dated, false},
        {"QueueEventOnServerAtDate on the host", AtDate(QueueEventOnServerAtDate, later), true, false, false, true,
         false, Where::Dated, false},
        {"QueueEventOnServerAtDate on the host keeps a set network flag", AtDate(QueueEventOnServerAtDate, later),
         true, false, true, true, true, Where::Dated, false},
        {"QueueEventOnServerAtDate on a client", AtDate(QueueEventOnServerAtDate, later), false, true, false, false,
         true, Where::Dated, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The queue counts below must be exactly 0 or 1, so no row may see what an earlier one
        // queued.
        scheduler = CreateScheduler();
        BeAuthoritative(c.server);
        Outcome outcome;
        auto* event = new RecordedEvent(outcome);
        event->SetProcessLocal(c.localBefore);
        event->SetSendToNet(c.netBefore);

        // From here the event may be gone, so the checks below read only the outcome and the
        // scheduler.
        const std::optional<int> result = c.operation(event);

        EXPECT_EQ(outcome.deleted, c.deletedByOperation);
        EXPECT_EQ(outcome.processed, c.where == Where::Now ? 1 : 0);
        EXPECT_EQ(scheduler->GetImmediateCount(), c.where == Where::Immediate ? 1u : 0u);
        EXPECT_EQ(scheduler->GetCount(), c.where == Where::Dated ? 1u : 0u);
        if (result) {
            EXPECT_EQ(*result, RecordedEvent::kResult);
        }
        if (c.where != Where::Now) {
            // The scheduler runs it once its day has come, and deletes it.
            today = later;
            scheduler->ExecuteDue();
            // The next row must post from the earlier day again, or its later date would already
            // be due.
            today = CDate(12, 4, 1200);
            EXPECT_EQ(outcome.processed, 1);
            EXPECT_TRUE(outcome.deleted);
        }
        EXPECT_EQ(outcome.localFlag, c.local);
        EXPECT_EQ(outcome.netFlag, c.net);
        EXPECT_EQ(outcome.handlerCalls, c.local ? 1 : 0);
        EXPECT_EQ(outcome.networkCopies, c.net ? 1 : 0);
        if (c.where == Where::Dated) {
            EXPECT_EQ(outcome.date, later);
        }
    }
}

TEST_F(EventPostingTest, WithoutASessionEveryMachineIsTheServerAndARequestStaysHere)
{
    // Clears the queries themselves instead of making them answer false, so the operations have
    // nobody to ask about a session.
    SetSessionConnectedQuery(nullptr);
    SetSessionHostQuery(nullptr);
    Outcome queued;
    QueueEventOnServer(new RecordedEvent(queued));
    Outcome now;
    ProcessEventOnServer(new RecordedEvent(now));

    // Needed for the queued event only; the other was processed and deleted inside its call.
    scheduler->ExecuteDue();
    for (const Outcome* outcome : {&queued, &now}) {
        EXPECT_EQ(outcome->handlerCalls, 1);
        EXPECT_EQ(outcome->networkCopies, 0);
        EXPECT_TRUE(outcome->deleted);
    }
}

TEST_F(EventPostingTest, ADatedPostingOfTheZeroDateGoesToTheImmediateQueueWithOnlyTheDayMonthAndYearWritten)
{
    for (auto* operation : {&QueueEventAtDate, &QueueEventOnServerAtDate}) {
        scheduler = CreateScheduler();
        Outcome outcome;
        auto* event = new RecordedEvent(outcome);
        // A date other than zero makes the overwrite visible.
        event->SetDate(CDate(4, 4, 1150));
        // The date's first word carries no game data and stays as it was.
        event->GetData()[4] = 0xAB;
        // The event is only queued here, so unlike an event processed at once it can still be read
        // afterwards.
        operation(event, CDate());
        EXPECT_EQ(event->GetDate(), CDate());
        EXPECT_EQ(event->GetData()[4], 0xAB);
        EXPECT_EQ(scheduler->GetImmediateCount(), 1u);
        EXPECT_EQ(scheduler->GetCount(), 0u);
        // The queued event refers to this pass's outcome, so the queue is emptied while that
        // outcome still exists.
        scheduler->Clear();
    }
}

// The event lives on the stack, so a deletion by the operation would be an error. The flags are
// set to network only, to show that they pass through unchanged.
TEST_F(EventPostingTest, ProcessEventTodayStampsTodayAndLeavesTheEventToItsCaller)
{
    Outcome outcome;
    RecordedEvent event(outcome);
    event.SetSendToNet(true);
    event.SetProcessLocal(false);
    EXPECT_EQ(ProcessEventToday(&event), RecordedEvent::kResult);
    EXPECT_EQ(outcome.date, today);
    EXPECT_FALSE(outcome.deleted);
    EXPECT_TRUE(outcome.netFlag);
    EXPECT_FALSE(outcome.localFlag);
}

// The recording event counts a copy when GetSendToNet answers true during processing. Zero copies
// therefore means that the flag reads false by then, although the test set it.
TEST_F(EventPostingTest, TheTwoTypesThatStayLocalNeverGetANetworkCopy)
{
    struct Case {
        const char* what;
        Operation operation;
        bool server;
    };
    const Case cases[] = {
        {"ProcessEventLocalAndNet", Returning(ProcessEventLocalAndNet), true},
        {"ProcessEventOnServer on a client", Returning(ProcessEventOnServer), false},
        {"ProcessAndDeleteEvent", Returning(ProcessAndDeleteEvent), true},
        {"SendEventToNetNow", Void(SendEventToNetNow), true},
        {"QueueEvent", Void(QueueEvent), true},
        {"QueueEventLocalAndNet", Void(QueueEventLocalAndNet), true},
        {"QueueEventOnServer on a client", Void(QueueEventOnServer), false},
    };
    for (const std::uint32_t type : {kUpdateDivisionValue, kUpdateExtraValue}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " of " + std::to_string(type));
            BeAuthoritative(c.server);
            Outcome outcome;
            auto* event = new RecordedEvent(outcome, type);
            // Set for each row, so operations that merely keep the flags, such as QueueEvent,
            // would ask for a copy if the type made no difference.
            event->SetSendToNet(true);
            c.operation(event);
            scheduler->ExecuteDue();
            EXPECT_EQ(outcome.processed, 1);
            EXPECT_EQ(outcome.networkCopies, 0);
            EXPECT_TRUE(outcome.deleted);
        }
    }
    // Their neighbours travel as usual.
    Outcome outcome;
    // 383 directly follows 382, so this pins the upper end of the exception.
    ProcessEventLocalAndNet(new RecordedEvent(outcome, 383));
    EXPECT_EQ(outcome.networkCopies, 1);
}

/// How often a handler of the test's game was offered an event.
int g_handlerCalls = 0;

// Channels and system receivers share this function, so a single counter shows whether any of them
// was offered the event.
int CountCall(CTQEvent*)
{
    ++g_handlerCalls;
    return 3;
}

TEST_F(EventPostingTest, OnAClientARequestForTheServerIsSentOnceAndHandledNowhere)
{
    // A client of a running game: its server object, its channel handlers and every
    // system receiver are there to be offered the request, and the session stand-in
    // keeps what is sent.
    FakeDirectPlayScope fake;
    CDirectPlay* session = CreateDirectPlay();
    fake.Open(*session, false, 1);
    CreateServer();
    for (const HostChannel channel : kHostChannelOrder) {
        SetChannelHandler(channel, &CountCall);
    }
    SetGameRunning(true);
    SystemReceivers& receivers = GetSystemReceivers();
    // A running game that has not started ends the system route early, so it must count as started
    // for the later receivers to be within reach.
    receivers.game.hasStarted = [] { return true; };
    for (EventHook* hook : {&receivers.optionsPage, &receivers.frontEnd, &receivers.game.handleEvent,
                            &receivers.clock.handleEvent, &receivers.session, &receivers.gameMap, &receivers.global,
                            &receivers.gameInterface, &receivers.countries, &receivers.characters,
                            &receivers.gameEventServer, &receivers.scriptedEvents, &receivers.crusade,
                            &receivers.papacy}) {
        *hook = &CountCall;
    }
    g_handlerCalls = 0;

    for (const CTQID receiver : {kSystemId, CTQID{2, 6}, CTQID{2, -1}}) {
        auto* budget = new CTQBudgetPercentageEvent;
        budget->SetType(CTQEVT_CHANGE_BUDGET);
        budget->SetReceiver(receiver);
        budget->Set(CTQBudgetPercentageEventData::country, 7);
        // Built before posting, while the budget event is still the test's to read. The raw copy
        // is dated today because the sent message is expected to carry that date.
        const std::vector<std::uint8_t> expected = [&] {
            CTQNetEvent raw;
            raw.SetFromEvent(*budget);
            raw.SetDate(today);
            MessageBuffer buffer;
            PackNetEvent(buffer, raw);
            return std::vector<std::uint8_t>(buffer.GetStorage(), buffer.GetStorage() + buffer.GetSize());
        }();
        QueueEventOnServer(budget);
        // Processing the queue comes first and produces the network copy; SendOutgoing then passes
        // it to the session.
        scheduler->ExecuteDue();
        scheduler->SendOutgoing();

        EXPECT_EQ(g_handlerCalls, 0) << receiver.type << "," << receiver.number;
        // Stops the test if nothing was sent, since the next line reads the first message.
        ASSERT_EQ(fake.Sent().size(), 1U) << receiver.type << "," << receiver.number;
        const std::vector<std::uint8_t>& sent = fake.Sent()[0].bytes;
        // Compares only the leading bytes, as many as the packed event has; anything after them is
        // not checked.
        EXPECT_EQ(std::vector<std::uint8_t>(sent.begin(), sent.begin() + expected.size()), expected);
        // Each pass expects exactly one sent message, so the next receiver gets a newly opened
        // session.
        DeleteDirectPlay();
        session = CreateDirectPlay();
        fake.Open(*session, false, 1);
    }

    // On the host the same request reaches its channel and is not sent.
    DeleteDirectPlay();
    session = CreateDirectPlay();
    fake.Open(*session, true);
    auto* budget = new CTQBudgetPercentageEvent;
    budget->SetType(CTQEVT_CHANGE_BUDGET);
    budget->SetReceiver(CTQID{2, 6});
    QueueEventOnServer(budget);
    scheduler->ExecuteDue();
    scheduler->SendOutgoing();
    // The client passes left the counter at 0, so this 1 comes from the host's event alone.
    EXPECT_EQ(g_handlerCalls, 1);
    EXPECT_TRUE(fake.Sent().empty());

    // TearDown does not undo the handlers, server, session or running flag set up here, so the
    // test removes them itself.
    for (const HostChannel channel : kHostChannelOrder) {
        SetChannelHandler(channel, nullptr);
    }
    DeleteServer();
    DeleteDirectPlay();
    ResetSystemReceivers();
    SetGameRunning(false);
}

// Processing returns 0 and reaches no one, yet the event must still be deleted: ownership does not
// depend on the receiver or the result.
TEST_F(EventPostingTest, AnEventToNobodyIsStillDeleted)
{
    Outcome outcome;
    SendEventToNetNow(new RecordedEvent(outcome, CTQEVT_DISBAND_UNIT, kNullId));
    EXPECT_EQ(outcome.processed, 1);
    EXPECT_EQ(outcome.networkCopies, 0);
    EXPECT_TRUE(outcome.deleted);
}

TEST_F(EventPostingTest, AnEventWhoseProcessingEndsTheProgramIsDeletedOnTheWayOut)
{
    Outcome outcome;
    auto* event = new RecordedEvent(outcome);
    // The error is raised inside Process, so the operation has to delete the event while the
    // exception passes through it.
    event->whileProcessed = [] { FatalError("Database Mismatch"); };
    EXPECT_THROW(ProcessEventLocalAndNet(event), CFatalDataError);
    EXPECT_TRUE(outcome.deleted);
}

// QueueEvent takes ownership even with no queue to put the event in, so it must delete the event
// without processing it.
TEST_F(EventPostingTest, WithoutASchedulerAQueuedEventIsDropped)
{
    DeleteScheduler();
    Outcome outcome;
    QueueEvent(new RecordedEvent(outcome));
    EXPECT_TRUE(outcome.deleted);
    EXPECT_EQ(outcome.processed, 0);
}

} // namespace
