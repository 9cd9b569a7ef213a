/** @file CRevokeTitleRequest.cpp A liege's demand for a title: its event, texts and what either answer costs. */
#include "countries/CRevokeTitleRequest.h"

#include "core/ControllerTable.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "countries/CRequestAnswerer.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "countries/LocalPlayerCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/DiplomacyEvents.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/CharacterMessages.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <vector>

namespace {

// Carries a liege's demand for a title from event to outcome. The request keeps only the title's
// id, which travels in the event and is looked up again at each use, so a title that no longer
// resolves shows up as null. OnAnswer first lowers the loyalty of the liege's vassals, then hands
// over to GiveUp or Refuse, and last tests whether the vassal country has any land left. Score,
// loyalty and holder changes run wherever OnAnswer runs, while claim and war events are posted by
// the server alone.
constexpr std::uint32_t kKind = 66;
constexpr std::int32_t kAcceptedMessage = 67;
constexpr std::int32_t kDeclinedMessage = 68;
/// Every vassal of a liege who demands a title fears for his own.
constexpr float kVassalFear = -0.25F;
/// Badboy of taking a county, and of taking a higher title.
constexpr float kCountyBadboy = 1.0F;
constexpr float kHigherTitleBadboy = 0.75F;
/// The vassal who gives in is the more loyal for it.
constexpr float kYieldLoyalty = 0.5F;
/// The chance in 100 that a computer liege refused goes to war: the base, less this
/// much for each unit of the vassal's loyalty.
constexpr float kWarChanceBase = 100.0F;
constexpr float kWarChanceLoyaltySlope = -33.0F;
/// While one of its vassals is this loyal or less, the liege keeps the peace.
constexpr float kWarLoyaltyFloor = 0.7F;

/// A county ruler's primary title, else null.
const CTitle* PrimaryCounty(const CCharacter& character)
{
    // A count who also holds a duchy as primary title gives null here, so GiveUp passes him over
    // when it sorts out the counts.
    const CTitle* primary = character.GetPrimaryTitle();
    return primary != nullptr && primary->IsCounty() ? primary : nullptr;
}

/// The ruler's vassal rulers other than the one excluded, in list order.
std::vector<CCharacter*> VassalRulersBut(CCharacter& ruler, const CCharacter* excluded)
{
    // The list is a copy: GiveUp calls SetLiege on its members while walking it, which could
    // otherwise change the vassal list under the loop.
    std::vector<CCharacter*> rulers;
    for (const CRef<CCharacter>& ref : ruler.GetVassals()) {
        CCharacter* vassal = ref.Get();
        if (vassal != nullptr && vassal != excluded) {
            rulers.push_back(vassal);
        }
    }
    return rulers;
}

/// The lowest loyalty among the rulers of the country's vassals, from 1.0.
float LowestVassalLoyalty(CTQCountry& country)
{
    // A country without vassal rulers yields 1.0, which is above kWarLoyaltyFloor and so does not
    // hold back a war.
    float lowest = 1.0F;
    for (const std::int32_t slot : country.GetVassals()) {
        const CTQCountry* vassal = GetCountryAt(slot);
        if (vassal != nullptr && vassal->GetRuler() != nullptr) {
            lowest = std::min(lowest, vassal->GetRuler()->GetLoyalty());
        }
    }
    return lowest;
}

} // namespace

CRevokeTitleRequest::CRevokeTitleRequest(std::int32_t sender, std::int32_t receiver, CTQID title)
    : CRequest(sender, receiver), title_(title)
{
}

CRevokeTitleRequest::CRevokeTitleRequest(const CTQEvent& event) : CRequest(event)
{
    // Reads back the field that MakeRevokeEvent sets; the base class has already taken the shared
    // request fields from the same event.
    title_ = CTQOneIdRequestEvent(event).Get(CTQOneIdRequestEventData::target);
}

void CRevokeTitleRequest::PostRequestEvent() const
{
    PostToServer(MakeRevokeEvent());
}

void CRevokeTitleRequest::BroadcastRequestEvent() const
{
    PostToReceiver(MakeRevokeEvent());
}

// 1 is the value that OnAnswer and ShowAnswer take as consent; any other answer counts as a
// refusal.
std::int32_t CRevokeTitleRequest::GetDefaultAnswer() const
{
    // Silence before one's liege is consent.
    return 1;
}

