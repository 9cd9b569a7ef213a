/** @file CAIAttackPlan.cpp The attack plan's start and attack step, its power, its gathering province and its engagement. */
#include "ai/CAIAttackPlan.h"

#include "ai/AITopics.h"
#include "core/ProvinceIds.h"
#include "countries/CTQCountry.h"
#include "data/DebugLog.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "world/AreaOperations.h"
#include "world/CProvince.h"
#include "world/ProvinceDistance.h"
#include "world/ProvinceTable.h"

namespace {

/// A gathering score at or above this is no place to gather.
constexpr std::int32_t kNoGathering = 100000;

/// The distance between the provinces; 0 when the anchor is missing.
float DistanceFrom(const CProvince* anchor, const CProvince& province)
{
    return anchor != nullptr ? GetProvinceDistance(*anchor, province) : 0.0F;
}

/// What a province holding the gathering army costs: near the target, in or beside its
/// area, and near the anchor.
std::int32_t GatheringScore(const CProvince& province, const CProvince& target, const CProvince* anchor)
{
    CTQOwnerArea* area = province.GetArea();
    const CTQOwnerArea* targetArea = target.GetArea();
    // The base ranks the area and a lower score is better: 4500 in the target's own area, 5000 in
    // a neighbouring one, 10000 elsewhere or when either area is missing.
    float base = 10000.0F;
    if (area != nullptr && targetArea != nullptr && FindNeighbourAreaNode(area->GetNeighbours(), targetArea)) {
        base = 5000.0F;
    }
    if (area != nullptr && area == targetArea) {
        base = 4500.0F;
    }
    // Bordering the target replaces the area's base instead of adding to it. With the 2500 for not
    // bordering, the bases end as 6500 beside the target, 7000 in its area, 7500 in a neighbouring
    // area and 12500 elsewhere, before the distances are added.
    if (province.IsAdjacentTo(target.GetProvinceId())) {
        base = 6500.0F;
    } else {
        base += 2500.0F;
    }
    return static_cast<std::int32_t>(base + DistanceFrom(anchor, province) + GetProvinceDistance(target, province));
}

} // namespace

void CAIAttackPlan::Start()
{
    CAIMilitaryPlan::Start();
    Subscribe(kQuietTopic15, IsPlan());
    Subscribe(kBattleResultTopic, IsPlan());
    // Both powers are worked out before the request, so that a plan's own request can read this
    // tick's figures through the getters.
    ComputeWantedPower();
    ComputePower();
    RequestReinforcements();
    ready_ = 0;
    gathering_ = ChooseGatheringProvince(nullptr);
    ScheduleTick(1, 0);
}

void CAIAttackPlan::Stop()
{
    Unsubscribe(kBattleResultTopic);
    Unsubscribe(kQuietTopic15);
    CAIMilitaryPlan::Stop();
}

void CAIAttackPlan::OnPeonCanceled(CAIAgent* peon)
{
    CAIAgent::OnPeonCanceled(peon);
}

void CAIAttackPlan::Think(std::int32_t)
{
    // Gathering is judged before the wait test, so it goes on while the plan waits. It reads the
    // powers stored by the last full step or by Start, since they are worked out anew only further
    // down.
    UpdateGathering();
    if (MustWait()) {
        return;
    }
    if (IsTargetDone()) {
        Finish();
        return;
    }
    ComputeWantedPower();
    ComputePower();
    RequestReinforcements();
    if (!IsEngaged()) {
        Engage();
    }
}

void CAIAttackPlan::UpdateGathering()
{
    // Without a gathering province there is nothing to wait for, and the destination is the target
    // from the start.
    if (gathering_ == nullptr) {
        ready_ = 1;
        return;
    }
    // The two thresholds lie far apart so that a plan does not flip between gathering and
    // attacking. Wanting 8, it gathers again below 2 and may become ready only above 6.
    if (ready_ == 1 && currentPower_ < wantedPower_ * 0.25F) {
        gathering_ = ChooseGatheringProvince(nullptr);
        ready_ = 0;
    }
    if (ready_ == 0 && currentPower_ > wantedPower_ * 0.75F) {
        const CTQUnitList& army = GetArmyList();
        std::uint32_t gathered = 0;
        for (const CTQUnit* unit : army) {
            const CProvince* at = unit->GetProvince();
            // The conditional takes the whole "or" as its test, so an army adds 1 at either place.
            gathered += at == GetTargetProvince() || at == gathering_ ? 1 : 0;
        }
        // An empty army list gives 0 equal to 0 and makes the plan ready, as happens when the
        // divisions counted are all its peons'.
        if (gathered == army.GetCount() || static_cast<float>(gathered) > wantedPower_ * 0.75F) {
            ready_ = 1;
        }
    }
}

