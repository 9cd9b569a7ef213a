/** @file CTQAIWar.cpp A computer country's wars: declaring, widening, defending vassals, rising, joining and making peace. */
#include "ai/CAIStats.h"
#include "ai/CTQAI.h"

#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "core/TruncateToInt.h"
#include "countries/CCrusade.h"
#include "countries/GlobalWarList.h"
#include "military/CMilitaryComposition.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "world/CProvince.h"
#include "world/ProvinceDistance.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

/// The law under which a liege always steps into his vassals' wars with each other.
constexpr int kVassalWarLaw = 7;
/// Months of peace a ruler of no martial skill keeps before the next war.
constexpr std::int32_t kPeaceMonths = 24;
/// A levy ready to march holds this share of its full strength.
constexpr float kReadyLevy = 0.8F;
// The ages of a war, in days, at which peace is weighed and a stale war is drawn.
constexpr std::int32_t kPeaceAge = 30;
constexpr std::int32_t kDrawAge = 1080;

// Only the year and month fields of the difference count, so days left over are ignored: 2 years
// and 3 months give 2 * kMonthsPerYear + 3.
std::int32_t MonthsSince(const CDate& date)
{
    const CDate difference = CDate::CDateDifference(GetCurrentDate(), date);
    return difference.year * CDate::kMonthsPerYear + difference.month;
}

} // namespace

// Weighs two targets in turn, the weakest enemy and then the worst, and declares at most one war a
// call. Each target must pass its strength ratio, CanDeclareWarOn, the absence of a truce and a
// draw.
void CTQAI::DecideWar()
{
    CCharacter* ruler = GetRuler();
    // The weakest enemy gates the whole routine: while there is none, the worst enemy is not
    // weighed either.
    if (weakestEnemy_ == nullptr || IsAtWar() || ruler == nullptr || ruler->HasLiege()) {
        return;
    }
    const bool mongol = IsMongol();
    // Martial skill shortens the peace month for month: with a martial of 10 the ruler waits until
    // 24 - 10 = 14 months have passed. The Mongols skip the wait.
    if (!mongol && MonthsSince(GetLastWar()) < TruncateToInt(static_cast<float>(kPeaceMonths) - ruler->GetAttributes().GetMartial())) {
        return;
    }
    // Wait while the levies of the demesne provinces that have none raised are low.
    const CList<std::int32_t>& demesne = GetDemesne();
    // With at least as many divisions as demesne provinces the levies are not looked at.
    if (GetUnits().CountDivisions() < demesne.GetCount()) {
        float full = 0.0F;
        float current = 0.0F;
        for (const std::int32_t id : demesne) {
            CProvince* province = GetProvince(id);
            if (province != nullptr && province->GetDivision() == nullptr) {
                full += static_cast<float>(province->GetMaximumRegimentSize().GetTotal());
                current += static_cast<float>(province->GetCurrentRegimentSize().GetTotal());
            }
        }
        // Two such provinces at 500 of 1000 and 900 of 1000 give 1400 / 2000 = 0.7, below 0.8, so
        // the ruler waits. The floor of 1 prevents a division by zero; when nothing was counted
        // the quotient is 0, and he waits too.
        if (current / std::max(1.0F, full) < kReadyLevy) {
            return;
        }
    }
    const bool crusade = GetCrusade() != nullptr && GetCrusade()->IsActive();
    // The enemy's strength ratio must lie below this value, so a higher threshold means a bolder
    // ruler. Wise is tested first and wins over reckless.
    float threshold = ruler->HasTrait(CCharacter::kTraitWise)       ? 0.8F
        : ruler->HasTrait(CCharacter::kTraitReckless)               ? 1.5F
                                                                    : 1.0F;
    // The factors multiply: a reckless ruler who is both zealous and a crusader reaches 1.5 * 4 *
    // 1.25 * 1.5 = 11.25 during a crusade. The result also serves as the threshold for the worst
    // enemy below.
    if (weakestEnemy_->GetReligion() != ruler->GetReligion()) {
        threshold *= crusade ? 4.0F : 1.0F;
        threshold *= ruler->HasTrait(CCharacter::kTraitZealous) ? 1.25F : 1.0F;
        threshold *= ruler->HasTrait(CCrusade::kCrusaderTrait) ? 1.5F : 1.0F;
    }
    const bool sameFaith = weakestEnemy_->GetReligion() == ruler->GetReligion();
    CTQCountry* weakest = CCharacter::CountryOf(weakestEnemy_);
    float ratio = GetEnemyStrengthRatio(*weakestEnemy_);
    // For the Mongols a ratio of 50 counts as 0.5, so an enemy must be vastly stronger to put them
    // off.
    ratio /= mongol ? 100.0F : 1.0F;
    if (weakest != nullptr && ratio < threshold && CanDeclareWarOn(*weakest)) {
        // The chance is set against Draw(1000). The first matching trait decides, so a cruel
        // coward keeps 50, and faith matters only to a ruler with none of these traits.
        int chance = 15;
        if (ruler->HasTrait(CCharacter::kTraitCruel) || ruler->HasTrait(CCharacter::kTraitReckless)) {
            chance = 50;
        } else if (ruler->HasTrait(CCharacter::kTraitCoward)) {
            chance = 1;
        } else if (ruler->HasTrait(CCharacter::kTraitMerciful)) {
            chance = 2;
        } else if (!sameFaith) {
            // The crusade stirs every ruler against the infidel; the zealot and the
            // crusader are stirred already, and it leaves them at their own odds.
            const bool zealot =
                ruler->HasTrait(CCharacter::kTraitZealous) || ruler->HasTrait(CCrusade::kCrusaderTrait);
            chance = zealot ? 50 : crusade ? 40 : 15;
        }
        const std::int32_t slot = weakest->GetId().number;
        // The truce binds the Mongols as well; they are only spared the draw. A failure here does
        // not end the routine but passes on to the worst enemy.
        if (!HasTruceWith(slot) && (mongol || chance > Draw(1000))) {
            DeclareWar(slot, CAIStats::kDecided);
            return;
        }
    }
    CTQCountry* worst = CCharacter::CountryOf(worstEnemy_);
    // The country is checked before worstEnemy_ is dereferenced. A ratio equal to the threshold
    // already rules the war out.
    if (worst == nullptr || !(threshold > GetEnemyStrengthRatio(*worstEnemy_)) || !CanDeclareWarOn(*worst)) {
        return;
    }
    // The worst enemy has its own odds, and valour counts here. Cowardice is tested before it, so
    // a ruler with both traits stays at 2.
    int chance = 25;
    if (ruler->HasTrait(CCharacter::kTraitCruel) || ruler->HasTrait(CCharacter::kTraitReckless)) {
        chance = 50;
    } else if (ruler->HasTrait(CCharacter::kTraitCoward)) {
        chance = 2;
    } else if (ruler->HasTrait(CCharacter::kTraitValorous)) {
        chance = 50;
    } else if (ruler->HasTrait(CCharacter::kTraitMerciful)) {
        chance = 4;
    } else if (worstEnemy_->GetReligion() != ruler->GetReligion()) {
        chance = ruler->HasTrait(CCharacter::kTraitZealous) || ruler->HasTrait(CCrusade::kCrusaderTrait) ? 20 : 25;
    }
    const std::int32_t slot = worst->GetId().number;
    if (!HasTruceWith(slot) && (mongol || chance > Draw(1000))) {
        DeclareWar(slot, CAIStats::kDecided);
    }
}

