/** @file CRequestQueueTest.cpp Tests of the host's request queue: its order, its daily pass, the answers it takes and the commands it checks. */
#include "countries/CRequestQueue.h"

#include "core/CDate.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "countries/InstalledRequestQueue.h"
#include "events/CScheduler.h"
#include "events/CountryEvents.h"
#include "events/DiplomacyEvents.h"
#include "events/EventCatalogue.h"
#include "events/EventOrigin.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/TitleEvents.h"
#include "events/WarEvents.h"
#include "realm/CAttributeTuple.h"
#include "realm/CCharacter.h"

#include "events/NetEventTestSupport.h"
#include "support/QueuedEvents.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The three country slots are consecutive because the fixture's helpers index its arrays with slot
// - kSender: 7 gives 0, 8 gives 1, 9 gives 2.
constexpr std::int32_t kSender = 7;
constexpr std::int32_t kReceiver = 8;
constexpr std::int32_t kThird = 9;
// SetUp puts no country in this slot, so an event that names it stands for one with a missing
// country.
constexpr std::int32_t kEmptySlot = 5;
constexpr CTQID kRequestServer{2, 9};

/// Requests of the tests that have been deleted.
int g_deleted = 0;

/// A request kind of the tests: whether it can still be accepted and its default
/// answer are the test's to set; the rest (id, date, answer date, countries) is the
/// request's own.
class TestRequest : public CRequest {
public:
    TestRequest(std::int32_t sender, std::int32_t receiver) : CRequest(sender, receiver) {}
    // Counting in the destructor lets a test prove that a request was deleted without reading
    // through its pointer.
    ~TestRequest() override { ++g_deleted; }

    // The posting and answering hooks do nothing, so the events a test finds in the scheduler
    // after queuing a TestRequest come from the queue and not from the request.
    void PostRequestEvent() const override {}
    void BroadcastRequestEvent() const override {}
    void OnAnswer(std::int32_t) override {}
    void ShowAnswer(std::int32_t) const override {}
    void GetQuestionTexts(QuestionLines&) const override {}
    std::uint32_t GetKind() const override { return 69; }
    void GetCurrentInfo(std::string&) const override {}
    void AskCountry(CRequestAnswerer&) override {}
    bool CanAccept() const override
    {
        // The hook runs before the answer is returned, so a test can look at the queue from inside
        // its daily pass. The check is needed because calling an empty std::function throws.
        if (onCanAccept) {
            onCanAccept();
        }
        return canAccept;
    }
    // Tests set 1 where they must tell this request's default from the 0 that an untouched request
    // gives.
    std::int32_t GetDefaultAnswer() const override { return defaultAnswer; }

    bool canAccept = true;
    std::int32_t defaultAnswer = 0;
    std::function<void()> onCanAccept;
};

/// What a country was handed: type, receiver, whether for here and the network, and
/// the record's words after the header.
struct Handled {
    std::uint32_t type;
    CTQID receiver;
    bool local;
    bool net;
    // Owns a copy of the whole event, so a test can read its typed fields after the handler has
    // returned.
    std::unique_ptr<CTQEvent> copy;
};

// Global because the countries fill it from inside HandleEvent. It outlives the fixture, so both
// SetUp and TearDown clear it.
std::vector<Handled> g_handled;

// Stands in the country table in place of an ordinary country and shows which events the queue
// hands over directly, as opposed to those it leaves in the scheduler.
class RecordingCountry : public CTQCountry {
public:
    using CTQCountry::CTQCountry;
    // Records the event without calling the base class, so nothing is carried out. A war handed to
    // country 7 therefore does not put it at war, and a second request against the same target
    // still goes through.
    int HandleEvent(CTQEvent* event) override
    {
        // The catalogue entry of the event's type builds the copy, which keeps its real class. The
        // lookup result is used unchecked, so each type handed to a country here must be in the
        // catalogue.
        std::unique_ptr<CTQEvent> copy(FindEventType(event->GetType())->factoryClass->fromEvent(*event));
        g_handled.push_back({event->GetType(), event->GetReceiver(), event->GetProcessLocal() != 0,
                             event->GetSendToNet() != 0, std::move(copy)});
        return 0;
    }
};

/// One answer waiting in the scheduler.
struct Answer {
    CTQID receiver;
    CTQID request;
    std::int32_t answer;
    bool local;
    bool net;
};

