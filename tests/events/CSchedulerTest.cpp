/** @file CSchedulerTest.cpp Tests of the event scheduler, its dated heap and its immediate queue. */
#include "events/CScheduler.h"

#include "core/CDynamicHeap.h"
#include "core/CQueue.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "events/CTQInputEvent.h"
#include "events/CTQNetEvent.h"
#include "events/EventTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <iterator>
#include <vector>

namespace {

constexpr std::uint32_t kOtherEvent = 62;
constexpr CTQID kCountry{3, 1263};

CDate Day(int day, int month = 0, int year = 1100)
{
    return CDate(day, month, year);
}

/// What the events of one test did: processed (with the receiver they had then) and deleted.
struct Journal {
    std::vector<std::string> processed;
    std::vector<std::string> deleted;
};

/// An event of any class of the family that writes into the journal when it is
/// processed and when it is deleted, and may do one more thing while processed. A
/// class that makes no record of its own gets a bare header.
template <typename Base>
class Recorded : public Base {
public:
    Recorded(Journal& journal, std::string name, const CDate& date = CDate(), std::uint32_t type = kOtherEvent,
             const CTQID& receiver = kCountry)
        : journal_(journal), name_(std::move(name))
    {
        if (this->data_ == nullptr) {
            record_.resize(CTQEvent::kHeaderSize);
            this->data_ = record_.data();
        }
        this->SetType(type);
        this->SetDate(date);
        this->SetReceiver(receiver);
    }
    ~Recorded() override
    {
        if (this->data_ == record_.data()) {
            this->data_ = nullptr;
        }
        journal_.deleted.push_back(name_);
    }

    int Process() override
    {
        const CTQID to = this->GetReceiver();
        journal_.processed.push_back(to == kNullId ? name_ + " to nobody" : name_);
        if (whileProcessed) {
            whileProcessed();
        }
        return 0;
    }

    std::function<void()> whileProcessed;

private:
    Journal& journal_;
    std::string name_;
    std::vector<std::uint8_t> record_;
};

using Event = Recorded<CTQEvent>;
using InputEvent = Recorded<CTQInputEvent>;
using NetEvent = Recorded<CTQNetEvent>;

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scheduler = CreateScheduler();
        SetClockDate(&today);
    }
    void TearDown() override
    {
        DeleteScheduler();
        SetClockDate(nullptr);
        SetSessionConnectedQuery(nullptr);
    }

    Event* Post(const std::string& name, const CDate& date = CDate(), bool forced = false)
    {
        auto* event = new Event(journal, name, date);
        scheduler->PostEvent(event, forced);
        return event;
    }

    /// Pops, processes and deletes until nothing is due, and gives the order.
    std::vector<std::string> RunDue()
    {
        journal.processed.clear();
        scheduler->ExecuteDue();
        return journal.processed;
    }

    CScheduler* scheduler = nullptr;
    CDate today = Day(10);
    Journal journal;
};

using Names = std::vector<std::string>;

TEST_F(SchedulerTest, PostingChoosesTheImmediateQueueOrTheDatedHeap)
{
    struct Case {
        const char* what;
        CDate date;
        bool forced;
        bool dated;
    };
    const Case cases[] = {
        {"no date", CDate(), false, false},
        {"a date", Day(5), false, true},
        {"a date, forced", Day(5), true, false},
        {"no date, forced", CDate(), true, false},
        {"the first day after the zero date", CDate(1, 0, 0), false, true},
        {"a date before the zero date", CDate(29, 11, -1), false, false},
    };
    for (const Case& c : cases) {
        CreateScheduler();
        scheduler = GetScheduler();
        Post(c.what, c.date, c.forced);
        EXPECT_EQ(scheduler->GetCount(), c.dated ? 1u : 0u) << c.what;
        EXPECT_EQ(scheduler->GetImmediateCount(), c.dated ? 0u : 1u) << c.what;
        EXPECT_EQ(scheduler->GetTotalCount(), 1u) << c.what;
    }
}

