/** @file CTQAIAnswers.cpp What a computer country answers to each kind of request put to it. */
#include "ai/CAIStats.h"
#include "ai/CTQAI.h"

#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/DiplomacyCheat.h"
#include "core/GameRandom.h"
#include "core/TruncateToInt.h"
#include "countries/CMobilizeHostRequest.h"
#include "countries/COfferAllianceRequest.h"
#include "countries/COfferMarrigeRequest.h"
#include "countries/COfferVassalizationRequest.h"
#include "countries/CPapacy.h"
#include "countries/CPledgeAllegienceRequest.h"
#include "countries/CRevokeTitleRequest.h"
#include "countries/CSueForPeaceRequest.h"
#include "countries/MarriagePrestige.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "world/CProvince.h"
#include "world/ProvinceDistance.h"

#include <algorithm>

namespace {

/// Trait index of a kinslayer.
constexpr int kKinslayer = 26;

// A missing ruler, or one without a primary title, counts as holding no church realm. The pledge
// and vassalization answers both turn a true result into a no.
bool HoldsChurchRealm(const CCharacter* ruler)
{
    const CTitle* title = ruler != nullptr ? ruler->GetPrimaryTitle() : nullptr;
    return title != nullptr && title->IsChurchRealm();
}

/// The switch says yes to a human country.
bool CheatsFor(const CTQCountry& sender)
{
    // The callers that draw test this first, so a granted cheat takes no random number and skips
    // the score and the vetoes inside it.
    return IsDiplomacyCheatOn() && !sender.IsAI();
}

/// 25 for each way the two rulers are parent and child.
float ParenthoodScore(const CCharacter& a, const CCharacter& b)
{
    return (a.IsParentOf(b) ? 25.0F : 0.0F) + (b.IsParentOf(a) ? 25.0F : 0.0F);
}

float DemesneScore(const CTQCountry& sender, const CTQCountry& receiver)
{
    // The receiver's own holdings weigh twice the sender's. With 3 for the sender and 1 for the
    // receiver this gives 15 - 10 = 5; with 2 and 4 it gives 10 - 40 = -30.
    return 5.0F * static_cast<float>(sender.GetDemesne().GetCount())
        - 10.0F * static_cast<float>(receiver.GetDemesne().GetCount());
}

/// The vassal countries of the country whose ruler's primary title is of the tier.
int CountVassalsHolding(CTQCountry& country, bool duchy)
{
    // Walks the country's vassal list and passes over slots without a country, a ruler or a
    // primary title. With the duchy flag false it counts counties instead.
    int count = 0;
    for (const std::int32_t slot : country.GetVassals()) {
        const CTQCountry* vassal = GetCountryAt(slot);
        const CCharacter* ruler = vassal != nullptr ? vassal->GetRuler() : nullptr;
        const CTitle* title = ruler != nullptr ? ruler->GetPrimaryTitle() : nullptr;
        if (title != nullptr && (duchy ? title->IsDuchy() : title->IsCounty())) {
            ++count;
        }
    }
    return count;
}

bool SameDynasty(const CCharacter& a, const CCharacter& b)
{
    // The null test keeps two characters without a dynasty from matching each other, since two
    // null pointers would compare equal.
    return a.GetDynasty() != nullptr && a.GetDynasty() == b.GetDynasty();
}

/// The partner of the ruler belongs to the other's dynasty.
bool PartnerOfDynasty(const CCharacter& ruler, const CCharacter& other)
{
    // Only the first partner is looked up; a further one would not count.
    const CCharacter* partner = CRef<CCharacter>(ruler.GetFirstPartnerId()).Get();
    return partner != nullptr && SameDynasty(*partner, other);
}

float CapitalDistance(const CTQCountry& a, const CTQCountry& b)
{
    const CProvince* from = a.GetCapital();
    const CProvince* to = b.GetCapital();
    // A missing capital gives 0.0, which the alliance score clamps to its smallest deduction for
    // distance.
    return from != nullptr && to != nullptr ? GetProvinceDistance(*from, *to) : 0.0F;
}

} // namespace

int CTQAI::Draw(int modulus)
{
    // With a modulus of 100 the draw runs from 0 to 99. Compared by "less than", a truncated score
    // of 100 or more is a certain yes, and one of 0 or below a certain no.
    return GameRand() % modulus;
}

