/** @file CPeaceOffer.cpp The peace terms: building them, carrying them in a request, their worth and their texts. */
#include "military/CPeaceOffer.h"

#include "core/CRef.h"
#include "core/CountrySlots.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/CTQPeaceRequestEvent.h"
#include "military/CWar.h"
#include "realm/CAttributeTuple.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace {

/// Gold is worth a point of peace value for every 500.
constexpr float kGoldPerPoint = 500.0F;
/// Amounts of gold closer to 0 than this are no payment.
constexpr float kLeastPayment = 0.1F;
/// Bytes a claim id takes in a request event.
constexpr std::uint32_t kPackedIdSize = 8;

// A null object gives the default id, which this file uses for "nobody". CPeaceOfferFromEvent
// compares against it to find out whether a party exists.
CTQID IdOf(const CIdentity* object)
{
    return object != nullptr ? object->GetId() : CTQID{};
}

// Both a slot without a country and a country without a ruler end in the default id, so callers
// need a single test for either case.
CTQID RulerIdOf(std::int32_t slot)
{
    const CTQCountry* country = GetCountryAt(slot);
    return country != nullptr ? IdOf(country->GetRuler()) : CTQID{};
}

// Copies the ids in list order into contiguous memory, which the spans in MakeRequestEvent need.
std::vector<CTQID> ToVector(const CList<CTQID>& list)
{
    std::vector<CTQID> ids;
    for (const CTQID& id : list) {
        ids.push_back(id);
    }
    return ids;
}

float DiplomacyFactorOf(const CTQCountry& country)
{
    return country.GetCouncilAttributes().GetDiplomacyFactor();
}

/// The worth of the claims' titles (or of the claims themselves) times the factor,
/// passing over ids that name no claim.
template <typename ValueOf>
float SumOfClaims(const CList<CTQID>& ids, float factor, ValueOf valueOf)
{
    float sum = 0.0F;
    for (const CTQID& id : ids) {
        if (const CClaim* claim = GetClaimById(id)) {
            // Ids are not checked for repeats: a claim listed twice is counted twice.
            sum += factor * valueOf(*claim);
        }
    }
    return sum;
}

float ClaimValue(const CClaim& claim)
{
    return claim.GetValue();
}

// A claim without a title adds nothing to the sum.
float TitleValue(const CClaim& claim)
{
    const CTitle* title = claim.GetTitle();
    return title != nullptr ? title->GetValue() : 0.0F;
}

/// The titles of the claims, highest tier first, named as sentences; missing claims
/// are passed over.
std::string ClaimTitlesText(const CList<CTQID>& ids)
{
    std::vector<CTitle*> titles;
    for (const CTQID& id : ids) {
        const CClaim* claim = GetClaimById(id);
        if (CTitle* title = claim != nullptr ? claim->GetTitle() : nullptr) {
            titles.push_back(title);
        }
    }
    // The stable sort keeps titles of equal tier in the order the offer lists them, so the same
    // terms read the same each time.
    std::stable_sort(titles.begin(), titles.end(),
                     [](const CTitle* a, const CTitle* b) { return CompareTitleTiers(*a, *b); });
    CList<CTitle*> sorted;
    for (CTitle* title : titles) {
        sorted.AddTail(title);
    }
    // The sentences end in a blank that each part of the terms adds itself.
    std::string text = CCharacter::GetTitleNamesText(sorted);
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// The result goes straight into a formatted text as a string argument, so a missing character must
// give an empty string and not a null pointer.
const char* PronounOf(const CCharacter* character)
{
    return character != nullptr ? character->GetPossessivePronoun() : "";
}

/// The character belongs to the realm headed by the top country.
bool IsOfRealm(const CCharacter* character, const CTQCountry* top)
{
    // The test of top matters: without it, a character with no top country would match a realm
    // that does not exist.
    return character != nullptr && top != nullptr && character->GetTopCountry() == top;
}

/// Every existing claim of the ids is one of the claimant's realm on a title held in
/// the holder's realm.
bool ClaimsLieBetween(const CList<CTQID>& ids, const CTQCountry* claimants, const CTQCountry* holders)
{
    // An empty list passes, and so does one whose claims are all gone. A claim that exists but has
    // no title fails, because its holder is then null and belongs to no realm.
    for (const CTQID& id : ids) {
        const CClaim* claim = GetClaimById(id);
        if (claim == nullptr) {
            continue;
        }
        const CTitle* title = claim->GetTitle();
        if (!IsOfRealm(claim->GetClaimant(), claimants) ||
            !IsOfRealm(title != nullptr ? title->GetHolder() : nullptr, holders)) {
            return false;
        }
    }
    return true;
}

} // namespace

