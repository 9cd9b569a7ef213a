/** @file CAIRequestTest.cpp Tests of the king's requests: filing them by priority, the resource tick, the grants of means, sites and divisions. */
#include "ai/CAIRequest.h"

#include "KingWorld.h"
#include "events/ClockEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Plans ask the king for money, divisions and sites, ProcessRequests serves one kind at a time,
// and the outcome is read from the requests left open, the agents of the armies and the king's
// pool. The edge cases run in one table on a single fixture, each building its situation and
// returning the outcome as text. EndCase has to follow each of them, or its requests, armies and
// money would reach the next. The last test follows the resource ticks from the asking to the
// king's handling of them. SetUp starts the king and then clears the queue, so that the start
// leaves no events to be counted.
class RequestTest : public KingWorld {
protected:
    void SetUp() override
    {
        KingWorld::SetUp();
        king_->Start();
        ClearQueued();
    }

    /// An army of country a held by the king.
    CTQUnit& KingArmy(std::uint32_t province, std::int32_t divisions = 1)
    {
        CTQUnit& unit = Listed(&a_, province, divisions);
        // Listing an army gives it no agent; taking it makes the king its agent and so a candidate
        // for division requests. Cases that need an army without an agent, or under a plan, call
        // Listed themselves.
        king_->TakeUnit(&unit);
        return unit;
    }

    /// What a case left: its plans' requests and its armies go.
    void EndCase()
    {
        // The requests are cancelled before the passes below, which let the king drop them from
        // his lists. The other way round, the passes would still serve them.
        for (const auto& plan : plans_) {
            king_->CancelRequests(plan.get());
        }
        for (std::uint32_t kind = 0; kind < kAIRequestKindCount; ++kind) {
            king_->ProcessRequests(kind);
        }
        for (CTQCountry* country : {static_cast<CTQCountry*>(&a_), static_cast<CTQCountry*>(&b_)}) {
            country->GetUnits().RemoveAll();
        }
        // The pool must be back at 0: the 50 added by the case that asks twice for money would
        // otherwise pay both requests of 30 in the later case, which counts on a pool of exactly
        // 40.
        king_->SpendMoney(king_->GetMoney());
        ClearQueued();
    }

    /// The resource ticks of the kind waiting for the king.
    std::size_t Ticks(std::uint32_t kind)
    {
        std::size_t ticks = 0;
        for (CTQEvent* event : Waiting(CTQEVT_TICK_RESOURCE)) {
            // Ticks of all kinds share one event type and carry their kind in the value field, so
            // the type alone would count too many.
            ticks += CTQTickResourceEvent(*event).Get(CTQTickResourceEventData::value) == kind ? 1 : 0;
        }
        return ticks;
    }

    /// Who commands each army: "plan" for the plan, "king", else "other".
    static std::string Holders(const TestPlan& plan, std::initializer_list<CTQUnit*> units)
    {
        std::string text;
        for (CTQUnit* unit : units) {
            // Each army must have an agent, since IsKing is called on it. Each word ends in a
            // space, which the expected strings have to repeat.
            text += unit->GetAIAgent() == &plan ? "plan " : unit->GetAIAgent()->IsKing() ? "king " : "other ";
        }
        return text;
    }
};

// The outcome is compared as exact text: std::to_string writes a float with six decimals, so 15
// reads "15.000000", and trailing spaces count.
struct Case {
    const char* name;
    std::function<std::string()> run;
    std::string expected;
};