void CTQAI::Answer(const CRequest& request, std::size_t kind, bool yes)
{
    CAIStats& stats = GetAIStats();
    // The flag picks the array and the kind indexes it, so the kind must be one of the CAIStats
    // kinds.
    ++(yes ? stats.answeredYes : stats.answeredNo)[kind];
    // The request is not deleted here. HandleRequest and AnswerDueRequests delete it once the
    // answer has returned.
    request.PostResponseEvent(yes ? 1 : 0);
}

void CTQAI::AnswerPledgeAllegienceRequest(CPledgeAllegienceRequest& request)
{
    CTQCountry* sender = request.GetFromCountry();
    // What a claimant must beat is our whole realm's levy together with the sender's.
    const float strength = GetRealmLevyTotal() + sender->GetLevyTotal();
    bool threatened = false;
    // Only claimants that the computer does not play count as a threat, and the first one found
    // ends the walk. If our realm raises 5000 and the sender 1000, a claimant with 6001 makes us
    // refuse, while one with exactly 6000 does not.
    for (std::int32_t slot = 0; slot < kCountrySlotCount && !threatened; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        threatened = country != nullptr && !country->IsAI() && country != this
            && country->HasClaimOn(sender->GetId().number) && country->GetRealmLevyTotal() > strength;
    }
    // No draw is made: the same situation gives the same answer each time.
    Answer(request, CAIStats::kPledge, !HoldsChurchRealm(GetRuler()) && !threatened);
}

float CTQAI::GetVassalizationScore(CTQCountry& sender)
{
    const std::int32_t self = GetId().number;
    // Adds up the levies of the countries with a claim on us. The sender is left out, because its
    // own claim is scored separately below.
    float threat = 0.0F;
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        if (country != nullptr && country != &sender && country->HasClaimOn(self)) {
            threat += country->GetLevyTotal();
        }
    }
    const float levy = GetRealmLevyTotal();
    float score = 0.0F;
    if (threat > levy) {
        // The factors run from the highest down and the first match ends the loop, so their order
        // matters. With a threat of 6000 against a levy of 1000, factor 10 fails and factor 5
        // gives 20. A threat above the levy but not above 1.5 times it gives 0 here, yet still
        // opens the bonuses below.
        for (const auto& [factor, value] : {std::pair{10.0F, 25.0F}, {5.0F, 20.0F}, {3.0F, 15.0F}, {2.0F, 10.0F},
                                            {1.5F, 5.0F}}) {
            if (threat > factor * levy) {
                score = value;
                break;
            }
        }
        const CCharacter* ours = GetRuler();
        const CCharacter* theirs = sender.GetRuler();
        if (ours != nullptr && theirs != nullptr) {
            score += ours->GetReligion() == theirs->GetReligion() ? 5.0F : 0.0F;
            score += ours->GetCulture() == theirs->GetCulture() ? 5.0F : 0.0F;
        }
        score += sender.HasClaimOn(self) ? 10.0F : 0.0F;
    }
    // This stands outside the threat test, so a distant sender loses 25 even when nobody threatens
    // us and the score is still 0.
    if (!BordersOn(sender.GetId().number)) {
        score -= 25.0F;
    }
    return score;
}

void CTQAI::AnswerOfferVassalizationRequest(COfferVassalizationRequest& request)
{
    CTQCountry& sender = *request.GetFromCountry();
    const float score = GetVassalizationScore(sender);
    bool yes = false;
    // The church realm is tested before the cheat, so not even the cheat can make it a vassal.
    if (HoldsChurchRealm(GetRuler())) {
        yes = false;
    } else if (CheatsFor(sender)) {
        yes = true;
    } else {
        // A score of 30 against a badboy of 4.5 leaves 25.5, cut to 25, so the draws 0 to 24 say
        // yes: a chance of 25 in 100.
        yes = Draw(100) < TruncateToInt(score - sender.GetBadboy());
    }
    Answer(request, CAIStats::kVassalization, yes);
}

void CTQAI::AnswerOfferMarrigeRequest(COfferMarrigeRequest& request)
{
    CCharacter* suitor = request.GetFirstCharacter();
    CCharacter* bride = request.GetSecondCharacter();
    // GetMarriageScore needs both characters and our ruler, so a missing one is refused before it
    // is called.
    if (suitor == nullptr || bride == nullptr || GetRuler() == nullptr) {
        Answer(request, CAIStats::kMarriage, false);
        return;
    }
    const CTQCountry* suitorCountry = suitor->GetCountry();
    // Unlike CheatsFor, this also lets the cheat work for a suitor who has no country.
    const bool cheat = IsDiplomacyCheatOn() && (suitorCountry == nullptr || !suitorCountry->IsAI());
    Answer(request, CAIStats::kMarriage, cheat || Draw(100) < TruncateToInt(GetMarriageScore(*suitor, *bride)));
}