// Only ids are kept, never pointers, so an offer can outlive its war and its parties. The getters
// look the objects up again and give null once they are gone.
CPeaceOffer::CPeaceOffer(const CWar* war, const CCharacter* offerer, const CCharacter* receiver)
    : war_(IdOf(war)), offerer_(IdOf(offerer)), receiver_(IdOf(receiver))
{
}

// The record names countries by slot, not characters, so the parties are whoever rules those
// countries at the moment of reading. If either ruler is missing, both party ids stay empty, while
// the war, the money and the claim lists are still filled in.
CPeaceOffer CPeaceOffer::CPeaceOfferFromEvent(const CTQEvent& event)
{
    using D = CTQPeaceRequestEventData;
    const CTQPeaceRequestEvent record(event);
    CPeaceOffer offer;
    offer.war_ = record.Get(D::war);
    offer.money_ = record.Get(D::score);
    const CTQID offerer = RulerIdOf(record.Get(D::sender));
    const CTQID receiver = RulerIdOf(record.Get(D::receiver));
    // Amounts that are no numbers could never be paid: such terms name no parties and
    // so are valid nowhere.
    const bool finite = std::isfinite(offer.money_.GetGold()) && std::isfinite(offer.money_.GetPrestige()) &&
                        std::isfinite(offer.money_.GetPiety());
    if (finite && offerer != CTQID{} && receiver != CTQID{}) {
        offer.offerer_ = offerer;
        offer.receiver_ = receiver;
    }
    // The runs follow each other in the record; a peer's counts that claim more than
    // the record holds end at its last entry.
    const std::array<CList<CTQID>*, 4> lists{&offer.offererRenounces_, &offer.offererGains_,
                                             &offer.receiverRenounces_, &offer.receiverGains_};
    const std::uint32_t total = record.Get(D::count);
    std::uint32_t entry = 0;
    for (std::size_t list = 0; list < lists.size(); ++list) {
        const std::uint32_t count = record.Get(D::kSubCounts[list]);
        // The entry index runs on across the four lists and is not reset, since each run starts
        // where the one before it ended. With a total of 5 and counts of 2, 2, 3 and 1, the lists
        // receive 2, 2, 1 and 0 ids.
        for (std::uint32_t i = 0; i < count && entry < total; ++i) {
            lists[list]->AddTail(record.Get(D::ids.At(entry++)));
        }
    }
    return offer;
}

std::unique_ptr<CTQEvent> CPeaceOffer::MakeRequestEvent(std::uint32_t type, const CTQID& addressee,
                                                        const CTQID& request, std::int32_t sender,
                                                        std::int32_t target, const CDate& date) const
{
    // The order of the four lists must match the one CPeaceOfferFromEvent reads, or gains and
    // renunciations would change places on the other side. The spans below point into these
    // vectors, so the vectors must stay alive until the event has been built.
    const std::array<std::vector<CTQID>, 4> ids{ToVector(offererRenounces_), ToVector(offererGains_),
                                                ToVector(receiverRenounces_), ToVector(receiverGains_)};
    const std::array<std::span<const CTQID>, 4> lists{ids[0], ids[1], ids[2], ids[3]};
    return std::make_unique<CTQPeaceRequestEvent>(type, addressee, request, sender, target, date, war_, money_,
                                                  lists);
}

std::uint32_t CPeaceOffer::GetPackedSize() const
{
    // Counts ids as listed, including those whose claim no longer exists, because MakeRequestEvent
    // packs them too. Two ids in one list and one in another take 24 bytes.
    return (offererRenounces_.GetCount() + offererGains_.GetCount() + receiverRenounces_.GetCount() +
            receiverGains_.GetCount()) *
           kPackedIdSize;
}

// The war is looked up anew on each call, so a null result is normal for an old offer and has to
// be checked before use.
CWar* CPeaceOffer::GetPeaceOfferWar() const
{
    return CRef<CWar>(war_).Get();
}

CCharacter* CPeaceOffer::GetOfferer() const
{
    return CRef<CCharacter>(offerer_).Get();
}

CCharacter* CPeaceOffer::GetReceiver() const
{
    return CRef<CCharacter>(receiver_).Get();
}

void CPeaceOffer::AddOffererGains(const CClaim& claim)
{
    offererGains_.AddTail(claim.GetId());
}

void CPeaceOffer::AddOffererRenounces(const CClaim& claim)
{
    offererRenounces_.AddTail(claim.GetId());
}

void CPeaceOffer::AddReceiverRenounces(const CClaim& claim)
{
    receiverRenounces_.AddTail(claim.GetId());
}

// Takes a bare id, unlike the other three, so the claim need not be at hand as an object. As with
// the others, nothing stops the same id from being added twice.
void CPeaceOffer::AddReceiverGains(const CTQID& claim)
{
    receiverGains_.AddTail(claim);
}

