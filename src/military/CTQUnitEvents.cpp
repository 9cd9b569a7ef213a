/** @file CTQUnitEvents.cpp The army's events: the tick and day checks, the dates of its steps, the end of a march, the handler states, and entering and leaving combat. */
#include "military/CTQUnit.h"

#include "core/CTQObj.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "data/DebugLog.h"
#include "events/CTQEvent.h"
#include "events/CTQUnitMovePathEvent.h"
#include "events/EventPosting.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "events/UnitEvents.h"
#include "military/CDivision.h"
#include "military/CTQCombat.h"
#include "military/CTQCombatServer.h"
#include "military/CTQUnitList.h"
#include "military/UnitNotices.h"
#include "realm/CCharacter.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <vector>

namespace {

// Returned by CheckLevies and CheckDay to let HandleEvent pass the event on to HandleByState. It
// is negative so that it can't be mistaken for the 0 that ends the handling in HandleEvent.
constexpr int kGoOn = -1;

/// Catholic and orthodox (religions 0 and 1) count as one faith for a levy.
constexpr std::int32_t kFirstOtherFaith = 2;

/// The home province still holds the faith of whoever rules it now: the religion of
/// the ruler of its owner, or both of the two that count as one.
bool KeepsItsFaith(const CProvince& home)
{
    const CTQCountry* owner = home.GetOwner();
    const CCharacter* ruler = owner != nullptr ? owner->GetRuler() : nullptr;
    // A home with no owner, or whose owner has no ruler, counts as having lost its faith, so
    // CheckLevies turns its levy into mercenaries instead of disbanding it.
    if (ruler == nullptr) {
        return false;
    }
    // Home 0 under a ruler of 1 passes by the second test, and home 2 under a ruler of 2 by the
    // first. Home 2 under a ruler of 1 fails both.
    return home.GetReligion() == ruler->GetReligion() ||
           (home.GetReligion() < kFirstOtherFaith && ruler->GetReligion() < kFirstOtherFaith);
}

/// The province a levy was raised in; null for one of no home.
const CProvince* HomeOf(const CDivision& division)
{
    const std::int32_t id = division.GetHome();
    // Zero, negative and too large ids all end as null, so callers need to test for null and
    // nothing else.
    return id > 0 && id < kProvinceSlotCount ? GetProvince(id) : nullptr;
}

/// The combat server, while a game has one, opens or joins a battle for the army where
/// it stands.
void CheckForBattle(CTQUnit& unit)
{
    if (CTQCombatServer* combats = GetInstalledCombatServer()) {
        combats->CheckUnit(unit, static_cast<std::int32_t>(unit.GetProvinceId()));
    }
}

} // namespace

int CTQUnit::HandleEvent(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_TIMER_TICK_LOOP:
        // The levy check runs on the tick that marks a day. If it has asked for the whole army to
        // be deleted, the tick goes no further.
        if (IsDayTickLoop(*event) && CheckLevies() != kGoOn) {
            return 0;
        }
        break;
    case CTQEVT_UNITMOVEDATE: {
        const CTQUnitMoveDateEvent dates(*event);
        departure_ = dates.Get(CTQUnitMoveDateEventData::first);
        arrival_ = dates.Get(CTQUnitMoveDateEventData::second);
        return kTaken;
    }
    case CTQEVT_UNIT_FINISH:
        if (!IsBeingDeleted() && IsGameRunning() && IsServer()) {
            // The arrival is announced first, then a battle is looked for. The disbanding comes
            // last because DisbandIfNotAlone does nothing in a province that has a combat.
            NotifyUnitFinished(*this);
            CheckForBattle(*this);
            // A march that ends with the flag at 0 may disband an army of a country not run by the
            // AI. Any other flag value leaves the army standing.
            if (CTQUnitFinishedEvent(*event).Get(CTQUnitFinishedEventData::flag) == 0 && owner_ != nullptr &&
                !owner_->IsAI()) {
                DisbandIfNotAlone();
            }
        }
        return kTaken;
    case CTQEVT_TIMER_DAY:
        if (CheckDay() != kGoOn) {
            return 0;
        }
        break;
    default:
        break;
    }
    return HandleByState(event);
}

