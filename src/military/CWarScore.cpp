/** @file CWarScore.cpp How a war stands, and the terms each side may ask for: total, minor and balanced. */
#include "military/CWar.h"

#include "core/CRef.h"
#include "core/CSimpleScore.h"
#include "countries/CTQCountry.h"
#include "military/CBattleResult.h"
#include "military/CPeaceOffer.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <cstdint>

namespace {

/// 500 gold make one point of peace value.
constexpr float kGoldPerPoint = 500.0F;
/// A vassal's war counts for his liege only while he is this loyal.
constexpr float kLoyalVassal = 0.4F;

/// The ids of the claims of the ruler of one country on titles held in the other; none
/// when either country is missing.
CList<CTQID> ClaimsOn(CTQCountry* claimant, const CTQCountry* holder)
{
    // The empty list lets the builders of terms loop over the result without testing the countries
    // themselves.
    if (claimant == nullptr || holder == nullptr) {
        return {};
    }
    return claimant->GetClaimsOn(holder->GetId().number);
}

float TitleValue(const CClaim& claim)
{
    // BuildBalancedTerms weighs a claim by its title where a side gains, and by the claim's own
    // value where it is renounced. A claim whose title can't be found weighs nothing here.
    const CTitle* title = claim.GetTitle();
    return title != nullptr ? title->GetValue() : 0.0F;
}

float GoldOf(const CCharacter* character)
{
    // The gold is passed on as it is, even below zero, so those who turn it into a payment must
    // clamp it.
    return character != nullptr ? character->GetScore().GetGold() : 0.0F;
}

/// What the side holds in the other's land, and whether it holds land of its own.
struct SideHold {
    float occupiedValue = 0.0F;
    // Kept apart from the value because a province worth 0 is still an occupation.
    bool occupies = false;
    // Only controlled provinces are looked at, so land the side owns but has lost to an occupier
    // does not count.
    bool holdsOwn = false;
};

SideHold HoldOf(CTQCountry& side, const CTQCountry* other)
{
    SideHold hold;
    for (const std::int32_t id : side.GetControlledProvinces()) {
        const CProvince* province = GetProvince(id);
        if (province == nullptr) {
            continue;
        }
        // A side controlling its own province worth 10, the enemy's worth 4 and a third country's
        // worth 7 gets an occupied value of 4 and both flags set; the third country's land changes
        // nothing.
        if (province->GetOwner() == other) {
            hold.occupiedValue += province->GetValue();
            hold.occupies = true;
        } else if (province->GetOwner() == &side) {
            hold.holdsOwn = true;
        }
    }
    return hold;
}

} // namespace

float CWar::GetWarScore() const
{
    return GetWarScore(0);
}

float CWar::GetWarScore(std::int32_t depth) const
{
    float score = 0.0F;
    for (const CBattleResult* battle : battleResults_) {
        score += battle->GetWarScore();
    }

    CCharacter* attacker = GetAttacker();
    CCharacter* defender = GetDefender();
    CTQCountry* attackerCountry = CCharacter::CountryOf(attacker);
    CTQCountry* defenderCountry = CCharacter::CountryOf(defender);
    if (attackerCountry != nullptr && defenderCountry != nullptr) {
        const SideHold attackerHold = HoldOf(*attackerCountry, defenderCountry);
        const SideHold defenderHold = HoldOf(*defenderCountry, attackerCountry);
        // Points for the attacker are positive: with 12 occupied by him and 5 by the defender, the
        // score rises by 7.
        score += attackerHold.occupiedValue - defenderHold.occupiedValue;
        // A side left without land of its own while the other occupies has lost all.
        const bool attackerLost = !attackerHold.holdsOwn && defenderHold.occupies;
        const bool defenderLost = !defenderHold.holdsOwn && attackerHold.occupies;
        if (attackerLost || defenderLost) {
            // One set of terms, the attacker's, measures the loss of either side. If it is worth
            // 30, a beaten defender adds 30, a beaten attacker takes 30 off, and if both have lost
            // the two cancel out.
            CPeaceOffer total = BuildTotalVictoryTerms(attacker);
            // The terms include all the opponent's gold; it is cleared so that his purse does not
            // sway the war score.
            total.SetMoney(CSimpleScore());
            const float value = total.GetPeaceOfferValue();
            score += (defenderLost ? value : 0.0F) - (attackerLost ? value : 0.0F);
        }
    }

    // At the bound the war still counts its own battles and occupations and only stops climbing to
    // the lieges.
    if (depth >= kMaxChainDepth) {
        return score;
    }
    // A vassal's war against his liege's enemy shares in the liege's war, as loyally as he serves.
    const auto addLiegeWars = [&](const CCharacter* party, float sameSide) {
        if (party == nullptr) {
            return;
        }
        const CCharacter* liege = party->GetLiege();
        for (const CTQID id : GetLiegeWarsAgainstOpponent(party)) {
            if (const CWar* war = CRef<CWar>(id).Get()) {
                // The score of the liege's war is seen from its own attacker, so the sign turns
                // when the liege defends there. If the attacker here has a loyalty of 0.8 and his
                // liege defends in a war scored -20, the share is -0.5 * -20 * 0.8 = +8.
                const float factor = war->GetAttacker() == liege ? sameSide : -sameSide;
                score += factor * war->GetWarScore(depth + 1) * party->GetLoyalty();
            }
        }
    };
    addLiegeWars(attacker, 0.5F);
    // The sign is negative because success of the defender's liege counts against this war's
    // attacker.
    addLiegeWars(defender, -0.5F);
    return score;
}