// Carries a war against a ruler of another faith on to his vassals: among the vassals of all such
// enemies the nearest to our capital is chosen, and at most one war is declared a call.
void CTQAI::AttackInfidelVassals()
{
    const CCharacter* ruler = GetRuler();
    const CProvince* capital = GetCapital();
    if (ruler == nullptr || capital == nullptr || !IsIndependent() || GetUnits().IsEmpty() || GetWars().GetCount() > 2) {
        return;
    }
    const std::int32_t self = GetId().number;
    // Doubles as the distance of a vassal without a capital: he is given the current nearest,
    // which is never strictly smaller than itself, so he is never chosen. Of two equally near
    // vassals the first one met stays.
    float nearest = 999999.0F;
    std::int32_t target = -1;
    // Only the countries we fight are asked, in slot order as every slot once was.
    GetAtWarSlots().ForEach([&](std::int32_t slot) {
        CTQCountry* enemy = GetCountryAt(slot);
        const CCharacter* enemyRuler = enemy != nullptr ? enemy->GetRuler() : nullptr;
        if (enemyRuler == nullptr || !IsAtWarWith(slot) || !enemyRuler->IsOfOtherFaith(*ruler)) {
            return;
        }
        for (const std::int32_t vassalSlot : enemy->GetVassals()) {
            const CTQCountry* vassal = GetCountryAt(vassalSlot);
            // Vassals we already fight are passed over, and the truce is asked of the vassal's
            // side.
            if (vassal == nullptr || IsAtWarWith(vassalSlot) || vassal->HasTruceWith(self)) {
                continue;
            }
            const CProvince* theirs = vassal->GetCapital();
            const float distance = theirs != nullptr ? GetProvinceDistance(*capital, *theirs) : nearest;
            if (distance < nearest) {
                nearest = distance;
                target = vassalSlot;
            }
        }
    });
    // The target is still -1 when no vassal qualified. Declaring after the walk lets every
    // candidate be compared first.
    if (target >= 0) {
        DeclareWar(target, CAIStats::kInfidelVassals);
    }
}

