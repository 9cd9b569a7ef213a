/** @file CTQCombat.cpp A battle's events, its armies joining and leaving, its end and its bookkeeping. */
#include "military/CTQCombat.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "data/CNewText.h"
#include "data/DebugLog.h"
#include "data/FormatText.h"
#include "events/CombatEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "military/CTQCombatant.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "world/CProvince.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

/// The text keys of the phases 0..6; the end has no name.
constexpr std::array<const char*, 7> kPhaseKeys = {
    "PHASE_MANEUVER", "PHASE_ADVANCE", "PHASE_SKIRMISH", "PHASE_FRONT",
    "PHASE_FLANK",    "PHASE_RETREAT", "PHASE_PURSUE",
};

// The cast gives null for an object that is not an army as well as for none at all, so one null
// test covers both.
CTQUnit* FindArmy(CTQID id)
{
    return dynamic_cast<CTQUnit*>(FindDynamicObject(id));
}

} // namespace

// Neither side may be null: the body dereferences both to hand them their back pointer.
CTQCombat::CTQCombat(CProvince& province, CTQID id, std::unique_ptr<CTQCombatant> attacker,
                     std::unique_ptr<CTQCombatant> defender)
    : CTQDynamicObject(id),
      province_(&province),
      attacker_(std::move(attacker)),
      defender_(std::move(defender)),
      provinceId_(province.GetProvinceId())
{
    // The type name is spelled out because a virtual call made here would not reach a derived
    // class. The start event sets the name again through GetTypeName().
    SetName(FormatLiteral("%s %d in Prov%d", "Combat", id.number, provinceId_).c_str());
    attacker_->SetCombat(this);
    defender_->SetCombat(this);
}

// Defined here, where CTQCombatant is a complete type; the header only declares it, and the owning
// pointers need the full type to delete the sides.
CTQCombat::~CTQCombat() = default;

// While the flag is up, RemoveUnit leaves the ending alone, because FightRound and OnStarted test
// IsOver themselves and would otherwise finish the battle twice. Steps must not nest: the flag is
// cleared, not restored, so an inner step would lower it for the outer one.
template <typename Step>
void CTQCombat::Handle(Step step)
{
    handling_ = 1;
    step();
    handling_ = 0;
}

int CTQCombat::HandleEvent(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_COMBAT_ADD_UNIT:
    case CTQEVT_COMBAT_DELETE_UNIT:
    case CTQEVT_COMBAT_REMOVE_UNIT: {
        const CTQCombatUnitEvent record(*event);
        CTQUnit* army = FindArmy(record.Get(CTQCombatUnitEventData::unit));
        if (army == nullptr) {
            break;
        }
        const bool attacker = record.Get(CTQCombatUnitEventData::flag) != 0;
        if (event->GetType() == CTQEVT_COMBAT_ADD_UNIT) {
            AddUnit(*army, attacker);
        } else if (event->GetType() == CTQEVT_COMBAT_DELETE_UNIT) {
            DeleteUnit(*army, attacker);
        } else {
            RemoveUnit(*army, attacker);
        }
        break;
    }
    case CTQEVT_COMBAT_PHASE:
        // A round still queued when the battle ends is dropped here. As FightRound queues the
        // following round itself, dropping one also stops the chain.
        if (ended_ == 0) {
            Handle([this] { FightRound(); });
        }
        break;
    case CTQEVT_COMBAT_STARTED:
        // A late start would finish the battle a second time and report it twice.
        if (ended_ == 0) {
            SetName(FormatLiteral("%s %d in Prov%d", GetTypeName(), GetId().number, provinceId_).c_str());
            Handle([this] { OnStarted(); });
        }
        break;
    case CTQEVT_COMBAT_ENDED:
        End();
        break;
    case CTQEVT_COMBAT_RETREAT: {
        const CTQRetreatEvent record(*event);
        // Unlike the unit events above, a null army is passed on, since it stands for the whole
        // side.
        OnRetreat(FindArmy(record.Get(CTQRetreatEventData::unit)), record.Get(CTQRetreatEventData::value),
                  record.Get(CTQRetreatEventData::flag) != 0);
        break;
    }
    default:
        break;
    }
    return 0;
}

const char* CTQCombat::GetTypeName() const
{
    return "Combat";
}

// One hostile enemy is enough for each army. With A and B attacking C, the battle is valid if A
// and B are at peace with each other, each is hostile to C, and C is hostile to A or B.
bool CTQCombat::IsValid() const
{
    for (const CTQCombatant* side : {attacker_.get(), defender_.get()}) {
        if (side->GetCountries().IsEmpty()) {
            return false;
        }
        const CTQUnitList& enemies = side->GetEnemy().GetUnits();
        for (const CTQUnit* army : side->GetUnits()) {
            if (side->GetUnits().AnyHostileTo(army) || !enemies.AnyHostileTo(army)) {
                return false;
            }
        }
    }
    return true;
}

// The phase test also catches a battle loaded with an unknown phase word: it is read as phase 7
// and is therefore over as soon as it starts.
bool CTQCombat::IsOver() const
{
    return attacker_->IsGone() || defender_->IsGone() || phase_ == kOver;
}

void CTQCombat::AddUnit(CTQUnit& army, bool attacker)
{
    // This only ever grows: armies of 3, 8 and 5 divisions leave it at 8, even after the largest
    // has left.
    largestArmy_ = std::max(largestArmy_, static_cast<std::int32_t>(army.GetDivisionCount()));
    attacker_->AddUnit(army, attacker);
    defender_->AddUnit(army, attacker);
}