// Finds the levies whose home is no longer ruled by the owner's ruler, and either disbands them or
// makes them mercenaries. Returns 0 if that took every division and the army's deletion was
// queued, else kGoOn.
int CTQUnit::CheckLevies()
{
    // The server decides for the whole game and its events carry the result to the others. An army
    // in combat is left alone until a later day's check finds it out of battle.
    if (!IsServer() || combat_ != nullptr || IsBeingDeleted() || owner_ == nullptr) {
        return kGoOn;
    }
    const CCharacter* ruler = owner_->GetRuler();
    if (ruler == nullptr || owner_->GetId().number == kRebelSlot) {
        return kGoOn;
    }
    // A cheap question that changes nothing, asked first so that the list of ids below is built
    // just for an army that has something to change.
    if (!HasLevyAwayFromHome(*ruler)) {
        return kGoOn;
    }
    // A disbanding runs at once and takes the division out of the list and deletes it:
    // the walk goes over the ids, each found again before it is used.
    std::vector<CTQID> ids;
    for (const CDivision* division : *this) {
        ids.push_back(division->GetId());
    }
    // Counts every division, mercenaries too, and drops by one for each levy disbanded. Of three
    // divisions with one mercenary and two levies sent home, 1 is left and the army stays.
    auto count = static_cast<std::int32_t>(ids.size());
    bool disbanded = false;
    for (const CTQID id : ids) {
        auto* division = dynamic_cast<CDivision*>(FindDynamicObject(id));
        // An earlier disbanding in this loop may have removed the division, so it must still exist
        // and still belong to this army. Mercenaries have no home to answer to.
        if (division == nullptr || !Contains(division) || division->IsMercenary()) {
            continue;
        }
        const CProvince* home = HomeOf(*division);
        if (home == nullptr || home->IsRuledBy(ruler)) {
            continue;
        }
        // A levy goes home if its province still shares its ruler's faith and the army's owner is
        // not Mongol. Otherwise it stays in the army and is turned into a mercenary.
        if (!owner_->IsMongol() && KeepsItsFaith(*home)) {
            owner_->PostKillDivisionEvent(division, 0, 1);
            --count;
            disbanded = true;
        } else {
            auto* mercenary = new CTQGenericEvent;
            mercenary->SetType(CTQEVT_SET_MERC);
            mercenary->SetReceiver(id);
            QueueEventLocalAndNet(mercenary);
        }
    }
    // The divisions are gone but the army itself is not, so its deletion is asked of the owner.
    // The 0 returned keeps the current event from reaching the state handler.
    if (count < 1 && disbanded) {
        auto* remove = new CTQUnitEvent;
        remove->SetType(CTQEVT_UNITDELETE);
        remove->SetReceiver(owner_->GetId());
        remove->Set(CTQUnitEventData::unit, GetId());
        remove->Set(CTQUnitEventData::flag, 1);
        QueueEventLocalAndNet(remove);
        return 0;
    }
    return kGoOn;
}

bool CTQUnit::HasLevyAwayFromHome(const CCharacter& ruler) const
{
    // Asked of every army every day, and nearly always answered no: nothing changes
    // while it is asked, so a home shared by the divisions in a row is asked once.
    const CProvince* asked = nullptr;
    for (const CDivision* division : *this) {
        if (division->IsMercenary()) {
            continue;
        }
        const CProvince* home = HomeOf(*division);
        // Only a home found to be ruled by the ruler is remembered, so skipping a repeat can't
        // hide a lost one. Homes A, A, B cost two questions, while A, B, A cost three.
        if (home == nullptr || home == asked) {
            continue;
        }
        if (!home->IsRuledBy(&ruler)) {
            return true;
        }
        asked = home;
    }
    return false;
}

// The daily look at an army that stands still: it closes a finished retreat, deletes an empty army
// in enemy land and lets the server look for a battle.
int CTQUnit::CheckDay()
{
    // A retreat is over once no path is left and no combat holds the army. Ending on land
    // controlled by an enemy destroys the army whatever its size; elsewhere EndRetreat restores
    // it.
    if (IsRetreating() && combat_ == nullptr && path_.IsEmpty()) {
        if (IsAmongEnemies()) {
            QueueOwnDeletion();
        } else {
            EndRetreat();
        }
        return kGoOn;
    }
    // Below this line the army has no path and no combat, and it is not retreating, since a
    // retreating army in that position was dealt with above.
    if (IsBeingDeleted() || !path_.IsEmpty() || combat_ != nullptr) {
        return kGoOn;
    }
    if (IsAmongEnemies()) {
        if (GetCount() == 0) {
            QueueOwnDeletion();
            return kGoOn;
        }
        // The exile mark must go before the flag is shown, because ShowNormalFlag picks its
        // picture by it.
        exiled_ = 0;
        ShowNormalFlag();
    }
    if (IsServer()) {
        CheckForBattle(*this);
    }
    return kGoOn;
}

bool CTQUnit::IsAmongEnemies() const
{
    const CProvince* province = GetProvince();
    const CTQCountry* controller = province != nullptr ? province->GetController() : nullptr;
    // It is the controller that counts, not the owner of the province, and the war is asked from
    // the controller's side. Without a province, a controller or an owner the answer is false.
    return controller != nullptr && owner_ != nullptr && controller->IsAtWarWith(owner_->GetId().number);
}

void CTQUnit::EndRetreat()
{
    // An army that comes out of its retreat with no divisions is deleted. For the others
    // ShowNormalFlag clears the retreat mark along with the flag.
    if (GetCount() == 0) {
        QueueOwnDeletion();
    } else {
        ShowNormalFlag();
    }
}