CPeaceOffer CWar::BuildTotalVictoryTerms(const CCharacter* party) const
{
    // Opponent and countries may be missing: the claim lists are then empty, and a missing
    // opponent has 0 gold.
    const CCharacter* opponent = GetOpponent(party);
    CPeaceOffer terms(this, party, opponent);
    CTQCountry* own = CCharacter::CountryOf(party);
    CTQCountry* other = CCharacter::CountryOf(opponent);
    for (const CTQID id : ClaimsOn(own, other)) {
        if (const CClaim* claim = GetClaimById(id)) {
            terms.AddOffererGains(*claim);
        }
    }
    for (const CTQID id : ClaimsOn(other, own)) {
        if (const CClaim* claim = GetClaimById(id)) {
            terms.AddReceiverRenounces(*claim);
        }
    }
    // Positive gold goes from the opponent to the party. The floor of 0 keeps an opponent in debt
    // from turning the demand into a payment to him.
    terms.SetMoney(CSimpleScore(std::max(GoldOf(opponent), 0.0F), 0.0F, 0.0F));
    return terms;
}

CPeaceOffer CWar::BuildMinorVictoryTerms(const CCharacter* party) const
{
    const CCharacter* opponent = GetOpponent(party);
    CPeaceOffer terms(this, party, opponent);
    CTQCountry* own = CCharacter::CountryOf(party);
    CTQCountry* other = CCharacter::CountryOf(opponent);
    // The first claim in the list that can still be found is taken, whatever it is worth; the
    // opponent's claims are looked at only when there is none.
    for (const CTQID id : ClaimsOn(own, other)) {
        if (const CClaim* claim = GetClaimById(id)) {
            terms.AddOffererGains(*claim);
            return terms;
        }
    }
    for (const CTQID id : ClaimsOn(other, own)) {
        if (const CClaim* claim = GetClaimById(id)) {
            terms.AddReceiverRenounces(*claim);
            return terms;
        }
    }
    return terms;
}

