/** @file CTQCombatRound.cpp A battle's start, its daily round through the phases, and its finish. */
#include "military/CTQCombat.h"

#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "events/CombatEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/SystemReceivers.h"
#include "military/CTQCombatant.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "military/WantsRetreat.h"
#include "world/CProvince.h"
#include "world/ProvinceMessages.h"

#include <array>
#include <memory>

namespace {

/// Phase 4 is followed by phase 2 again for as long as the battle lasts.
constexpr std::int32_t kLastPhaseDay = 4;

/// The troop types a side fires in the front and flank phases, and at what strength:
/// the archers of both kinds shoot at half strength in the melee.
struct Volley {
    std::int32_t type;
    float factor;
};
constexpr std::array<Volley, 2> kAdvanceVolleys = {{{2, 1.0F}, {5, 1.0F}}};
constexpr std::array<Volley, 4> kSkirmishVolleys = {{{1, 1.0F}, {2, 1.0F}, {5, 1.0F}, {6, 1.0F}}};
constexpr std::array<Volley, 7> kMeleeVolleys = {
    {{0, 1.0F}, {1, 1.0F}, {2, 0.5F}, {3, 1.0F}, {4, 1.0F}, {5, 0.5F}, {6, 1.0F}}};
constexpr std::array<Volley, 2> kPursuitVolleys = {{{1, 1.0F}, {2, 1.0F}}};

template <std::size_t N>
void FireAll(CTQCombatant& side, CTQCombatant& enemy, const std::array<Volley, N>& volleys)
{
    for (const Volley& volley : volleys) {
        side.Fire(enemy, volley.type, volley.factor);
    }
}

/// A combat event of the battle, dated today.
std::unique_ptr<CTQCombatEvent> MakeCombatEvent(const CTQCombat& combat, std::uint32_t type, CTQID receiver)
{
    using D = CTQCombatEventData;
    auto event = MakeEvent<CTQCombatEvent>(type, receiver);
    event->Set(D::value, combat.GetKind());
    event->Set(D::combat, combat.GetId());
    event->Set(D::date, GetCurrentDate());
    return event;
}

/// The local player's country when one of its armies is in the list.
const CTQCountry* LocalPlayerIn(const CTQUnitList& armies)
{
    for (const CTQUnit* army : armies) {
        const CTQCountry* owner = army->GetOwnerCountry();
        if (owner != nullptr && owner->IsLocalPlayer()) {
            return owner;
        }
    }
    return nullptr;
}

bool HasRebels(const CTQUnitList& armies)
{
    for (const CTQUnit* army : armies) {
        if (army->GetOwner().number == kRebelSlot) {
            return true;
        }
    }
    return false;
}

std::int32_t CountDivisions(const CTQCombatant& side)
{
    std::int32_t divisions = 0;
    for (const CTQUnit* army : side.GetUnits()) {
        divisions += static_cast<std::int32_t>(army->GetDivisionCount());
    }
    return divisions;
}

} // namespace

void CTQCombat::OnStarted()
{
    PrepareStart();
    // Every machine fights its own rounds, from the day after the start; a battle over
    // before it began is the host's to end, and its end reaches every machine.
    if (!IsOver()) {
        ScheduleNextRound();
    } else if (IsServer()) {
        Finish();
    }
    const StateQuery& started = GetSystemReceivers().game.hasStarted;
    if (started && started()) {
        TellLocalPlayer();
    }
}

void CTQCombat::TellLocalPlayer()
{
    const CTQUnitList& attackers = attacker_->GetUnits();
    const CTQUnitList& defenders = defender_->GetUnits();
    if (LocalPlayerIn(defenders) != nullptr && !HasRebels(attackers)) {
        const CTQCountry* leading = attacker_->GetLeadingCountry();
        PostProvinceMessage(kPlayerAttackedMessage, leading != nullptr ? leading->GetId().number : 0, "",
                            province_->GetName(), leading != nullptr ? leading->GetName() : "", provinceId_);
    } else if (const CTQCountry* player = LocalPlayerIn(attackers); player != nullptr && !HasRebels(defenders)) {
        PostProvinceMessage(kPlayerAttacksMessage, player->GetId().number, "", province_->GetName(), nullptr,
                            provinceId_);
    }
}

void CTQCombat::ScheduleNextRound()
{
    CDate tomorrow = GetCurrentDate();
    tomorrow.AddDays(1);
    QueueEventAtDate(MakeCombatEvent(*this, CTQEVT_COMBAT_PHASE, GetId()).release(), tomorrow);
}

void CTQCombat::PrepareStart()
{
    attacker_->PrepareStart();
    defender_->PrepareStart();
    PrepareDay();
}