TEST_F(SchedulerTest, TheImmediateQueueIsServedFirstInTheOrderPosted)
{
    Post("dated due", Day(1));
    Post("first");
    Post("second", Day(2), true);
    Post("third");

    EXPECT_EQ(scheduler->Peek(), scheduler->Peek());
    EXPECT_EQ(RunDue(), (Names{"first", "second", "third", "dated due"}));
    EXPECT_TRUE(scheduler->IsAllEmpty());
    EXPECT_EQ(journal.deleted, (Names{"first", "second", "third", "dated due"}));
}

TEST_F(SchedulerTest, PeekLooksAtTheImmediateQueueThenTheHeapWithoutDates)
{
    EXPECT_EQ(scheduler->Peek(), nullptr);
    EXPECT_EQ(scheduler->HeapTop(), nullptr);

    Event* later = Post("later", Day(20));
    EXPECT_EQ(scheduler->Peek(), later);
    EXPECT_EQ(scheduler->HeapTop(), later);
    EXPECT_EQ(scheduler->Pop(), nullptr);

    Event* now = Post("now");
    EXPECT_EQ(scheduler->Peek(), now);
    EXPECT_EQ(scheduler->HeapTop(), later);
    EXPECT_EQ(scheduler->GetTotalCount(), 2u);
    EXPECT_FALSE(scheduler->IsImmediateEmpty());
}

TEST_F(SchedulerTest, ADatedEventWaitsUntilTheClockReachesItsDate)
{
    today = Day(4);
    Post("A", Day(5));
    Post("B", Day(3));
    Post("past", Day(2, 0, 1099));

    EXPECT_EQ(RunDue(), (Names{"past", "B"}));
    EXPECT_EQ(scheduler->ExecuteNext(), 0);
    EXPECT_EQ(scheduler->GetCount(), 1u);

    today = Day(5);
    EXPECT_EQ(scheduler->ExecuteNext(), 1);
    EXPECT_EQ(journal.processed.back(), "A");
    EXPECT_TRUE(scheduler->IsAllEmpty());
}

TEST_F(SchedulerTest, WithoutAClockNothingDatedIsDueButImmediateEventsRun)
{
    SetClockDate(nullptr);
    Post("dated", Day(1));
    Post("now");

    EXPECT_EQ(RunDue(), (Names{"now"}));
    EXPECT_EQ(scheduler->GetCount(), 1u);

    SetClockDate(&today);
    EXPECT_EQ(RunDue(), (Names{"dated"}));
}

TEST_F(SchedulerTest, EventsOfOneDateLeaveInTheHeapsOrder)
{
    // Worked by hand. X, Y, Z: X stays the root; its removal moves Z, the last, up,
    // and Z stays above Y because ties never move. With five, each removal brings
    // the last one to the root, where it stays.
    struct Case {
        Names posted;
        Names executed;
    };
    const Case cases[] = {
        {{"X", "Y", "Z"}, {"X", "Z", "Y"}},
        {{"A", "B", "C", "D", "E"}, {"A", "E", "D", "C", "B"}},
    };
    for (const Case& c : cases) {
        for (const std::string& name : c.posted) {
            Post(name, Day(7));
        }
        EXPECT_EQ(RunDue(), c.executed);
    }
}

TEST_F(SchedulerTest, AnEarlierEventRisesButNeverAboveOneOfItsOwnDate)
{
    // Positions 1..4 hold P(3) Q(5) R(3) S(5); T(3) comes in at 5 under Q, rises past
    // it and stops under P: P T R S Q. Removing P brings Q to the root; it sinks past
    // T (ties go left) and stays above S, its equal: T Q R S. Removing T brings S up,
    // which sinks past R, the earlier child: R Q S. Removing R brings S up again, and
    // S stays above Q, its equal: S Q.
    Post("P", Day(3));
    Post("Q", Day(5));
    Post("R", Day(3));
    Post("S", Day(5));
    Post("T", Day(3));
    EXPECT_EQ(RunDue(), (Names{"P", "T", "R", "S", "Q"}));
}

