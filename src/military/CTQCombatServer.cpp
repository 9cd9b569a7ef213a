/** @file CTQCombatServer.cpp The host's decisions on battles, and the installed combat server. */
#include "military/CTQCombatServer.h"

#include "core/CTQObj.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "data/DebugLog.h"
#include "events/CombatEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/UnitEvents.h"
#include "military/CTQCombat.h"
#include "military/CTQCombatList.h"
#include "military/CTQCombatant.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <vector>

namespace {

// Runs the host's side of battles: it reacts to incoming events and to checks of an army or a
// province, and on a client HandleEvent and CheckProvince do nothing. An army without a battle is
// first offered to the combats of its province and only then opens a new one against an idle
// enemy. Creating, starting, emptying and deleting combats goes out as events processed at once,
// so the code after each send already works with the result. Success is therefore read back from
// the army's own combat pointer. When a combat ends, the armies left in the province go through
// the same search again.
CTQCombatServer* g_server = nullptr;

// An id that names an object of another type gives null just like one that finds nothing, so
// callers need a single null test.
template <class T>
T* Resolve(CTQID id)
{
    return dynamic_cast<T*>(FindDynamicObject(id));
}

/// A combat event of the type to the receiver, processed at once here and everywhere.
void ProcessCombatEvent(std::uint32_t type, CTQID receiver, std::int32_t kind, CTQID combat)
{
    using D = CTQCombatEventData;
    // The receiver differs by type: the province for create and delete, the combat itself for
    // started. The kind travels in the value field in each case.
    auto event = MakeEvent<CTQCombatEvent>(type, receiver);
    event->Set(D::value, kind);
    event->Set(D::combat, combat);
    event->Set(D::date, GetCurrentDate());
    // release() gives up ownership here, so the event must not be touched after this call.
    ProcessEventLocalAndNet(event.release());
}

/// Whether an army of the country fights on either side of the combat.
bool HasArmyOf(CTQCombat& combat, CTQID country)
{
    for (CTQCombatant* side : {&combat.GetAttacker(), &combat.GetDefender()}) {
        for (const CTQUnit* army : side->GetUnits()) {
            if (army->GetOwner() == country) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

CTQCombatServer::CTQCombatServer()
{
    CTQStaticObject::SetId(kCombatServerId);
}

int CTQCombatServer::HandleEvent(CTQEvent* event)
{
    if (!IsServer()) {
        return 0;
    }
    switch (event->GetType()) {
    case CTQEVT_COMBAT_ENDED:
        // An id that no longer resolves to a combat is skipped, yet the event still counts as
        // taken.
        if (auto* combat = Resolve<CTQCombat>(CTQCombatEvent(*event).Get(CTQCombatEventData::combat))) {
            DeleteCombat(*combat);
        }
        break;
    case CTQEVT_UNITMOVECANCEL:
        if (auto* unit = Resolve<CTQUnit>(CTQUnitEvent(*event).Get(CTQUnitEventData::unit))) {
            // The province comes from the army as it stands now, not from the event.
            CheckUnit(*unit, static_cast<std::int32_t>(unit->GetProvinceId()));
        }
        break;
    case CTQEVT_COMBAT_REMOVE_UNIT: {
        const CTQCombatUnitEvent record(*event);
        auto* combat = Resolve<CTQCombat>(record.Get(CTQCombatUnitEventData::combat));
        auto* unit = Resolve<CTQUnit>(record.Get(CTQCombatUnitEventData::unit));
        if (combat != nullptr && unit != nullptr) {
            RemoveUnitFromCombats(*combat, *unit, record.Get(CTQCombatUnitEventData::flag));
        }
        break;
    }
    default:
        break;
    }
    return kTaken;
}

int CTQCombatServer::CheckUnit(CTQUnit& unit, std::int32_t provinceId)
{
    // Id 0 means no province and is never looked up.
    CProvince* province = provinceId != 0 ? FindProvince(provinceId) : nullptr;
    if (province == nullptr || province->IsWater()) {
        return 0;
    }
    if (CTQCombat* combat = unit.GetCombat()) {
        DebugMessage("%s: Unit #%d (%s) moved from Prov %d to %d, but is still in combat!??\n", combat->GetName(),
                     unit.GetId().number, unit.GetName(), combat->GetProvinceId(), provinceId);
        // The removal works on the province of the old combat, not on provinceId, which may be a
        // different one.
        RemoveUnitFromCombats(*combat, unit, unit.IsAttacker());
    }
    // Asked afresh instead of in an else branch: an army just taken out of its old combat goes on
    // to look for a new one here, while one that is still held keeps its battle and the result is
    // 1.
    if (unit.GetCombat() == nullptr) {
        FindCombatToJoin(*province, unit);
        if (unit.GetCombat() == nullptr) {
            OpenCombatAgainstIdleEnemy(*province, unit);
        }
    }
    return unit.GetCombat() != nullptr ? 1 : 0;
}

int CTQCombatServer::CheckForCombat(CProvince& province, CTQUnit& unit)
{
    // Does not try the existing combats; DeleteCombat calls FindCombatToJoin first and comes here
    // only when that left the army idle.
    return unit.GetCombat() == nullptr ? OpenCombatAgainstIdleEnemy(province, unit) : 0;
}

std::int32_t CTQCombatServer::FindCombatToJoin(CProvince& province, CTQUnit& unit)
{
    CTQCombatList* combats = province.GetCombats();
    if (combats == nullptr) {
        return 0;
    }
    // A battle where its own country already fights comes first.
    for (const bool ownFirst : {true, false}) {
        for (CTQCombat* combat : *combats) {
            // TryJoin may refuse, so the second pass offers every combat again. For an army of
            // country 7 with combats A (3 against 5) and B (7 against 3), the first pass skips A
            // and tries B; if B refuses, the second tries A, then B.
            if ((!ownFirst || HasArmyOf(*combat, unit.GetOwner())) && combat->TryJoin(unit) != 0) {
                return combat->GetKind();
            }
        }
    }
    return 0;
}

void CTQCombatServer::CreateCombat(CProvince& province, std::int32_t kind, CTQID id, CTQUnit& attacker,
                                   CTQUnit& defender)
{
    // The id is chosen before the event is sent, so every machine creates the combat under the
    // same one. The event is processed at once, which is why the id can be resolved on the next
    // line.
    ProcessCombatEvent(CTQEVT_COMBAT_CREATE, province.GetId(), kind, id);
    CTQCombat* combat = Resolve<CTQCombat>(id);
    if (combat == nullptr) {
        return;
    }
    // These two are seated before the rest of the province is offered a side, so the caller
    // decides who opens the battle on which side, not the order of the army list.
    combat->JoinAttackers(&attacker);
    combat->JoinDefenders(&defender);
    for (CTQUnit* other : province.GetUnits()) {
        combat->TryJoin(*other);
    }
    // Sent last, when the sides are already filled, and addressed to the combat instead of the
    // province.
    ProcessCombatEvent(CTQEVT_COMBAT_STARTED, id, kind, id);
}

void CTQCombatServer::RemoveUnitFromCombats(CTQCombat& combat, CTQUnit& unit, bool attacker)
{
    const CTQCombatList* combats = combat.GetProvince().GetCombats();
    if (combats == nullptr) {
        return;
    }
    // A combat that drops its last army may end: the ids are taken before any of that.
    std::vector<CTQID> ids;
    for (const CTQCombat* listed : *combats) {
        ids.push_back(listed->GetId());
    }
    for (const CTQID id : ids) {
        using D = CTQCombatUnitEventData;
        // One event goes to each combat of the province, without asking whether the army fights in
        // it, and each carries the same side flag.
        auto event = MakeEvent<CTQCombatUnitEvent>(CTQEVT_COMBAT_REMOVE_UNIT, id);
        event->Set(D::combat, id);
        event->Set(D::unit, unit.GetId());
        event->Set(D::flag, attacker);
        ProcessEventLocalAndNet(event.release());
    }
}

void CTQCombatServer::DeleteCombat(CTQCombat& combat)
{
    DebugMessage("Server: %s will now be deleted!\n", combat.GetName());
    // Taken before the delete event, because the combat must not be used once that event has been
    // processed.
    CProvince& province = combat.GetProvince();
    ProcessCombatEvent(CTQEVT_COMBAT_DELETE, province.GetId(), combat.GetKind(), combat.GetId());
    // The combat is gone: the armies still standing look for another battle.
    for (CTQUnit* unit : province.GetUnits()) {
        // An army earlier in this walk may have opened a combat and drawn this one in, so the test
        // is made at each army's turn and not once beforehand.
        if (unit->GetCombat() != nullptr || unit->IsRetreating() || unit->GetDivisionCount() < 1) {
            continue;
        }
        FindCombatToJoin(province, *unit);
        if (unit->GetCombat() == nullptr && !unit->IsRetreating()) {
            CheckForCombat(province, *unit);
        }
    }
}

void CTQCombatServer::CheckProvince(CProvince& province)
{
    if (!IsServer()) {
        return;
    }
    CTQUnitList& units = province.GetUnits();
    // Invalid combats are gathered first and finished in a second loop, since finishing one can
    // change the army list being walked. Several armies share a combat, so Contains keeps each one
    // listed once.
    CTQCombatList invalid;
    for (CTQUnit* unit : units) {
        CTQCombat* combat = unit->GetCombat();
        if (combat != nullptr && !invalid.Contains(combat) && !combat->IsValid()) {
            invalid.AddTail(combat);
        }
    }
    for (CTQCombat* combat : invalid) {
        // Validity is asked again right before finishing, so that the effects of earlier Finish
        // calls in this loop count.
        if (!combat->IsValid()) {
            DebugMessage("Server: Invalid combat detected! (%s)\n", combat->GetName());
            combat->Finish();
        }
    }
    // A check may take armies out of the list: they are only marked until the walk ends.
    units.Lock();
    // Walks the nodes by hand to see their deleted mark: an army taken out by an earlier check
    // stays linked while the list is locked and has to be skipped.
    for (auto* node = units.GetHead(); node != nullptr; node = node->next) {
        CTQUnit* unit = node->data;
        if (node->deleted == 0 && !unit->IsBeingDeleted() && unit->GetCombat() == nullptr &&
            !unit->IsRetreating()) {
            CheckUnit(*unit, province.GetProvinceId());
        }
    }
    // Must be reached on every path; a return added inside the loop would leave the list locked.
    units.Unlock();
}

CTQUnit* CTQCombatServer::FindIdleEnemy(CProvince& province, const CTQUnit& unit)
{
    for (CTQUnit* other : province.GetUnits()) {
        // Hostility is asked from the searching army's side only, and the first match in list
        // order wins, not the strongest or weakest.
        if (other->GetCombat() == nullptr && unit.CanFight(*other)) {
            return other;
        }
    }
    return nullptr;
}

int CTQCombatServer::OpenCombatAgainstIdleEnemy(CProvince& province, CTQUnit& unit)
{
    CTQUnit* enemy = FindIdleEnemy(province, unit);
    if (enemy == nullptr) {
        return 0;
    }
    // The army that was checked becomes the attacker and the idle one the defender.
    CreateCombat(province, CTQCombat::kLandKind, NewDynamicId(), unit, *enemy);
    return 1;
}

void SetInstalledCombatServer(CTQCombatServer* server)
{
    // Only the pointer is stored, nothing is owned or freed: the caller has to pass null before it
    // destroys the server.
    g_server = server;
}

CTQCombatServer* GetInstalledCombatServer()
{
    return g_server;
}
