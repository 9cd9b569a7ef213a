/** @file CRequest.cpp What every request does alike: its factory, validity, answer date, answer and the notice that it was sent. */
#include "countries/CRequest.h"

#include "core/CCompositeScore.h"
#include "core/ControllerTable.h"
#include "core/FormatDate.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CMobilizeHostRequest.h"
#include "countries/COfferAllianceRequest.h"
#include "countries/COfferMarrigeRequest.h"
#include "countries/COfferVassalizationRequest.h"
#include "countries/CPledgeAllegienceRequest.h"
#include "countries/CRevokeTitleRequest.h"
#include "countries/CSueForPeaceRequest.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/DiplomacyEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "realm/CharacterMessages.h"

namespace {

/// The message that tells the local player his request is on its way.
constexpr std::int32_t kRequestSentMessage = 88;

bool IsRealCountry(std::int32_t slot)
{
    return GetCountryAt(slot) != nullptr && IsRealCountryId(slot);
}

// The event type alone picks the class, and the result is not yet checked for validity. A kind
// without a case here yields null, so the queue would drop its events unanswered.
std::unique_ptr<CRequest> MakeRequest(const CTQEvent& event)
{
    switch (event.GetType()) {
    case CTQEVT_REQUEST_MOBILIZE_HOST: return std::make_unique<CMobilizeHostRequest>(event);
    case CTQEVT_REQUEST_OFFER_VASSALIZATION: return std::make_unique<COfferVassalizationRequest>(event);
    case CTQEVT_REQUEST_PLEDGE_ALLEGIENCE: return std::make_unique<CPledgeAllegienceRequest>(event);
    case CTQEVT_REQUEST_OFFER_MARRIGE: return std::make_unique<COfferMarrigeRequest>(event);
    case CTQEVT_REQUEST_SUE_FOR_PEACE: return std::make_unique<CSueForPeaceRequest>(event);
    case CTQEVT_REQUEST_REVOKE_TITLE: return std::make_unique<CRevokeTitleRequest>(event);
    case CTQEVT_REQUEST_OFFER_ALLIANCE: return std::make_unique<COfferAllianceRequest>(event);
    default: return nullptr;
    }
}

// A missing country or ruler gives an empty string rather than null, so callers can pass c_str()
// on without a check.
std::string RulerName(const CTQCountry* country)
{
    const CCharacter* ruler = country != nullptr ? country->GetRuler() : nullptr;
    return ruler != nullptr ? ruler->GetFullName() : std::string();
}

} // namespace

CRequest* CRequest::CreateFromEvent(const CTQEvent& event)
{
    std::unique_ptr<CRequest> request = MakeRequest(event);
    // IsValid runs after construction is complete, so a kind's own override applies. An invalid
    // request is deleted by the smart pointer on return, and only a valid one is released to the
    // caller.
    return request != nullptr && request->IsValid() ? request.release() : nullptr;
}

// Each call draws a new id, so this is for a request being made for the first time. Copies of an
// existing one come from the event constructor.
CRequest::CRequest(std::int32_t sender, std::int32_t receiver)
    : id_(NewDynamicId()), sender_(sender), receiver_(receiver), date_(GetCurrentDate())
{
}

CRequest::CRequest(const CTQEvent& event)
{
    // Every request record begins with the simple request's fields.
    using D = CTQSimpleRequestEventData;
    const CTQSimpleRequestEvent record(event);
    // The id is taken over, not drawn anew: an answer carries nothing but this id to find the
    // queued request by.
    id_ = record.Get(D::request);
    sender_ = record.Get(D::sender);
    receiver_ = record.Get(D::receiver);
    date_ = record.Get(D::date);
}

bool CRequest::IsForcedAccept() const
{
    return false;
}

std::int32_t CRequest::GetDefaultAnswer() const
{
    return 0;
}

bool CRequest::IsValid() const
{
    return IsRealCountry(sender_) && IsRealCountry(receiver_);
}

void CRequest::NotifySent() const
{
    // The message names the receiver's ruler and the last day for an answer, not the day of
    // sending.
    const std::string ruler = ReceiverRulerName();
    const std::string date = AnswerDateText();
    PostCharacterMessage(kRequestSentMessage, GetLocalPlayerSlot(), "", ruler.c_str(), date.c_str());
}

bool CRequest::CanAccept() const
{
    // The virtual call means that a kind which tightens IsValid tightens acceptance as well. The
    // queue asks this again on each daily pass, since a country may have vanished after the
    // request was queued.
    return IsValid();
}

bool CRequest::CanQueue() const
{
    // CreateFromEvent has already tested IsValid, so this refuses nothing further unless a kind
    // overrides it.
    return IsValid();
}

CDate CRequest::GetAnswerDate() const
{
    // The date is worked out on each call and not stored, so it follows a changed delay or a
    // restamped date. A request sent on 1 May with a delay of 10 days gives 11 May; the queue
    // times it out only when today is later, so an answer on the 11th still counts.
    CDate date = date_;
    const CTQCountry* to = GetToCountry();
    const CTQCountry* from = GetFromCountry();
    // The delay needs both countries; if either is missing, the date sent is returned unchanged.
    if (to != nullptr && from != nullptr) {
        date.AddDays(CTQCountry::GetMessageDelay(*to, *from));
    }
    return date;
}