TEST_F(RequestTest, TheKingsEdgeCases)
{
    const std::vector<Case> cases = {
        {"Equal priorities are served in the order they asked",
         [this] {
             TestPlan& first = Plan(3.0F);
             TestPlan& second = Plan(3.0F);
             TestPlan& higher = Plan(4.0F);
             king_->RequestDivisions(&first, 1.0F, GetProvince(5));
             king_->RequestDivisions(&second, 1.0F, GetProvince(5));
             // The highest priority asks last, so its place at the head can only come from the
             // sorting, while the two at 3 keep the order in which they asked.
             king_->RequestDivisions(&higher, 1.0F, GetProvince(5));
             std::string order;
             for (CAIRequest* request : king_->GetRequestList(kDivisionRequest)) {
                 order += request->GetRequester() == &first ? "first " : request->GetRequester() == &second ? "second " : "higher ";
             }
             return order;
         },
         "higher first second "},
        {"Asking twice for money before the tick grows one request and schedules one tick",
         [this] {
             // The pool could pay both sums at once, yet the request still stands at 10 + 5 = 15:
             // asking only files the want, and payment waits for the processing.
             king_->AddMoney(50.0F);
             TestPlan& plan = Plan(1.0F);
             king_->RequestMoney(&plan, 10.0F);
             CAIRequest* request = plan.GetRequest(kMoneyRequest);
             king_->RequestMoney(&plan, 5.0F);
             const std::size_t listed = king_->GetRequestList(kMoneyRequest).GetCount();
             return std::to_string(listed) + " " + std::to_string(request->GetValue()) + " " +
                    std::to_string(Ticks(kMoneyRequest));
         },
         "1 15.000000 1"},
        {"Division requests of 2.6 and 2.4 served by 2 divisions keep 0.6 and end",
         [this] {
             std::string text;
             // One army of 2 leaves 0.6 of the first request, which stays open, and 0.4 of the
             // second, which counts as served.
             for (const float wanted : {2.6F, 2.4F}) {
                 TestPlan& plan = Plan(5.0F);
                 KingArmy(5, 2);
                 king_->RequestDivisions(&plan, wanted, GetProvince(5));
                 CAIRequest* request = plan.GetRequest(kDivisionRequest);
                 king_->ProcessRequests(kDivisionRequest);
                 // The old pointer is only compared until the plan is known to still hold the
                 // request; a served one may be gone, so its value is not read.
                 text += plan.GetRequest(kDivisionRequest) == request ? std::to_string(request->GetValue()) + " "
                                                                       : "ended ";
                 // Without this, the first plan's open 0.6 would stand before the second request,
                 // being older at the same priority of 5, and could take the army meant for it.
                 plan.Cancel();
             }
             return text;
         },
         "0.600000 ended "},
        {"A request of 3 served by 2 and 1 stops before a third",
         [this] {
             TestPlan& plan = Plan(5.0F);
             CTQUnit& two = KingArmy(5, 2);
             CTQUnit& one = KingArmy(6, 1);
             CTQUnit& third = KingArmy(7, 1);
             king_->RequestDivisions(&plan, 3.0F, GetProvince(5));
             // The armies of 2 and 1 cover the 3 exactly, so the request leaves the list and the
             // third army stays with the king.
             king_->ProcessRequests(kDivisionRequest);
             return Holders(plan, {&two, &one, &third}) + std::to_string(king_->GetRequestList(kDivisionRequest).GetCount());
         },
         "plan plan king 0"},
        {"Equal scores are taken in the exchange order: of 2, 2, 1 the third, then the second",
         [this] {
             TestPlan& plan = Plan(5.0F);
             CTQUnit& west = KingArmy(4);
             CTQUnit& east = KingArmy(6);
             CTQUnit& there = KingArmy(5);
             // West, east and there score 2, 2 and 1, the lowest being taken first. Exchanging the
             // 1 with the first 2 gives there, east, west, so the two divisions come from there
             // and east. A stable sort would pick west instead of east, so replacing the sort
             // changes which army goes.
             king_->RequestDivisions(&plan, 2.0F, GetProvince(5));
             king_->ProcessRequests(kDivisionRequest);
             return Holders(plan, {&west, &east, &there});
         },
         "king plan plan "},
        {"A plan 0.5 below the requester keeps its army, one 1.0 below gives it up unless it may not",
         [this] {
             TestPlan& requester = Plan(10.0F);
             std::string text;
             const struct {
                 float priority;
                 std::int32_t kind;
                 bool releases;
             } holders[] = {{9.5F, kPlanDefend, true}, {9.0F, kPlanDefend, true}, {9.0F, kPlanDefend, false},
                            {1.0F, kPlanTransport, true}};
             for (const auto& h : holders) {
                 TestPlan& holder = Plan(h.priority, h.kind, h.releases);
                 CTQUnit& army = Listed(&a_, 5);
                 holder.TakeUnit(&army);
                 king_->RequestDivisions(&requester, 1.0F, GetProvince(5));
                 king_->ProcessRequests(kDivisionRequest);
                 text += army.GetAIAgent() == &requester ? "taken " : "kept ";
                 if (requester.GetRequest(kDivisionRequest) != nullptr) {
                     // The one requester serves all four turns, so a want left unserved is reset
                     // to keep it from carrying over into the next. After a grant there is no
                     // request left to reset.
                     requester.GetRequest(kDivisionRequest)->Reset();
                 }
             }
             return text;
         },
         "kept taken kept kept "},
        {"An army without an agent goes to the king and is no candidate yet",
         [this] {
             TestPlan& plan = Plan(5.0F);
             CTQUnit& loose = Listed(&a_, 5);
             king_->RequestDivisions(&plan, 1.0F, GetProvince(5));
             // This pass only hands the army to the king; the request keeps its full 1.0 although
             // the army stands in the very province asked for.
             king_->ProcessRequests(kDivisionRequest);
             return std::string(loose.GetAIAgent() == king_.get() ? "king " : "other ") +
                    std::to_string(plan.GetRequest(kDivisionRequest)->GetValue());
         },
         "king 1.000000"},
        {"A request of an inactive plan is detached and deleted",
         [this] {
             TestPlan& plan = Plan(5.0F);
             KingArmy(5);
             king_->RequestDivisions(&plan, 1.0F, GetProvince(5));
             // The plan stops after filing, so the request is already listed when the pass meets
             // it. An army is at hand, which shows that the request ends because of its plan and
             // not for lack of means.
             plan.Stop();
             king_->ProcessRequests(kDivisionRequest);
             return std::to_string(king_->GetRequestList(kDivisionRequest).GetCount()) +
                    (plan.GetRequest(kDivisionRequest) == nullptr ? " unlinked" : " linked");
         },
         "0 unlinked"},
        {"Money goes by priority as far as the pool reaches, and its receiver becomes a holder",
         [this] {
             TestPlan& low = Plan(1.0F);
             TestPlan& high = Plan(8.0F);
             king_->RequestMoney(&low, 30.0F);
             king_->RequestMoney(&high, 30.0F);
             // Of the 40, the higher plan gets its 30 although it asked second, and the lower one
             // the remaining 10, which leaves 20 open. Both count as holders, so a part payment is
             // enough to become one.
             king_->AddMoney(40.0F);
             king_->ProcessRequests(kMoneyRequest);
             return std::to_string(king_->GetMoney()) + " " + std::to_string(low.GetRequest(kMoneyRequest)->GetValue()) +
                    " " + (high.GetRequest(kMoneyRequest) == nullptr ? "served" : "open") + " " +
                    std::to_string(king_->GetHolderList(kMoneyRequest).GetCount());
         },
         "0.000000 20.000000 served 2"},
        {"A port among hostile armies is never granted; a barrack there is, the nearest",
         [this] {
             War(a_, b_);
             Listed(&b_, 4);
             Listed(&b_, 8);
             // Province 8 is listed before 4, so the grant of 4 shows that the distance to 5
             // decides and not the order of the list.
             king_->GetProvinces().AddTail(GetProvince(8));
             king_->GetProvinces().AddTail(GetProvince(4));
             TestPlan& plan = Plan(2.0F);
             king_->RequestPort(&plan, GetProvince(5));
             king_->RequestBarrack(&plan, GetProvince(5));
             king_->ProcessRequests(kPortRequest);
             king_->ProcessRequests(kBarrackRequest);
             // The port request is still open at its first value of 2, so it can be read here; the
             // barrack request is tested for null because it was served.
             return std::to_string(plan.GetRequest(kPortRequest)->GetValue()) + " " +
                    (plan.GetRequest(kBarrackRequest) == nullptr ? "served " : "open ") +
                    (GetProvince(4)->GetSiteHolder() == &plan ? "4" : "not 4") + " " +
                    std::to_string(king_->GetHolderList(kBarrackRequest).GetCount());
         },
         "2.000000 served 4 1"},
        {"A new site request holds 2 and asking again moves it to the newest province",
         [this] {
             TestPlan& plan = Plan(2.0F);
             king_->RequestPort(&plan, GetProvince(3));
             auto* request = static_cast<CAIBuildRequest*>(plan.GetRequest(kPortRequest));
             // The value is turned into text before the second asking, which changes this same
             // request: 2 becomes 3, and province 9 replaces 3.
             const std::string first = std::to_string(request->GetValue());
             king_->RequestPort(&plan, GetProvince(9));
             return first + " " + std::to_string(request->GetValue()) + " " +
                    std::to_string(request->GetProvince()->GetProvinceId());
         },
         "2.000000 3.000000 9"},
        {"No request is made of a kind above 6",
         [this] {
             TestPlan& plan = Plan(1.0F);
             CAIRequest* request = CAIKing::CreateRequest(&plan, 7);
             return std::string(request == nullptr ? "null" : "made");
         },
         "null"},
    };
    for (const Case& c : cases) {
        // A failed expectation doesn't end the loop, so the cleanup still runs and the remaining
        // cases start from a cleared state.
        EXPECT_EQ(c.run(), c.expected) << c.name;
        EndCase();
    }
}