TEST_F(SchedulerTest, CountAndBoundFollowTheLastPosition)
{
    const std::uint32_t boundsWhilePosting[] = {1, 2, 2, 4, 4, 4, 4};
    for (int i = 0; i < 7; ++i) {
        Post(std::string("E").append(std::to_string(i)), Day(7 - i));
        EXPECT_EQ(scheduler->GetBound(), boundsWhilePosting[i]) << "after posting " << i + 1;
    }
    const std::uint32_t boundsWhilePopping[] = {4, 4, 4, 2, 2, 1, 0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(scheduler->ExecuteNext(), 1);
        EXPECT_EQ(scheduler->GetBound(), boundsWhilePopping[i]) << "after popping " << i + 1;
    }
    EXPECT_EQ(scheduler->GetCount(), 0u);
    EXPECT_EQ(scheduler->Top(), nullptr);

    Post("again", Day(1));
    EXPECT_EQ(scheduler->GetBound(), 1u);
    EXPECT_EQ(RunDue(), (Names{"again"}));
}

TEST_F(SchedulerTest, PoppingAnEmptySchedulerYieldsNothing)
{
    EXPECT_EQ(scheduler->Pop(), nullptr);
    EXPECT_EQ(scheduler->ExecuteNext(), 0);
    scheduler->ExecuteDue();
    EXPECT_EQ(scheduler->CDynamicHeap<CTQEvent>::Pop(), nullptr);
    EXPECT_EQ(scheduler->GetBound(), 0u);
}

TEST_F(SchedulerTest, NeutralisedEventsAreReaddressedToNobodyAndStayQueued)
{
    Post("now", CDate(), false);
    Event* immediate = new Event(journal, "immediate 149", CDate(), CTQEVT_EXECUTE_EVENT, kGameEventServerId);
    scheduler->PostEvent(immediate, true);
    scheduler->PostEvent(new Event(journal, "dated 149", Day(2), CTQEVT_EXECUTE_EVENT, kGameEventServerId), false);
    scheduler->PostEvent(new Event(journal, "149 elsewhere", Day(2), CTQEVT_EXECUTE_EVENT, CTQID{2, 8}), false);
    scheduler->PostEvent(new Event(journal, "other type", Day(3), kOtherEvent, kGameEventServerId), false);
    scheduler->PostEvent(new Event(journal, "refused", Day(4), CTQEVT_EXECUTE_EVENT, kGameEventServerId), false);

    const auto acceptAllButRefused = [&](CTQEvent* event) { return event->GetDate() != Day(4); };
    EXPECT_EQ(scheduler->RemoveEventsOf(CTQEVT_EXECUTE_EVENT, kGameEventServerId, acceptAllButRefused), 2);
    EXPECT_EQ(immediate->GetReceiver(), kNullId);
    EXPECT_EQ(scheduler->GetTotalCount(), 6u);
    EXPECT_EQ(scheduler->RemoveEventsOf(CTQEVT_EXECUTE_EVENT + 1, kGameEventServerId, AcceptAnyEvent), 0);
    EXPECT_EQ(scheduler->GetTotalCount(), 6u);

    EXPECT_EQ(RunDue(), (Names{"now", "immediate 149 to nobody", "dated 149 to nobody", "149 elsewhere",
                               "other type", "refused"}));
}

TEST_F(SchedulerTest, ThePredicateMayNeutraliseEventsItself)
{
    // The pass keeps its state to itself, so a pass started from the predicate
    // neither disturbs the outer count nor is counted by it.
    scheduler->PostEvent(new Event(journal, "first", Day(2), CTQEVT_EXECUTE_EVENT, kGameEventServerId), false);
    scheduler->PostEvent(new Event(journal, "second", Day(3), kOtherEvent, kCountry), false);
    int inner = -1;
    const auto nested = [&](CTQEvent*) {
        inner = scheduler->RemoveEventsOf(kOtherEvent, kCountry, AcceptAnyEvent);
        return true;
    };
    EXPECT_EQ(scheduler->RemoveEventsOf(CTQEVT_EXECUTE_EVENT, kGameEventServerId, nested), 1);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(RunDue(), (Names{"first to nobody", "second to nobody"}));
}

