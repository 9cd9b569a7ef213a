/** @file CTQCombatantRetreat.cpp A battle side leaving the field: retreat orders, the march out, and the death of armies that cannot leave. */
#include "military/CTQCombatant.h"

#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "data/DebugLog.h"
#include "events/CombatEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/UnitEvents.h"
#include "military/CDivision.h"
#include "military/CTQCombat.h"
#include "military/CTQCombatServer.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"

#include <vector>

namespace {

/// Every combat of the army's province lets the army go, on every machine.
void RemoveFromCombats(CTQCombat& combat, CTQUnit& army, bool attacker)
{
    // Without an installed combat server nothing is removed, and the caller still goes on to post
    // its event.
    if (CTQCombatServer* server = GetInstalledCombatServer()) {
        server->RemoveUnitFromCombats(combat, army, attacker);
    }
}

} // namespace

// Only the server turns a retreat into an event; on any other machine the call does nothing. A
// null army is sent as kNullId, which is how CheckMorale and ApplyLosses ask for the whole side to
// leave, with the battle's own province as the target.
void CTQCombatant::RequestRetreat(CTQUnit* army, std::int32_t province)
{
    if (!IsServer()) {
        return;
    }
    using D = CTQRetreatEventData;
    auto retreat = MakeEvent<CTQRetreatEvent>(CTQEVT_COMBAT_RETREAT, combat_->GetId());
    retreat->Set(D::unit, army != nullptr ? army->GetId() : kNullId);
    retreat->Set(D::value, province);
    // The event is addressed to the combat, which holds both sides, so the flag has to say which
    // one retreats: 1 for the attacker, 0 for the defender.
    retreat->Set(D::flag, IsAttacker() ? 1U : 0U);
    ProcessEventLocalAndNet(retreat.release());
}

// Records the order but moves nobody: RetreatNow does the marching later. With an army only that
// army enters retreat mode and retreating_ stays as it was; with null the whole side is marked and
// each of its armies follows.
void CTQCombatant::SetRetreat(CTQUnit* army, std::int32_t province)
{
    if (army != nullptr) {
        // The side keeps one target for all its armies, so an order for a single army replaces it
        // too.
        retreatProvince_ = province;
        army->SetRetreatMode(static_cast<std::uint32_t>(province));
        return;
    }
    DebugMessage("%s: %s retreats to Prov %d!\n", TraceName(), IsAttacker() ? "Attacker" : "Defender", province);
    // A second order is not refused. It is logged, and the new province then overwrites the old
    // one below.
    if (retreating_ != 0) {
        DebugMessage("%s: Got a retreat request to Prov %d, but we're already retreating to %d!\n", TraceName(),
                     province, retreatProvince_);
        DebugMessage("%s: I'll just change to the new one!\n", TraceName());
    }
    retreating_ = 1;
    retreatProvince_ = province;
    for (CTQUnit* unit : GetUnits()) {
        // An army already in retreat mode keeps the mode it was given. If the side is sent to
        // province 12 and then to 15, such an army is not told again, but RetreatNow still passes
        // 15 to RetreatArmy, because it reads retreatProvince_.
        if (unit->IsRetreating()) {
            DebugMessage("%s: Unit #%d (%s) was already in retreat mode!!\n", TraceName(), unit->GetId().number,
                         unit->GetName());
        } else {
            DebugMessage("%s: Unit #%d (%s) goes into retreat mode!\n", TraceName(), unit->GetId().number,
                         unit->GetName());
            unit->SetRetreatMode(static_cast<std::uint32_t>(province));
        }
    }
}

// Writes a trace line only; no state of the side changes.
void CTQCombatant::BeginPursuit()
{
    DebugMessage("%s: %s begins the pursuit!\n", TraceName(), IsAttacker() ? "Attacker" : "Defender");
}

