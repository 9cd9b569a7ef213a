/** @file CTQRebels.cpp The rebels' month, which merges their armies, and their looting of a province they take. */
#include "countries/CTQRebels.h"

#include "core/CSimpleScore.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "events/CTQEvent.h"
#include "events/ProvinceEvents.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "world/CProvince.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"

namespace {

/// The effects a rebel capture adds and ends.
constexpr int kLootedEffect = 0;
constexpr int kRevoltEffect = 14;
/// What the owner's ruler loses when the rebels take his province.
constexpr float kCapturePrestige = -25.0F;

/// How many improvements stand in the province.
int CountImprovements(const CProvince& province)
{
    int count = 0;
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        if (province.HasImprovement(index)) {
            ++count;
        }
    }
    return count;
}

} // namespace

int CTQRebels::TimerMonth(CTQEvent* event)
{
    ManageUnits();
    return CTQCountry::TimerMonth(event);
}

void CTQRebels::ManageUnits()
{
    if (!IsServer()) {
        return;
    }
    for (std::int32_t id = 0; id < kProvinceSlotCount; ++id) {
        CProvince* province = GetProvince(id);
        if (province == nullptr) {
            continue;
        }
        CTQSelectedUnitList together;
        for (CTQUnit* unit : province->GetUnits()) {
            if (unit->GetOwnerCountry() == this) {
                together.AddTail(unit);
            }
        }
        if (together.GetCount() > 1 && CanMergeUnits(together)) {
            PostUnitMergeEvents(together);
        }
        together.DeselectAll();
    }
}

int CTQRebels::OnProvChangeControl(CTQEvent* event)
{
    const int result = CTQCountry::OnProvChangeControl(event);
    const CTQProvChangeEvent record(*event);
    CProvince* province = GetProvince(record.Get(CTQProvChangeEventData::province));
    if (province == nullptr) {
        return result;
    }
    CTQCountry* owner = province->GetOwner();
    // Every machine takes the province; only the host asks for the disbanding, so that
    // each army is asked for once.
    if (owner != province->GetController() && IsServer()) {
        for (const CTQUnit* unit : province->GetUnits()) {
            if (unit->GetOwnerCountry() == this) {
                PostRequestDisbandUnitEvent(*unit);
            }
        }
    }
    if (province->GetController() != this) {
        return result;
    }
    if (CCharacter* ruler = owner != nullptr ? owner->GetRuler() : nullptr) {
        ruler->AddScore(CSimpleScore(0.0F, kCapturePrestige, 0.0F));
    }
    if (IsServer()) {
        if (const CProvinceEffectType* looted = GetProvinceEffectType(kLootedEffect)) {
            PostAddProvinceEffectEvent(*province, *looted);
        }
        if (CountImprovements(*province) > 1) {
            int index = GameRand() % kProvinceImprovementCount;
            while (!province->HasImprovement(index)) {
                index = GameRand() % kProvinceImprovementCount;
            }
            if (const CProvinceImprovementType* improvement = GetProvinceImprovementType(index)) {
                PostDestroyProvinceImprovementEvent(*province, *improvement);
            }
        }
    }
    if (const CProvinceEffectType* revolt = GetProvinceEffectType(kRevoltEffect)) {
        province->RemoveEffect(*revolt);
    }
    province->SetController(owner);
    return result;
}