void CTQCombat::PrepareDay()
{
    attacker_->PrepareDay(*defender_);
    defender_->PrepareDay(*attacker_);
}

void CTQCombat::AdvancePhase()
{
    if (++phaseDay_ <= kLastPhaseDay) {
        return;
    }
    phaseDay_ = 0;
    phase_ = phase_ == kFlank ? kSkirmish : phase_ + 1;
}

void CTQCombat::FightRound()
{
    PrepareDay();
    AdvancePhase();
    // A side that has never had a commander cannot fight at all.
    const bool attackerLed = attacker_->GetLeader() != nullptr;
    const bool defenderLed = defender_->GetLeader() != nullptr;
    if (!attackerLed || !defenderLed) {
        Finish();
        return;
    }
    FireVolleys();
    attacker_->CheckMorale();
    defender_->CheckMorale();
    attacker_->ApplyLosses();
    defender_->ApplyLosses();
    CheckRetreatDecisions();
    if (IsOver()) {
        Finish();
    } else {
        ScheduleNextRound();
    }
}

void CTQCombat::FireVolleys()
{
    if (phase_ >= kAdvance && phase_ <= kFlank) {
        attacker_->BuildCompanies();
        defender_->BuildCompanies();
    }
    switch (phase_) {
    case kAdvance:
        FireAll(*attacker_, *defender_, kAdvanceVolleys);
        FireAll(*defender_, *attacker_, kAdvanceVolleys);
        break;
    case kSkirmish:
        FireAll(*attacker_, *defender_, kSkirmishVolleys);
        FireAll(*defender_, *attacker_, kSkirmishVolleys);
        break;
    case kFront:
    case kFlank:
        FireAll(*attacker_, *defender_, kMeleeVolleys);
        FireAll(*defender_, *attacker_, kMeleeVolleys);
        break;
    case kPursue: {
        attacker_->BuildCompanies();
        defender_->BuildCompanies();
        CTQCombatant* pursuer = nullptr;
        if (!attacker_->IsGone() && defender_->IsGone()) {
            pursuer = attacker_.get();
        } else if (!defender_->IsGone() && attacker_->IsGone()) {
            pursuer = defender_.get();
        }
        if (pursuer != nullptr) {
            FireAll(*pursuer, pursuer->GetEnemy(), kPursuitVolleys);
        }
        break;
    }
    default:
        break;
    }
}

void CTQCombat::CheckRetreatDecisions()
{
    if (!IsServer()) {
        return;
    }
    for (const CTQCombatant* side : {attacker_.get(), defender_.get()}) {
        if (side->IsRetreating() || side->IsGone()) {
            return;
        }
    }
    // An attacker's agent must answer exactly 1; a defender's any wish will do.
    for (const CTQUnit* army : attacker_->GetUnits()) {
        if (WantsRetreat(*army) == 1) {
            attacker_->RequestRetreat(nullptr, provinceId_);
            return;
        }
    }
    for (const CTQUnit* army : defender_->GetUnits()) {
        if (WantsRetreat(*army) != 0) {
            defender_->RequestRetreat(nullptr, provinceId_);
            return;
        }
    }
}

void CTQCombat::Finish()
{
    CTQCombatant* winner = nullptr;
    CTQCombatant* loser = nullptr;
    if (!attacker_->IsGone() && defender_->IsGone()) {
        winner = attacker_.get();
        loser = defender_.get();
    } else if (!defender_->IsGone() && attacker_->IsGone()) {
        winner = defender_.get();
        loser = attacker_.get();
    }
    if (winner != nullptr) {
        winner->RebuildCountries();
        CheckDecisive(*winner, *loser);
    }
    ProcessEventLocalAndNet(MakeCombatEvent(*this, CTQEVT_COMBAT_ENDED, GetId()).release());
    ReportResults();
    QueueEvent(MakeCombatEvent(*this, CTQEVT_COMBAT_ENDED, kCombatServerId).release());
}

void CTQCombat::CheckDecisive(CTQCombatant& winner, CTQCombatant& loser)
{
    // The sizes are counted in divisions, so only battles of more than ten thousand
    // divisions a side can ever be decisive.
    constexpr std::int32_t kLeastSize = 9999;
    const std::int32_t winnerLoss = winner.GetStartingSize() - CountDivisions(winner);
    const std::int32_t loserLoss = loser.GetStartingSize() - CountDivisions(loser);
    decisive_ = winner.GetStartingSize() > kLeastSize && loser.GetStartingSize() > kLeastSize
                        && winnerLoss < loserLoss / 2
                        && loserLoss >= static_cast<std::int32_t>(0.666 * loser.GetStartingSize())
                    ? 1
                    : 0;
}