CPeaceOffer CWar::BuildBalancedTerms(const CCharacter* party, float offset) const
{
    const CCharacter* opponent = GetOpponent(party);
    const bool attacks = party != nullptr && party->GetId() == attacker_;
    // The score is the attacker's, so it is negated for anyone else. With a score of 25 and an
    // offset of -10, the attacker aims at 15 and the defender at -35.
    const float target = (attacks ? GetWarScore() : -GetWarScore()) + offset;

    CPeaceOffer terms(this, party, opponent);
    // Both characters are dereferenced below, so the terms stay empty when either is missing.
    if (party == nullptr || opponent == nullptr) {
        return terms;
    }
    const float partyFactor = party->GetAttributes().GetDiplomacyFactor();
    const float opponentFactor = opponent->GetAttributes().GetDiplomacyFactor();
    // With factors of 1.2 for the party and 0.8 for the opponent, a gain weighs about 0.67 of its
    // value and a concession 1.5. Each factor is a divisor once, so neither may be zero.
    const float gainWeight = opponentFactor / partyFactor;
    const float renounceWeight = partyFactor / opponentFactor;
    CTQCountry* own = CCharacter::CountryOf(party);
    CTQCountry* other = CCharacter::CountryOf(opponent);
    const CList<CTQID> ownClaims = ClaimsOn(own, other);
    const CList<CTQID> otherClaims = ClaimsOn(other, own);

    // What the score earns is taken first, the opponent's weaker hand weighing each gain;
    // what it cannot cover is given up again.
    for (const CTQID id : ownClaims) {
        // The worth of the terms is read afresh for each claim, and one that would reach the
        // target is passed over without ending the search. With a target of 20, a weight of 1 and
        // each gain adding its title's value, titles worth 12, 10 and 6 give 12, skip the 10 (22)
        // and take the 6 (18).
        if (const CClaim* claim = GetClaimById(id); claim != nullptr
            && gainWeight * TitleValue(*claim) + terms.GetPeaceOfferValue() < target) {
            terms.AddOffererGains(*claim);
        }
    }
    for (const CTQID id : otherClaims) {
        if (const CClaim* claim = GetClaimById(id); claim != nullptr
            && gainWeight * claim->GetValue() + terms.GetPeaceOfferValue() < target) {
            terms.AddReceiverRenounces(*claim);
        }
    }
    for (const CTQID id : ownClaims) {
        // The test is mirrored: something is given up only while the terms would stay above the
        // target. From 0 towards -15, with a weight of 1, a first concession of 10 leaves -10 and
        // is made; a second would leave -20 and is not.
        if (const CClaim* claim = GetClaimById(id); claim != nullptr
            && target < -renounceWeight * claim->GetValue() + terms.GetPeaceOfferValue()) {
            terms.AddOffererRenounces(*claim);
        }
    }
    for (const CTQID id : otherClaims) {
        if (const CClaim* claim = GetClaimById(id); claim != nullptr
            && target < -renounceWeight * TitleValue(*claim) + terms.GetPeaceOfferValue()) {
            terms.AddReceiverGains(id);
        }
    }

    // The side that gains too much pays the difference, never more gold than it has.
    const float opponentGold = GoldOf(opponent);
    const float partyGold = GoldOf(party);
    // Below zero the opponent owes, above zero the party does. Terms worth 12 against a target of
    // 20 give -8 * 500 = -4000, so the opponent is asked for 4000 gold.
    float money = (terms.GetPeaceOfferValue() - target) * kGoldPerPoint;
    // If he has only 1500, the demand shrinks to 1500; with nothing or a debt it becomes 0.
    if (money < -opponentGold) {
        money = opponentGold > 0.0F ? -opponentGold : 0.0F;
    }
    // The sign turns here because the terms count gold received by the party as positive.
    float gold = -money;
    // A party that owes 1500 but has 900 offers 900, set as -900.
    if (money > partyGold) {
        gold = partyGold > 0.0F ? -partyGold : 0.0F;
    }
    terms.SetMoney(CSimpleScore(gold, 0.0F, 0.0F));
    return terms;
}

float CWar::GetTotalVictoryValue(CCharacter* party) const
{
    return GetVictoryValue(party, &CWar::BuildTotalVictoryTerms, 0);
}

float CWar::GetMinorVictoryValue(CCharacter* party) const
{
    return GetVictoryValue(party, &CWar::BuildMinorVictoryTerms, 0);
}

float CWar::GetVictoryValue(CCharacter* party, CPeaceOffer (CWar::*build)(const CCharacter*) const,
                            std::int32_t depth) const
{
    // The builder is passed as a member pointer so that the same walk down the vassals serves
    // total and minor victories, and each vassal's war is valued by the same kind of terms.
    float value = (this->*build)(party).GetPeaceOfferValue();
    if (party == nullptr || depth >= kMaxChainDepth) {
        return value;
    }
    for (const CTQID id : GetVassalWarsAgainstOpponent(party)) {
        const CWar* war = CRef<CWar>(id).Get();
        if (war == nullptr) {
            continue;
        }
        CCharacter* warAttacker = war->GetAttacker();
        // The vassal may be on either side of his war: the attacker is taken when this party is
        // his liege, otherwise the defender.
        CCharacter* vassal = warAttacker != nullptr && warAttacker->GetLiege() == party ? warAttacker : war->GetDefender();
        // The bound itself is excluded: a loyalty of exactly 0.4 does not count.
        if (vassal != nullptr && vassal->GetLoyalty() > kLoyalVassal) {
            // A vassal's victory worth 60 at a loyalty of 0.8 counts 60 * 0.8 * 0.5 = 24. It
            // replaces a value of 20 but is not added to it, so many small vassal wars do not pile
            // up. Each further step down the chain is scaled again.
            const float vassalValue = war->GetVictoryValue(vassal, build, depth + 1) * vassal->GetLoyalty() * 0.5F;
            value = std::max(value, vassalValue);
        }
    }
    return value;
}
