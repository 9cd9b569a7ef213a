/** @file CTQAnswerRequestWindowTest.cpp Tests of the request's pop-up: its pictures, its keys and the answers it posts, by the mouse or by itself once the answer date has passed. */
#include "windows/CTQAnswerRequestWindow.h"

#include "PopUpWorld.h"

#include "countries/COfferAllianceRequest.h"
#include "countries/COfferMarrigeRequest.h"
#include "events/DiplomacyEvents.h"
#include "realm/CAttributeTuple.h"
#include "support/QueuedAnswers.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQGenericButton.h"
#include "windows/CTQAnswerTradeWindow.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace pop_up_test;

// The country slot that the requests and the trade offer come from.
constexpr std::int32_t kSender = 5;

// Opens pop-ups for a player with one foreign country as the sender, feeds them keys, clicks and
// ticks through the interface, and reads the answers from what was queued or recorded for the
// host. A pop-up that has answered is gone, so a test may not use its reference after that.
class AnswerRequestWindowTest : public PopUpWorld {
protected:
    void SetUp() override
    {
        PopUpWorld::SetUp();
        Texts({{"INVACCEPT", "Yes"}, {"INVDECLINE", "No"}, {"POPRESP", "Answer"}});
        GameExists(true);
        sender_ = &Place(kSender, "Sender");
        // Thirty days for the answer each way.
        for (CTQCountry* country : {static_cast<CTQCountry*>(player_.get()), sender_}) {
            // Both rulers get the same attributes, so the time allowed for an answer does not
            // depend on who sends and who receives.
            country->GetRuler()->SetBaseAttributes(CAttributeTuple(0.0F, 10.0F, 0.0F, 0.0F, 0.0F, 0.0F));
        }
    }
    // The pop-up takes over the request, so a test reads the request's id before it calls this.
    // The pop-up itself is not held here: it puts itself among the player's pop-ups and leaves
    // them when it is answered.
    CTQAnswerRequestWindow& Open(CRequest* request)
    {
        return *new CTQAnswerRequestWindow(player_.get(), std::unique_ptr<CRequest>(request));
    }
    /// The answers queued for the host, as (request, answer).
    static std::vector<std::pair<CTQID, std::int32_t>> Answers() { return QueuedAnswers(); }
    /// The person the picture's box shows; the null id for no box.
    static CTQID PersonOf(const COverlapBox* picture)
    {
        // An empty box counts as no box. Otherwise the front entry must be a character's, as the
        // cast to a reference throws for another kind.
        if (picture == nullptr || picture->GetDisplayOrder().empty()) {
            return CTQID{};
        }
        return dynamic_cast<const CCharacterBoxEntry&>(*picture->GetDisplayOrder().front()).GetCharacterId();
    }

    CTQCountry* sender_ = nullptr;
};

// The answer is 1 for yes and 0 for no. Key 13 is Return, which must neither answer nor be used
// up; key 14 is Escape. The routed event returns 0 when the pop-up lets it pass and 3 when it has
// answered and closed.
TEST_F(AnswerRequestWindowTest, OnlyTheMouseAcceptsAndEscapeSaysNo)
{
    const auto* request = new COfferAllianceRequest(kSender, kPlayerSlot);
    const CTQID id = request->GetId();
    CTQAnswerRequestWindow& popUp = Open(const_cast<COfferAllianceRequest*>(request));
    EXPECT_EQ(popUp.GetCountry(), kSender);
    EXPECT_EQ(Route(Key(13).get()), 0) << "Return passes it by";
    EXPECT_TRUE(Answers().empty());
    popUp.Draw(2);
    // The button's y is relative to the pop-up, so the pop-up's own is added to get the point on
    // the screen.
    EXPECT_EQ(Click(*GetInterface(), popUp.GetX() + 254, popUp.GetY() + popUp.GetAcceptButton().GetY() + 2), 3);
    EXPECT_EQ(Answers(), (std::vector<std::pair<CTQID, std::int32_t>>{{id, 1}}));
    // Drops the first answer, so that the second pop-up's answer is the only one queued when it is
    // compared.
    GetScheduler()->Clear();
    const auto* second = new COfferAllianceRequest(kSender, kPlayerSlot);
    const CTQID secondId = second->GetId();
    Open(const_cast<COfferAllianceRequest*>(second));
    EXPECT_EQ(Route(Key(14).get()), 3);
    EXPECT_EQ(Answers(), (std::vector<std::pair<CTQID, std::int32_t>>{{secondId, 0}}));
    EXPECT_TRUE(PopUps().empty());
}

// The pop-up stands through the thirtieth day and goes on the first event after it. Moving the
// date alone does nothing; an event has to reach the pop-up, and a mere animation tick will do.
TEST_F(AnswerRequestWindowTest, OnceTheAnswerDatePassesTheNextEventAnswersNoAndClosesIt)
{
    auto* request = new COfferAllianceRequest(kSender, kPlayerSlot);
    const CTQID id = request->GetId();
    Open(request);
    today_.AddDays(30);
    GetInterface()->HandleEvent(MakeEvent<CTQGenericEvent>(CTQEVT_TICK_ANIMATIONS, kSystemId).get());
    EXPECT_EQ(PopUps().size(), 1U) << "on the answer date it stands";
    today_.AddDays(1);
    EXPECT_EQ(GetInterface()->HandleEvent(MakeEvent<CTQGenericEvent>(CTQEVT_TICK_ANIMATIONS, kSystemId).get()), 3);
    EXPECT_EQ(Answers(), (std::vector<std::pair<CTQID, std::int32_t>>{{id, 0}}));
    EXPECT_TRUE(PopUps().empty());
}