TEST_F(SchedulerTest, ForEachVisitsTheImmediateQueueThenTheHeapInPreOrder)
{
    // Days 1..5 posted in order keep their positions: 1 / 2 3 / 4 5.
    for (int day = 1; day <= 5; ++day) {
        Post("day " + std::to_string(day), Day(day));
    }
    Post("now 1");
    Post("now 2");
    Names visited;
    scheduler->ForEach([&](CTQEvent* event) {
        const CDate date = event->GetDate();
        visited.push_back(date == CDate() ? "now" : "day " + std::to_string(date.day));
        // Posting during the walk is harmless and the new event is not visited.
        if (visited.size() == 1) {
            Post("during the walk", Day(0, 0, 1000));
        }
    });
    EXPECT_EQ(visited, (Names{"now", "now", "day 1", "day 2", "day 4", "day 5", "day 3"}));
    EXPECT_EQ(scheduler->GetTotalCount(), 8u);
}

TEST_F(SchedulerTest, ClearingDuringAWalkEndsTheWalk)
{
    Post("now");
    Post("dated", Day(1));
    Post("later", Day(2));
    int visits = 0;
    scheduler->ForEach([&](CTQEvent*) {
        ++visits;
        scheduler->Clear();
    });
    EXPECT_EQ(visits, 1);
    EXPECT_TRUE(scheduler->IsAllEmpty());
    EXPECT_EQ(journal.deleted.size(), 3u);

    // Popping ends it too: the popped event is its popper's to delete.
    Post("a", Day(1));
    Post("b", Day(2));
    visits = 0;
    scheduler->ForEach([&](CTQEvent*) {
        ++visits;
        delete scheduler->Pop();
    });
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(scheduler->GetTotalCount(), 1u);
}

TEST_F(SchedulerTest, ClearDeletesQueuedAndOutgoingEventsButKeepsThePostedList)
{
    Post("now");
    Post("dated", Day(1));
    Post("later", Day(30, 0, 1200));
    scheduler->AddOutgoing(new NetEvent(journal, "outgoing"));
    scheduler->AddPosted(new InputEvent(journal, "input"));

    scheduler->Clear();
    EXPECT_TRUE(scheduler->IsAllEmpty());
    EXPECT_EQ(scheduler->GetBound(), 0u);
    EXPECT_EQ(journal.deleted, (Names{"now", "later", "dated", "outgoing"}));

    scheduler->SendOutgoing();
    EXPECT_TRUE(journal.processed.empty());
    scheduler->DrainPosted();
    EXPECT_EQ(journal.processed, (Names{"input"}));
}

/// What a client receives from its host: a day step (which moves the clock on and
/// leaves work of its own, immediate and dated on the new day) or any other event.
class ReceivedDaysTest : public SchedulerTest {
protected:
    Event* Receive(const std::string& name, std::uint32_t type = kOtherEvent)
    {
        auto* event = new Event(journal, name, CDate(), type);
        scheduler->PostReceived(event);
        return event;
    }

    void ReceiveDay(int number)
    {
        const std::string name = "day " + std::to_string(number);
        Receive(name, CTQEVT_TIMER_DATE)->whileProcessed = [this, name] {
            today = Day(today.day + 1);
            Post("due on " + name, today);
            Post("work of " + name);
        };
    }
};