// The methods that weigh the terms call this first and then use both countries without testing
// them for null, so the country checks at the end must stay.
bool CPeaceOffer::IsValid() const
{
    const CWar* war = GetPeaceOfferWar();
    const CCharacter* offerer = GetOfferer();
    const CCharacter* receiver = GetReceiver();
    if (war == nullptr || !war->IsActive() || offerer == nullptr || receiver == nullptr) {
        return false;
    }
    const CCharacter* attacker = war->GetAttacker();
    const CCharacter* defender = war->GetDefender();
    // Either party may be the attacker: the test only asks that attacker and defender are both
    // found among offerer and receiver.
    if ((attacker != offerer && attacker != receiver) || (defender != offerer && defender != receiver)) {
        return false;
    }
    const CTQCountry* offering = CCharacter::CountryOf(offerer);
    const CTQCountry* receiving = CCharacter::CountryOf(receiver);
    return offering != nullptr && receiving != nullptr && !offering->IsId(kNoneSlot) && !receiving->IsId(kNoneSlot);
}

bool CPeaceOffer::NamesOnlyClaimsBetweenTheSides() const
{
    CTQCountry* offering = CCharacter::CountryOf(GetOfferer());
    CTQCountry* receiving = CCharacter::CountryOf(GetReceiver());
    // Comparing top lieges lets claims and titles of vassals count for their side's realm. Where a
    // party has no country the top stays null, and any list that names an existing claim then
    // fails.
    const CTQCountry* offerers = offering != nullptr ? offering->GetTopLiege() : nullptr;
    const CTQCountry* receivers = receiving != nullptr ? receiving->GetTopLiege() : nullptr;
    // A side's gains and renunciations are checked in the same direction, as both name claims of
    // its own realm on titles held by the other. Only the two realms swap places for the
    // receiver's lists.
    return ClaimsLieBetween(offererGains_, offerers, receivers) &&
           ClaimsLieBetween(offererRenounces_, offerers, receivers) &&
           ClaimsLieBetween(receiverGains_, receivers, offerers) &&
           ClaimsLieBetween(receiverRenounces_, receivers, offerers);
}

bool CPeaceOffer::IsMoneyWithinMeans() const
{
    const CCharacter* offerer = GetOfferer();
    const CCharacter* receiver = GetReceiver();
    if (offerer == nullptr || receiver == nullptr) {
        return false;
    }
    const float gold = money_.GetGold();
    // Positive gold is paid by the receiver, negative by the offerer, and the comparison for the
    // side that does not pay holds by itself. A receiver with 250 cannot be asked for 300. Raising
    // a debt to 0 keeps terms without gold acceptable for a party at -50, which would otherwise
    // fail because 0 is more than -50.
    return gold <= std::max(receiver->GetScore().GetGold(), 0.0F) &&
           -gold <= std::max(offerer->GetScore().GetGold(), 0.0F);
}

float CPeaceOffer::GetPeaceOfferValue() const
{
    if (!IsValid()) {
        return 0.0F;
    }
    const float offering = DiplomacyFactorOf(*CCharacter::CountryOf(GetOfferer()));
    const float receiving = DiplomacyFactorOf(*CCharacter::CountryOf(GetReceiver()));
    // What the offerer wins is weighted by r, what it loses by q, and gold by neither. Given up
    // claims count at the claim's value, enforced ones at the title's. With factors of 2 for the
    // offerer and 1 for the receiver, r is 0.5 and q is 2: renouncing a claim worth 3 gives -6,
    // gaining a title worth 10 gives +5, a claim worth 4 renounced by the receiver gives +2, and
    // 1000 gold gives +2, in total 3.
    const float r = receiving / offering;
    const float q = offering / receiving;
    float value = 0.0F;
    value -= SumOfClaims(offererRenounces_, q, ClaimValue);
    value += SumOfClaims(offererGains_, r, TitleValue);
    value += SumOfClaims(receiverRenounces_, r, ClaimValue);
    value -= SumOfClaims(receiverGains_, q, TitleValue);
    return value + money_.GetGold() / kGoldPerPoint;
}