// A person who is missing leaves no gap: with the first one gone, the second is pictured on the
// left and there is no picture on the right.
TEST_F(AnswerRequestWindowTest, TheFirstTwoPersonsThatExistArePicturedLeftAndRight)
{
    // An id that no character is registered under, standing for a person who no longer exists.
    const CTQID gone{10, 999};
    const struct {
        const char* what;
        std::vector<CTQID> persons;
        CTQID left;
        CTQID right;
    } cases[] = {
        {"both", {player_->GetRuler()->GetId(), sender_->GetRuler()->GetId()}, player_->GetRuler()->GetId(),
         sender_->GetRuler()->GetId()},
        {"a missing first", {gone, sender_->GetRuler()->GetId()}, sender_->GetRuler()->GetId(), CTQID{}},
    };
    for (const auto& c : cases) {
        auto* marriage = new COfferMarrigeRequest(kSender, kPlayerSlot, c.persons[0], c.persons[1]);
        CTQAnswerRequestWindow& popUp = Open(marriage);
        EXPECT_EQ(PersonOf(popUp.GetLeftPicture()), c.left) << c.what;
        EXPECT_EQ(PersonOf(popUp.GetRightPicture()), c.right) << c.what;
        // On the box at (16, 94) and (width - 80, 94).
        const COverlapBox* left = popUp.GetLeftPicture();
        ASSERT_NE(left, nullptr) << c.what;
        // The box is 64 pixels square, so from x = 16 its last column is 79. The points just
        // outside, at x = 15 and y = 93, fix its corner exactly.
        EXPECT_TRUE(left->IsInside(16, 94) && left->IsInside(16 + 63, 94 + 63)) << c.what;
        EXPECT_FALSE(left->IsInside(15, 94) || left->IsInside(16, 93)) << c.what;
        // The second case has no right picture, so the position is checked only where there is
        // one.
        if (const COverlapBox* right = popUp.GetRightPicture()) {
            const std::int32_t x = popUp.GetWidth() - 80;
            EXPECT_TRUE(right->IsInside(x, 94) && !right->IsInside(x - 1, 94)) << c.what;
        }
        // Removes the unanswered pop-up, and with it the request, before the next case opens its
        // own.
        player_->GetPopups().RemoveAndDelete(&popUp);
    }
}

// The answer goes back with the roles turned round: the offer names the sender as its country,
// while the answer names the player there and puts the sender in value2. The goods return
// unchanged.
TEST_F(AnswerRequestWindowTest, TheTradePopUpAnswersTheOfferBothWays)
{
    using D = CTQDiplomaticEventData;
    const struct {
        const char* what;
        std::int32_t key;
        std::int32_t answer;
    } cases[] = {{"accepted by the mouse", 0, D::kTradeAccepted}, {"declined by Escape", 14, D::kTradeDeclined}};
    for (const auto& c : cases) {
        // Clears the record for each case, so the one event expected below is this case's answer.
        HostEvents().clear();
        auto offer = MakeEvent<CTQDiplomaticEvent>(CTQEVT_DIPLOMATIC_EVENT, player_->GetId());
        offer->Set(D::action, D::kTradeAnswerAction);
        offer->Set(D::country, kSender);
        std::array<std::uint32_t, 30> columns{};
        // One entry differs from zero, so the check on the answer shows that the columns were
        // copied from the offer.
        columns[4] = 3;
        offer->Set(D::columns, columns);
        CTQAnswerTradeWindow& popUp = *new CTQAnswerTradeWindow(player_.get(), *offer);
        EXPECT_EQ(popUp.GetCountry(), kSender) << c.what;
        popUp.Draw(2);
        // Key 0 stands for no key: that case clicks the accept button instead.
        if (c.key != 0) {
            Route(Key(c.key).get());
        } else {
            Click(*GetInterface(), popUp.GetX() + 254, popUp.GetY() + popUp.GetAcceptButton().GetY() + 2);
        }
        EXPECT_TRUE(PopUps().empty()) << c.what;
        const std::vector<HostRecord> answers = HostEventsOf(CTQEVT_DIPLOMATIC_EVENT);
        ASSERT_EQ(answers.size(), 1U) << c.what;
        const auto answer = As<CTQDiplomaticEvent>(answers[0]);
        EXPECT_EQ(answer->Get(D::value1), c.answer) << c.what;
        EXPECT_EQ(answer->Get(D::country), kPlayerSlot) << c.what;
        EXPECT_EQ(answer->Get(D::value2), kSender) << c.what;
        EXPECT_EQ(answer->Get(D::columns)[4], 3U) << c.what << ": the offer's goods";
    }
    // Gone with the offering country.
    auto offer = MakeEvent<CTQDiplomaticEvent>(CTQEVT_DIPLOMATIC_EVENT, player_->GetId());
    // No country was placed in slot 1300, so the pop-up must call itself invalid. It is a
    // temporary made without a player, as nothing but IsValid() is asked of it.
    offer->Set(D::country, 1300);
    EXPECT_FALSE(CTQAnswerTradeWindow(nullptr, *offer).IsValid());
}

} // namespace