// Compares all five fields, so an expected answer also fixes where it is processed and whether it
// is sent. Vectors of answers are compared element by element, which makes their order count too.
bool operator==(const Answer& a, const Answer& b)
{
    return a.receiver == b.receiver && a.request == b.request && a.answer == b.answer && a.local == b.local &&
           a.net == b.net;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Answer. It prints only the number of the request's id, not its type.
void PrintTo(const Answer& a, std::ostream* out)
{
    *out << "to (" << a.receiver.type << "," << a.receiver.number << ") request " << a.request.number << " answer "
         << a.answer << (a.local ? " local" : "") << (a.net ? " net" : "");
}

/// The host's queue of a small world: countries 7 (the senders), 8 (the receivers) and
/// 9, each ruled by a character whose diplomacy the test sets; no session, so this
/// machine decides.
class RequestQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitIdRegistries(CTQID{}, 0);
        CreateScheduler();
        // The clock is given the address of today_, so assigning to that member is all a test does
        // to move the date.
        SetClockDate(&today_);
        // Ruler i belongs to country i, the pairing SetDiplomacy relies on when it changes a ruler
        // by slot number.
        for (std::size_t i = 0; i < countries_.size(); ++i) {
            countries_[i]->SetRuler(&rulers_[i]);
            SetCountryAt(countries_[i]->GetId().number, countries_[i]);
        }
        // Equal councils give equal factors, so unless a test changes them a request from 7 to 8
        // may be answered for the full 30 days.
        SetDiplomacy(kSender, 10.0F);
        SetDiplomacy(kReceiver, 10.0F);
        // Reset here because the previous test's TearDown may have deleted requests and raised the
        // counter.
        g_deleted = 0;
        g_handled.clear();
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse order: the requests go first, while the countries, the scheduler
        // and the id registries still exist.
        DeleteRequestQueue(queue_);
        // Empties all three slots, including any that a test has already emptied, so the global
        // table keeps no pointer to members of this fixture.
        for (const RecordingCountry* country : countries_) {
            SetCountryAt(country->GetId().number, nullptr);
        }
        // The session queries are global as well. Clearing them keeps the client role or the slot
        // mapping set by one test from reaching the next.
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        SetSessionSlotQueries(SessionSlotQueries{});
        // today_ dies with the fixture, so the clock must let go of its address.
        SetClockDate(nullptr);
        DeleteScheduler();
        ClearIdRegistries();
        g_handled.clear();
    }

    // Valid for slots 7 to 9 only. The index is not checked: slot 5 would give -2, which the cast
    // turns into a huge number.
    RecordingCountry& Country(std::int32_t slot) { return *countries_[static_cast<std::size_t>(slot - kSender)]; }

    /// The council's diplomacy is the ruler's alone: the countries have no chancellor.
    void SetDiplomacy(std::int32_t slot, float diplomacy)
    {
        rulers_[static_cast<std::size_t>(slot - kSender)].SetBaseAttributes(
            CAttributeTuple(0.0F, diplomacy, 0.0F, 0.0F, 0.0F, 0.0F));
    }

    /// A request of today, queued as the queue queues a new one.
    TestRequest* Queue(std::int32_t sender = kSender, std::int32_t receiver = kReceiver)
    {
        // The queue owns the request from Insert on, and the returned pointer is good only until
        // the queue deletes it. Inserting directly skips the event handler, so nothing is shown to
        // the receiver and the scheduler stays empty.
        auto* request = new TestRequest(sender, receiver);
        queue_.Insert(request);
        return request;
    }

    /// The queue's handler answers 0 whatever it does with the event.
    void Handle(CTQEvent& event) { EXPECT_EQ(RequestQueueHandleEvent(queue_, &event), 0); }

    /// The daily pass of the day `days` after today's date at the start of the test.
    void DayPass(int days)
    {
        // Counts from start_ and not from the last pass: DayPass(7) followed by DayPass(8) visits
        // days 7 and 8, not 7 and 15.
        today_ = start_;
        today_.AddDays(days);
        CTQGenericEvent day;
        day.SetType(CTQEVT_TIMER_DAY);
        day.SetReceiver(CTQID{0xFFFF, -1});
        Handle(day);
    }

    // Leaves the origin as the event's constructor set it; the test about origins sets its own
    // before handing the event over.
    static CTQResponseEvent Response(CTQID request, std::int32_t answer)
    {
        CTQResponseEvent response;
        response.SetType(CTQEVT_RESPONSE);
        response.SetReceiver(kRequestServer);
        response.Set(CTQResponseEventData::request, request);
        response.Set(CTQResponseEventData::answer, answer);
        return response;
    }

    /// The answers waiting in the scheduler, which is emptied.
    static std::vector<Answer> TakeAnswers()
    {
        std::vector<Answer> answers;
        // The events still belong to the scheduler here, so their fields are copied out before
        // Clear is called. Clear also drops waiting events of other types, which this function
        // does not report.
        for (const CTQEvent* event : QueuedOfType(CTQEVT_RESPONSE)) {
            const CTQResponseEvent response(*event);
            answers.push_back({event->GetReceiver(), response.Get(CTQResponseEventData::request),
                               response.Get(CTQResponseEventData::answer), event->GetProcessLocal() != 0,
                               event->GetSendToNet() != 0});
        }
        GetScheduler()->Clear();
        return answers;
    }

    /// What the queue itself posts for the request: an answer for the request server,
    /// handled on this machine alone.
    static Answer Default(const CRequest& request, std::int32_t answer)
    {
        return {kRequestServer, request.GetId(), answer, true, false};
    }
    /// What reaches the sender: the answer, for every machine.
    static Answer ToSender(CTQID request, std::int32_t answer) { return {CTQID{3, kSender}, request, answer, true, true}; }

    static void BecomeClient()
    {
        // Connected but not host is what makes this machine a client. The queries stay in force
        // until TearDown resets them.
        SetSessionConnectedQuery([] { return true; });
        SetSessionHostQuery([] { return false; });
    }

    // Day and month count from zero, as the named dates in the ordering test show with CDate(1, 4,
    // 1100) for the second of May. This is therefore 13 April 1100.
    const CDate start_{12, 3, 1100};
    // Must be declared after start_, because members are initialised in declaration order.
    CDate today_ = start_;
    // Declared before the countries that point to them, so the rulers are destroyed after those
    // countries.
    std::array<CCharacter, 3> rulers_;
    RecordingCountry sender_{kSender};
    RecordingCountry receiver_{kReceiver};
    RecordingCountry third_{kThird};
    // The order must follow the slot numbers, since both Country and SetUp rely on position. The
    // three countries have to be declared above for their addresses to be of use here.
    std::array<RecordingCountry*, 3> countries_{&sender_, &receiver_, &third_};
    CRequestQueue queue_;
};