// The side flag is ignored and both lists are tried. The two results are stored first so that a
// hit among the attackers does not skip the defenders.
bool CTQCombat::RemoveUnit(CTQUnit& army, bool)
{
    const bool fromAttackers = attacker_->RemoveFromList(army);
    const bool fromDefenders = defender_->RemoveFromList(army);
    const bool removed = fromAttackers || fromDefenders;
    // Requiring a real removal keeps a repeated call for the same army from finishing the battle
    // again.
    if (removed && IsServer() && handling_ == 0 && IsOver()) {
        Finish();
    }
    return removed;
}

// Here the flag decides: only the named side is told, and the end of the battle is not tested.
void CTQCombat::DeleteUnit(CTQUnit& army, bool attacker)
{
    (attacker ? *attacker_ : *defender_).NotifyUnitDeleted(army);
}

int CTQCombat::TryJoin(CTQUnit& army)
{
    // An army already fighting is drawn into no second battle: listed in two, it would
    // quit only the one it names when deleted and be left dangling in the other.
    if (army.GetCombat() != nullptr || attacker_->GetUnits().Contains(&army) ||
        defender_->GetUnits().Contains(&army)) {
        return 0;
    }
    const CTQUnitList& attackers = attacker_->GetUnits();
    const CTQUnitList& defenders = defender_->GetUnits();
    // The army must have an opponent on exactly one side. If it can fight the defenders only, it
    // joins the attackers; if it can fight both sides or neither, it stays out.
    if (defenders.CanFight(&army) && !attackers.CanFight(&army)) {
        JoinAttackers(&army);
        return 1;
    }
    if (attackers.CanFight(&army) && !defenders.CanFight(&army)) {
        JoinDefenders(&army);
        return 1;
    }
    return 0;
}

void CTQCombat::JoinAttackers(CTQUnit* army)
{
    JoinSide(army, true);
}

void CTQCombat::JoinDefenders(CTQUnit* army)
{
    JoinSide(army, false);
}

// Nothing is added directly: the event comes back through HandleEvent to AddUnit on each machine.
// ReadCombat looks for empty sides right after its joins, so it relies on the local handling being
// done before this returns.
void CTQCombat::JoinSide(CTQUnit* army, bool attacker)
{
    if (army == nullptr || army->IsBeingDeleted() || !IsServer()) {
        return;
    }
    using D = CTQCombatUnitEventData;
    auto join = MakeEvent<CTQCombatUnitEvent>(CTQEVT_COMBAT_ADD_UNIT, GetId());
    join->Set(D::combat, GetId());
    join->Set(D::unit, army->GetId());
    join->Set(D::flag, attacker ? 1U : 0U);
    ProcessEventLocalAndNet(join.release());
}

void CTQCombat::OnRetreat(CTQUnit* army, std::int32_t province, bool attacker)
{
    CTQCombatant& side = attacker ? *attacker_ : *defender_;
    // Both states are read before SetRetreat, which may change them; the choice below depends on
    // how things stood before this retreat.
    const bool wasRetreating = side.IsRetreating();
    const bool enemyRetreating = side.GetEnemy().IsRetreating();
    side.SetRetreat(army, province);
    // Each machine records the retreat above, but only the authoritative one goes on to carry it
    // out.
    if (!IsServer()) {
        return;
    }
    if (wasRetreating) {
        DebugMessage("%s: No extra retreat stuff to do...\n", GetName());
    } else if (!enemyRetreating) {
        side.RetreatNow(army);
    } else {
        DebugMessage("%s: A bug? The pursuer was also retreating! Do nothing then...\n", GetName());
    }
}

void CTQCombat::End()
{
    if (ended_ != 0) {
        return;
    }
    // Set before the sides let their armies go, so that a further end returns at once. The owning
    // list's destructor also calls End, possibly on a battle that has already ended.
    ended_ = 1;
    attacker_->EndCombat();
    defender_->EndCombat();
}

void CTQCombat::ReplaceCountry(std::int32_t oldSlot, std::int32_t newSlot)
{
    attacker_->ReplaceCountry(oldSlot, newSlot);
    defender_->ReplaceCountry(oldSlot, newSlot);
}

void CTQCombat::RebuildCountries()
{
    attacker_->RebuildCountries();
    defender_->RebuildCountries();
}

// When the attacker fires, the defender's losses are returned, and the other way round.
CMilitaryComposition& CTQCombat::GetLossesOfEnemyOf(const CTQCombatant& side)
{
    return side.IsAttacker() ? defenderLosses_ : attackerLosses_;
}

const char* CTQCombat::GetPhaseName() const
{
    // Phase 7 falls outside the seven keys and gives the empty text; the range test must come
    // before the cast, which would turn a negative phase into a huge index.
    if (phase_ < 0 || phase_ >= static_cast<std::int32_t>(kPhaseKeys.size())) {
        return "";
    }
    return LookupText(kPhaseKeys[static_cast<std::size_t>(phase_)]);
}

const char* CTQCombat::GetBattleName() const
{
    // The text lasts only until the next call for any battle, so a caller that needs two names
    // must copy the first.
    static std::string name;
    name = FormatLiteral("%s %s", LookupText("BATTLE_OF"), province_->GetName());
    return name.c_str();
}
