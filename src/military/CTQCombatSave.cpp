/** @file CTQCombatSave.cpp A battle's block in a saved game. */
#include "military/CTQCombat.h"

#include "core/CLID.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/ReadIdentity.h"
#include "data/CLIdentifier.h"
#include "data/CLLiteral.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "events/CombatEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "military/CTQCombatant.h"
#include "military/CTQLandCombat.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace {

constexpr const char* kBadStatement = "a statement that does not belong to a combat or does not read";

/// The save's keyword of each phase, by phase.
constexpr std::array<std::uint32_t, CTQCombat::kOver> kPhaseKeywords{
    kw_maneuver, kw_advance, kw_skirmish, kw_front, kw_flank, kw_retreat, kw_pursue,
};

/// The keyword a phase is saved as: a battle that is over, or any phase the table does
/// not know, is saved as manoeuvring.
std::uint32_t PhaseKeyword(std::int32_t phase)
{
    return phase >= 0 && phase < CTQCombat::kOver ? kPhaseKeywords[static_cast<std::size_t>(phase)] : kw_maneuver;
}

/// The phase a keyword names; any other word ends the battle.
std::int32_t PhaseOfKeyword(std::uint32_t keyword)
{
    for (std::size_t phase = 0; phase < kPhaseKeywords.size(); ++phase) {
        if (kPhaseKeywords[phase] == keyword) {
            return static_cast<std::int32_t>(phase);
        }
    }
    return CTQCombat::kOver;
}

CLSList* WriteArmyIds(const CTQUnitList& armies)
{
    auto* list = new CLSList;
    for (const CTQUnit* army : armies) {
        list->Add(new CLSymbol(kw_id, new CLID(army->GetId())));
    }
    return list;
}

bool IsBlock(const CScriptReader& reader)
{
    return reader.GetRhs().id == kTokenOpen;
}

/// An id block as the statement's value; false when it is none or does not read.
bool ReadIdValue(CScriptReader& reader, CTQID& id)
{
    return IsBlock(reader) && ReadIdentity(id, reader) == 0;
}

/// A list of id blocks up to its "}"; false at an entry that is no id block.
bool ReadIdList(CScriptReader& reader, std::vector<CTQID>& ids)
{
    if (!IsBlock(reader)) {
        return false;
    }
    while (ReadBlockStatement(reader, "end of file inside a combat's armies")) {
        CTQID id;
        if (reader.GetLhs().id != kw_id || !ReadIdValue(reader, id)) {
            return false;
        }
        ids.push_back(id);
    }
    return true;
}

/// What a combat block holds, as read.
struct CombatBlock {
    CTQID id;
    CDate date;
    std::int32_t province = 0;
    std::int32_t phase = CTQCombat::kManeuver;
    std::int32_t phaseDay = 0;
    CMilitaryComposition attackerLosses;
    CMilitaryComposition defenderLosses;
    std::vector<CTQID> attackers;
    std::vector<CTQID> defenders;
};

/// Reads the statements up to the block's "}"; false at the first one that does not
/// belong to a combat or does not read.
bool ReadCombatBlock(CScriptReader& reader, CombatBlock& block)
{
    while (ReadBlockStatement(reader, "end of file inside a combat")) {
        switch (reader.GetLhs().id) {
        case kw_id:
            if (!ReadIdValue(reader, block.id)) {
                return false;
            }
            break;
        case kw_date:
            if (!IsBlock(reader)) {
                return false;
            }
            block.date.Read(reader);
            break;
        case kw_province:
            block.province = reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
            break;
        case kw_phase:
            block.phase = PhaseOfKeyword(RequireValue(reader).id);
            break;
        case kw_phase_counter:
            block.phaseDay = reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
            break;
        case kw_attacker_losses:
        case kw_defender_losses:
            if (!IsBlock(reader)) {
                return false;
            }
            (reader.GetLhs().id == kw_attacker_losses ? block.attackerLosses : block.defenderLosses).Read(reader);
            break;
        case kw_attackers:
            if (!ReadIdList(reader, block.attackers)) {
                return false;
            }
            break;
        case kw_defenders:
            if (!ReadIdList(reader, block.defenders)) {
                return false;
            }
            break;
        default:
            return false;
        }
    }
    return true;
}

/// The armies of the ids that still exist, joined to the side.
void JoinSide(CTQCombat& combat, const std::vector<CTQID>& ids, bool attackers)
{
    for (const CTQID id : ids) {
        auto* army = dynamic_cast<CTQUnit*>(FindDynamicObject(id));
        if (army == nullptr) {
            continue;
        }
        if (attackers) {
            combat.JoinAttackers(army);
        } else {
            combat.JoinDefenders(army);
        }
    }
}

} // namespace

CLSList* CTQCombat::Write()
{
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_id, new CLID(GetId())));
    block->Add(new CLSymbol(kw_province, new CLInteger(provinceId_)));
    block->Add(new CLSymbol(kw_date, started_.Write()));
    block->Add(new CLSymbol(kw_phase, new CLIdentifier(PhaseKeyword(phase_))));
    block->Add(new CLSymbol(kw_phase_counter, new CLInteger(phaseDay_)));
    block->Add(new CLSymbol(kw_attacker_losses, attackerLosses_.Write()));
    block->Add(new CLSymbol(kw_defender_losses, defenderLosses_.Write()));
    block->Add(new CLSymbol(kw_attackers, WriteArmyIds(attacker_->GetUnits())));
    block->Add(new CLSymbol(kw_defenders, WriteArmyIds(defender_->GetUnits())));
    return block;
}

CTQCombat* ReadCombat(CScriptReader& reader)
{
    // A battle that does not read is refused where it stands: dropped, it would take the
    // rest of the file with it, without a word.
    CombatBlock block;
    if (!ReadCombatBlock(reader, block)) {
        reader.ScriptError(kBadStatement);
    }
    // The province comes from the file: one outside the map would have no list to
    // keep the battle in.
    if (block.province < 1 || block.province >= kProvinceCount) {
        reader.ScriptError("illegal province id");
    }
    CProvince& province = *GetProvince(block.province);
    CTQCombat* combat = province.CreateLandCombat(block.date, block.id);
    combat->SetPhase(block.phase);
    combat->SetPhaseDay(block.phaseDay);
    combat->GetAttackerLosses() = block.attackerLosses;
    combat->GetDefenderLosses() = block.defenderLosses;
    if (!IsServer()) {
        return combat;
    }
    JoinSide(*combat, block.attackers, true);
    JoinSide(*combat, block.defenders, false);
    if (combat->GetAttacker().GetUnits().IsEmpty() || combat->GetDefender().GetUnits().IsEmpty()) {
        province.RemoveCombat(block.id);
        return nullptr;
    }
    using D = CTQCombatEventData;
    auto event = MakeEvent<CTQCombatEvent>(CTQEVT_COMBAT_STARTED, block.id);
    event->Set(D::value, 0);
    event->Set(D::combat, block.id);
    event->Set(D::date, block.date);
    ProcessEventLocalAndNet(event.release());
    return combat;
}
