/** @file CSueForPeaceRequest.cpp The peace offer: its event, texts, when it must be accepted, and the peace it makes. */
#include "countries/CSueForPeaceRequest.h"

#include "core/ControllerTable.h"
#include "countries/CRequestAnswerer.h"
#include "countries/CTQCountry.h"
#include "events/EventTypes.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/CharacterMessages.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

namespace {

// Carries a peace offer between two countries at war and applies its terms when the answer is 1.
// The terms live in the offer, which also writes and reads its own event fields and knows the war
// it belongs to. That war is looked up again before each posting, since it can end while the
// request is on its way.
constexpr std::uint32_t kKind = 63;
constexpr std::int32_t kAcceptedMessage = 64;
constexpr std::int32_t kDeclinedMessage = 65;

} // namespace

CSueForPeaceRequest::CSueForPeaceRequest(std::int32_t sender, std::int32_t receiver, const CPeaceOffer& offer)
    : CRequest(sender, receiver), offer_(offer)
{
}

// The same event is read twice: the base takes the request's own fields, the offer takes the
// terms.
CSueForPeaceRequest::CSueForPeaceRequest(const CTQEvent& event)
    : CRequest(event), offer_(CPeaceOffer::CPeaceOfferFromEvent(event))
{
}

void CSueForPeaceRequest::PostRequestEvent() const
{
    // A war that has ended leaves nothing to offer peace in.
    if (offer_.GetPeaceOfferWar() != nullptr) {
        PostToServer(MakePeaceEvent());
    }
}

void CSueForPeaceRequest::BroadcastRequestEvent() const
{
    // Checked again and not taken over from PostRequestEvent, because the war may have ended
    // between the two calls.
    if (offer_.GetPeaceOfferWar() != nullptr) {
        PostToReceiver(MakePeaceEvent());
    }
}

bool CSueForPeaceRequest::IsForcedAccept() const
{
    const CTQCountry* sender = GetFromCountry();
    const CTQCountry* receiver = GetToCountry();
    const CWar* war = offer_.GetPeaceOfferWar();
    // Nobody is forced to accept in a war that is not underway for the sender's ruler, or when
    // either country or the war is missing.
    if (sender == nullptr || receiver == nullptr || war == nullptr || !war->IsUnderway(sender->GetRuler())) {
        return false;
    }
    // A country that holds none of its own land has nothing left to refuse with.
    for (const std::int32_t id : receiver->GetDemesne()) {
        const CProvince* province = GetProvince(id);
        // One province still under its owner's control is enough to allow a refusal: with three
        // provinces and two occupied, the third ends the loop with false. A receiver with an empty
        // demesne never enters the loop and must accept.
        if (province != nullptr && province->GetController() == receiver) {
            return false;
        }
    }
    return true;
}

void CSueForPeaceRequest::OnAnswer(std::int32_t answer)
{
    // A refusal changes nothing here; the war simply goes on.
    if (answer == 1) {
        offer_.ApplyPeaceOffer();
    }
}

void CSueForPeaceRequest::ShowAnswer(std::int32_t answer) const
{
    const std::string receiving = CCharacter::FullNameOf(offer_.GetReceiver());
    const std::string offering = CCharacter::FullNameOf(offer_.GetOfferer());
    PostCharacterMessage(answer == 1 ? kAcceptedMessage : kDeclinedMessage, GetLocalPlayerSlot(), "",
                         receiving.c_str(), offering.c_str());
}

void CSueForPeaceRequest::GetQuestionTexts(QuestionLines& lines) const
{
    const CTQCountry* sender = GetFromCountry();
    // Without a sender's ruler the lines are left as the caller passed them.
    if (sender == nullptr || sender->GetRuler() == nullptr) {
        return;
    }
    GetPlainQuestion(lines, "SUE_FOR_PEACE", false);
    // Set after the plain question so that the description of the terms is what stands in this
    // line.
    lines[5] = offer_.DescribeForReceiver();
}

std::uint32_t CSueForPeaceRequest::GetKind() const
{
    return kKind;
}

void CSueForPeaceRequest::GetCurrentInfo(std::string& text) const
{
    const CTQCountry* receiver = GetToCountry();
    if (receiver == nullptr || receiver->GetRuler() == nullptr) {
        return;
    }
    GetPlainCurrentInfo(text, "PEACE_CURR_INFO");
}

void CSueForPeaceRequest::AskCountry(CRequestAnswerer& country)
{
    country.AnswerSueForPeaceRequest(*this);
}

bool CSueForPeaceRequest::CanAccept() const
{
    const CTQCountry* sender = GetFromCountry();
    const CTQCountry* receiver = GetToCountry();
    // The war is asked of the sender's side only, and a valid request is still needed as well.
    return sender != nullptr && receiver != nullptr && sender->IsAtWarWith(receiver->GetId().number) && IsValid();
}

bool CSueForPeaceRequest::CanQueue() const
{
    return IsValid() && offer_.NamesOnlyClaimsBetweenTheSides() && offer_.IsMoneyWithinMeans();
}

std::unique_ptr<CTQEvent> CSueForPeaceRequest::MakePeaceEvent() const
{
    return offer_.MakeRequestEvent(CTQEVT_REQUEST_SUE_FOR_PEACE, CTQID{}, GetId(), GetSender(), GetReceiver(),
                                   GetDate());
}
