/** @file CTQUnitEntering.cpp Where an army may go: the provinces it may enter, be placed in and step into, and where it retreats. */
#include "military/CTQUnit.h"

#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "military/CTQUnitList.h"
#include "realm/CCharacter.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

namespace {

/// The pass whose crossing the power holding another province decides.
constexpr std::int32_t kGuardedPass = 947;
constexpr std::int32_t kPassKeeper = 496;

/// Retreat scores: the base over an area's size, the bonus of the owner's own land
/// and of the province it came from, the poverty below which only the level counts
/// outside the capital's area, and the least score that counts.
constexpr float kRetreatBase = 200.0F - 1.0F;
constexpr float kOwnLandBonus = 10.0F;
constexpr float kCameFromBonus = 70.0F;
constexpr float kPoorLevel = 0.33F;
constexpr float kLeastRetreatScore = 0.1F;

/// The country is at war with the other; false when either is missing.
bool AtWar(const CTQCountry* country, const CTQCountry* other)
{
    // The first country is the one asked, so the argument order decides whose record of the war is
    // read: some callers here pass the army's owner first, others the controller.
    return country != nullptr && other != nullptr && country->IsAtWarWith(other->GetId().number);
}

} // namespace

bool CTQUnit::IsOpenToEnter(const CProvince& province) const
{
    if (IsWaterTerrain(province.GetTerrain())) {
        return false;
    }
    // This comes before the ownership tests, so one hostile army closes even a province that the
    // army's own country controls.
    for (const CTQUnit* other : province.GetUnits()) {
        if (AreHostile(*other)) {
            return false;
        }
    }
    const CTQCountry* controller = province.GetController();
    // The null test keeps an army without an owner from matching a province without a controller,
    // since both pointers would be null and compare equal.
    if ((controller != nullptr && controller == owner_) || province.GetOwner() == nullptr) {
        return true;
    }
    return AtWar(controller, owner_);
}

bool CTQUnit::CanEnterProvince(const CProvince& province) const
{
    // The pass is judged before the general rules, because those would admit the army on
    // ownership, war or passage alone. If 496 has no controller, neither condition can hold and
    // the pass is treated like any other province.
    if (province.GetProvinceId() == kGuardedPass && owner_ != nullptr) {
        const CProvince* keep = FindProvince(kPassKeeper);
        const CTQCountry* keeper = keep != nullptr ? keep->GetController() : nullptr;
        const CCharacter* keeperRuler = keeper != nullptr ? keeper->GetRuler() : nullptr;
        if (AtWar(owner_, keeper) || (keeperRuler != nullptr &&
                                      owner_->IsAtWarWithReligion(static_cast<std::uint32_t>(keeperRuler->GetReligion())))) {
            return false;
        }
    }
    const CTQCountry* provinceOwner = province.GetOwner();
    // A province that is not open is not yet refused; the tests below may still admit the army.
    // Water without an owner passes here, so CanMoveTo and ChooseRetreatProvince test for water
    // themselves.
    if (IsOpenToEnter(province) || provinceOwner == nullptr) {
        return true;
    }
    if (AtWar(owner_, provinceOwner)) {
        return true;
    }
    const CTQCountry* controller = province.GetController();
    if (controller == nullptr || AtWar(owner_, controller)) {
        return true;
    }
    if (owner_ != nullptr &&
        (owner_->CanPassThrough(controller->GetId().number) || owner_->IsFriendOf(controller->GetId().number))) {
        return true;
    }
    // Lets an army already on this owner's land go on to another of the same owner's provinces
    // without war or right of passage. The owner is not null here, so two unowned provinces cannot
    // match.
    const CProvince* standing = GetProvince();
    return standing != nullptr && standing->GetOwner() == provinceOwner;
}

bool CTQUnit::CanEnterProvince(std::uint32_t province) const
{
    const CProvince* found = FindProvince(static_cast<std::int32_t>(province));
    return found != nullptr && CanEnterProvince(*found);
}