void CRequest::PostResponseEvent(std::int32_t answer) const
{
    using D = CTQResponseEventData;
    auto event = std::make_unique<CTQResponseEvent>();
    event->SetType(CTQEVT_RESPONSE);
    event->SetReceiver(kRequestQueueId);
    // Only the id and the answer travel. The queue finds the request by its id, checks who may
    // answer for the receiver, and removes it, so a later answer with the same id finds nothing.
    event->Set(D::request, id_);
    event->Set(D::answer, answer);
    QueueEventOnServer(event.release());
}

void CRequest::ReplaceCountryId(std::int32_t oldSlot, std::int32_t newSlot)
{
    // Each field is tested separately against the old slot, so either or both can move. With
    // sender 12 and receiver 30, replacing 30 by 45 leaves 12 and 45. The date stays as it was, so
    // the order of a queue sorted by date is not disturbed.
    if (sender_ == oldSlot) {
        sender_ = newSlot;
    }
    if (receiver_ == oldSlot) {
        receiver_ = newSlot;
    }
}

CTQCountry* CRequest::GetFromCountry() const
{
    // The slot is looked up on each call and no pointer is kept, so a country that disappears
    // shows up as null instead of dangling.
    return GetCountryAt(sender_);
}

CTQCountry* CRequest::GetToCountry() const
{
    return GetCountryAt(receiver_);
}

std::int32_t CRequest::GetPlayerInvolvement() const
{
    const std::int32_t local = GetLocalPlayerSlot();
    // A negative local slot never counts as a party to the request. This test comes first, so the
    // player's own requests give 0 whatever his liege.
    if (local >= 0 && (sender_ == local || receiver_ == local)) {
        return 0;
    }
    CTQCountry* player = GetCountryAt(local);
    CTQCountry* top = player != nullptr ? player->GetTopLiege() : nullptr;
    if (top != nullptr) {
        for (CTQCountry* country : {GetFromCountry(), GetToCountry()}) {
            // One party under the same top liege is enough. If player 3 and sender 8 are both
            // under 20, the result is 1 even when receiver 50 is not.
            if (country != nullptr && country->GetTopLiege() == top) {
                return 1;
            }
        }
    }
    return 2;
}

void CRequest::PostToServer(std::unique_ptr<CTQEvent> event)
{
    // The queue's id replaces any receiver set before, and release passes ownership of the event
    // on with the post.
    event->SetReceiver(kRequestQueueId);
    QueueEventOnServer(event.release());
}

void CRequest::PostToReceiver(std::unique_ptr<CTQEvent> event) const
{
    const CTQCountry* to = GetToCountry();
    if (to == nullptr) {
        // The event is still owned by the parameter here, so returning early deletes it.
        return;
    }
    event->SetReceiver(to->GetId());
    QueueEventLocalAndNet(event.release());
}

std::string CRequest::SenderRulerName() const
{
    return RulerName(GetFromCountry());
}

std::string CRequest::ReceiverRulerName() const
{
    return RulerName(GetToCountry());
}

std::string CRequest::AnswerDateText() const
{
    char text[kFormattedDateSize];
    FormatDate(text, sizeof(text), GetAnswerDate());
    // The characters are copied into the returned string before the local buffer goes out of
    // scope.
    return text;
}

void CRequest::GetPlainQuestion(QuestionLines& lines, const char* prefix, bool pronoun) const
{
    const std::string key(prefix);
    const std::string ruler = SenderRulerName();
    const std::string date = AnswerDateText();
    lines[0] = FormatText(LookupText((key + "_HEADER").c_str()), "");
    lines[1] = FormatText(LookupText((key + "_1").c_str()), ruler.c_str());
    const CTQCountry* from = GetFromCountry();
    const CCharacter* sender = from != nullptr ? from->GetRuler() : nullptr;
    // The flag has to match the text under the second key: only the first branch supplies an
    // argument for a placeholder. A missing ruler gives an empty pronoun.
    lines[2] = pronoun ? FormatText(LookupText((key + "_2").c_str()),
                                    sender != nullptr ? sender->GetPossessivePronoun() : "")
                       : FormatText(LookupText((key + "_2").c_str()));
    lines[3] = FormatText(LookupText((key + "_3").c_str()));
    lines[4] = FormatText(LookupText((key + "_4").c_str()), date.c_str());
}

void CRequest::GetPlainCurrentInfo(std::string& text, const char* key) const
{
    const std::string ruler = ReceiverRulerName();
    const std::string date = AnswerDateText();
    text = FormatText(LookupText(key), ruler.c_str(), date.c_str());
}

void CRequest::ShowPlainAnswer(std::int32_t answer, std::int32_t yes, std::int32_t no) const
{
    const std::string receiver = ReceiverRulerName();
    const std::string sender = SenderRulerName();
    // Only an answer of exactly 1 picks the yes message; 0 or 2 both pick the other. The message
    // goes to the local player of the machine this runs on.
    PostCharacterMessage(answer == 1 ? yes : no, GetLocalPlayerSlot(), "", receiver.c_str(), sender.c_str());
}

void CRequest::AddNegotiationsPrestige(CTQCountry& country, float prestige)
{
    // Requests book their prestige as income from negotiations.
    constexpr int kNegotiationsTerm = 4;
    // Only the middle part of the score is filled, so a prestige of 50 adds (0, 50, 0) under the
    // negotiations term. A negative value is passed on as it is.
    country.AddRulerScore(CCompositeScore::CCompositeScoreTerm(kNegotiationsTerm, CSimpleScore(0.0F, prestige, 0.0F)));
}