void CRevokeTitleRequest::OnAnswer(std::int32_t answer)
{
    CTQCountry* liegeCountry = GetFromCountry();
    CTQCountry* vassalCountry = GetToCountry();
    CTitle* title = GetTitle();
    if (liegeCountry == nullptr || vassalCountry == nullptr || title == nullptr) {
        return;
    }
    // The loss of loyalty comes before the answer is carried out and whatever the answer is.
    // Refuse therefore weighs war by the lowered loyalties, and a vassal in this list who yields
    // loses 0.25 here and gains 0.5 in GiveUp.
    for (const std::int32_t slot : liegeCountry->GetVassals()) {
        const CTQCountry* country = GetCountryAt(slot);
        if (country != nullptr && country->GetRuler() != nullptr) {
            country->GetRuler()->AddLoyalty(kVassalFear);
        }
    }
    if (answer == 1) {
        GiveUp(*liegeCountry, *vassalCountry, *title);
    } else {
        Refuse(*liegeCountry, *vassalCountry, *title);
    }
    // Tested after the answer has been applied, because handing over the title may have taken the
    // vassal's last province. The vassal country is not touched again after the annexation.
    if (vassalCountry->GetDemesne().IsEmpty()) {
        liegeCountry->Annex(vassalCountry->GetId().number, false);
    }
    RefreshMapForLocalPlayer();
}

void CRevokeTitleRequest::ShowAnswer(std::int32_t answer) const
{
    const std::string receiver = ReceiverRulerName();
    const std::string title = TitleName();
    PostCharacterMessage(answer == 1 ? kAcceptedMessage : kDeclinedMessage, GetLocalPlayerSlot(), "",
                         receiver.c_str(), title.c_str());
}

void CRevokeTitleRequest::GetQuestionTexts(QuestionLines& lines) const
{
    const std::string ruler = SenderRulerName();
    const std::string title = TitleName();
    const std::string date = AnswerDateText();
    lines[0] = FormatText(LookupText("REVOKE_TITLE_HEADER"), "");
    lines[1] = FormatText(LookupText("REVOKE_TITLE_1"));
    lines[2] = FormatText(LookupText("REVOKE_TITLE_2"), ruler.c_str());
    lines[3] = FormatText(LookupText("REVOKE_TITLE_3"));
    lines[4] = FormatText(LookupText("REVOKE_TITLE_4"), title.c_str());
    lines[5] = FormatText(LookupText("REVOKE_TITLE_5"));
    lines[6] = FormatText(LookupText("REVOKE_TITLE_6"), date.c_str());
}

std::uint32_t CRevokeTitleRequest::GetKind() const
{
    return kKind;
}

void CRevokeTitleRequest::GetCurrentInfo(std::string& text) const
{
    const std::string title = TitleName();
    const std::string ruler = ReceiverRulerName();
    const std::string date = AnswerDateText();
    text = FormatText(LookupText("REVOKE_CURR_INFO"), title.c_str(), ruler.c_str(), date.c_str());
}

void CRevokeTitleRequest::AskCountry(CRequestAnswerer& country)
{
    country.AnswerRevokeTitleRequest(*this);
}

bool CRevokeTitleRequest::CanAccept() const
{
    const CTitle* title = GetTitle();
    const CCharacter* holder = title != nullptr ? title->GetHolder() : nullptr;
    const CTQCountry* receiver = GetToCountry();
    // A title without a holder passes, and so does an id that finds no title, which leaves the
    // decision to IsValid. A title held by someone other than the receiver's ruler fails, as it
    // does when the receiver is gone.
    if (holder != nullptr && (receiver == nullptr || holder != receiver->GetRuler())) {
        return false;
    }
    return IsValid();
}

CTitle* CRevokeTitleRequest::GetTitle() const
{
    return GetTitleById(title_);
}

std::unique_ptr<CTQEvent> CRevokeTitleRequest::MakeRevokeEvent() const
{
    auto event = MakeRequestEvent<CTQOneIdRequestEvent>(CTQEVT_REQUEST_REVOKE_TITLE);
    event->Set(CTQOneIdRequestEventData::target, title_);
    return event;
}

std::string CRevokeTitleRequest::TitleName() const
{
    const CTitle* title = GetTitle();
    const CTQCountry* receiver = GetToCountry();
    const CCharacter* holder = receiver != nullptr ? receiver->GetRuler() : nullptr;
    // The full name is worded for its holder, so without a ruler in the receiving country there is
    // no name to build and the texts get an empty string.
    return title != nullptr && holder != nullptr ? title->GetFullName(*holder) : std::string();
}