float CTQAI::GetMarriageScore(CCharacter& suitor, CCharacter& bride)
{
    float score = bride.GetPrimaryTitle() != nullptr ? -200.0F : 0.0F;
    CTQCountry* suitorCountry = suitor.GetCountry();
    // The suitor is judged by his own titles if he rules his country or has no ruler over him;
    // otherwise his country's ruler stands in for him at half weight.
    CCharacter* house = &suitor;
    float weight = 1.0F;
    if (suitorCountry != nullptr && suitorCountry->GetRuler() != nullptr && suitorCountry->GetRuler() != &suitor) {
        house = suitorCountry->GetRuler();
        weight = 0.5F;
    }
    // Only the tier of the primary title counts. A king with 2 kingdoms and 3 duchy vassals brings
    // 200 + 30 = 230 as the suitor himself, but 115 when the suitor is only of his country.
    if (const CTitle* title = house->GetPrimaryTitle(); title != nullptr) {
        CTQCountry* houseCountry = house->GetCountry();
        if (title->IsKingdom()) {
            score += weight * 100.0F * static_cast<float>(house->GetKingdomCount());
            score += houseCountry != nullptr ? weight * 10.0F * CountVassalsHolding(*houseCountry, true) : 0.0F;
        } else if (title->IsDuchy()) {
            score += weight * 75.0F * static_cast<float>(house->GetDuchyCount());
            score += houseCountry != nullptr ? weight * 5.0F * CountVassalsHolding(*houseCountry, false) : 0.0F;
        } else if (title->IsCounty()) {
            score += weight * 50.0F;
        }
    }
    if (suitor.HasTrait(kKinslayer)) {
        score -= 125.0F;
    }
    // For a woman the skill can win back the 50: a skill of 3 adds 60 and leaves her 10 ahead.
    if (bride.GetCourtPosition() != 1) {
        score -= 50.0F;
        if (bride.GetGender() == CCharacter::kFemale) {
            score += 20.0F * bride.GetCourtPositionSkill(bride.GetCourtPosition());
        }
    }
    score += 10.0F * static_cast<float>(suitor.GetTitles().GetCount())
        + 5.0F * static_cast<float>(suitor.GetClaims().GetCount());
    // The prestige part stops growing at 50, reached at a prestige of 250.
    score += std::min(0.2F * GetMarriageRulerPrestige(&bride, &suitor), 50.0F);
    if (bride.GetAge() > 40) {
        score += 33.0F;
    } else if (bride.GetAge() > 30) {
        score += 10.0F;
    }
    // The two bonuses add up, so a father who is both the country's ruler and its top liege's
    // ruler brings 35.
    if (const CCharacter* father = suitor.GetFather(); father != nullptr && suitorCountry != nullptr) {
        score += father == suitorCountry->GetRuler() ? 10.0F : 0.0F;
        score += father == suitorCountry->GetTopLiege()->GetRuler() ? 25.0F : 0.0F;
    }
    // The opinion scales the whole sum, intrigue included. An opinion of 0.5 leaves it unchanged;
    // a sum of 80 at an opinion of 0.25 becomes 60.
    return (score + suitor.GetAttributes().GetIntrigue()) * (GetRuler()->GetTraitOpinionOf(suitor) + 0.5F);
}

void CTQAI::AnswerMobilizeHostRequest(CMobilizeHostRequest& request)
{
    CTQCountry& sender = *request.GetFromCountry();
    // GetHostScore reads both rulers without testing them, so this check must come first.
    if (GetRuler() == nullptr || sender.GetRuler() == nullptr) {
        Answer(request, CAIStats::kHost, false);
        return;
    }
    Answer(request, CAIStats::kHost, CheatsFor(sender) || Draw(100) < TruncateToInt(GetHostScore(sender)));
}

