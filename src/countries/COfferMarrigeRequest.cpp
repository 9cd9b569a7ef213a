/** @file COfferMarrigeRequest.cpp The marriage offer: its event, texts, the match's checks and the marriage it makes. */
#include "countries/COfferMarrigeRequest.h"

#include "core/CRef.h"
#include "core/ControllerTable.h"
#include "countries/CRequestAnswerer.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/DiplomacyEvents.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "realm/CharacterMessages.h"

namespace {

// Carries an offer to marry two characters, whose ids travel in the event beside the sender and
// receiver. Both constructors, one from ids and one from a received event, leave the request in
// the same state, and MakeMarriageEvent writes the fields that the event constructor reads.
// CanAccept checks the match, and OnAnswer performs the marriage and adds a truce between the
// rulers when two realms are joined. The request keeps ids rather than pointers, so each step
// looks the characters up again and must allow for one that is no longer found.
constexpr std::uint32_t kKind = 56;
/// The yes and no messages for the local player's own offer; the realm's and others'
/// follow each by the player's involvement.
constexpr std::int32_t kAcceptedMessage = 57;
// The accepted types fill 57 to 59, so this block has to start at 60 or later, and the involvement
// added to either base must stay within 0 to 2.
constexpr std::int32_t kDeclinedMessage = 60;

} // namespace

COfferMarrigeRequest::COfferMarrigeRequest(std::int32_t sender, std::int32_t receiver, CTQID first, CTQID second)
    : CRequest(sender, receiver), first_(first), second_(second)
{
    // The portraits follow the order of the ids, first and then second, here and in the event
    // constructor.
    portraits_.AddTail(first_);
    portraits_.AddTail(second_);
}

COfferMarrigeRequest::COfferMarrigeRequest(const CTQEvent& event) : CRequest(event)
{
    // The base constructor has already taken its part from the event; this view of the same event
    // reads the two ids that only a marriage offer carries.
    const CTQTwoIdRequestEvent record(event);
    first_ = record.Get(CTQTwoIdRequestEventData::first);
    second_ = record.Get(CTQTwoIdRequestEventData::second);
    portraits_.AddTail(first_);
    portraits_.AddTail(second_);
}

void COfferMarrigeRequest::PostRequestEvent() const
{
    PostToServer(MakeMarriageEvent());
}

void COfferMarrigeRequest::BroadcastRequestEvent() const
{
    PostToReceiver(MakeMarriageEvent());
}

void COfferMarrigeRequest::OnAnswer(std::int32_t answer)
{
    CCharacter* first = GetFirstCharacter();
    CCharacter* second = GetSecondCharacter();
    // Only the answer 1 weds the two. The null tests also guard the calls below, which use both
    // characters directly.
    if (answer != 1 || first == nullptr || second == nullptr) {
        return;
    }
    // The realms are those the two belong to before the wedding: the marriage itself
    // brings one of them to the other's court.
    const CTQCountry* firstCountry = first->GetCountry();
    const CTQCountry* secondCountry = second->GetCountry();
    CCharacter::Marry(*first, *second);
    // A match between two realms binds their rulers in a truce.
    if (firstCountry == secondCountry || firstCountry == nullptr || secondCountry == nullptr) {
        // A match within one realm needs no truce, and a character without a country leaves no
        // second ruler to bind. The marriage itself has been made by now in either case.
        return;
    }
    CCharacter* firstRuler = firstCountry->GetRuler();
    CCharacter* secondRuler = secondCountry->GetRuler();
    // Either realm may be without a ruler; then the marriage stands without a truce.
    if (firstRuler != nullptr && secondRuler != nullptr) {
        firstRuler->GetOrCreateTruce(secondRuler);
    }
}

void COfferMarrigeRequest::ShowAnswer(std::int32_t answer) const
{
    // With an involvement of 1, an accepted offer posts type 58 and a declined one type 61.
    const std::int32_t type = (answer == 1 ? kAcceptedMessage : kDeclinedMessage) + GetPlayerInvolvement();
    const std::string receiver = ReceiverRulerName();
    const std::string second = CCharacter::FullNameOf(GetSecondCharacter());
    const std::string first = CCharacter::FullNameOf(GetFirstCharacter());
    // The order of the texts is fixed by position: an empty one, the receiver's ruler, then the
    // second character before the first, the reverse of the question's order.
    PostCharacterMessage(type, GetLocalPlayerSlot(), {"", receiver.c_str(), second.c_str(), first.c_str()});
}

void COfferMarrigeRequest::GetQuestionTexts(QuestionLines& lines) const
{
    const std::string ruler = SenderRulerName();
    const std::string first = CCharacter::FullNameOf(GetFirstCharacter());
    const std::string second = CCharacter::FullNameOf(GetSecondCharacter());
    const std::string date = AnswerDateText();
    lines[0] = FormatText(LookupText("OFFERMARRIGE_HEADER"), "");
    lines[1] = FormatText(LookupText("OFFERMARRIGE_1"), ruler.c_str());
    lines[2] = FormatText(LookupText("OFFERMARRIGE_2"));
    lines[3] = FormatText(LookupText("OFFERMARRIGE_3"), first.c_str());
    lines[4] = FormatText(LookupText("OFFERMARRIGE_4"));
    lines[5] = FormatText(LookupText("OFFERMARRIGE_5"), second.c_str());
    lines[6] = FormatText(LookupText("OFFERMARRIGE_6"), date.c_str());
}

std::uint32_t COfferMarrigeRequest::GetKind() const
{
    return kKind;
}

void COfferMarrigeRequest::GetCurrentInfo(std::string& text) const
{
    // Unlike the question, this text names the receiver's ruler, the one whose answer is awaited.
    const std::string ruler = ReceiverRulerName();
    const std::string first = CCharacter::FullNameOf(GetFirstCharacter());
    const std::string second = CCharacter::FullNameOf(GetSecondCharacter());
    const std::string date = AnswerDateText();
    text = FormatText(LookupText("PLEDGE_MARRIAGE_INFO"), ruler.c_str(), first.c_str(), second.c_str(), date.c_str());
}

void COfferMarrigeRequest::AskCountry(CRequestAnswerer& country)
{
    country.AnswerOfferMarrigeRequest(*this);
}

bool COfferMarrigeRequest::CanAccept() const
{
    CCharacter* first = GetFirstCharacter();
    CCharacter* second = GetSecondCharacter();
    // The order matters: both characters must be found before IsAlive is called on them and before
    // they are passed to CanMarry by reference. The base check comes last and still has to agree.
    return first != nullptr && second != nullptr && first->IsAlive() && second->IsAlive()
        && CCharacter::CanMarry(*first, *second) && IsValid();
}

CCharacter* COfferMarrigeRequest::GetFirstCharacter() const
{
    return CRef<CCharacter>(first_).Get();
}

CCharacter* COfferMarrigeRequest::GetSecondCharacter() const
{
    return CRef<CCharacter>(second_).Get();
}

std::unique_ptr<CTQEvent> COfferMarrigeRequest::MakeMarriageEvent() const
{
    // Both post methods build their event here, so the server and the receiver get the same two
    // ids. The order of first and second must hold, because the texts name them by position.
    auto event = MakeRequestEvent<CTQTwoIdRequestEvent>(CTQEVT_REQUEST_OFFER_MARRIGE);
    event->Set(CTQTwoIdRequestEventData::first, first_);
    event->Set(CTQTwoIdRequestEventData::second, second_);
    return event;
}