TEST_F(ReceivedDaysTest, AReceivedDayWaitsUntilWhatWasDueBeforeItHasRun)
{
    // The host ran each day's work and the events due on it before it stepped the next
    // day; a client that gets two days in one frame must keep that order.
    Post("due today", today);
    Post("local");
    Receive("host's before the days");
    ReceiveDay(1);
    Receive("host's of day 1");
    ReceiveDay(2);
    Receive("host's of day 2");

    EXPECT_EQ(RunDue(), (Names{"local", "host's before the days", "due today", "day 1", "host's of day 1",
                               "work of day 1", "due on day 1", "day 2", "host's of day 2", "work of day 2",
                               "due on day 2"}));
    EXPECT_FALSE(scheduler->IsReceivedDayWaiting());
}

TEST_F(ReceivedDaysTest, ALimitKeepsFurtherDaysAndWhatCameAfterThemUnplayed)
{
    scheduler->LimitReceivedDays(1);
    ReceiveDay(1);
    ReceiveDay(2);
    Receive("host's of day 2");

    EXPECT_EQ(RunDue(), (Names{"day 1", "work of day 1", "due on day 1"}));
    EXPECT_TRUE(scheduler->IsReceivedDayWaiting());
    // Received behind a waiting day, an event waits too.
    Receive("host's later");
    EXPECT_EQ(RunDue(), Names{});

    scheduler->LimitReceivedDays(-1);
    EXPECT_EQ(RunDue(), (Names{"day 2", "host's of day 2", "host's later", "work of day 2", "due on day 2"}));
}

TEST_F(ReceivedDaysTest, ClearingDeletesTheWaitingDays)
{
    scheduler->LimitReceivedDays(0);
    ReceiveDay(1);
    Receive("host's of day 1");
    scheduler->Clear();
    EXPECT_FALSE(scheduler->IsReceivedDayWaiting());
    EXPECT_EQ(journal.deleted, (Names{"day 1", "host's of day 1"}));
    EXPECT_EQ(RunDue(), Names{});
}

TEST_F(SchedulerTest, AnEventThatClearsTheSchedulerEndsTheRun)
{
    Post("clears")->whileProcessed = [&] { scheduler->Clear(); };
    Post("next");
    Post("dated", Day(1));
    EXPECT_EQ(RunDue(), (Names{"clears"}));
    EXPECT_EQ(journal.deleted.size(), 3u);
}

TEST_F(SchedulerTest, DestroyingTheSchedulerDeletesEveryEventItHolds)
{
    Post("now");
    Post("dated", Day(1));
    Post("later", Day(30, 0, 1200));
    scheduler->AddOutgoing(new NetEvent(journal, "outgoing"));
    scheduler->AddPosted(new InputEvent(journal, "input"));

    DeleteScheduler();
    EXPECT_EQ(GetScheduler(), nullptr);
    EXPECT_EQ(journal.deleted.size(), 5u);
    EXPECT_TRUE(journal.processed.empty());
}

TEST_F(SchedulerTest, DrainingProcessesThePostedInputInOrder)
{
    auto* first = new InputEvent(journal, "first");
    auto* last = new InputEvent(journal, "last");
    // Input posted while the drain runs, even by the last event, is drained too.
    last->whileProcessed = [&] { scheduler->AddPosted(new InputEvent(journal, "posted by the last")); };
    scheduler->AddPosted(first);
    scheduler->AddPosted(new InputEvent(journal, "second"));
    scheduler->AddPosted(last);

    scheduler->DrainPosted();
    const Names order{"first", "second", "last", "posted by the last"};
    EXPECT_EQ(journal.processed, order);
    EXPECT_EQ(journal.deleted, order);

    journal.processed.clear();
    scheduler->DrainPosted();
    EXPECT_TRUE(journal.processed.empty());
}

