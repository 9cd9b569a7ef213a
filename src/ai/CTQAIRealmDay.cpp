/** @file CTQAIRealmDay.cpp A computer country's realm decisions: which runs on which day, the steppe's sweep and the looting. */
#include "ai/CAIStats.h"
#include "ai/CTQAI.h"

#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "countries/CPapacy.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "world/CProvince.h"
#include "world/ProvinceEffectTable.h"

namespace {

/// Province effect 0: the province has been looted.
constexpr int kLootedEffect = 0;
/// The troops a steppe realm needs before it sweeps over its neighbours, and to fall on
/// a neighbour its enemies do not yet shelter.
constexpr float kSweepTroops = 10000.0F;
constexpr float kSweepAnyoneTroops = 15000.0F;

/// A chosen enemy who is gone or holds no title any more.
bool IsSpentEnemy(const CCharacter* enemy)
{
    return enemy == nullptr || enemy->GetPrimaryTitle() == nullptr;
}

} // namespace

// Spreads the countries over the calendar: a decision runs when the id and the day leave the same
// remainder. With period 10, country 47 acts on days 7, 17 and 27. Adding the period before the
// second modulo keeps a negative value in range, so -7 becomes 3. The period must be above zero.
bool CTQAI::IsDayOf(std::int32_t period) const
{
    const std::int32_t id = GetId().number;
    const std::int32_t day = GetCurrentDate().day;
    return ((id % period) + period) % period == ((day % period) + period) % period;
}

// The order matters: enemies are chosen before the excommunications and the title grabs that read
// them. A day that matches period 30 also matches 3, 5, 6, 10 and 15, so on that day most
// decisions run together in this sequence.
void CTQAI::RunRealmDecisions()
{
    DecideSliders();
    const bool monthly = IsDayOf(30);
    if (monthly) {
        DecideMarriages();
        DecideUsurpations();
    }
    if (IsDayOf(10)) {
        DecideImprovements();
    }
    if (IsDayOf(15)) {
        DecideResearch();
    }
    // The choice is renewed once per 30 days, or already on a day of period 10 when either enemy
    // is spent.
    if (monthly || (IsDayOf(10) && (IsSpentEnemy(weakestEnemy_) || IsSpentEnemy(worstEnemy_)))) {
        ChooseEnemies();
    }
    // This has no day test, so a ruler who is pope tries it on every call.
    if (const CPapacy* papacy = GetPapacy(); papacy != nullptr && GetRuler() != nullptr && papacy->GetPope() == GetRuler()) {
        ExcommunicateEnemies();
    }
    if (IsDayOf(15)) {
        DecideClaims();
        PreyOnEnemies();
    }
    if (IsDayOf(20)) {
        DecideWar();
    }
    if (IsDayOf(10)) {
        if (WantsToRevoke()) {
            DecideRevocations();
        }
        if (WantsBishopric()) {
            DecideBishoprics();
        }
        if (IsKingdom() && GetRuler() != nullptr && GetRuler()->GetDuchyCount() >= 1) {
            DecideGrants();
        }
        DecideCourtPositions();
        DecideRebellion();
        DecideAlliances();
    }
    if (IsMongol() && IsAtWar()) {
        SweepSteppe();
    }
    if (IsAtWar() && IsDayOf(5)) {
        AttackInfidelVassals();
    }
    if (IsDayOf(6)) {
        DefendVassals();
        DecideMobilization();
        DecideAssassinations();
    }
    if (IsDayOf(17)) {
        DecidePeace();
    }
    if (IsDayOf(30)) {
        DecidePledge();
    }
    if (IsDayOf(3)) {
        Loot();
    }
}

// Declares at most one war per call, on the first fitting neighbour in slot order.
void CTQAI::SweepSteppe()
{
    const std::uint32_t wars = GetWars().GetCount();
    const float troops = GetUnits().GetTotalTroops();
    if (troops <= kSweepTroops) {
        return;
    }
    const std::int32_t self = GetId().number;
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CTQCountry* candidate = GetCountryAt(slot);
        if (candidate == nullptr || candidate == this || HasTruceWith(slot) || !candidate->BordersOn(self)) {
            continue;
        }
        // A vassal whose top liege is already fighting us, while he himself is not, can be
        // attacked regardless of how many wars are running.
        if (!candidate->IsIndependent() && candidate->GetTopLiege()->IsAtWarWith(self)
            && !candidate->IsAtWarWith(self)) {
            DeclareWar(slot, CAIStats::kSteppeSweep);
            return;
        }
        const CCharacter* ruler = candidate->GetRuler();
        // Other neighbours need more: at most four wars running and over 15000 troops. With 12000
        // troops only the case above can start a war.
        if (wars <= 4 && troops > kSweepAnyoneTroops && ruler != nullptr && GetEnemyStrengthRatio(*ruler) < 100.0F
            && !IsAtWarWith(slot)) {
            DeclareWar(slot, CAIStats::kSteppeSweep);
            return;
        }
    }
}

void CTQAI::Loot()
{
    const CProvinceEffectType* looted = GetProvinceEffectType(kLootedEffect);
    if (looted == nullptr) {
        return;
    }
    const CCharacter* ruler = GetRuler();
    for (CTQUnit* unit : GetUnits()) {
        const CProvince* province = unit->GetProvince();
        const CTQCountry* owner = province != nullptr ? province->GetOwner() : nullptr;
        if (owner == nullptr || owner == this || !IsAtWarWith(owner->GetId().number)) {
            continue;
        }
        const CTitle* county = province->GetCountyTitle();
        // A county the ruler has a claim on is spared.
        if (ruler != nullptr && county != nullptr && ruler->HasClaimOn(*county)) {
            continue;
        }
        // The check is made for each unit, so a province holding several of our armies is asked
        // about several times.
        if (CanAddProvinceEffect(*province, *looted)) {
            PostAddProvinceEffectEvent(*province, *looted);
        }
    }
}

void CTQAI::DeclareWar(std::int32_t target, CAIStats::WarStart start)
{
    // The start reason picks the counter, and only kForVassals turns the event's second argument
    // to true.
    ++GetAIStats().warsStarted[start];
    PostReqSetupWarEvent(target, start == CAIStats::kForVassals, false);
}