float CTQAI::GetHostScore(CTQCountry& sender)
{
    const CCharacter* ours = GetRuler();
    const CCharacter* theirs = sender.GetRuler();
    float score = sender.IsAtWar() ? 75.0F : 0.0F;
    // A loyalty of 0.3 is neutral: 0.9 adds 30 and 0.1 takes away 10.
    score += (ours->GetLoyalty() - 0.3F) * 50.0F;
    score -= HasClaimOn(sender.GetId().number) ? 20.0F : 0.0F;
    score += ParenthoodScore(*ours, *theirs);
    score += DemesneScore(sender, *this);
    // A war with a steppe realm calls every vassal's host.
    if (sender.IsAtWarWith(kGoldenHordeSlot) || sender.IsAtWarWith(kIlkhanateSlot)) {
        score += 10000.0F;
    }
    if (GetTopLiege() == &sender && IsAtWar()) {
        bool sharesAnEnemy = false;
        // One war whose opponent the sender also fights is enough to set the flag. An opponent
        // without a country is passed over.
        for (CWar* war : GetWars()) {
            const CCharacter* enemy = war->GetOpponent(ours);
            const CTQCountry* country = enemy != nullptr ? enemy->GetCountry() : nullptr;
            sharesAnEnemy = sharesAnEnemy || (country != nullptr && sender.IsAtWarWith(country->GetId().number));
        }
        score += sharesAnEnemy ? 0.0F : 9999.0F;
    }
    // Between two computer countries a loyalty above 0.3 settles it as a yes. At or below 0.3 the
    // other terms decide.
    if (sender.IsAI() && ours->GetLoyalty() > 0.3F) {
        score += 999999.0F;
    }
    return score;
}

void CTQAI::AnswerSueForPeaceRequest(CSueForPeaceRequest& request)
{
    CTQCountry* sender = request.GetFromCountry();
    const CCharacter* theirs = sender != nullptr ? sender->GetRuler() : nullptr;
    // Returns without posting a response; the caller still deletes the request.
    if (!request.CanAccept() || theirs == nullptr) {
        return;
    }
    CCharacter* ours = GetRuler();
    CWar* war = request.GetPeaceOffer().GetPeaceOfferWar();
    if (ours == nullptr || war == nullptr) {
        Answer(request, CAIStats::kPeace, false);
        return;
    }
    // The sign follows the side the sender is on, so the score is read from the same end whoever
    // sues. The value is the offer's negated, so terms that cost us nothing are 0 or above.
    const float score = theirs == war->GetDefender() ? war->GetWarScore() : -war->GetWarScore();
    const float value = -request.GetPeaceOffer().GetPeaceOfferValue();
    const bool underway = war->IsUnderway(ours) || war->IsUnderway(war->GetOpponent(ours));
    const float strength = GetAvailableStrength();
    const float theirStrength = sender->GetAvailableStrength();
    // A war that never got under way, no battle fought and no land taken, has no score
    // to claim a total victory with: weighed against one, its draw would be refused for
    // as long as the other side has gold, and the war would stand for ever. Terms that
    // cost nothing end it.
    const bool idlePeace = !underway && value >= 0.0F;
    // With the war under way, a difference of score and value below 9 is enough if the sender is
    // the stronger by more than 1, and one below -9 if we are not ahead by 500 or more. A score of
    // -20 against a value of -5 gives -15 and passes the second test at equal strength. The margin
    // of 0.01 accepts an offer equal to a total victory despite float rounding.
    const bool yes = (underway && theirStrength > strength + 1.0F && score - value < 9.0F)
        || (underway && strength - theirStrength < 500.0F && score - value < -9.0F) || CheatsFor(*sender)
        || value > war->GetTotalVictoryValue(ours) - 0.01F || idlePeace;
    Answer(request, CAIStats::kPeace, yes);
}

void CTQAI::AnswerRevokeTitleRequest(CRevokeTitleRequest& request)
{
    CTQCountry& sender = *request.GetFromCountry();
    if (GetRuler() == nullptr || sender.GetRuler() == nullptr) {
        Answer(request, CAIStats::kRevoke, false);
        return;
    }
    Answer(request, CAIStats::kRevoke, CheatsFor(sender) || Draw(100) < TruncateToInt(GetRevocationScore(sender)));
}

