/** @file CTQAITest.cpp Tests of the computer's country as the receiver of requests. */
#include "ai/CTQAI.h"

#include "countries/CMobilizeHostRequest.h"
#include "countries/COfferAllianceRequest.h"
#include "countries/COfferMarrigeRequest.h"
#include "countries/COfferVassalizationRequest.h"
#include "countries/CPledgeAllegienceRequest.h"
#include "countries/CRevokeTitleRequest.h"
#include "countries/CSueForPeaceRequest.h"
#include "military/CWar.h"

#include "countries/RequestWorld.h"
#include "support/TestWars.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives a computer-run country through requests sent to it, checking which are answered at once
// and which wait in its own list. The fixture places a sender in slot 5 and the computer in slot
// 6, puts the sender at war with the computer and prepares a peace offer on that war. Most tests
// broadcast a request as an event, hand it to the computer's HandleEvent, then compare three
// places: the answers given, the computer's list of requests to answer and the sender's own list.
// One test bypasses the computer and checks how each kind of request picks its answer method.
constexpr std::int32_t kSender = 5;
constexpr std::int32_t kComputer = 6;

/// Records which of its answers a request asks for.
class RecordingAnswerer : public CRequestAnswerer {
public:
    // Each override adds its own word to one shared list, so the list shows both which answers
    // were asked for and in what order.
    void AnswerPledgeAllegienceRequest(CPledgeAllegienceRequest&) override { asked.emplace_back("pledge"); }
    void AnswerOfferMarrigeRequest(COfferMarrigeRequest&) override { asked.emplace_back("marriage"); }
    void AnswerOfferVassalizationRequest(COfferVassalizationRequest&) override { asked.emplace_back("vassalization"); }
    void AnswerMobilizeHostRequest(CMobilizeHostRequest&) override { asked.emplace_back("host"); }
    void AnswerSueForPeaceRequest(CSueForPeaceRequest&) override { asked.emplace_back("peace"); }
    void AnswerRevokeTitleRequest(CRevokeTitleRequest&) override { asked.emplace_back("revoke"); }
    void AnswerOfferAllianceRequest(COfferAllianceRequest&) override { asked.emplace_back("alliance"); }
    std::vector<std::string> asked;
};

/// A country sends requests to the computer's country; a war between them is underway.
class ComputerRequestTest : public RequestWorld {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the Place calls below put countries into the world it
        // prepares.
        RequestWorld::SetUp();
        sender_ = &Place(kSender);
        computer_ = &Place<CTQAI>(kComputer);
        sender_->SetAtWarWith(kComputer, true);
        war_.AssignNewId();
        AddBattle(war_);
        offer_ = CPeaceOffer(&war_, nullptr, nullptr);
    }

    CTQCountry* sender_ = nullptr;
    CTQAI* computer_ = nullptr;
    // Declared before offer_, which is given its address: members are destroyed in reverse order,
    // so the war outlives the offer.
    CWar war_;
    CPeaceOffer offer_;
};

TEST_F(ComputerRequestTest, AValidRequestItMustAcceptIsAnsweredYesAtOnceAndNotKept)
{
    // The computer's demesne is empty, so it counts as fully occupied.
    const CSueForPeaceRequest peace(kSender, kComputer, offer_);
    ASSERT_TRUE(peace.IsForcedAccept());
    // A copy, not a reference: the counters are shared, so the checks below look for a rise of one
    // instead of a fixed total.
    const CAIStats before = GetAIStats();
    EXPECT_EQ(computer_->HandleEvent(Broadcast(peace).get()), 3);
    EXPECT_EQ(Answers(), (std::vector<std::pair<CTQID, std::int32_t>>{{peace.GetId(), 1}}));
    EXPECT_EQ(GetAIStats().peaceForced, before.peaceForced + 1) << "counted as forced";
    EXPECT_EQ(GetAIStats().answeredYes[CAIStats::kPeace], before.answeredYes[CAIStats::kPeace] + 1)
        << "and among the yes";
    EXPECT_TRUE(computer_->GetRequestsToAnswer().IsEmpty());
    EXPECT_EQ(sender_->GetRequests().GetCount(), 1U) << "the sender's copy waits for the answer";
}