TEST_F(RequestQueueTest, KeepsRequestsByDateSentAndThoseOfOneDayInArrivalOrder)
{
    // The last arrival belongs in the middle, after the other first of May and before both seconds
    // of May, so neither appending nor prepending would pass. April 1101 has a lower month than
    // May but a later year, so it must come last.
    const struct {
        const char* name;
        CDate date;
    } kArrivals[] = {
        {"second of May", CDate(1, 4, 1100)}, {"first of May", CDate(0, 4, 1100)},
        {"second of May again", CDate(1, 4, 1100)}, {"April next year", CDate(0, 3, 1101)},
        {"first of May again", CDate(0, 4, 1100)},
    };
    std::vector<std::pair<CRequest*, const char*>> names;
    for (const auto& arrival : kArrivals) {
        auto* request = new TestRequest(kSender, kReceiver);
        // Stamped before Insert, because the queue places a request by the date it carries at that
        // moment.
        request->StampDate(arrival.date);
        queue_.Insert(request);
        names.emplace_back(request, arrival.name);
    }
    std::vector<std::string> order;
    // Requests are matched by address, since two of the same day could not be told apart by their
    // dates.
    for (CRequest* request : queue_) {
        for (const auto& [known, name] : names) {
            if (known == request) {
                order.emplace_back(name);
            }
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first of May", "first of May again", "second of May",
                                               "second of May again", "April next year"}));
}