// Gathers the vassals at war, marks every slot by its standing towards us, then walks the global
// wars and decides for each whether to step in, and against whom.
void CTQAI::DefendVassals()
{
    vassalAtWar_ = 0;
    std::vector<std::int32_t> vassalsAtWar;
    for (const std::int32_t slot : GetVassals()) {
        const CTQCountry* vassal = GetCountryAt(slot);
        // The range check matters because these slots later index the marks array.
        if (vassal != nullptr && vassal->IsAtWar() && slot >= 0 && slot < kCountrySlotCount) {
            vassalsAtWar.push_back(slot);
            vassalAtWar_ = 1;
        }
    }
    const CList<CWar*>* wars = GetGlobalWarList();
    if (wars == nullptr || vassalAtWar_ == 0) {
        return;
    }
    // Marked only when a vassal fights: most realms have none at war on most days.
    // Only the slots we may be at war with are asked: the others answer no.
    std::array<std::int8_t, kCountrySlotCount> marks = {};
    // A mark of -1 is a country we fight or have already dealt with in this pass, 0 an outsider
    // and 1 a vassal at war. The vassals are written second, so their 1 replaces any earlier mark.
    GetAtWarSlots().ForEach([&](std::int32_t slot) { marks[slot] = IsAtWarWith(slot) ? -1 : 0; });
    for (const std::int32_t slot : vassalsAtWar) {
        marks[slot] = 1;
    }
    for (CWar* war : *wars) {
        CCharacter* attacker = war->GetAttacker();
        CCharacter* defender = war->GetDefender();
        CTQCountry* a = CCharacter::CountryOf(attacker);
        CTQCountry* d = CCharacter::CountryOf(defender);
        // Wars in which we are a main party need no intervention.
        if (a == nullptr || d == nullptr || a == this || d == this) {
            continue;
        }
        const std::int32_t aSlot = a->GetId().number;
        const std::int32_t dSlot = d->GetId().number;
        // Only a war that a vassal at war fights asks anything of the liege: the others
        // are passed before the war looks up its sides again to tell whether it runs.
        if ((marks[aSlot] != 1 && marks[dSlot] != 1) || !war->IsActive()) {
            continue;
        }
        if (marks[aSlot] == 1 && marks[dSlot] == 1) {
            // Between two vassals the liege turns on the less loyal one; at equal loyalty that is
            // the attacker.
            const bool attackerLess = attacker->GetLoyalty() <= defender->GetLoyalty();
            CCharacter* lessLoyal = attackerLess ? attacker : defender;
            const std::int32_t slot = attackerLess ? aSlot : dSlot;
            bool intervene = HasLaw(kVassalWarLaw);
            if (!intervene) {
                // A badboy of 12.7 gives a chance of 12; with a loyalty of 0.25 it becomes 2.5 +
                // 12, cut to 14, against Draw(100). Under the law no draw is taken.
                int chance = TruncateToInt(GetCountryAt(slot)->GetBadboy());
                if (lessLoyal->GetLoyalty() < 0.5F) {
                    chance = TruncateToInt(lessLoyal->GetLoyalty() * 10.0F + static_cast<float>(chance));
                }
                intervene = chance > Draw(100);
            }
            if (intervene) {
                if (!HasTruceWith(slot)) {
                    DeclareWar(slot, CAIStats::kForVassals);
                }
                // Marked even when a truce held the declaration back, so later wars in the list
                // neither try this country again nor treat it as a vassal to defend.
                marks[slot] = -1;
            }
        } else if (marks[aSlot] == 1 && marks[dSlot] == 0) {
            // An attacking vassal is helped only when he has the smaller levy and the outsider is
            // weaker than we are. The branch below mirrors this for a vassal who defends.
            if (GetEnemyStrengthRatio(*defender) < 1.0F && a->GetLevyTotal() < d->GetLevyTotal()) {
                if (!HasTruceWith(dSlot)) {
                    DeclareWar(dSlot, CAIStats::kForVassals);
                }
                marks[dSlot] = -1;
            }
        } else if (marks[dSlot] == 1 && marks[aSlot] == 0) {
            if (GetEnemyStrengthRatio(*attacker) < 1.0F && a->GetLevyTotal() > d->GetLevyTotal()) {
                if (!HasTruceWith(aSlot)) {
                    DeclareWar(aSlot, CAIStats::kForVassals);
                }
                marks[aSlot] = -1;
            }
        }
    }
}