void CRevokeTitleRequest::GiveUp(CTQCountry& liegeCountry, CTQCountry& vassalCountry, CTitle& title)
{
    CCharacter* liege = liegeCountry.GetRuler();
    CCharacter* vassal = vassalCountry.GetRuler();
    // Taking a title from an ecclesiastical ruler costs the liege the title's scaled value in the
    // third part of his score; no other vassal brings this cost.
    if (vassal != nullptr && liege != nullptr && vassal->IsEcclesiasticalRuler()) {
        liege->AddScore(CSimpleScore(0.0F, 0.0F, -title.GetScaledValue()));
    }
    const float badboy = title.IsCounty() ? kCountyBadboy : kHigherTitleBadboy;
    // The sum is kept from going below zero: a badboy of -1.5 plus 1.0 for a county would be -0.5
    // and is stored as 0.
    liegeCountry.SetBadboy(std::max(liegeCountry.GetBadboy() + badboy, 0.0F));
    // The counts who held of the duchy, taken before it changes hands.
    std::vector<CCharacter*> dependants;
    if (title.IsDuchy() && vassal != nullptr) {
        for (CCharacter* count : VassalRulersBut(*vassal, liege)) {
            const CTitle* county = PrimaryCounty(*count);
            // Only counts whose county has this very title as its liege title are kept; the former
            // duke's other vassals are not in this list.
            if (county != nullptr && county->GetLiegeTitle() == &title) {
                dependants.push_back(count);
            }
        }
    }
    if (liege != nullptr) {
        // Without a liege ruler the title stays where it is, though the vassal's score, claim and
        // loyalty below still change.
        title.SetHolder(liege);
    }
    if (vassal == nullptr) {
        return;
    }
    // Those of the duchy's counts outside it stay with the former duke while he keeps
    // land and a higher title; those inside follow the duchy to the liege.
    const CTitle* primary = vassal->GetPrimaryTitle();
    // This step comes before the test by province below, which may move some of the same counts on
    // to the liege. A former duke left with counties only, or without land, gets none of them back
    // here.
    if (!vassalCountry.GetDemesne().IsEmpty() && primary != nullptr && !primary->IsCounty()) {
        for (CCharacter* count : dependants) {
            count->SetLiege(vassal);
        }
    }
    if (title.IsDuchy() && liege != nullptr) {
        // The vassal list is read afresh, so it reflects the SetLiege calls above. A count who was
        // just given back to the former duke but whose province lies in the duchy ends up under
        // the liege.
        for (CCharacter* count : VassalRulersBut(*vassal, liege)) {
            const CTitle* county = PrimaryCounty(*count);
            // A county's id number serves as the number of its province, and the province's duchy
            // id is compared with the title's index.
            const CProvince* province = county != nullptr ? GetProvince(static_cast<std::int32_t>(county->GetIdNumber()))
                                                          : nullptr;
            if (province != nullptr && province->GetDuchyId() == static_cast<std::int32_t>(title.GetIndex())) {
                count->SetLiege(liege);
            }
        }
    }
    // The guard keeps other machines that carry out the same answer from posting the claim a
    // second time.
    if (IsServer()) {
        vassal->PostCreateClaimEvent(static_cast<std::int32_t>(title.GetIndex()));
    }
    vassal->AddScore(CSimpleScore(0.0F, -title.GetValue(), 0.0F));
    vassal->AddLoyalty(kYieldLoyalty);
}

void CRevokeTitleRequest::Refuse(CTQCountry& liegeCountry, CTQCountry& vassalCountry, const CTitle& title)
{
    CCharacter* liege = liegeCountry.GetRuler();
    // Without a liege ruler a refusal has no effect at all: no score is lost, no claim is made and
    // no war begins.
    if (liege == nullptr) {
        return;
    }
    liege->AddScore(CSimpleScore(0.0F, -title.GetValue(), 0.0F));
    if (!IsServer()) {
        return;
    }
    liege->PostCreateClaimEvent(static_cast<std::int32_t>(title.GetIndex()));
    const CCharacter* vassal = vassalCountry.GetRuler();
    // A liege played by a human gets the claim but is not sent to war by the roll below.
    if (!liegeCountry.IsAI() || vassal == nullptr) {
        return;
    }
    const float lowest = LowestVassalLoyalty(liegeCountry);
    const int roll = GameRand() % 100;
    // The chance is 100 - 33 * loyalty. A vassal at 0.8 gives 73.6, so rolls 0 to 73 pass, 74 in
    // 100; at 1.0 it is 67 in 100. One vassal ruler at 0.7 or less stops the war whatever the
    // roll.
    if (static_cast<float>(roll) < kWarChanceBase + kWarChanceLoyaltySlope * vassal->GetLoyalty()
        && lowest > kWarLoyaltyFloor) {
        liegeCountry.PostReqSetupWarEvent(vassalCountry.GetId().number, false, false);
    }
}