TEST_F(RequestQueueTest, ANewRequestIsDatedTodayQueuedAndShownToItsReceiverWhenBothItsCountriesExist)
{
    const struct {
        const char* name;
        std::int32_t sender;
        std::int32_t receiver;
        bool queued;
    } kCases[] = {
        {"between two countries", kSender, kReceiver, true},
        {"from an empty slot", kEmptySlot, kReceiver, false},
        {"to an empty slot", kSender, kEmptySlot, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty queue and scheduler. Cleaning up at the top also covers
        // the cases that leave the loop body early through continue.
        DeleteRequestQueue(queue_);
        GetScheduler()->Clear();
        // An offer of alliance as its sender posts it, dated long ago.
        using D = CTQSimpleRequestEventData;
        const CTQID id = NewDynamicId();
        CTQSimpleRequestEvent event;
        event.SetType(CTQEVT_REQUEST_OFFER_ALLIANCE);
        event.SetReceiver(kRequestServer);
        event.Set(D::request, id);
        event.Set(D::sender, c.sender);
        event.Set(D::receiver, c.receiver);
        // Ten years before the test's clock, so the checks on today_ below fail if the sender's
        // date is kept.
        event.Set(D::date, CDate(0, 0, 1090));
        Handle(event);

        const std::vector<CTQEvent*> shown = QueuedOfType(CTQEVT_REQUEST_OFFER_ALLIANCE);
        // One missing country is enough: the request is neither kept nor shown, not even to a
        // receiver that exists.
        if (!c.queued) {
            EXPECT_TRUE(queue_.IsEmpty());
            EXPECT_TRUE(shown.empty());
            continue;
        }
        // Must be fatal, because the next line dereferences begin().
        ASSERT_EQ(queue_.GetCount(), 1U);
        const CRequest& queued = **queue_.begin();
        EXPECT_EQ(queued.GetId(), id);
        EXPECT_EQ(queued.GetSender(), kSender);
        EXPECT_EQ(queued.GetDate(), today_);
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown[0]->GetReceiver(), (CTQID{3, kReceiver}));
        EXPECT_TRUE(shown[0]->GetProcessLocal());
        EXPECT_TRUE(shown[0]->GetSendToNet());
        const CTQSimpleRequestEvent broadcast(*shown[0]);
        // The event shown keeps the id chosen by the sender, so a later answer can name the
        // request, but carries the new date instead of the one sent.
        EXPECT_EQ(broadcast.Get(D::request), id);
        EXPECT_EQ(broadcast.Get(D::date), today_);
    }
}