void CTQAI::DecideRebellion()
{
    const CCharacter* ruler = GetRuler();
    if (ruler == nullptr || IsAtWar() || IsIndependent() || !ruler->IsVeryLowLoyalty()) {
        return;
    }
    CTQCountry* liege = CCharacter::CountryOf(ruler->GetLiege());
    // With an intrigue of 30 the ruler rises when the draw is below 30, so each call is a fresh
    // chance while his loyalty stays very low.
    if (liege != nullptr && static_cast<float>(Draw(100)) < ruler->GetAttributes().GetIntrigue()) {
        DeclareWar(liege->GetId().number, CAIStats::kRebellion);
    }
}

// Goes through our wars and makes at most one offer in each, trying a draw, then total victory,
// then the lesser settlements.
void CTQAI::DecidePeace()
{
    CCharacter* ruler = GetRuler();
    if (ruler == nullptr || !IsAtWar()) {
        return;
    }
    CList<std::int32_t> self;
    self.AddTail(GetId().number);
    const float strength = GetAvailableStrength();
    for (CWar* war : GetWars()) {
        CCharacter* enemy = war->GetOpponent(ruler);
        CTQCountry* enemyCountry = CCharacter::CountryOf(enemy);
        // Peace is first weighed on day 31, and not while a request with the enemy is open.
        if (!war->IsActive() || war->GetDaysSinceStart() <= kPeaceAge || enemyCountry == nullptr
            || HasRequestWith(enemyCountry)) {
            continue;
        }
        // The terms are dear to weigh and every reading of the war is pure: each is taken
        // only once the offers before the one that needs it have fallen through.
        const bool stale = war->IsStale();
        // Turns the score to our point of view: it is kept when FindAlly finds our slot and
        // negated otherwise, so 0.4 for the other side reads -0.4 for us.
        const float score = war->FindAlly(self) ? war->GetWarScore() : -war->GetWarScore();
        const float enemyStrength = enemyCountry->GetAvailableStrength();
        const bool canSue = CanSueForPeace(*enemyCountry);
        // The terms of a total victory are worth more than 0.1 and less than the score:
        // a score of 0.1 or less never beats them, and they are not built for it.
        const auto beatsTotalVictory = [&] {
            const float total = war->GetTotalVictoryValue(ruler);
            return score > total && total > 0.1F;
        };
        // Terms unchanged since the last offer stay home: only what goes out is counted.
        bool sent = false;
        // Comes first, so a stale war older than 1080 days is offered as a draw even when our
        // score would claim a victory.
        if (stale && war->GetDaysSinceStart() > kDrawAge && canSue) {
            sent = war->OfferPeaceDraw(ruler);
        } else if (canSue && score > 0.1F && beatsTotalVictory()) {
            sent = war->OfferPeaceTotalVictory(ruler);
        } else {
            // Only a country of less than 500 in strength settles a war under way.
            const bool underway = strength < 500.0F && (war->IsUnderway(ruler) || war->IsUnderway(enemy));
            // Once the score beats the minor victory, this branch is taken for good: if the enemy
            // is not weaker than we are, nothing is offered, and the admission of loss below is
            // not tried.
            if (underway && score > war->GetMinorVictoryValue(ruler)) {
                if (enemyStrength < strength && canSue) {
                    sent = war->OfferPeaceMinorVictory(ruler);
                }
            } else if (underway && strength < 200.0F && enemyStrength > 7500.0F && canSue) {
                sent = war->OfferPeaceAdmittingLoss(ruler);
            }
        }
        GetAIStats().sent[CAIStats::kPeace] += sent ? 1U : 0U;
    }
}

