/** @file CAIInvasionPlan.cpp The invasion's valuation of a target, its think, the armies it takes and the power it wants. */
#include "ai/CAIInvasionPlan.h"

#include "ai/CAIKing.h"
#include "ai/CFront.h"
#include "core/GameRandom.h"
#include "countries/CTQCountry.h"
#include "countries/CTQPreferences.h"
#include "data/DebugLog.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"
#include "world/ProvinceDistance.h"

#include <algorithm>

namespace {

// Log lines may name a province that is null, such as that of a unit standing nowhere; the empty
// string keeps a null pointer away from the %s of the format.
const char* NameOf(const CProvince* province)
{
    return province != nullptr ? province->GetName() : "";
}

/// The king's fronts that lie in the country's capital area.
std::int32_t FrontsAtCapital(CAIKing& king, const CTQCountry& country)
{
    // Without this early return a country that has no capital area would count fronts that have no
    // area either, since null equals null in the comparison below.
    const CTQLandArea* capitalArea = country.GetCapitalArea();
    if (capitalArea == nullptr) {
        return 0;
    }
    std::int32_t fronts = 0;
    for (const CFront* front : king.GetFronts()) {
        fronts += front->GetArea() == capitalArea ? 1 : 0;
    }
    return fronts;
}

} // namespace

void CAIInvasionPlan::Init(CProvince* target)
{
    CTQCountry* country = GetCountry();
    // A refused target is turned away before the base Init runs, so none of the valuation below is
    // done for it and the priority of -1.0 is all that is set.
    if (!target->IsCoastal() || target->GetController() == country || target->GetBeachCount() == 0) {
        SetPriority(-1.0F);
        return;
    }
    CAIMilitaryPlan::Init(target);
    const CTQInvasionPrefs& prefs = country->GetPreferences().invasion;
    // A weight read as -0.2 or less would leave nothing to draw from.
    const std::int32_t spread = std::max(1, static_cast<std::int32_t>(prefs.random * 5.0F + 1.0F));
    // The cast to an integer cuts the fraction, then the draw runs from 0 to spread - 1. A random
    // preference of 2.0 gives a spread of 11 and adds 0 to 10; a preference of 0 gives a spread of
    // 1 and adds nothing.
    float value = prefs.base * 500.0F + static_cast<float>(GameRand() % spread);
    value -= static_cast<float>(target->GetSecondFortressValue()) * prefs.coastal;
    value += 3.0F * static_cast<float>(target->GetBeachCount()) * prefs.beach;
    if (const CProvince* capital = country->GetCapital()) {
        value -= 2.0F * GetProvinceDistance(*capital, *target) * prefs.distance;
    }
    // The bonus is for a controller down to its last province. An uncontrolled target gets none,
    // and the null test must stay first.
    if (CTQCountry* controller = target->GetController(); controller != nullptr
                                                           && controller->GetControlledProvinces().GetCount() <= 1) {
        value += prefs.pocket;
    }
    if (target->IsIsland()) {
        value += prefs.island;
    }
    // Both divisions are made on integers before the cast, so small garrisons weigh nothing: 1
    // hostile division at the target counts 0 and 5 count 2, while 4 around it count 0 and 14
    // count 2.
    value -= static_cast<float>(CountHostileDivisionsAt(*target) / 2) * prefs.enemy;
    value -= static_cast<float>(target->CountHostileDivisionsAround(*country) / 5) * prefs.adjacentenemy;
    // The first entry for the province decides; further entries for the same one are not added.
    const auto favoured = std::find_if(prefs.target.begin(), prefs.target.end(), [target](const WENProvinceValue& entry) {
        return static_cast<std::int32_t>(entry.province) == target->GetProvinceId();
    });
    if (favoured != prefs.target.end()) {
        value += static_cast<float>(favoured->value);
    }
    // The sign is tested before the two flat additions, so they cannot rescue a bad target. A
    // value of -1 is refused, while a value of 0 becomes 135, or 235 for a king with at most two
    // fronts.
    if (value < 0.0F) {
        SetPriority(-1.0F);
        return;
    }
    // A king with few fronts can spare the armies.
    if (GetKing()->GetFronts().GetCount() <= 2) {
        value += 100.0F;
    }
    SetPriority(value + 135.0F);
}