TEST_F(ComputerRequestTest, AnyOtherRequestIsKeptUnansweredAsItsOwnCopy)
{
    const COfferAllianceRequest alliance(kSender, kComputer);
    computer_->HandleEvent(Broadcast(alliance).get());
    EXPECT_TRUE(Answers().empty());
    // An assertion that stops the test, since the next line dereferences the list's head.
    ASSERT_EQ(computer_->GetRequestsToAnswer().GetCount(), 1U);
    const CRequest& kept = *computer_->GetRequestsToAnswer().GetHead()->data;
    EXPECT_EQ(kept.GetId(), alliance.GetId());

    // Changing the sender's copy leaves the computer's alone.
    CRequest* pending = sender_->GetRequests().GetHead()->data;
    // Two distinct objects are required here; with one shared object, the change of receiver from
    // 6 to 9 below would show in both lists.
    ASSERT_NE(pending, &kept);
    pending->ReplaceCountryId(kComputer, 9);
    EXPECT_EQ(kept.GetReceiver(), kComputer);
    EXPECT_EQ(pending->GetReceiver(), 9);
}

TEST_F(ComputerRequestTest, AnInvalidRequestItWouldHaveToAcceptIsKept)
{
    // The sender sits in the slot of "NONE", which is no real country.
    CTQCountry& none = Place(kNoneSlot);
    none.SetAtWarWith(kComputer, true);
    auto* peace = new CSueForPeaceRequest(kNoneSlot, kComputer, offer_);
    // Both conditions are pinned before the call: the request is one that must be accepted, yet it
    // is invalid, so being forced is not enough to earn an immediate yes.
    ASSERT_TRUE(peace->IsForcedAccept());
    ASSERT_FALSE(peace->IsValid());
    // Handed over directly, because a broadcast from this slot reaches nobody, as the next test
    // shows. The result is 0 here, against 3 for the request answered at once in the first test.
    EXPECT_EQ(computer_->HandleRequest(peace), 0) << "queued";
    EXPECT_TRUE(Answers().empty());
    EXPECT_EQ(computer_->GetRequestsToAnswer().GetCount(), 1U);
}

TEST_F(ComputerRequestTest, ARequestFromNoRealCountryReachesNobody)
{
    for (const std::int32_t slot : {kNoneSlot, kRebelSlot}) {
        // The slot needs a country in it, as the last check of the loop reads that country's own
        // request list.
        Place(slot);
        computer_->HandleEvent(Broadcast(COfferAllianceRequest(slot, kComputer)).get());
        EXPECT_TRUE(Answers().empty()) << slot;
        EXPECT_TRUE(computer_->GetRequestsToAnswer().IsEmpty()) << slot;
        EXPECT_TRUE(GetCountryAt(slot)->GetRequests().IsEmpty()) << slot;
    }
}

TEST_F(ComputerRequestTest, EachKindAsksForItsOwnAnswer)
{
    const std::unique_ptr<CRequest> requests[] = {
        std::make_unique<CPledgeAllegienceRequest>(kSender, kComputer),
        std::make_unique<COfferMarrigeRequest>(kSender, kComputer, CTQID{10, 1}, CTQID{10, 2}),
        std::make_unique<COfferVassalizationRequest>(kSender, kComputer),
        std::make_unique<CMobilizeHostRequest>(kSender, kComputer),
        std::make_unique<CSueForPeaceRequest>(kSender, kComputer, offer_),
        std::make_unique<CRevokeTitleRequest>(kSender, kComputer, CTQID{11, 5}),
        std::make_unique<COfferAllianceRequest>(kSender, kComputer),
    };
    // One answerer serves all seven requests, so a kind that asked for no answer, two answers or
    // another kind's answer would make the list differ from the expected one.
    RecordingAnswerer answerer;
    for (const auto& request : requests) {
        request->AskCountry(answerer);
    }
    EXPECT_EQ(answerer.asked, (std::vector<std::string>{"pledge", "marriage", "vassalization", "host", "peace",
                                                         "revoke", "alliance"}));
}

TEST_F(ComputerRequestTest, ItsRequestsToAnswerFollowACountryToItsNewSlot)
{
    computer_->HandleEvent(Broadcast(COfferAllianceRequest(kSender, kComputer)).get());
    // Sender 5 becomes 12 in the waiting request, while receiver 6 must stay as it was.
    computer_->ReplaceRequestIdsToAnswer(kSender, 12);
    EXPECT_EQ(computer_->GetRequestsToAnswer().GetHead()->data->GetSender(), 12);
    EXPECT_EQ(computer_->GetRequestsToAnswer().GetHead()->data->GetReceiver(), kComputer);
}

} // namespace
