/** @file CAILandAttackPlan.cpp The land attack's think, its valuation of a target, the armies it enlists and the reinforcements it asks for. */
#include "ai/CAILandAttackPlan.h"

#include "ai/CAIKing.h"
#include "ai/CAIRequest.h"
#include "core/GameRandom.h"
#include "countries/CTQCountry.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"

void CAILandAttackPlan::Think(std::int32_t value)
{
    if (!IsActive()) {
        return;
    }
    ComputePower();
    UpdateGathering();
    ScheduleTick(IsEngaged() ? GameRand() % 5 + 2 : GameRand() % 7 + 3, 0);
    Engage();
    CAIAttackPlan::Think(value);
}

void CAILandAttackPlan::OnUnitEnteredProvince(CTQUnit* unit)
{
    // Only an army moving on from a target that is done.
    if (static_cast<std::int32_t>(unit->GetPreviousProvince()) != GetTargetProvinceId() || !IsTargetDone()) {
        return;
    }
    SetEngaged(false);
    CProvince* at = unit->GetProvince();
    if (at != nullptr && IsSuitableTarget(*at)) {
        SetTargetProvince(at);
        Engage();
        return;
    }
    Finish();
}

void CAILandAttackPlan::OnCombatStarted(CTQUnit* unit)
{
    if (IsTargetDone()) {
        Finish();
        return;
    }
    if (unit->GetProvince() != GetTargetProvince()) {
        // A battle on the way is not this plan's.
        OfferUnit(GetKing(), unit);
        ComputePower();
        RequestReinforcements();
    } else if (!IsEngaged()) {
        Engage();
    }
}

bool CAILandAttackPlan::TakeUnit(CTQUnit* unit)
{
    const float power = ComputePower();
    const float wanted = ComputeWantedPower();
    if (power > 0.01F && power + 1.0F > wanted * 1.5F && power > wanted) {
        AttachUnit(unit);
        RequestReinforcements();
        return false;
    }
    if (armies_.IsEmpty()) {
        SetGatheringProvince(ChooseGatheringProvince(unit));
    }
    // Short of the goal until it engages: the army waits beside it.
    if (SendUnitToSafely(unit, GetDestination(), IsEngaged() ? 0 : 1)) {
        return true;
    }
    AttachUnit(unit);
    RequestReinforcements();
    return false;
}

void CAILandAttackPlan::DropUnit(CTQUnit* unit)
{
    armies_.Remove(unit);
    if (IsActive() && !IsCanceled() && !IsFinished()) {
        ComputePower();
        RequestReinforcements();
    }
}

CAIMilitaryPlan* CAILandAttackPlan::Clone(CAIKing* owner)
{
    return new CAILandAttackPlan(owner);
}

void CAILandAttackPlan::Init(CProvince* target, CTQLandArea* area)
{
    CAIMilitaryPlan::Init(target);
    CTQOwnerArea* targetArea = target->GetArea();
    const bool otherArea = area != nullptr && targetArea != nullptr && targetArea->AsLandArea() != nullptr
                           && targetArea != area;
    if (target->IsSea() || otherArea || IsTargetDone()) {
        SetPriority(-1.0F);
        return;
    }
    float value = EvaluateProvince(*target);
    // Its own province in enemy hands is worth most.
    if (target->GetController() != GetCountry() && target->GetOwner() == GetCountry()) {
        value = value * 4.0F + 100.0F;
    }
    SetPriority(value < 0.0F ? 20.0F : 20.0F + value);
}

bool CAILandAttackPlan::IsTargetDone()
{
    const CProvince& target = *GetTargetProvince();
    CTQCountry* country = GetCountry();
    if (target.GetOwner() == country && target.GetController() != country) {
        return false;
    }
    return !target.HasHostileUnits(GetCountryId()) || !country->HasProvinceAccess(target);
}

bool CAILandAttackPlan::IsSuitableTarget(const CProvince& province) const
{
    if (province.IsWater() || !GetCountry()->HasProvinceAccess(province)) {
        return false;
    }
    return GameRand() % 100 <= 39;
}

void CAILandAttackPlan::RequestReinforcements()
{
    if (!IsActive()) {
        return;
    }
    const float missing = GetWantedPower() - GetCurrentPower();
    if (auto* request = static_cast<CAIArmyRequest*>(GetRequest(kDivisionRequest))) {
        // Less than a division more is not worth a request.
        if (missing > 1.0F) {
            request->SetValue(missing);
        } else {
            request->Reset();
        }
    } else if (missing > 0.0F) {
        GetKing()->RequestDivisions(this, missing, GetTargetProvince());
    }
    // No army is left to watch for a later offer: it watches none.
    const auto unwatched = static_cast<std::int64_t>(GetCountry()->GetUnits().GetCount())
                           - static_cast<std::int64_t>(armies_.GetCount())
                           - static_cast<std::int64_t>(GetRootPlan()->GetWatchedUnits().GetCount());
    if (missing > 0.0F && unwatched <= 0) {
        DetachAllUnits();
    }
}