TEST_F(RequestQueueTest, TimesOutOnTheFirstDayStrictlyAfterTheAnswerDate)
{
    // The receiver may answer for 30 days x its council's diplomacy factor / the
    // sender's, truncated; a council of diplomacy d has the factor 0.5 x 2^(d / 10).
    const struct {
        // Worked through for the second case: diplomacy 0 gives 0.5 and 20 gives 0.5 x 4 = 2, so
        // 30 x 0.5 / 2 = 7.5, cut to 7. In the last, 70 gives 0.5 x 128 = 64 and 30 x 0.5 / 64 is
        // about 0.23, cut to 0.
        const char* name;
        float receiver;
        float sender;
        int lastDayWaiting;
    } kCases[] = {
        {"equal councils: 30 days", 10.0F, 10.0F, 30},
        {"factors 0.5 and 2: 7.5 days, truncated", 0.0F, 20.0F, 7},
        {"factors 2 and 0.5: 120 days", 20.0F, 0.0F, 120},
        {"factors 0.5 and 64: no day at all", 0.0F, 70.0F, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The passes of the previous case moved the clock, so it goes back before the new request
        // is made. The diplomacy is also set before the request is queued.
        today_ = start_;
        SetDiplomacy(kReceiver, c.receiver);
        SetDiplomacy(kSender, c.sender);
        TestRequest* request = Queue();
        request->defaultAnswer = 1;

        // On the answer date itself the request still waits. With equal councils nothing is posted
        // on day 30 and the default answer comes on day 31.
        DayPass(c.lastDayWaiting);
        EXPECT_TRUE(TakeAnswers().empty());
        DayPass(c.lastDayWaiting + 1);
        // The pass only posts the answer. The request stays queued until that answer is handled,
        // which is why its id can still be read here.
        EXPECT_EQ(TakeAnswers(), std::vector<Answer>{Default(*request, 1)});

        // The default answer settles it like any other.
        const CTQID id = request->GetId();
        // Built from the copied id, because handling the answer deletes the request.
        CTQResponseEvent answer = Response(id, 1);
        Handle(answer);
        EXPECT_EQ(TakeAnswers(), std::vector<Answer>{ToSender(id, 1)});
        EXPECT_TRUE(queue_.IsEmpty());
    }
}

TEST_F(RequestQueueTest, AnswersForTheReceiverWhatCanNoLongerBeAcceptedOrWhoseReceiverIsGone)
{
    // The control case: it can be accepted, both its countries exist and its date has not run out,
    // so the pass must leave it alone.
    TestRequest* waiting = Queue();
    TestRequest* refused = Queue();
    refused->canAccept = false;
    TestRequest* orphaned = Queue(kSender, kThird);
    // Differs from the 0 of the refused request, so the expected list shows that each request was
    // asked for its own default.
    orphaned->defaultAnswer = 1;
    TestRequest* abandoned = Queue(kThird, kReceiver);
    // Emptied only after queuing, so the queue already holds requests whose country disappears.
    // Country 9 is the receiver of one and the sender of another.
    SetCountryAt(kThird, nullptr);

    // The first pass, long before any answer date: the request that cannot be accepted
    // and the one whose receiver is gone get their default; the one whose sender is
    // gone leaves the queue without a word.
    DayPass(1);
    EXPECT_EQ(TakeAnswers(), (std::vector<Answer>{Default(*refused, 0), Default(*orphaned, 1)}));
    // Four were queued and only the one without a sender is gone. The two just answered remain
    // until their answers come back to the queue.
    EXPECT_EQ(queue_.GetCount(), 3U);
    EXPECT_EQ(g_deleted, 1);
    // The request is already deleted, so from here on its pointer serves only as a value to look
    // for.
    EXPECT_FALSE(queue_.Contains(abandoned));
    EXPECT_TRUE(queue_.Contains(waiting));
    SetCountryAt(kThird, &Country(kThird));
}

TEST_F(RequestQueueTest, RemovalsDuringTheDailyPassWaitForItsEnd)
{
    // Queued first so that the pass reaches it before the second request; its missing sender is
    // what makes the pass remove it.
    Queue(kThird, kReceiver);
    TestRequest* second = Queue();
    SetCountryAt(kThird, nullptr);
    // The second request sees the first one's node still in the list, marked.
    bool sawMarked = false;
    // Runs when the pass asks the second request whether it can be accepted. It captures locals by
    // reference, so no pass may run once the test body has ended.
    second->onCanAccept = [&] {
        // All three must hold in mid-pass: the list is locked, the removed node still counts,
        // giving 2, and that node is at the head with its mark set.
        sawMarked = queue_.IsLocked() && queue_.GetCount() == 2 && queue_.GetHead()->deleted != 0;
    };
    DayPass(1);
    EXPECT_TRUE(sawMarked);
    // When the pass is over the lock is released and the marked node has left the list, so the
    // count falls from 2 to 1 and the second request becomes the head.
    EXPECT_FALSE(queue_.IsLocked());
    EXPECT_EQ(queue_.GetCount(), 1U);
    EXPECT_EQ(queue_.GetHead()->data, second);
    SetCountryAt(kThird, &Country(kThird));
}

TEST_F(RequestQueueTest, OnlyTheFirstAnswerToARequestReachesItsSender)
{
    TestRequest* request = Queue();
    const CTQID id = request->GetId();
    CTQResponseEvent no = Response(id, 0);
    CTQResponseEvent yes = Response(id, 1);
    // The refusal settles and deletes the request, so the acceptance after it names an id the
    // queue no longer holds and has no effect.
    Handle(no);
    Handle(yes);
    EXPECT_EQ(TakeAnswers(), (std::vector<Answer>{{CTQID{3, kSender}, id, 0, true, true}}));
    EXPECT_EQ(g_deleted, 1);
    EXPECT_TRUE(queue_.IsEmpty());

    // A request whose sender is gone is settled without a word.
    TestRequest* orphan = Queue(kThird, kReceiver);
    SetCountryAt(kThird, nullptr);
    // The id is read while the request is still queued, before Handle settles and deletes it.
    CTQResponseEvent late = Response(orphan->GetId(), 1);
    Handle(late);
    EXPECT_TRUE(TakeAnswers().empty());
    EXPECT_TRUE(queue_.IsEmpty());
    SetCountryAt(kThird, &Country(kThird));
}

TEST_F(RequestQueueTest, AnAnswerIsTakenOnlyFromTheMachineThatPlaysTheReceiver)
{
    // Slot 0 is the host's; every other slot plays the country of its number.
    SessionSlotQueries queries;
    // Makes origins easy to read: an answer from slot 8 comes from the player of country 8. The
    // session itself is left unconnected, so this machine still decides.
    queries.countryOfSlot = [](std::int32_t slot) { return slot; };
    queries.isHostSlot = [](std::int32_t slot) { return slot == 0; };
    SetSessionSlotQueries(queries);
    const struct {
        const char* name;
        std::int32_t origin;
        bool taken;
    } kOrigins[] = {
        {"this machine", CTQEvent::kLocalOrigin, true},
        {"the host", 0, true},
        {"the receiver's machine", kReceiver, true},
        {"the sender's machine", kSender, false},
        {"a third machine", kThird, false},
    };
    for (const auto& origin : kOrigins) {
        SCOPED_TRACE(origin.name);
        TestRequest* request = Queue();
        const CTQID id = request->GetId();
        CTQResponseEvent answer = Response(id, 1);
        answer.SetOrigin(origin.origin);
        // Captures what the handler writes to the error stream, so the test can require silence
        // for an answer that is taken and a message for one that is refused.
        const std::string said = StderrOf([&] { Handle(answer); });
        if (origin.taken) {
            EXPECT_EQ(TakeAnswers(), std::vector<Answer>{ToSender(id, 1)});
            EXPECT_TRUE(queue_.IsEmpty());
            EXPECT_EQ(said, "");
        } else {
            EXPECT_TRUE(TakeAnswers().empty());
            // A refusal must not settle the request, or the real receiver could no longer answer
            // it.
            EXPECT_TRUE(queue_.Contains(request));
            EXPECT_NE(said.find("Refused answer"), std::string::npos) << said;
            // The refused request is still queued, and the next origin expects to start from an
            // empty queue.
            DeleteRequestQueue(queue_);
        }
    }
}

TEST_F(RequestQueueTest, OnAClientNothingIsQueuedAnsweredOrCarriedOut)
{
    TestRequest* request = Queue();
    // On a host this alone would bring a default answer at the first daily pass, so the silence
    // below comes from the client role.
    request->canAccept = false;
    BecomeClient();
    CTQResponseEvent answer = Response(request->GetId(), 1);
    Handle(answer);
    // Far beyond the 30 days that equal councils allow, so the request is overdue as well.
    DayPass(1000);
    CTQWarEvent war;
    war.SetType(CTQEVT_REQ_SETUP_WAR);
    war.Set(CTQWarEventData::country, kSender);
    war.Set(CTQWarEventData::target, kReceiver);
    Handle(war);
    // Covers the answer, the daily pass and the war request together: nothing was posted, nothing
    // was handed to a country, and the request is still in its place.
    EXPECT_EQ(GetScheduler()->GetTotalCount(), 0U);
    EXPECT_TRUE(g_handled.empty());
    EXPECT_EQ(queue_.GetCount(), 1U);
}

/// A command as its country posts it to the request server.
template <class E>
E Command(std::uint32_t type)
{
    // The type is passed in because one record class can serve several commands, as
    // CTQCountryTwoIdEvent does for 484 to 488.
    E command;
    command.SetType(type);
    command.SetReceiver(kRequestServer);
    return command;
}

TEST_F(RequestQueueTest, TitleCommandsAndTheCharacterTransferGoOnToTheirCountryEverywhere)
{
    using T = CTQCountryTwoIdEventData;
    const CTQID character{6, 71};
    const CTQID title{11, 1263};
    for (const std::uint32_t type : {484U, 485U, 486U, 487U, 488U}) {
        SCOPED_TRACE(type);
        // The same command is sent for a country that exists and for an empty slot, so exactly one
        // forwarded event is expected per type.
        for (const std::int32_t slot : {kSender, kEmptySlot}) {
            auto command = Command<CTQCountryTwoIdEvent>(type);
            command.Set(T::country, slot);
            command.Set(T::first, character);
            command.Set(T::second, title);
            Handle(command);
        }
        // These commands go on through the scheduler and are not handed to the country at once,
        // unlike the annexation and war requests tested below.
        const std::vector<CTQEvent*> queued = QueuedOfType(type);
        ASSERT_EQ(queued.size(), 1U); // nothing for the empty slot
        const CTQCountryTwoIdEvent forwarded(*queued[0]);
        EXPECT_EQ(queued[0]->GetReceiver(), (CTQID{3, kSender}));
        EXPECT_EQ(forwarded.Get(T::country), kSender);
        EXPECT_EQ(forwarded.Get(T::first), character);
        EXPECT_EQ(forwarded.Get(T::second), title);
        EXPECT_TRUE(queued[0]->GetProcessLocal() != 0 && queued[0]->GetSendToNet() != 0);
        // Emptied so that the next type starts with nothing waiting.
        GetScheduler()->Clear();
    }

    using P = CTQPureTwoCountryEventData;
    for (const std::int32_t second : {kReceiver, kEmptySlot}) {
        auto transfer = Command<CTQPureTwoCountryEvent>(CTQEVT_REQUEST_CHARACTER_TRANSFER);
        transfer.Set(P::first, kSender);
        transfer.Set(P::second, second);
        Handle(transfer);
    }
    const std::vector<CTQEvent*> queued = QueuedOfType(CTQEVT_REQUEST_CHARACTER_TRANSFER);
    ASSERT_EQ(queued.size(), 1U);
    // The transfer goes to the second country it names, whereas the title commands go to the one
    // country in their record.
    EXPECT_EQ(queued[0]->GetReceiver(), (CTQID{3, kReceiver}));
    EXPECT_EQ(CTQPureTwoCountryEvent(*queued[0]).Get(P::first), kSender);
    EXPECT_EQ(CTQPureTwoCountryEvent(*queued[0]).Get(P::second), kReceiver);
    EXPECT_TRUE(queued[0]->GetProcessLocal() != 0 && queued[0]->GetSendToNet() != 0);
}

/// The execution was handed to the sending country at once, for here and every machine.
void ExpectRunAtOnceEverywhereBySender(const Handled& execution, std::uint32_t type)
{
    // Being in g_handled at all shows that the country was called directly. This checks the rest:
    // the type of the execution, the sender as its receiver, and both delivery flags.
    EXPECT_EQ(execution.type, type);
    EXPECT_EQ(execution.receiver, (CTQID{3, kSender}));
    EXPECT_TRUE(execution.local && execution.net);
}

TEST_F(RequestQueueTest, TheAnnexationRequestRunsAtOnceWhenBothCountriesExist)
{
    using P = CTQPureTwoCountryEventData;
    // The first two pairs each lack one country, on either side, and must leave no trace. Only the
    // third may run.
    for (const auto& [first, second] : {std::pair{kSender, kEmptySlot}, std::pair{kEmptySlot, kSender},
                                        std::pair{kSender, kReceiver}}) {
        auto request = Command<CTQPureTwoCountryEvent>(CTQEVT_REQ_SET_ANNEXATION);
        request.Set(P::first, first);
        request.Set(P::second, second);
        Handle(request);
    }
    ASSERT_EQ(g_handled.size(), 1U);
    const Handled& annexation = g_handled[0];
    // The execution has a type of its own, 203, and a record class different from that of the
    // request.
    ExpectRunAtOnceEverywhereBySender(annexation, 203);
    const CTQAnnexationEvent record(*annexation.copy);
    EXPECT_EQ(record.Get(CTQAnnexationEventData::country), kSender);
    EXPECT_EQ(record.Get(CTQAnnexationEventData::other), kReceiver);
    EXPECT_FALSE(record.Get(CTQAnnexationEventData::flag));
    // Shows that the annexation was handed over directly and not posted as well.
    EXPECT_EQ(GetScheduler()->GetTotalCount(), 0U);
}

TEST_F(RequestQueueTest, AWarRequestGetsANewWarIdUnlessTheTwoAreAtWarAlready)
{
    using W = CTQWarEventData;
    // Set on the sender's side before any request, so of the targets 8, 9 and 8 only the middle
    // one is turned down.
    Country(kSender).SetAtWarWith(kThird, true);
    for (const std::int32_t target : {kReceiver, kThird, kReceiver}) {
        auto request = Command<CTQWarEvent>(CTQEVT_REQ_SETUP_WAR);
        request.Set(W::country, kSender);
        request.Set(W::target, target);
        // The two flags get different values, so a copy that swapped them would fail the checks
        // below.
        request.Set(W::flag1, true);
        request.Set(W::flag2, false);
        Handle(request);
    }
    ASSERT_EQ(g_handled.size(), 2U); // none against the country already at war
    for (const Handled& war : g_handled) {
        ExpectRunAtOnceEverywhereBySender(war, 216);
        const CTQWarEvent record(*war.copy);
        EXPECT_EQ(record.Get(W::country), kSender);
        EXPECT_EQ(record.Get(W::target), kReceiver);
        EXPECT_TRUE(record.Get(W::flag1));
        EXPECT_FALSE(record.Get(W::flag2));
    }
    // Each war its own id, drawn from this machine's dynamic ids.
    const CTQID first = CTQWarEvent(*g_handled[0].copy).Get(W::war);
    const CTQID second = CTQWarEvent(*g_handled[1].copy).Get(W::war);
    EXPECT_GE(first.type, kFirstDynamicKind);
    // Both wars have the same countries and flags, so only a fresh id for each request can keep
    // them apart.
    EXPECT_NE(first, second);
}

TEST_F(RequestQueueTest, TheTradeAnswerAndTheLiberationAreDroppedWithALogLine)
{
    auto trade = Command<CTQDiplomaticEvent>(CTQEVT_DIPLOMATIC_EVENT);
    trade.Set(CTQDiplomaticEventData::country, kSender);
    auto liberation = Command<CTQTwoCountryEvent>(CTQEVT_LIBERATE_VASSAL);
    liberation.Set(CTQTwoCountryEventData::country, kReceiver);
    liberation.Set(CTQTwoCountryEventData::other, kSender);
    // The handler must name the event type in its log line. Handle still checks inside the lambda
    // that it returns 0.
    EXPECT_NE(StderrOf([&] { Handle(trade); }).find("_CTQEVT_DIPLOMATIC_EVENT_"), std::string::npos);
    EXPECT_NE(StderrOf([&] { Handle(liberation); }).find("_CTQEVT_LIBERATE_VASSAL_"), std::string::npos);
    EXPECT_TRUE(g_handled.empty());
    EXPECT_EQ(GetScheduler()->GetTotalCount(), 0U);
}

TEST_F(RequestQueueTest, ACountryThatMovesTakesItsQueuedRequestsAlongThroughTheInstalledQueue)
{
    constexpr std::int32_t kNewSlot = 12;
    // The three requests cover the ways a country can appear: as sender, as receiver, and not at
    // all.
    TestRequest* sent = Queue(kSender, kReceiver);
    TestRequest* received = Queue(kThird, kSender);
    TestRequest* other = Queue(kThird, kReceiver);
    ReplaceRequestCountryIds(kSender, kNewSlot); // nothing installed: nothing renamed
    EXPECT_EQ(sent->GetSender(), kSender);

    // Installing stores the address of a fixture member in a global, so it is taken out again
    // right after the call and before the checks.
    SetInstalledRequestQueue(&queue_);
    ReplaceRequestCountryIds(kSender, kNewSlot);
    SetInstalledRequestQueue(nullptr);
    EXPECT_EQ(sent->GetSender(), kNewSlot);
    EXPECT_EQ(sent->GetReceiver(), kReceiver);
    EXPECT_EQ(received->GetSender(), kThird);
    EXPECT_EQ(received->GetReceiver(), kNewSlot);
    EXPECT_EQ(other->GetSender(), kThird);
    EXPECT_EQ(other->GetReceiver(), kReceiver);
}

TEST_F(RequestQueueTest, DeletingTheQueueDeletesEveryRequestItHolds)
{
    Queue();
    Queue();
    // Settled through the handler, which deletes it, so two requests are left for
    // DeleteRequestQueue. A total of exactly 3 shows that none is missed or counted twice.
    TestRequest* answered = Queue();
    CTQResponseEvent answer = Response(answered->GetId(), 1);
    Handle(answer);
    // TearDown calls this again on the same queue, so it has to work on an empty one.
    DeleteRequestQueue(queue_);
    EXPECT_EQ(g_deleted, 3);
    EXPECT_TRUE(queue_.IsEmpty());
}

} // namespace
