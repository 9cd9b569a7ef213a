/** @file CProvinceEvents.cpp The province's event dispatcher: its day, month and start of game, and the events that change one field. */
#include "world/CProvince.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TruncateToInt.h"
#include "countries/CTQCountry.h"
#include "data/DebugLog.h"
#include "events/CombatEvents.h"
#include "events/ConstructionEvents.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "military/CTQConstruction.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

/// The consumed result: the game map passes the event on no further.
constexpr int kConsumed = 3;
/// Below this a siege change finds no siege to change, and a siege it weakens stays.
constexpr float kLeastChangedSiege = 0.01F;

/// Lowers a fortress value by a peer's amount: never below 0, and an amount of any
/// size neither overflows nor raises it.
std::int32_t LowerFortress(std::int32_t value, std::int32_t damage)
{
    const std::int64_t lowered = std::int64_t{value} - std::int64_t{damage};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(lowered, 0, std::numeric_limits<std::int32_t>::max()));
}

/// The estate event's estate and whether it changes loyalty (else privileges).
struct EstateChange {
    int estate = -1;
    bool loyalty = false;
};

EstateChange EstateChangeOf(std::uint32_t type)
{
    switch (type) {
    case CTQEVT_NOBLE_LOYALTY:
        return {CStandsTuple::kNobles, true};
    case CTQEVT_NOBLE_PRIVILEGES:
        return {CStandsTuple::kNobles, false};
    case CTQEVT_CLERGY_LOYALTY:
        return {CStandsTuple::kClergy, true};
    case CTQEVT_CLERGY_PRIVILEGES:
        return {CStandsTuple::kClergy, false};
    case CTQEVT_BURGHER_LOYALTY:
        return {CStandsTuple::kBurghers, true};
    case CTQEVT_BURGHER_PRIVILEGES:
        return {CStandsTuple::kBurghers, false};
    case CTQEVT_PEASANT_LOYALTY:
        return {CStandsTuple::kPeasants, true};
    case CTQEVT_PEASANT_PRIVILEGES:
        return {CStandsTuple::kPeasants, false};
    default:
        return {};
    }
}

/// The construction under the id, when it is one of the list's; null otherwise.
CTQConstruction* FindListed(CTQConstructionList& list, CTQID id)
{
    auto* construction = dynamic_cast<CTQConstruction*>(FindDynamicObject(id));
    return construction != nullptr && list.Contains(construction) ? construction : nullptr;
}

} // namespace

int CProvince::HandleEvent(CTQEvent* event)
{
    const std::uint32_t type = event->GetType();
    switch (type) {
    case CTQEVT_TIMER_DAY:
        UpdateSiege();
        UpdateConstructionAndVacancy();
        privileges_.Clamp();
        privileges_.Normalize();
        CheckEstateRevolt();
        return 0;

    case CTQEVT_TIMER_MONTH:
        levyTotal_ = static_cast<float>(currentRegimentSize_.GetTotal());
        RecomputeModifier();
        MonthlyUpdate();
        UpdateThreatValue();
        return 0;

    case CTQEVT_TIMER_TICK_LOOP:
    case CTQEVT_TICK_ANIMATIONS:
        // The units' and the map sprites' animations come with their own objects. The
        // construction bars move with the frames' ticks, not the day's.
        if (!IsDayTickLoop(*event)) {
            constructions_.HandleEvent(event);
        }
        return 0;

    case CTQEVT_GAME_STARTED:
        StartGame();
        return 0;

    case CTQEVT_COMBAT_CREATE: {
        const CTQCombatEvent record(*event);
        CreateLandCombat(record.Get(CTQCombatEventData::date), record.Get(CTQCombatEventData::combat));
        return 0;
    }

    case CTQEVT_COMBAT_DELETE:
        RemoveCombat(CTQCombatEvent(*event).Get(CTQCombatEventData::combat));
        return 0;

    case CTQEVT_FORTRESS_DAMAGE: {
        const CTQFortressEvent record(*event);
        secondFortressValue_ = LowerFortress(secondFortressValue_, record.Get(CTQFortressEventData::damage));
        fortressLevel_ = LowerFortress(fortressLevel_, record.Get(CTQFortressEventData::province));
        return 0;
    }

    case CTQEVT_EXPIRE_CONSTRUCTION: {
        const CTQConstructionSpriteEvent record(*event);
        const CTQID id = record.Get(CTQConstructionSpriteEventData::construction);
        if (CTQConstruction* construction = FindListed(constructions_, id)) {
            constructions_.Remove(construction);
            delete construction;
        }
        return kConsumed;
    }

    case CTQEVT_CHANGE_PROVINCE_RRISK: {
        const CTQProvinceIncomeEvent record(*event);
        SetRevoltRisk(TruncateToInt(static_cast<float>(revoltRisk_) + record.Get(CTQProvinceIncomeData::amount)));
        return kConsumed;
    }

    case CTQEVT_SET_CAPITAL:
        if (CTQCountry* owner = GetOwner()) {
            owner->SetCapitalId(provinceId_);
            owner->SetFallbackCapitalId(provinceId_);
        }
        return kConsumed;

    case CTQEVT_CHANGE_SIEGE:
        if (occupied_ > kLeastChangedSiege) {
            const CTQFloatEvent record(*event);
            occupied_ = std::max(occupied_ - record.Get(CTQFloatEventData::value), kLeastChangedSiege);
        }
        return 0;

    default:
        break;
    }

    // The estates take the change as it comes; the day's and the month's passes bound it.
    const EstateChange change = EstateChangeOf(type);
    if (change.estate >= 0) {
        const CTQFloatEvent record(*event);
        CStandsTuple amount;
        amount.SetStand(change.estate, record.Get(CTQFloatEventData::value));
        (change.loyalty ? loyalty_ : privileges_).Add(amount);
    }
    return 0;
}

void CProvince::StartGame()
{
    RecomputeModifier();
    if (controller_ == nullptr) {
        controller_ = GetOwner();
    }
    UpdateThreatValue();
    ComputeMaximumLevy();
    // A saved game keeps the levy it was saved with.
    if (!IsLoadedFromSave()) {
        currentRegimentSize_.Add(maximumRegimentSize_);
        currentRegimentSize_.LimitTo(maximumRegimentSize_);
    }
    if (!IsWaterTerrain(terrain_) && GetOwner() == nullptr && provinceId_ > 0) {
        DebugMessage("%s lacks an owner.", GetName());
    }
    levyTotal_ = static_cast<float>(currentRegimentSize_.GetTotal());
}