TEST_F(RequestTest, EachKindHasOneTickQueuedForTomorrowThatStaysOnThisMachine)
{
    TestPlan& plan = Plan(1.0F);
    ClearSent();
    king_->AddMoney(100.0F);
    king_->RequestMoney(&plan, 1.0F);
    king_->RequestMoney(&plan, 1.0F);
    king_->RequestDivisions(&plan, 1.0F, GetProvince(2));
    // A second plan asks for divisions here, yet one tick has to do for the kind: five askings of
    // three kinds leave three ticks.
    king_->RequestDivisions(&Plan(1.0F), 1.0F, GetProvince(2));
    king_->RequestPort(&plan, GetProvince(2));
    const CDate tomorrow = DaysAfter(today_, 1);
    std::vector<std::uint32_t> kinds;
    for (CTQEvent* event : Waiting(CTQEVT_TICK_RESOURCE)) {
        EXPECT_EQ(event->GetDate(), tomorrow);
        EXPECT_EQ(event->GetReceiver(), king_->GetId());
        kinds.push_back(CTQTickResourceEvent(*event).Get(CTQTickResourceEventData::value));
    }
    // The order of the queue is not under test, so the kinds are sorted before the comparison.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<std::uint32_t>{kMoneyRequest, kDivisionRequest, kPortRequest}));
    EXPECT_TRUE(SentTypes().empty()) << "a resource tick never travels";
    EXPECT_TRUE(king_->IsTickPending(kMoneyRequest));

    // The tick clears its flag and serves its kind; an inactive king leaves it waiting.
    CTQTickResourceEvent tick;
    tick.SetType(CTQEVT_TICK_RESOURCE);
    tick.Set(CTQTickResourceEventData::value, kMoneyRequest);
    // The pool of 100 covers the two askings of 1, so this single tick empties the money list.
    EXPECT_EQ(king_->HandleEvent(&tick), 3);
    EXPECT_FALSE(king_->IsTickPending(kMoneyRequest));
    EXPECT_TRUE(king_->GetRequestList(kMoneyRequest).IsEmpty());
    tick.Set(CTQTickResourceEventData::value, 9);
    EXPECT_EQ(king_->HandleEvent(&tick), 3) << "a kind the king does not know is taken all the same";
    ClearQueued();
}

} // namespace