// Decides whether to enter the party's war against the opponent. Ties of realm and alliance settle
// the plain cases; the others are scored and put to a draw.
void CTQAI::DecideJoinWar(CTQCountry& party, CTQCountry& opponent, bool ally)
{
    const std::int32_t partySlot = party.GetId().number;
    const std::int32_t opponentSlot = opponent.GetId().number;
    if (IsAtWarWith(partySlot) || IsAtWarWith(opponentSlot) || &opponent == this) {
        return;
    }
    const CWar* war = party.FindWarWith(opponentSlot);
    // When no war between the two is found, the party counts as the defender.
    const bool attacker = war != nullptr && CCharacter::CountryOf(war->GetAttacker()) == &party;
    CTQCountry* top = GetTopLiege();
    const bool partyInRealm = party.GetTopLiege() == top;
    const bool opponentInRealm = opponent.GetTopLiege() == top;
    const bool partyAllied = IsAlliedWith(partySlot);
    const bool opponentAllied = IsAlliedWith(opponentSlot);
    const bool truce = HasTruceWith(opponentSlot);
    bool join = false;
    // A realm member under attack is always joined. One who attacks is joined here only if the
    // opponent is neither in the realm nor our ally.
    if (partyInRealm && (!attacker || (!opponentInRealm && !opponentAllied))) {
        join = true;
    } else {
        CCharacter* ours = GetRuler();
        CCharacter* partyRuler = party.GetRuler();
        CCharacter* opponentRuler = opponent.GetRuler();
        if (ours == nullptr || partyRuler == nullptr || opponentRuler == nullptr) {
            return;
        }
        const float affParty = 100.0F * ours->GetTraitOpinionOf(*partyRuler);
        const float affOpponent = 100.0F * ours->GetTraitOpinionOf(*opponentRuler);
        const std::int32_t badboys = TruncateToInt(opponent.GetBadboy() - party.GetBadboy());
        std::int32_t score = 0;
        bool scored = false;
        // A realm member who gets this far is the attacker, so the score is halved: badboys 10,
        // party 30 and opponent 20 give 20, then 10.
        if (opponentInRealm && partyInRealm) {
            score = TruncateToInt(static_cast<float>(badboys) + affParty - affOpponent);
            score = attacker ? TruncateToInt(static_cast<float>(score) * 0.5F) : score;
            scored = true;
        } else if (opponentAllied && partyInRealm) {
            join = !truce;
        } else if (partyAllied && opponentInRealm) {
            // Between an ally outside the realm and a member of it, we stay out.
            join = false;
        } else if (!partyAllied) {
            join = false;
        } else if (opponentAllied) {
            score = TruncateToInt(static_cast<float>(badboys) + affParty - affOpponent) - (truce ? 75 : 0);
            scored = true;
        } else {
            // Each step cuts to a whole number before the next. An opinion of 12.6 with badboys of
            // 3.5 and 4.7 runs 37, 33, 37, where a single sum would give 38.
            score = TruncateToInt(TruncateToInt(affParty + 25.0F) - party.GetBadboy());
            score = TruncateToInt(static_cast<float>(score) + opponent.GetBadboy());
            score -= opponent.GetLevyTotal() > GetRealmLevyTotal() ? 20 : 0;
            score -= opponent.GetRealmLevyTotal() > GetLevyTotal() ? 50 : 0;
            // The three levy penalties add up to 120 when the opponent outweighs us on every
            // count.
            score -= opponent.GetLevyTotal() > GetRealmLevyTotal() + party.GetRealmLevyTotal() ? 50 : 0;
            // The null check keeps two rulers without a dynasty from passing as kin.
            score += ours->GetDynasty() != nullptr && ours->GetDynasty() == partyRuler->GetDynasty() ? 10 : 0;
            score -= ours->IsOfOtherFaith(*partyRuler) ? 20 : 0;
            // A last war 10 months ago costs 14 points; from 24 months on it costs nothing.
            const std::int32_t months = kPeaceMonths - MonthsSince(GetLastWar());
            score -= months > 0 ? months : 0;
            score -= IsAtWar() ? 20 * static_cast<std::int32_t>(GetWars().GetCount()) : 0;
            score -= attacker ? 25 : 0;
            score -= truce ? 75 : 0;
            const CProvince* ourCapital = GetCapital();
            const CProvince* theirCapital = opponent.GetCapital();
            // Distance counts only between different regions, and twice against an opponent of
            // another faith: a score of 60 at distance 12.5 falls to 47, then 34.
            if (ourCapital != nullptr && theirCapital != nullptr
                && ourCapital->GetRegionIndex() != theirCapital->GetRegionIndex()) {
                // Like every term, the distance leaves a whole number behind.
                const float distance = GetProvinceDistance(*ourCapital, *theirCapital);
                score = TruncateToInt(static_cast<float>(score) - distance);
                if (ours->IsOfOtherFaith(*opponentRuler)) {
                    score = TruncateToInt(static_cast<float>(score) - distance);
                }
            }
            scored = true;
        }
        if (scored) {
            join = Draw(100) < score;
        }
    }
    if (join && !IsAtWarWith(opponentSlot)) {
        ++GetAIStats().warsStarted[CAIStats::kJoined];
        PostReqSetupWarEvent(opponentSlot, !ally, ally);
    }
}