// Carries out the order that SetRetreat stored, on the server only. It sets gone_ once the side
// has left, and ApplyLosses reads that to tell a winner from a side that must retreat itself.
void CTQCombatant::RetreatNow(CTQUnit* army)
{
    if (!IsServer()) {
        return;
    }
    if (army != nullptr) {
        RetreatArmy(*army, retreatProvince_);
        // One army's departure ends the side only if it was the last. The list is looked at after
        // RetreatArmy, which takes the army out of the combats.
        if (GetUnits().IsEmpty()) {
            gone_ = 1;
        }
        return;
    }
    // RetreatArmy takes armies out of the combats during the walk, so the walk goes over a copy.
    for (CTQUnit* unit : CopyUnits()) {
        RetreatArmy(*unit, retreatProvince_);
    }
    gone_ = 1;
}

// Tries the ordered province first, then the army's own choice, and destroys the army if neither
// will do. If 12 cannot be reached and ChooseRetreatProvince gives 15, the army marches to 15; if
// it gives 0, the army dies.
void CTQCombatant::RetreatArmy(CTQUnit& army, std::int32_t target)
{
    if (!army.CanMoveTo(static_cast<std::uint32_t>(target))) {
        const std::int32_t own = static_cast<std::int32_t>(army.ChooseRetreatProvince());
        DebugMessage("%s: Unit #%d (%s) couldn't retreat to Prov %d! Trying Prov %d instead!\n", TraceName(),
                     army.GetId().number, army.GetName(), target, own);
        target = own;
    }
    // 0 means no province was found. The army's own choice has to pass CanMoveTo as well.
    if (target == 0 || !army.CanMoveTo(static_cast<std::uint32_t>(target))) {
        DebugMessage("%s: Unit #%d (%s) can't retreat anywhere! Die!\n", TraceName(), army.GetId().number,
                     army.GetName());
        // DestroyUnit takes the army out of the combats itself, so this path returns before the
        // losses are posted and the march is ordered.
        DestroyUnit(army);
        return;
    }
    // The battle has counted what today's volleys took: the divisions lose it as they
    // march out, not in the first round of their next battle.
    for (CDivision* division : army) {
        division->PostLosses();
    }
    RemoveFromCombats(*combat_, army, IsAttacker());
    DebugMessage("%s: Unit #%d (%s) retreats NOW to %d!\n", TraceName(), army.GetId().number, army.GetName(),
                 target);
    using D = CTQUnitMoveAddDestEventData;
    auto march = MakeEvent<CTQUnitMoveAddDestEvent>(CTQEVT_UNITMOVE_ADD_DEST, kUnitServerId);
    march->Set(D::unit, army.GetId());
    // The event carries the destination in 16 bits, so a province id must fit in them; 0 was ruled
    // out above.
    march->Set(D::destination, static_cast<std::uint16_t>(target));
    march->Set(D::replace, 1U);
    march->Set(D::date, CDate());
    ProcessAndDeleteEvent(march.release());
}

// Does not delete the army directly: it leaves the combats, then an event names it by id for
// deletion. The army must outlive the removal, because its id is read afterwards.
void CTQCombatant::DestroyUnit(CTQUnit& army)
{
    if (!IsServer()) {
        return;
    }
    RemoveFromCombats(*combat_, army, IsAttacker());
    using D = CTQCombatUnitEventData;
    auto destroy = MakeEvent<CTQCombatUnitEvent>(CTQEVT_COMBAT_DELETE_UNIT, combat_->GetId());
    destroy->Set(D::combat, combat_->GetId());
    destroy->Set(D::unit, army.GetId());
    destroy->Set(D::flag, IsAttacker() ? 1U : 0U);
    ProcessEventLocalAndNet(destroy.release());
}

// Destroys every army of the side without any attempt to retreat. Unlike RetreatNow it leaves
// gone_ as it is.
void CTQCombatant::RemoveAllUnits()
{
    if (!IsServer()) {
        return;
    }
    // Each destruction takes its army off the list; the walk keeps its own copy.
    for (CTQUnit* army : CopyUnits()) {
        DestroyUnit(*army);
    }
}
