/** @file CMobilizeHostRequest.cpp The call to raise the host: its event, texts and the vassal's answer. */
#include "countries/CMobilizeHostRequest.h"

#include "core/GameState.h"
#include "countries/CRequestAnswerer.h"
#include "countries/CTQCountry.h"
#include "events/DiplomacyEvents.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

namespace {

constexpr std::uint32_t kKind = 13;
constexpr std::int32_t kAcceptedMessage = 14;
constexpr std::int32_t kDeclinedMessage = 15;
/// The vassal who refuses his liege's call loses this much loyalty.
constexpr float kRefusalLoyalty = -0.1F;
/// The levy is raised for a liege's accepted call.
constexpr std::int32_t kLiegeLevy = 1;

} // namespace

void CMobilizeHostRequest::PostRequestEvent() const
{
    PostToServer(MakeRequestEvent<CTQSimpleRequestEvent>(CTQEVT_REQUEST_MOBILIZE_HOST));
}

void CMobilizeHostRequest::BroadcastRequestEvent() const
{
    PostToReceiver(MakeRequestEvent<CTQSimpleRequestEvent>(CTQEVT_REQUEST_MOBILIZE_HOST));
}

void CMobilizeHostRequest::OnAnswer(std::int32_t answer)
{
    CTQCountry* sender = GetFromCountry();
    CTQCountry* receiver = GetToCountry();
    if (sender == nullptr || receiver == nullptr) {
        return;
    }
    if (answer == 1) {
        if (!IsServer()) {
            return;
        }
        // An occupied province cannot be raised, and one whose division stands already
        // has nothing left to give.
        for (const std::int32_t id : receiver->GetDemesne()) {
            CProvince* province = GetProvince(id);
            if (province != nullptr && province->GetController() == province->GetOwner()
                && province->GetDivision() == nullptr) {
                sender->PostMobilizeProvinceEvent(id, kLiegeLevy);
            }
        }
    } else if (answer == 0) {
        CCharacter* vassal = receiver->GetRuler();
        if (vassal == nullptr) {
            return;
        }
        vassal->AddLoyalty(kRefusalLoyalty);
        CCharacter* liege = sender->GetRuler();
        const CTitle* title = vassal->GetPrimaryTitle();
        if (IsServer() && liege != nullptr && title != nullptr) {
            liege->PostCreateClaimEvent(static_cast<std::int32_t>(title->GetIndex()));
        }
    }
}

void CMobilizeHostRequest::ShowAnswer(std::int32_t answer) const
{
    ShowPlainAnswer(answer, kAcceptedMessage, kDeclinedMessage);
}

void CMobilizeHostRequest::GetQuestionTexts(QuestionLines& lines) const
{
    GetPlainQuestion(lines, "MOBHOST", true);
}

std::uint32_t CMobilizeHostRequest::GetKind() const
{
    return kKind;
}

void CMobilizeHostRequest::GetCurrentInfo(std::string& text) const
{
    GetPlainCurrentInfo(text, "MOBHOST_CURR_INFO");
}

void CMobilizeHostRequest::AskCountry(CRequestAnswerer& country)
{
    country.AnswerMobilizeHostRequest(*this);
}