float CPeaceOffer::GetPeaceOfferBalance() const
{
    if (!IsValid()) {
        return 0.0F;
    }
    CCharacter* offerer = GetOfferer();
    CTQCountry* offering = CCharacter::CountryOf(offerer);
    CTQCountry* receiving = CCharacter::CountryOf(GetReceiver());
    const std::int32_t receivingSlot = receiving->GetId().number;
    const std::int32_t offeringSlot = offering->GetId().number;
    // The war is searched for by the opposing country's slot, not taken from the offer's own war
    // id, and the score below comes from the war found here.
    CWar* war = offering->FindWarWith(receivingSlot);
    if (war == nullptr) {
        return 0.0F;
    }
    // The war score is counted from the attacker's side, so its sign is turned when the offerer is
    // the defender.
    const float score = war->GetAttacker() == offerer ? war->GetWarScore() : -war->GetWarScore();
    const float value = GetPeaceOfferValue();
    // The result has two meanings. With a claim on either side, a score of 40 and terms worth 25
    // give 15, the part still unclaimed; with no claim between them the same terms give 25. Terms
    // worth -5 give -5 in both cases.
    if ((!offering->HasClaimOn(receivingSlot) && !receiving->HasClaimOn(offeringSlot)) || value <= 0.0F) {
        return value;
    }
    return score - value;
}

std::string CPeaceOffer::DescribeForMessage() const
{
    const CCharacter* offerer = GetOfferer();
    const CCharacter* receiver = GetReceiver();
    const std::string offererName = CCharacter::FullNameOf(offerer);
    const std::string receiverName = CCharacter::FullNameOf(receiver);
    std::string text;
    // A list without ids adds no sentence at all. The closing blank keeps the parts apart, since
    // ClaimTitlesText strips its own.
    const auto part = [&text](const std::string& words, const CList<CTQID>& ids) {
        if (!ids.IsEmpty()) {
            text += words + ClaimTitlesText(ids) + " ";
        }
    };
    part(FormatText(LookupText("POPUP_PEACE_YIELD"), receiverName.c_str(), PronounOf(receiver)), receiverRenounces_);
    part(FormatText(LookupText("POPUP_PEACE_GIVEN"), receiverName.c_str()), receiverGains_);
    part(FormatText(LookupText("POPUP_PEACE_YIELD"), offererName.c_str(), PronounOf(offerer)), offererRenounces_);
    // The text names the party alone, whoever gains.
    part(FormatText(LookupText("POPUP_PEACE_GIVEN"), offererName.c_str()), offererGains_);
    const float gold = money_.GetGold();
    // The sign decides which party is named as paying, and the amount is then shown as positive.
    // The cast drops the fraction, so -250.7 names the offerer with 250.
    if (gold < -kLeastPayment) {
        text += FormatText(LookupText("POPUP_PEACE_INDEMNITIES"), offererName.c_str(), static_cast<int>(-gold)) + " ";
    } else if (gold > kLeastPayment) {
        text += FormatText(LookupText("POPUP_PEACE_INDEMNITIES"), receiverName.c_str(), static_cast<int>(gold)) + " ";
    } else if (HasNoClaims()) {
        text += FormatText(LookupText("POPUP_PEACE_WHITE")) + " ";
    }
    return text;
}

std::string CPeaceOffer::DescribeForReceiver() const
{
    std::string text;
    const auto part = [&text](const char* key, const CList<CTQID>& ids) {
        if (!ids.IsEmpty()) {
            text += FormatText(LookupText(key)) + ClaimTitlesText(ids) + "\n";
        }
    };
    // The text speaks for the receiver, so the receiver's lists go with the WE keys and the
    // offerer's with the THEY keys. Swapping them would tell the player the opposite of the terms.
    part("POPUP_PEACE_WE_YIELD", receiverRenounces_);
    part("POPUP_PEACE_WE_CLAIM", receiverGains_);
    part("POPUP_PEACE_THEY_YIELD", offererRenounces_);
    part("POPUP_PEACE_THEY_CLAIM", offererGains_);
    // Whole pieces of gold, to the nearest, whichever way they go.
    const float gold = money_.GetGold();
    if (gold > kLeastPayment) {
        // Adding a half before the cast rounds a positive amount to the nearest whole: 250.4 shows
        // 250 and 250.5 shows 251. The cast truncates toward zero, which is why the branch for
        // negative gold turns the sign before adding the half.
        text += FormatText(LookupText("POPUP_PEACE_WE_PAY"), static_cast<int>(gold + 0.5F)) + "\n";
    } else if (gold < -kLeastPayment) {
        text += FormatText(LookupText("POPUP_PEACE_THEY_PAY"), static_cast<int>(-gold + 0.5F)) + "\n";
    } else if (HasNoClaims()) {
        text += FormatText(LookupText("POPUP_PEACE_WHITE")) + "\n";
    }
    return text;
}

// Looks at the ids alone: a list whose claims have all vanished still counts as a term, and the
// offer is then not described as a white peace.
bool CPeaceOffer::HasNoClaims() const
{
    return offererGains_.IsEmpty() && offererRenounces_.IsEmpty() && receiverGains_.IsEmpty() &&
           receiverRenounces_.IsEmpty();
}