void CAIInvasionPlan::Think(std::int32_t value)
{
    // Success is asked first: an invasion that already holds its target finishes even if a peon
    // gave up or too many invasions run.
    if (GetTargetProvince()->GetController() == GetCountry()) {
        Finish();
    } else if (peonCanceled_ != 0) {
        Cancel();
    } else if (FrontsAtCapital(*GetKing(), *GetCountry()) > 1 || GetKing()->GetRunningInvasions() > 4) {
        // The armies are wanted at home, or too many invasions run at once.
        Cancel();
    } else {
        CAILandAttackPlan::Think(value);
    }
}

void CAIInvasionPlan::Start()
{
    CAIAttackPlan::Start();
    GetKing()->AddRunningInvasions(1);
    // A cancellation left from an earlier run would make the next Think cancel the plan at once.
    peonCanceled_ = 0;
}

void CAIInvasionPlan::Stop()
{
    // Only a running invasion was counted: a plan ended twice counts down once.
    if (IsActive()) {
        GetKing()->AddRunningInvasions(-1);
    }
    // The base Stop comes last because the count above depends on the plan still being active.
    CAIAttackPlan::Stop();
}

void CAIInvasionPlan::Finish()
{
    TraceLog("INVASION: plans for %s have finished.", NameOf(GetTargetProvince()));
    CAIMilitaryPlan::Finish();
}

void CAIInvasionPlan::Cancel()
{
    TraceLog("INVASION: plans for %s have cancelled.", NameOf(GetTargetProvince()));
    CAIMilitaryPlan::Cancel();
}

void CAIInvasionPlan::OnPeonCanceled(CAIAgent* peon)
{
    ReleasePeon(peon);
    // The plan is not cancelled from inside its peon's callback; the flag is read by the next
    // Think.
    peonCanceled_ = 1;
}

bool CAIInvasionPlan::TakeUnit(CTQUnit* unit)
{
    CProvince* target = GetTargetProvince();
    // An army already at the target is only adopted: it is neither merged nor given a move.
    if (unit->GetProvince() == target) {
        AdoptUnit(unit);
        return true;
    }
    // Asked before the army is adopted, so that only the first army of a plan without peons
    // chooses where to gather; later ones follow the same choice.
    if (GetArmyList().IsEmpty() && GetPeons().IsEmpty()) {
        SetGatheringProvince(ChooseGatheringProvince(unit));
    }
    AdoptUnit(unit);
    MergeOwnedUnits(unit);
    CProvince* destination = !IsReady() && unit->GetProvince() != GetGatheringProvince() ? GetGatheringProvince() : target;
    MoveUnit(unit, destination, nullptr, 0);
    TraceLog("AIInvasion: %s -------> %s(%d)  (With Unit '%s'#%d in %s)", GetCountry()->GetName(), target->GetName(),
             target->GetProvinceId(), unit->GetName(), unit->GetId().number, NameOf(unit->GetProvince()));
    return true;
}

CAIMilitaryPlan* CAIInvasionPlan::Clone(CAIKing* owner)
{
    return new CAIInvasionPlan(owner);
}

float CAIInvasionPlan::ComputeWantedPower()
{
    const CProvince& target = *GetTargetProvince();
    const std::int32_t atTarget = CountHostileDivisionsAt(target) + 1;
    const CTQOwnerArea* area = target.GetArea();
    const std::uint32_t provinces = area != nullptr ? area->GetProvinces().GetCount() : 0;
    // With 3 hostile divisions at the target and 9 around it, a lone province wants 4, an area of
    // two or three provinces wants 4 + 9 / 4 = 6, and a larger one wants 8. An undefended larger
    // area still wants 6, the least for its size.
    std::int32_t wanted = atTarget;
    if (provinces > 1) {
        const std::int32_t withAround = atTarget + CountHostileDivisionsAround(target) / 4;
        wanted = provinces <= 3 ? withAround : std::max(withAround + 2, 6);
    }
    SetWantedPower(static_cast<float>(wanted));
    TraceLog("%s plan #%d wants %.f power", GetCountry()->GetName(), GetId().number, static_cast<double>(wanted));
    return GetWantedPower();
}

bool CAIInvasionPlan::IsTargetDone()
{
    const CTQCountry* controller = GetTargetProvince()->GetController();
    // A target without a controller counts as done too, as there is nobody left to fight for it.
    return controller == nullptr || !controller->IsAtWarWith(GetCountryId());
}
