/** @file COfferVassalizationRequest.cpp The offer of vassalage: its event, texts and the new vassal it makes. */
#include "countries/COfferVassalizationRequest.h"

#include "core/GameState.h"
#include "countries/CRequestAnswerer.h"
#include "countries/CTQCountry.h"
#include "events/DiplomacyEvents.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kKind = 42;
constexpr std::int32_t kAcceptedMessage = 43;
constexpr std::int32_t kDeclinedMessage = 46;
/// Badboy the new liege takes on for each county of the new vassal.
constexpr float kBadboyPerCounty = 0.75F;
/// Share of the new vassal's title values the liege gains as prestige.
constexpr float kPrestigeShare = 0.5F;

} // namespace

void COfferVassalizationRequest::PostRequestEvent() const
{
    PostToServer(MakeRequestEvent<CTQSimpleRequestEvent>(CTQEVT_REQUEST_OFFER_VASSALIZATION));
}

void COfferVassalizationRequest::BroadcastRequestEvent() const
{
    PostToReceiver(MakeRequestEvent<CTQSimpleRequestEvent>(CTQEVT_REQUEST_OFFER_VASSALIZATION));
}

void COfferVassalizationRequest::OnAnswer(std::int32_t answer)
{
    CTQCountry* liege = GetFromCountry();
    CTQCountry* vassalCountry = GetToCountry();
    CCharacter* vassal = vassalCountry != nullptr ? vassalCountry->GetRuler() : nullptr;
    if (answer != 1 || liege == nullptr || vassal == nullptr) {
        return;
    }
    float value = 0.0F;
    for (CTitle* title : vassal->GetTitles()) {
        if (title->IsCounty()) {
            liege->SetBadboy(std::max(liege->GetBadboy() + kBadboyPerCounty, 0.0F));
        }
        value += title->GetValue();
    }
    AddNegotiationsPrestige(*liege, kPrestigeShare * value);
    // The former liege does not forget what he loses.
    CCharacter* former = vassal->GetLiege();
    if (IsServer() && former != nullptr) {
        for (CTitle* title : vassal->GetTitles()) {
            former->PostCreateClaimEvent(static_cast<std::int32_t>(title->GetIndex()));
        }
    }
    vassal->SetLoyalty(1.0F);
    // A sender left without a ruler has nobody to swear to: the vassal keeps his liege.
    if (CCharacter* lord = liege->GetRuler()) {
        vassal->SetLiege(lord);
    }
}

void COfferVassalizationRequest::ShowAnswer(std::int32_t answer) const
{
    ShowPlainAnswer(answer, kAcceptedMessage, kDeclinedMessage);
}

void COfferVassalizationRequest::GetQuestionTexts(QuestionLines& lines) const
{
    GetPlainQuestion(lines, "OFFERVASSALIZATION", true);
}

std::uint32_t COfferVassalizationRequest::GetKind() const
{
    return kKind;
}

void COfferVassalizationRequest::GetCurrentInfo(std::string& text) const
{
    GetPlainCurrentInfo(text, "PLEDGE_VASSAL_INFO");
}

void COfferVassalizationRequest::AskCountry(CRequestAnswerer& country)
{
    country.AnswerOfferVassalizationRequest(*this);
}