bool CTQUnit::CanBePlacedIn(std::uint32_t province) const
{
    if (combat_ != nullptr) {
        return CanMoveTo(province);
    }
    const CProvince* found = FindProvince(static_cast<std::int32_t>(province));
    if (found == nullptr || IsWaterTerrain(found->GetTerrain())) {
        return false;
    }
    if (IsOpenToEnter(*found)) {
        return true;
    }
    // Reached also when hostile armies made IsOpenToEnter refuse: land held by an enemy stays
    // allowed with them in it.
    return AtWar(found->GetController(), owner_);
}

bool CTQUnit::CanMoveTo(std::uint32_t province) const
{
    // The owner is tested for null first because the calls on it here and at the end rely on that.
    if (province == 0 || owner_ == nullptr || owner_->IsId(kRebelSlot)) {
        return false;
    }
    const CProvince* standing = GetProvince();
    const CProvince* found = FindProvince(static_cast<std::int32_t>(province));
    if (standing == nullptr || found == nullptr || !standing->IsAdjacentTo(static_cast<std::int32_t>(province))) {
        return false;
    }
    if (found->IsSea() || !CanEnterProvince(*found)) {
        return false;
    }
    return owner_->HasProvinceAccess(*found);
}

std::uint32_t CTQUnit::ChooseRetreatProvince() const
{
    const CProvince* standing = GetProvince();
    if (!IsServer() || (owner_ != nullptr && owner_->IsId(kRebelSlot)) || standing == nullptr) {
        return 0;
    }
    const CProvince* cameFrom =
        previousProvince_ != 0 ? FindProvince(static_cast<std::int32_t>(previousProvince_)) : nullptr;
    const CTQLandArea* capitalArea = owner_ != nullptr ? owner_->GetCapitalArea() : nullptr;
    std::uint32_t best = 0;
    float bestScore = kLeastRetreatScore;
    for (const AdjacencyRecord& entry : standing->GetNeighbours()) {
        const auto id = entry.neighbour;
        CProvince* candidate = FindProvince(static_cast<std::int32_t>(id));
        if (candidate == nullptr || IsWaterTerrain(candidate->GetTerrain()) || !CanEnterProvince(*candidate)) {
            continue;
        }
        const bool isCameFrom = previousProvince_ != 0 && id == previousProvince_;
        const bool besideCameFrom = cameFrom != nullptr && cameFrom->IsAdjacentTo(static_cast<std::int32_t>(entry.neighbour));
        // With a previous province, only that province or one bordering it qualifies; without one,
        // every neighbour goes on to the next tests.
        if (previousProvince_ != 0 && !isCameFrom && !besideCameFrom) {
            continue;
        }
        const CTQCountry* controller = candidate->GetController();
        // Stricter than CanEnterProvince, which admits land that has no controller or is held by
        // an enemy.
        if (controller == nullptr || AtWar(controller, owner_)) {
            continue;
        }
        const CTQOwnerArea* area = candidate->GetArea();
        // For example, an area of 5 provinces gives 204; own land makes it 214, and having come
        // from there 284. A level of 0.5 then halves it to 142.
        float score = static_cast<float>(area != nullptr ? area->GetProvinces().GetCount() : 0) + kRetreatBase;
        if (owner_ != nullptr && candidate->GetOwner() == owner_) {
            score += kOwnLandBonus;
        }
        if (isCameFrom) {
            score += kCameFromBonus;
        }
        const float level = candidate->GetLevelFactor();
        score *= level;
        // The level replaces the whole score, so such a province stays below 0.33 and loses to any
        // candidate at or above that level, which scores at least about 65. It remains a last
        // resort.
        if (owner_ != nullptr && area != capitalArea && level < kPoorLevel) {
            score = level;
        }
        // The comparison is strict: on a tie the earlier neighbour stays, and if no score exceeds
        // 0.1 the result is 0.
        if (score > bestScore) {
            bestScore = score;
            best = id;
        }
    }
    return best;
}
