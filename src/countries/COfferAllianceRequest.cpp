/** @file COfferAllianceRequest.cpp The offer of alliance: its event, texts, limits and the alliance it makes. */
#include "countries/COfferAllianceRequest.h"

#include "countries/CRequestAnswerer.h"
#include "countries/CTQCountry.h"
#include "events/DiplomacyEvents.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"

namespace {

// Carries an offer of alliance from one country's ruler to another's. The request goes out as a
// plain event with no data beyond what the base request puts in, either to the server or to the
// receiver. CanAccept tests the alliance limits, and OnAnswer makes the alliance once the answer
// is yes. Both look the rulers up afresh from the two countries, so they act on whoever rules at
// that moment.
constexpr std::uint32_t kKind = 69;
constexpr std::int32_t kAcceptedMessage = 70;
constexpr std::int32_t kDeclinedMessage = 71;

CCharacter* RulerOf(const CTQCountry* country)
{
    return country != nullptr ? country->GetRuler() : nullptr;
}

} // namespace

void COfferAllianceRequest::PostRequestEvent() const
{
    PostToServer(MakeRequestEvent<CTQSimpleRequestEvent>(CTQEVT_REQUEST_OFFER_ALLIANCE));
}

void COfferAllianceRequest::BroadcastRequestEvent() const
{
    PostToReceiver(MakeRequestEvent<CTQSimpleRequestEvent>(CTQEVT_REQUEST_OFFER_ALLIANCE));
}

void COfferAllianceRequest::OnAnswer(std::int32_t answer)
{
    CCharacter* sender = RulerOf(GetFromCountry());
    CCharacter* receiver = RulerOf(GetToCountry());
    // Only the answer 1 has an effect; any other answer, or a country left without a ruler,
    // changes nothing.
    if (answer == 1 && sender != nullptr && receiver != nullptr) {
        sender->GetOrCreateAlliance(receiver);
    }
}

void COfferAllianceRequest::ShowAnswer(std::int32_t answer) const
{
    ShowPlainAnswer(answer, kAcceptedMessage, kDeclinedMessage);
}

void COfferAllianceRequest::GetQuestionTexts(QuestionLines& lines) const
{
    GetPlainQuestion(lines, "OFFERALLIANCE", false);
}

std::uint32_t COfferAllianceRequest::GetKind() const
{
    return kKind;
}

void COfferAllianceRequest::GetCurrentInfo(std::string& text) const
{
    GetPlainCurrentInfo(text, "OFFERALLIANCE_CURR_INFO");
}

void COfferAllianceRequest::AskCountry(CRequestAnswerer& country)
{
    country.AnswerOfferAllianceRequest(*this);
}

bool COfferAllianceRequest::CanAccept() const
{
    CCharacter* sender = RulerOf(GetFromCountry());
    CCharacter* receiver = RulerOf(GetToCountry());
    if (sender == nullptr || receiver == nullptr) {
        // Without both rulers there are no allies to count, so the base check alone decides.
        return IsValid();
    }
    // The limits are not alike: the one who offers must be free, while the one asked
    // may already have an ally.
    if (static_cast<std::int32_t>(sender->GetAllies().GetCount()) >= sender->GetAllianceLimit()
        || static_cast<std::int32_t>(receiver->GetAllies().GetCount()) > receiver->GetAllianceLimit()) {
        // With a limit of 1 for both, a sender with one ally is refused (1 >= 1), a receiver with
        // one ally passes (1 > 1 is false), and a receiver with two is refused.
        return false;
    }
    return IsValid();
}
