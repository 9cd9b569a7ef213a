/** @file CAIGarrisonMinister.cpp The garrison minister's think and the armies it takes, drops, offers and hands back. */
#include "ai/CAIGarrisonMinister.h"

#include "core/GameRandom.h"
#include "countries/CTQCountry.h"
#include "data/DebugLog.h"
#include "events/SystemReceivers.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"
#include "world/ProvinceDistance.h"
#include "world/ProvinceTable.h"

namespace {

bool IsIdle(const CTQUnit& unit)
{
    return !unit.IsMoving() && unit.GetCombat() == nullptr && !unit.IsRetreating();
}

/// Armies standing still in the province.
std::int32_t CountStanding(const CProvince& province)
{
    std::int32_t standing = 0;
    for (const CTQUnit* unit : province.GetUnits()) {
        // Armies of every owner count here, not just the country's.
        standing += unit->IsMoving() ? 0 : 1;
    }
    return standing;
}

} // namespace

void CAIGarrisonMinister::Think(std::int32_t)
{
    if (IsDebugFlagSet()) {
        LogSaveDebug(" - ai_garrison\n");
    }
    if (IsActive()) {
        RunTaskForce();
    }
    // Each think books the next one, even while the minister is inactive; without this it would
    // not wake again by its own tick.
    ScheduleTick(GameRand() % 3 + 4, 0);
}

void CAIGarrisonMinister::Start()
{
    CAIPlan::Start();
    SetPriority(100.0F);
    ScheduleTick(GameRand() % 3 + 1, 0);
}

bool CAIGarrisonMinister::TakeUnit(CTQUnit* unit)
{
    if (!armies_.Contains(unit)) {
        AdoptUnit(unit);
    }
    return true;
}

void CAIGarrisonMinister::DropUnit(CTQUnit* unit)
{
    // The army leaves both lists, or the task force would go on ordering an army no longer
    // commanded. One list holds pointers and the other ids.
    armies_.Remove(unit);
    taskForce_.Remove(unit->GetId());
}

void CAIGarrisonMinister::ReleaseArmies(bool keepCapital)
{
    taskForce_.RemoveAll();
    if (!keepCapital) {
        GiveUnitsTo(GetKing(), armies_);
        return;
    }
    const CProvince* capital = GetCountry()->GetCapital();
    // The loop walks a copy, because an army the king takes may leave the minister's list
    // meanwhile.
    for (CTQUnit* unit : CTQUnitList(armies_)) {
        if (unit->GetProvince() != capital) {
            GetKing()->TakeUnit(unit);
        }
    }
}

CTQUnit* CAIGarrisonMinister::FindNearestArmy(std::int32_t provinceId)
{
    const CProvince* target = FindProvince(provinceId);
    if (target == nullptr) {
        return nullptr;
    }
    const CProvince* capital = GetCountry()->GetCapital();
    CTQUnit* best = nullptr;
    float bestScore = 0.0F;
    for (CTQUnit* unit : armies_) {
        const CProvince* at = unit->GetProvince();
        // An army in a province under siege stays there, however near it is.
        if (!IsIdle(*unit) || at == nullptr || at->GetOccupied() > 0.0F) {
            continue;
        }
        float score = GetProvinceDistance(*target, *at);
        if (unit->GetOwnerCountry() != GetCountry()) {
            // The additions act as extra distance: an own army 45 away is preferred to a foreign
            // one 30 away, which scores 50.
            score += 20.0F;
        }
        // The candidate itself stands still, so a count of 1 means that it is alone.
        if (at == capital) {
            // The capital keeps its last guard.
            if (CountStanding(*at) < 2) {
                continue;
            }
            score += 10.0F;
        }
        // The first candidate is taken whatever its score; later ones must be strictly nearer.
        if (best == nullptr || score < bestScore) {
            best = unit;
            bestScore = score;
        }
    }
    return best;
}