TEST_F(SchedulerTest, TheOutListIsSentOnlyThroughAConnectedSession)
{
    scheduler->AddOutgoing(new NetEvent(journal, "unsent"));
    scheduler->SendOutgoing();
    EXPECT_TRUE(journal.processed.empty());
    EXPECT_EQ(journal.deleted, (Names{"unsent"}));

    SetSessionConnectedQuery([] { return true; });
    auto* first = new NetEvent(journal, "first");
    std::optional<CDate> stamped;
    first->whileProcessed = [&] { stamped = first->GetDate(); };
    scheduler->AddOutgoing(first);
    scheduler->AddOutgoing(new CTQNetEvent); // never filled: nothing to stamp
    scheduler->AddOutgoing(new NetEvent(journal, "second"));
    scheduler->SendOutgoing();
    EXPECT_EQ(journal.processed, (Names{"first", "second"}));
    EXPECT_EQ(stamped, today);
    EXPECT_EQ(journal.deleted, (Names{"unsent", "first", "second"}));
}

TEST_F(SchedulerTest, AnEventThatClearsTheOutListWhileItIsSentDoesNoHarm)
{
    SetSessionConnectedQuery([] { return true; });
    auto* first = new NetEvent(journal, "first");
    first->whileProcessed = [&] { scheduler->Clear(); };
    scheduler->AddOutgoing(first);
    scheduler->AddOutgoing(new NetEvent(journal, "second"));

    scheduler->SendOutgoing();
    EXPECT_EQ(journal.processed, (Names{"first"}));
    EXPECT_EQ(journal.deleted, (Names{"second", "first"}));
}

TEST_F(SchedulerTest, CreatingASchedulerReplacesTheOldOneAndItsEvents)
{
    Post("old");
    CScheduler* fresh = CreateScheduler();
    EXPECT_EQ(GetScheduler(), fresh);
    EXPECT_TRUE(fresh->IsAllEmpty());
    EXPECT_EQ(journal.deleted, (Names{"old"}));
}

/// A bare value for the heap: a day and the order in which it was inserted.
struct Dated {
    CDate date;
    int id;

    CDate GetDate() const { return date; }
};

/// The heap's rules once more, over an array in which position p is index p and
/// dates are compared by ordinal, to check the linked heap against.
class HeapModel {
public:
    void Insert(int key, int id)
    {
        items_.push_back({key, id});
        std::size_t child = items_.size() - 1;
        while (child > 1 && items_[child].key < items_[child / 2].key) {
            std::swap(items_[child], items_[child / 2]);
            child /= 2;
        }
    }

    std::optional<int> Pop()
    {
        if (items_.size() == 1) {
            return std::nullopt;
        }
        const Item moved = items_.back();
        items_.pop_back();
        if (items_.size() == 1) {
            return moved.id;
        }
        const int top = items_[1].id;
        std::size_t node = 1;
        while (2 * node < items_.size()) {
            std::size_t child = 2 * node;
            if (child + 1 < items_.size() && items_[child + 1].key < items_[child].key) {
                ++child;
            }
            if (items_[child].key >= moved.key) {
                break;
            }
            items_[node] = items_[child];
            node = child;
        }
        items_[node] = moved;
        return top;
    }

private:
    struct Item {
        int key;
        int id;
    };
    std::vector<Item> items_{Item{0, -1}};
};

TEST(CDynamicHeapTest, MatchesTheModelOverLongRunsOfMostlyEqualDates)
{
    // Few distinct days, so that most insertions and removals meet ties.
    for (const int days : {1, 3, 40}) {
        CDynamicHeap<Dated> heap;
        HeapModel model;
        std::vector<Dated> values(3000);
        std::uint32_t seed = 12345u + static_cast<std::uint32_t>(days);
        const auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return seed >> 16;
        };
        std::vector<int> heapOrder;
        std::vector<int> modelOrder;
        for (int id = 0; id < static_cast<int>(values.size()); ++id) {
            values[id] = Dated{Day(static_cast<int>(next() % days), 2, 1300), id};
            heap.Insert(&values[id]);
            model.Insert(values[id].date.GetOrdinal(), id);
            if (next() % 3 == 0) {
                heapOrder.push_back(heap.Pop()->id);
                modelOrder.push_back(*model.Pop());
            }
        }
        while (const Dated* value = heap.Pop()) {
            heapOrder.push_back(value->id);
        }
        while (const std::optional<int> id = model.Pop()) {
            modelOrder.push_back(*id);
        }
        EXPECT_EQ(heapOrder, modelOrder) << days << " distinct days";
        EXPECT_EQ(heapOrder.size(), values.size());
    }
}