// The event goes to the owner and names this army. CheckDay gets here without asking IsServer, so
// it is queued with QueueEvent, unlike the deletion in CheckLevies, which runs on the server and
// also goes out over the net.
void CTQUnit::QueueOwnDeletion()
{
    auto* remove = new CTQUnitEvent;
    remove->SetType(CTQEVT_UNITDELETE);
    remove->SetReceiver(GetOwner());
    remove->Set(CTQUnitEventData::unit, GetId());
    remove->Set(CTQUnitEventData::flag, 1);
    QueueEvent(remove);
}

int CTQUnit::HandleByState(CTQEvent* event)
{
    // Read before the switch, so the answer tells the state the event was met in, even if handling
    // it changes handler_.
    const int moving = handler_ == Handler::kMoving ? kTaken : 0;
    switch (event->GetType()) {
    case CTQEVT_UNITMOVE:
        Arrive(CTQUnitMoveEvent(*event).Get(CTQUnitMoveEventData::value));
        return moving;
    case CTQEVT_UNITMOVECANCEL:
        // An army in battle has had its movement cancelled by EnterCombat, so a cancel that comes
        // during the fight is ignored.
        if (handler_ == Handler::kCombat) {
            return 0;
        }
        DebugMessage("Start MoveCancelEvent in unit %d\n", GetId().number);
        CancelAllMovement();
        DebugMessage("Finish MoveCancelEvent in unit %d\n", GetId().number);
        return moving;
    case CTQEVT_UNITMOVEPATH: {
        const CTQUnitMovePathEvent path(*event);
        // Taken in combat as well, which is how LeaveCombat can find a path to go on with.
        SetPathFromIds(path.Get(CTQUnitMovePathEventData::value) != 0, path.GetPath());
        return moving;
    }
    case CTQEVT_SET_IN_PROVINCE:
        // Has to be saved before SetInProvince gives the army its new place. The old path starts
        // from the old province, so it is cancelled first too.
        previousProvince_ = GetProvinceId();
        CancelAllMovement();
        SetInProvince(static_cast<std::uint32_t>(CTQProvEvent(*event).Get(CTQProvEventData::province)));
        return 0;
    default:
        return 0;
    }
}

void CTQUnit::EnterCombat(CTQID combat, bool attacker)
{
    DebugMessage("Combat: Unit #%d (%s) got CombatStarted!\n", GetId().number,
                 owner_ != nullptr ? owner_->GetName() : "");
    retreating_ = 0;
    // Must be read before combat_ is overwritten on the next line.
    const bool wasFighting = combat_ != nullptr;
    combat_ = dynamic_cast<CTQCombat*>(FindDynamicObject(combat));
    attacker_ = attacker ? 1 : 0;
    // The march is noted on the first entry alone. CancelAllMovement below ends it, so an army
    // that is already fighting has no march left to note and would overwrite the saved one.
    if (!wasFighting) {
        resumeProvince_ = GetNextStepId();
        const std::int32_t marched = GetCurrentDate().GetOrdinal() - departure_.GetOrdinal();
        // The days already marched on the current step. A departure at day 100 and a battle at day
        // 112 give 12; without a next step, or with a departure still to come, it is 0.
        resumeDays_ = resumeProvince_ != 0 && marched > 0 ? marched : 0;
    }
    CancelAllMovement();
    SetPositionMode(attacker ? kAttackerPlace : kDefenderPlace);
    // The figure turns by the side the army fights on, so attacker_ has to be set by now.
    ShowCombatFigure();
    handler_ = Handler::kCombat;
    NotifyUnitCombatStarted(*this);
}

void CTQUnit::LeaveCombat(CTQID combat)
{
    DebugMessage("Combat: Unit #%d (%s) got CombatEnded!\n", GetId().number,
                 owner_ != nullptr ? owner_->GetName() : "");
    // Word of a combat other than the current one must not take the army out of the battle it is
    // in.
    if (combat_ != nullptr && combat_->GetId() == combat) {
        combat_ = nullptr;
        attacker_ = 0;
    }
    handler_ = Handler::kIdle;
    // Without a path the army stands in the centre. A path given during the battle makes it face
    // and stand as a marching army.
    if (path_.IsEmpty()) {
        StandFigure();
        SetPositionMode(kCentre);
    } else {
        UpdateFacing();
        SetPositionMode(kMarching);
    }
    UpdateStatusBar();
    UpdateFigure();
    NotifyUnitCombatEnded(*this);
}

void CTQUnit::QuitCombat()
{
    if (combat_ != nullptr) {
        // The combat is told which side to take the army from, so attacker_ must still hold that
        // side here. This method leaves combat_ itself untouched.
        combat_->RemoveUnit(*this, attacker_ != 0);
    }
}

int CTQUnit::DisbandIfNotAlone()
{
    CProvince* province = GetProvince();
    if (!IsServer() || province == nullptr || province->HasCombat() || owner_ == nullptr) {
        return 0;
    }
    for (const CTQUnit* other : province->GetUnits()) {
        // Another army of the same owner that is standing still is enough. The request is posted
        // once, for this army and not the other, and the search stops.
        if (other != this && other->owner_ == owner_ && other->path_.IsEmpty()) {
            owner_->PostRequestDisbandUnitEvent(*this);
            return 1;
        }
    }
    return 0;
}