float CAIAttackPlan::GetPowerAtTarget() const
{
    // The target is read unchecked, so it must be set before the plan starts. Three hostile
    // divisions there give 4.
    return static_cast<float>(CountHostileDivisionsAt(*GetTargetProvince()) + 1);
}

float CAIAttackPlan::ComputePower()
{
    std::uint32_t divisions = GetArmyList().CountDivisions();
    for (CAIAgent* peon : GetPeons()) {
        // A peon without a unit list adds nothing.
        if (const CTQUnitList* units = peon->GetUnitList()) {
            divisions += units->CountDivisions();
        }
    }
    currentPower_ = static_cast<float>(divisions);
    return currentPower_;
}

float CAIAttackPlan::ComputeWantedPower()
{
    wantedPower_ = GetPowerAtTarget();
    TraceLog("%s plan #%d wants %.f power", GetCountry()->GetName(), GetId().number,
             static_cast<double>(wantedPower_));
    return wantedPower_;
}

CProvince* CAIAttackPlan::ChooseGatheringProvince(const CTQUnit* unit)
{
    CProvince& target = *GetTargetProvince();
    CTQCountry* country = GetCountry();
    const CProvince* anchor = country->GetCapital();
    std::int32_t anchorScore = 10000;
    if (unit != nullptr) {
        anchor = unit->GetProvince();
        // The unit starts 1000 below a member at the same distance, so a member replaces it only
        // when more than 1000 nearer. A unit 1200 away scores 10199 and loses to a member 100 away
        // with 10099.
        anchorScore = static_cast<std::int32_t>(8999.0F + DistanceFrom(anchor, target));
    }
    for (const CTQUnit* member : GetArmyList()) {
        const auto score = static_cast<std::int32_t>(9999.0F + DistanceFrom(member->GetProvince(), target));
        if (score < anchorScore) {
            anchor = member->GetProvince();
            anchorScore = score;
        }
    }
    CProvince* chosen = nullptr;
    std::int32_t best = kNoGathering;
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        CProvince* province = FindProvince(id);
        const CTQCountry* controller = province != nullptr ? province->GetController() : nullptr;
        // Only provinces controlled by the country or a friend of it qualify; one without a
        // controller is passed over. On equal scores the lower id stays chosen.
        if (controller == nullptr || (controller != country && !country->IsFriendOf(controller->GetId().number))) {
            continue;
        }
        const std::int32_t score = GatheringScore(*province, target, anchor);
        if (score < best) {
            chosen = province;
            best = score;
        }
    }
    if (chosen == nullptr) {
        chosen = &target;
    }
    TraceLog("%s will attack %s (gathering in %s)", country->GetName(), target.GetName(), chosen->GetName());
    return chosen;
}

CProvince* CAIAttackPlan::GetDestination() const
{
    return ready_ == 0 && gathering_ != nullptr ? gathering_ : GetTargetProvince();
}

void CAIAttackPlan::Engage()
{
    engaged_ = 1;
    TraceLog("%s #%d (%s) engages in battle!", GetName(), GetId().number, GetCountry()->GetName());
    CProvince* destination = GetDestination();
    CTQUnitList& army = GetArmyList();
    if (!army.IsEmpty()) {
        MergeOwnedUnits(army.GetHead()->data);
    }
    // A copy: an army handed to the king leaves the list.
    for (CTQUnit* unit : CTQUnitList(army)) {
        const CProvince* at = unit->GetProvince();
        // Armies marching, fighting or already at either end are left alone, so one that reached
        // the target early is not called back to gather.
        if (unit->IsMoving() || unit->GetCombat() != nullptr || at == GetTargetProvince() || at == destination) {
            continue;
        }
        const std::int32_t result = MoveUnit(unit, destination, nullptr, 0);
        if (result == 2 || result == 3) {
            OfferUnit(GetKing(), unit);
        }
    }
}