TEST(CDynamicHeapTest, DatesLeaveInTheirOrderAcrossDaysMonthsAndYearsAndAreDueFromTheirDay)
{
    // In order: the last day of a year before the first of the next, the 29th of a
    // month before the first of the next, the first year and the widest year.
    const CDate chronological[] = {Day(1, 0, 0),     Day(29, 11, 1065), Day(0, 0, 1066), Day(1, 0, 1066),
                                   Day(29, 0, 1066), Day(0, 1, 1066),   Day(0, 11, 1066), Day(29, 11, 1066),
                                   Day(0, 0, 1067),  Day(0, 0, 1453),   Day(29, 11, 32767)};
    constexpr int kCount = static_cast<int>(std::size(chronological));
    std::vector<Dated> values;
    for (int i = 0; i < kCount; ++i) {
        values.push_back({chronological[i], i});
    }
    CDynamicHeap<Dated> heap;
    for (const int at : {7, 2, 10, 0, 5, 9, 3, 8, 1, 6, 4}) {
        heap.Insert(&values[static_cast<std::size_t>(at)]);
    }
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        const CDate& date = chronological[i];
        CDate before = date;
        before.AddDays(-1);
        EXPECT_FALSE(heap.IsTopDue(before));
        EXPECT_TRUE(heap.IsTopDue(date));
        ASSERT_NE(heap.Top(), nullptr);
        EXPECT_EQ(heap.Pop()->id, i);
    }
    EXPECT_FALSE(heap.IsTopDue(Day(29, 11, 32767))) << "an empty heap has nothing due";
}

TEST(CDynamicHeapTest, ClearFreesTheNodesButNotTheValues)
{
    Dated values[] = {{Day(3), 0}, {Day(1), 1}, {Day(2), 2}};
    CDynamicHeap<Dated> heap;
    for (Dated& value : values) {
        heap.Insert(&value);
    }
    std::vector<int> preOrder;
    heap.ForEach([&](Dated* value) { preOrder.push_back(value->id); });
    EXPECT_EQ(preOrder, (std::vector<int>{1, 0, 2}));

    heap.Clear();
    EXPECT_TRUE(heap.IsEmpty());
    EXPECT_EQ(heap.Top(), nullptr);
    EXPECT_EQ(heap.Pop(), nullptr);
    EXPECT_EQ(values[1].id, 1);
}

TEST(CQueueTest, ServesFirstInFirstOut)
{
    CQueue<int> queue;
    EXPECT_EQ(queue.Pop(), std::nullopt);
    EXPECT_EQ(queue.Head(), nullptr);
    const CQueue<int>::Node* first = queue.Push(1);
    EXPECT_EQ(first, queue.GetTail());
    queue.Push(2);
    queue.Push(3);
    EXPECT_EQ(queue.Head()->data, 1);
    EXPECT_EQ(queue.Pop(), 1);
    EXPECT_EQ(queue.Pop(), 2);
    EXPECT_EQ(queue.Pop(), 3);
    EXPECT_EQ(queue.Pop(), std::nullopt);
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(CQueueTest, ALockedQueueHandsOutEachValueOnce)
{
    CQueue<int> queue;
    queue.Push(1);
    queue.Push(2);
    queue.Lock();
    EXPECT_EQ(queue.Pop(), 1);
    EXPECT_EQ(queue.GetCount(), 2u);
    EXPECT_EQ(queue.Head()->data, 2);
    EXPECT_EQ(queue.Pop(), 2);
    EXPECT_EQ(queue.Pop(), std::nullopt);
    queue.Unlock();
    EXPECT_TRUE(queue.IsEmpty());
}

} // namespace
