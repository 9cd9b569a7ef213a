/** @file CPledgeAllegienceRequest.cpp The pledge of allegiance: its event, texts, cost and the liege it gives. */
#include "countries/CPledgeAllegienceRequest.h"

#include "core/GameState.h"
#include "countries/CRequestAnswerer.h"
#include "countries/CTQCountry.h"
#include "events/DiplomacyEvents.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"

namespace {

constexpr std::uint32_t kKind = 49;
constexpr std::int32_t kAcceptedMessage = 50;
constexpr std::int32_t kDeclinedMessage = 53;
/// The prestige a ruler pays for pledging himself, whatever the answer.
constexpr float kPledgeCost = 25.0F;

} // namespace

void CPledgeAllegienceRequest::PostRequestEvent() const
{
    PostToServer(MakeRequestEvent<CTQSimpleRequestEvent>(CTQEVT_REQUEST_PLEDGE_ALLEGIENCE));
}

void CPledgeAllegienceRequest::BroadcastRequestEvent() const
{
    // The same event type as in PostRequestEvent, so only the destination differs: the receiver
    // here, the server there.
    PostToReceiver(MakeRequestEvent<CTQSimpleRequestEvent>(CTQEVT_REQUEST_PLEDGE_ALLEGIENCE));
}

// Settles the pledge in a fixed order: the cost, then the former liege's claims, then the new
// liege and full loyalty. A sender that no longer exists ends it before anything is charged.
void CPledgeAllegienceRequest::OnAnswer(std::int32_t answer)
{
    CTQCountry* pledging = GetFromCountry();
    if (pledging == nullptr) {
        return;
    }
    // Stands above the check of the answer, so a refused pledge costs the same 25; below it,
    // refusal would be free.
    AddNegotiationsPrestige(*pledging, -kPledgeCost);
    CCharacter* ruler = pledging->GetRuler();
    const CTQCountry* receiver = GetToCountry();
    if (answer != 1 || ruler == nullptr) {
        return;
    }
    // Must be read before SetLiege below replaces him.
    CCharacter* former = ruler->GetLiege();
    // Only the server posts, one event per title: a ruler with three titles leaves his former
    // liege three claim events.
    if (IsServer() && former != nullptr) {
        for (CTitle* title : ruler->GetTitles()) {
            former->PostCreateClaimEvent(static_cast<std::int32_t>(title->GetIndex()));
        }
    }
    // With no receiver or no ruler there, the liege stays as he was.
    if (CCharacter* liege = receiver != nullptr ? receiver->GetRuler() : nullptr) {
        ruler->SetLiege(liege);
    }
    ruler->SetLoyalty(1.0F);
}

void CPledgeAllegienceRequest::ShowAnswer(std::int32_t answer) const
{
    ShowPlainAnswer(answer, kAcceptedMessage, kDeclinedMessage);
}

void CPledgeAllegienceRequest::GetQuestionTexts(QuestionLines& lines) const
{
    GetPlainQuestion(lines, "PLEDGEALLEGIENCE", false);
}

std::uint32_t CPledgeAllegienceRequest::GetKind() const
{
    return kKind;
}

void CPledgeAllegienceRequest::GetCurrentInfo(std::string& text) const
{
    GetPlainCurrentInfo(text, "PLEDGE_CURR_INFO");
}

void CPledgeAllegienceRequest::AskCountry(CRequestAnswerer& country)
{
    // Passing the concrete request lets the answerer pick its own handling without testing
    // GetKind.
    country.AnswerPledgeAllegienceRequest(*this);
}
