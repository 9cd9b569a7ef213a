/** @file CSueForPeaceRequest.cpp The peace offer: its event, texts, when it must be accepted, and the peace it makes. */
#include "countries/CSueForPeaceRequest.h"

#include "core/ControllerTable.h"
#include "countries/CRequestAnswerer.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/CTQPeaceRequestEvent.h"
#include "events/EventTypes.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/CharacterMessages.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <span>
#include <vector>

namespace {

constexpr std::uint32_t kKind = 63;
constexpr std::int32_t kAcceptedMessage = 64;
constexpr std::int32_t kDeclinedMessage = 65;

CTQID RulerIdOf(const CTQCountry* country)
{
    return country != nullptr && country->GetRuler() != nullptr ? country->GetRuler()->GetId() : CTQID{};
}

std::string FullName(const CCharacter* character)
{
    return character != nullptr ? character->GetFullName() : std::string();
}

} // namespace

CSueForPeaceRequest::CSueForPeaceRequest(std::int32_t sender, std::int32_t receiver, const SPeaceOffer& offer)
    : CRequest(sender, receiver), offer_(offer)
{
}

CSueForPeaceRequest::CSueForPeaceRequest(const CTQEvent& event)
    : CRequest(event), offer_(CopyPeaceOfferFromEvent(event))
{
    // The event does not carry the two sides' rulers: they are the rulers of the
    // countries that make and receive the offer.
    offer_.offeringRuler = RulerIdOf(GetFromCountry());
    offer_.receivingRuler = RulerIdOf(GetToCountry());
}

void CSueForPeaceRequest::PostRequestEvent() const
{
    // A war that has ended leaves nothing to offer peace in.
    if (GetPeaceOfferWar(offer_) != nullptr) {
        PostToServer(MakePeaceEvent());
    }
}

void CSueForPeaceRequest::BroadcastRequestEvent() const
{
    if (GetPeaceOfferWar(offer_) != nullptr) {
        PostToReceiver(MakePeaceEvent());
    }
}

bool CSueForPeaceRequest::IsForcedAccept() const
{
    const CTQCountry* sender = GetFromCountry();
    const CTQCountry* receiver = GetToCountry();
    const CWar* war = GetPeaceOfferWar(offer_);
    if (sender == nullptr || receiver == nullptr || war == nullptr || !war->IsUnderway(sender->GetRuler())) {
        return false;
    }
    // A country that holds none of its own land has nothing left to refuse with.
    for (const std::int32_t id : receiver->GetDemesne()) {
        const CProvince* province = GetProvince(id);
        if (province != nullptr && province->GetController() == receiver) {
            return false;
        }
    }
    return true;
}

void CSueForPeaceRequest::OnAnswer(std::int32_t answer)
{
    if (answer == 1) {
        ApplyPeaceOffer(offer_);
    }
}

void CSueForPeaceRequest::ShowAnswer(std::int32_t answer) const
{
    const std::string receiving = FullName(GetPeaceOfferReceivingRuler(offer_));
    const std::string offering = FullName(GetPeaceOfferOfferingRuler(offer_));
    PostCharacterMessage(answer == 1 ? kAcceptedMessage : kDeclinedMessage, GetLocalPlayerSlot(), "",
                         receiving.c_str(), offering.c_str());
}

void CSueForPeaceRequest::GetQuestionTexts(QuestionLines& lines) const
{
    const CTQCountry* sender = GetFromCountry();
    if (sender == nullptr || sender->GetRuler() == nullptr) {
        return;
    }
    GetPlainQuestion(lines, "SUE_FOR_PEACE", false);
    lines[5] = GetPeaceOfferText(offer_);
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
    return sender != nullptr && receiver != nullptr && sender->IsAtWarWith(receiver->GetId().number) && IsValid();
}

std::unique_ptr<CTQEvent> CSueForPeaceRequest::MakePeaceEvent() const
{
    std::array<std::vector<CTQID>, 4> terms;
    std::array<std::span<const CTQID>, 4> lists;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        for (const CTQID& id : offer_.terms[i]) {
            terms[i].push_back(id);
        }
        lists[i] = terms[i];
    }
    return std::make_unique<CTQPeaceRequestEvent>(CTQEVT_REQUEST_SUE_FOR_PEACE, CTQID{}, GetId(), GetSender(),
                                                  GetReceiver(), GetDate(), offer_.war, offer_.payment, lists);
}