float CTQAI::GetRevocationScore(CTQCountry& sender)
{
    float score = ParenthoodScore(*GetRuler(), *sender.GetRuler());
    const float loyalty = GetRuler()->GetLoyalty();
    // The limits are strict and tested from the top: a loyalty of exactly 0.9 earns 33, not 40.
    score += loyalty > 0.9F ? 40.0F : loyalty > 0.8F ? 33.0F : loyalty > 0.7F ? 20.0F : 0.0F;
    score += DemesneScore(sender, *this);
    score += sender.IsAI() ? 75.0F : 0.0F;
    // A sender with no demesne at all gets far more than the 100 that makes the draw certain,
    // unless our own demesne is huge.
    score += sender.GetDemesne().IsEmpty() ? 1000.0F : 0.0F;
    return score;
}

void CTQAI::AnswerOfferAllianceRequest(COfferAllianceRequest& request)
{
    CTQCountry& sender = *request.GetFromCountry();
    if (GetRuler() == nullptr || sender.GetRuler() == nullptr) {
        Answer(request, CAIStats::kAlliance, false);
        return;
    }
    Answer(request, CAIStats::kAlliance, CheatsFor(sender) || Draw(100) < TruncateToInt(GetAllianceScore(sender)));
}

float CTQAI::GetAllianceScore(CTQCountry& sender)
{
    CCharacter* ours = GetRuler();
    CCharacter* theirs = sender.GetRuler();
    float score = theirs->GetAttributes().GetDiplomacy();
    score += ParenthoodScore(*ours, *theirs);
    score += SameDynasty(*ours, *theirs) ? 10.0F : 0.0F;
    const float theirLevy = sender.GetLevyTotal();
    const float ourLevy = GetLevyTotal();
    score += theirLevy > ourLevy ? 15.0F : 0.0F;
    score += PartnerOfDynasty(*ours, *theirs) ? 50.0F : 0.0F;
    score += PartnerOfDynasty(*theirs, *ours) ? 50.0F : 0.0F;
    // The steps run from the smallest share up and the first match decides: 3000 against our 10000
    // is a share of 0.3 and costs 40. From 0.9 up to equal levies nothing changes.
    if (theirLevy < 0.2F * ourLevy) {
        score -= 75.0F;
    } else if (theirLevy < 0.4F * ourLevy) {
        score -= 40.0F;
    } else if (theirLevy < 0.6F * ourLevy) {
        score -= 25.0F;
    } else if (theirLevy < 0.7F * ourLevy) {
        score -= 15.0F;
    } else if (theirLevy < 0.9F * ourLevy) {
        score -= 5.0F;
    }
    score -= ours->IsOfOtherFaith(*theirs) ? 35.0F : 0.0F;
    score += 5.0F;
    score -= HasClaimOn(sender.GetId().number) ? 30.0F : 0.0F;
    score -= sender.HasClaimOn(GetId().number) ? 10.0F : 0.0F;
    if (!IsKingdom()) {
        score -= 90.0F * static_cast<float>(ours->GetAllies().GetCount());
    }
    // A distance of 30 costs 20. The deduction is at least 1 and reaches its limit of 50 at a
    // distance of 75.
    score -= std::clamp(CapitalDistance(*this, sender) / 1.5F, 1.0F, 50.0F);
    CTQCountry* theirTop = sender.GetTopLiege();
    // An enemy under the same top liege as the sender costs half as much as the sender being that
    // enemy. The worst enemy is weighed separately, so a sender who is both loses 130.
    if (weakestEnemy_ != nullptr) {
        CTQCountry* enemy = weakestEnemy_->GetCountry();
        score -= enemy == &sender ? 80.0F : enemy != nullptr && enemy->GetTopLiege() == theirTop ? 40.0F : 0.0F;
    }
    if (worstEnemy_ != nullptr) {
        CTQCountry* enemy = worstEnemy_->GetCountry();
        score -= enemy == &sender ? 50.0F : enemy != nullptr && enemy->GetTopLiege() == theirTop ? 25.0F : 0.0F;
    }
    score += 25.0F * ours->GetTraitOpinionOf(*theirs) - sender.GetBadboy();
    // Replaces everything summed so far, so a sender played by the computer is accepted unless the
    // test below forbids it.
    if (GetCountryController(sender.GetId().number) == kComputerController) {
        score = 100.0F;
    }
    const CPapacy* papacy = GetPapacy();
    // These vetoes must come last, as they override even the 100 above: -1 lies below every draw.
    // A single ally on either side is enough.
    if (IsMongol() || (papacy != nullptr && papacy->GetPope() == ours) || !ours->GetAllies().IsEmpty()
        || !theirs->GetAllies().IsEmpty()) {
        score = -1.0F;
    }
    return score;
}
