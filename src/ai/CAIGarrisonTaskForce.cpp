/** @file CAIGarrisonTaskForce.cpp The garrison minister's task force at war: its target, its gathering and its march. */
#include "ai/CAIGarrisonMinister.h"

#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/ReligionTable.h"
#include "world/CProvince.h"
#include "world/ProvinceDistance.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

/// The province the knightly orders ride out to whenever an infidel army stands in it
/// under a Christian realm.
constexpr std::int32_t kHolyProvince = 774;
/// A siege of the country's own province counts as over below this.
constexpr float kSiegeOver = 0.001F;
/// Scores start above any distance.
constexpr float kNoTargetScore = 100000000.0F;
// Only a province scoring below this can become the assembly province.
constexpr float kNoAssemblyScore = 10000.0F;

bool IsIdle(const CTQUnit& unit)
{
    return !unit.IsMoving() && unit.GetCombat() == nullptr && !unit.IsRetreating();
}

bool HasTrait(const CCharacter* ruler, int trait)
{
    // A country without a ruler counts as having none of the traits.
    return ruler != nullptr && ruler->HasTrait(trait);
}

float GetStrengthOf(const CTQUnitList& units)
{
    float strength = 0.0F;
    for (const CTQUnit* unit : units) {
        strength += unit->GetStrength();
    }
    return strength;
}

/// The strength of the armies in the province whose owner fights the country; with
/// `standingOnly` only those that are not marching.
float GetHostileStrength(const CProvince& province, const CTQCountry& country, bool standingOnly)
{
    float strength = 0.0F;
    for (const CTQUnit* unit : province.GetUnits()) {
        const CTQCountry* owner = unit->GetOwnerCountry();
        // War is asked of each army's owner, so several enemies in one province add up, while
        // third parties at peace with the country are left out.
        if (owner != nullptr && owner->IsAtWarWith(country.GetId().number) && !(standingOnly && unit->IsMoving())) {
            strength += unit->GetStrength();
        }
    }
    return strength;
}

void AddControlled(CTQCountry& country, std::vector<CProvince*>& provinces)
{
    for (const std::int32_t id : country.GetControlledProvinces()) {
        if (CProvince* province = FindProvince(id)) {
            provinces.push_back(province);
        }
    }
}

/// The provinces of the top liege, then of each of his vassals followed by theirs.
std::vector<CProvince*> GetRealmProvinces(CTQCountry& country)
{
    std::vector<CProvince*> provinces;
    CTQCountry* top = country.GetTopLiege();
    AddControlled(*top, provinces);
    // The walk goes two levels below the top liege and no deeper. An empty country slot is skipped
    // together with its vassals.
    for (const std::int32_t slot : top->GetVassals()) {
        CTQCountry* vassal = GetCountryAt(slot);
        if (vassal == nullptr) {
            continue;
        }
        AddControlled(*vassal, provinces);
        for (const std::int32_t subSlot : vassal->GetVassals()) {
            if (CTQCountry* subVassal = GetCountryAt(subSlot)) {
                AddControlled(*subVassal, provinces);
            }
        }
    }
    return provinces;
}

bool IsRuledInFaith(const CTQCountry* country, std::int32_t religion)
{
    const CCharacter* ruler = country != nullptr ? country->GetRuler() : nullptr;
    return ruler != nullptr && ruler->GetReligion() == religion;
}

/// The knightly orders' call: a Moslem army fights the Christian-led owner of the holy
/// province there.
bool IsHolyProvinceCalling(const CTQCountry& country)
{
    const std::int32_t slot = country.GetId().number;
    // For any country but the two orders the province stays null, which ends the test below with
    // no call.
    CProvince* holy = slot == kHospitallerSlot || slot == kTemplarSlot ? FindProvince(kHolyProvince) : nullptr;
    CTQCountry* owner = holy != nullptr ? holy->GetOwner() : nullptr;
    // The faith asked for is that of the owner's top liege, not of the owner, who may be his
    // vassal.
    if (owner == nullptr || !IsRuledInFaith(owner->GetTopLiege(), kReligionCatholic)) {
        return false;
    }
    for (const CTQUnit* unit : holy->GetUnits()) {
        const CTQCountry* army = unit->GetOwnerCountry();
        // Here it is the army owner's own ruler whose faith counts, and his war must be with the
        // owner of the province, not with the order.
        if (army != nullptr && army->IsAtWarWith(owner->GetId().number) && IsRuledInFaith(army, kReligionMuslim)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<CTQUnit*> CAIGarrisonMinister::GetTaskForceArmies() const
{
    std::vector<CTQUnit*> units;
    // The force is kept as ids, so an army destroyed since the last think is simply not found,
    // where a stored pointer would dangle.
    for (const CTQID id : taskForce_) {
        if (CTQUnit* unit = CTQCountry::FindUnit(id)) {
            units.push_back(unit);
        }
    }
    return units;
}

float CAIGarrisonMinister::GetMeanDistance(const CProvince& province) const
{
    float sum = 0.0F;
    std::int32_t count = 0;
    for (const CTQUnit* unit : GetTaskForceArmies()) {
        // An army that stands in no province is left out of both the sum and the count. Two armies
        // 10 and 30 away give 20.
        if (const CProvince* at = unit->GetProvince()) {
            sum += GetProvinceDistance(province, *at);
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.0F;
}

bool CAIGarrisonMinister::IsTargetWorthIt() const
{
    const CProvince* target = FindProvince(targetProvince_);
    const CTQCountry* controller = target != nullptr ? target->GetController() : nullptr;
    // An own province is worth the march only while its siege lasts. A missing target or one
    // without a controller falls through to false below.
    if (controller == GetCountry()) {
        return target->GetOccupied() >= kSiegeOver;
    }
    return controller != nullptr && GetCountry()->IsAtWarWith(controller->GetId().number);
}

void CAIGarrisonMinister::RunTaskForce()
{
    CTQCountry* country = GetCountry();
    // Peace forgets the expedition but gives no order, so armies already marching keep their
    // course.
    if (!country->IsAtWar()) {
        taskForce_.RemoveAll();
        assemblyProvince_ = 0;
        targetProvince_ = 0;
        return;
    }
    // The two ids hold the stage of the expedition: both set means gathering, a target alone means
    // marching, and both 0 means none. Clearing both here makes the next test drop the force as
    // well.
    if (taskForce_.IsEmpty() || (targetProvince_ != 0 && !IsTargetWorthIt())) {
        assemblyProvince_ = 0;
        targetProvince_ = 0;
    }
    if (assemblyProvince_ == 0 && targetProvince_ == 0) {
        taskForce_.RemoveAll();
    }
    // Ids of armies that no longer exist are weeded out before the gathering is judged. The copy
    // is walked because the loop removes from the list itself.
    for (const CTQID id : CList<CTQID>(taskForce_)) {
        if (CTQCountry::FindUnit(id) == nullptr) {
            taskForce_.Remove(id);
        }
    }
    // While stragglers remain, nothing else happens this think. Once all have gathered, control
    // goes on to the next test, which sees the march just ordered and leaves the force to it.
    if (targetProvince_ != 0 && assemblyProvince_ != 0 && !Gather()) {
        return;
    }
    if (targetProvince_ != 0) {
        if (!IsExpeditionOver()) {
            return;
        }
        // The old force must be emptied first, since choosing a new one only appends to the list.
        taskForce_.RemoveAll();
        targetProvince_ = 0;
    }
    FormTaskForce();
}

bool CAIGarrisonMinister::Gather()
{
    CProvince* assembly = FindProvince(assemblyProvince_);
    bool gathered = true;
    for (CTQUnit* unit : GetTaskForceArmies()) {
        if (unit->GetProvince() == assembly) {
            continue;
        }
        gathered = false;
        // An army marching, retreating or under another agent gets no order, yet it still holds
        // the gathering open.
        if (!unit->IsMoving() && !unit->IsRetreating() && unit->GetAIAgent() == this) {
            MoveUnitTo(unit, assembly, 0);
        }
    }
    if (!gathered) {
        return false;
    }
    // When the assembly province is itself the target, the armies are already there and need no
    // second order.
    if (targetProvince_ != assemblyProvince_) {
        CProvince* target = FindProvince(targetProvince_);
        for (CTQUnit* unit : GetTaskForceArmies()) {
            MoveUnitTo(unit, target, 0);
        }
    }
    // Setting this to 0 moves the expedition from gathering to marching, so later thinks no longer
    // call the armies back.
    assemblyProvince_ = 0;
    return true;
}

bool CAIGarrisonMinister::IsExpeditionOver() const
{
    const std::int32_t self = GetCountry()->GetId().number;
    bool moving = false;
    for (const CTQUnit* unit : GetTaskForceArmies()) {
        const CProvince* at = unit->GetProvince();
        const CTQCountry* controller = at != nullptr ? at->GetController() : nullptr;
        const CAIAgent* agent = unit->GetAIAgent();
        // One army is enough to end the expedition for the whole force, even while the others
        // still march. A province controlled by an enemy on the way counts as much as the target.
        if ((at != nullptr && at->GetProvinceId() == targetProvince_) || (agent != nullptr && agent->IsFront())
            || (controller != nullptr && controller->IsAtWarWith(self))) {
            return true;
        }
        moving = moving || unit->IsMoving();
    }
    // With no armies left nothing moves, so a force wholly destroyed also counts as over and a new
    // one can be formed.
    return !moving;
}

void CAIGarrisonMinister::FormTaskForce()
{
    CTQCountry* country = GetCountry();
    const CCharacter* ruler = country->GetRuler();
    CTQCountry* top = country->GetTopLiege();

    std::vector<CTQUnit*> candidates;
    const CProvince* topCapital = top->GetCapital();
    for (CTQUnit* unit : armies_) {
        const CProvince* at = unit->GetProvince();
        CTQCountry* controller = at != nullptr ? at->GetController() : nullptr;
        // Only idle armies inside the realm can go, and a province without a controller does not
        // rule one out. A cowardly ruler keeps back those in the top liege's capital.
        if (at == nullptr || !IsIdle(*unit) || (controller != nullptr && controller->GetTopLiege() != top)
            || (at == topCapital && HasTrait(ruler, CCharacter::kTraitCoward))) {
            continue;
        }
        candidates.push_back(unit);
    }

    std::vector<CProvince*> targets;
    // The small start keeps the division below from dividing by 0 when the enemies have no armies.
    float enemyStrength = 0.001F;
    for (const CWar* war : country->GetWars()) {
        const CCharacter* opponent = war->GetOpponent(ruler);
        CTQCountry* enemy = opponent != nullptr ? opponent->GetCountry() : nullptr;
        if (enemy != nullptr) {
            AddControlled(*enemy, targets);
            enemyStrength += GetStrengthOf(enemy->GetUnits());
        }
    }
    // The country's own provinces under siege are targets too, so the force can relieve them.
    for (const std::int32_t id : country->GetControlledProvinces()) {
        CProvince* province = FindProvince(id);
        if (province != nullptr && province->GetOccupied() > 0.0F) {
            targets.push_back(province);
        }
    }
    if (targets.empty()) {
        SendHome(candidates);
        return;
    }

    // Own strength 500 against 1000 gives about 0.5. Against enemies without armies the quotient
    // would be huge and is held at 10.
    const float balance = std::clamp(GetStrengthOf(country->GetUnits()) / enemyStrength, 0.1F, 10.0F);
    const float force = ChooseTaskForce(candidates, targets);
    // No candidates, or none that passed its roll, leaves the target at 0, and the next think
    // tries again.
    if (taskForce_.IsEmpty()) {
        return;
    }
    targetProvince_ = ChooseTarget(targets, balance, force);
    CProvince* target = FindProvince(targetProvince_);
    // The chosen armies stay listed without a target here; the next think finds both ids 0 and
    // clears them.
    if (target == nullptr) {
        return;
    }
    float bestScore = kNoAssemblyScore;
    CProvince* assembly = nullptr;
    for (CProvince* province : GetRealmProvinces(*country)) {
        // Nearness to the armies weighs three times as much as nearness to the target. A province
        // 40 from the target and 20 from the armies scores 25 and beats one at 10 and 40, which
        // scores 32.5.
        const float score = 0.25F * GetProvinceDistance(*province, *target) + 0.75F * GetMeanDistance(*province);
        if (score < bestScore) {
            bestScore = score;
            assembly = province;
        }
    }
    assemblyProvince_ = assembly != nullptr ? assembly->GetProvinceId() : 0;
    if (assembly != nullptr) {
        // The first orders go out at once; later thinks only have to move the stragglers.
        for (CTQUnit* unit : GetTaskForceArmies()) {
            MoveUnitTo(unit, assembly, 0);
        }
    }
}

void CAIGarrisonMinister::SendHome(const std::vector<CTQUnit*>& candidates)
{
    for (CTQUnit* unit : candidates) {
        const CDivision* first = unit->IsEmpty() ? nullptr : unit->GetHead()->data;
        const std::int32_t home = first != nullptr ? first->GetHome() : 0;
        // The province can be read unchecked because candidates without one were left out. A home
        // of 0 means none, and the army stays where it is.
        if (home != 0 && home != unit->GetProvince()->GetProvinceId()) {
            MoveUnitTo(unit, FindProvince(home), 0);
        }
    }
}

float CAIGarrisonMinister::ChooseTaskForce(const std::vector<CTQUnit*>& candidates, const std::vector<CProvince*>& targets)
{
    const CTQCountry* country = GetCountry();
    const CCharacter* ruler = country->GetRuler();
    const bool called = IsHolyProvinceCalling(*country);
    // The threat is never below 0, so no force of 0 or less outweighs it: it is reckoned,
    // over every target's armies, only once an army has been taken.
    std::optional<float> threat;
    float force = 0.0F;
    for (CTQUnit* unit : candidates) {
        if (force > 0.0F && !threat) {
            threat = 0.0F;
            for (const CProvince* province : targets) {
                threat = std::max(*threat, GetHostileStrength(*province, *country, false));
            }
        }
        // The force stops growing once it is more than half again as strong as the threat: against
        // 200 it stops above 300. With no threat at all, one army of any strength is enough.
        if (force > 0.0F && force > 1.5F * *threat) {
            break;
        }
        // Later rules override earlier ones: cowardice beats recklessness, a pagan ruler outside
        // the Mongols lowers the chance to 10 whatever his traits, and the holy province's call
        // raises it to 100 over everything.
        int chance = HasTrait(ruler, CCharacter::kTraitReckless) ? 100 : 80;
        if (HasTrait(ruler, CCharacter::kTraitCoward)) {
            chance = 50;
        }
        if (ruler != nullptr && ruler->GetReligion() == kReligionPagan && !country->IsMongol()) {
            chance = 10;
        }
        if (called) {
            chance = 100;
        }
        // The roll runs from 0 to 99, so a chance of 100 cannot fail.
        if (GameRand() % 100 < chance) {
            taskForce_.AddTail(unit->GetId());
            force += unit->GetStrength();
        }
    }
    return force;
}

std::int32_t CAIGarrisonMinister::ChooseTarget(const std::vector<CProvince*>& targets, float balance, float force) const
{
    CTQCountry* country = GetCountry();
    float best = kNoTargetScore;
    std::int32_t chosen = 0;
    // A country at about a third of its enemies' strength or less does not march on the listed
    // targets unless its ruler is reckless; the realm's own provinces below are still weighed.
    if (balance > 0.33F || HasTrait(country->GetRuler(), CCharacter::kTraitReckless)) {
        for (const CProvince* province : targets) {
            // Marching enemies count here too, and a host exactly as strong as the force is still
            // accepted.
            if (GetHostileStrength(*province, *country, false) > force) {
                continue;
            }
            // The random 0 to 2 varies the choice between targets at nearly the same distance.
            float score = GetMeanDistance(*province) + static_cast<float>(GameRand() % 3);
            if (province->GetController() == country) {
                // An own besieged province counts as 15 percent nearer: 100 becomes 85.
                score *= 0.85F;
            }
            if (score < best) {
                best = score;
                chosen = province->GetProvinceId();
            }
        }
    }
    // A besieged province of the realm draws the task force more, and emboldens it for
    // the provinces after it.
    for (const CProvince* province : GetRealmProvinces(*country)) {
        const bool occupied = province->GetOccupied() > 0.0F;
        float weight = 1.0F;
        if (occupied) {
            weight = 0.85F;
            // The increase builds up with each besieged province: a force of 100 counts as 110
            // after the first and 121 after the second. Only this method's copy changes, not the
            // caller's figure.
            force *= 1.1F;
        }
        const float hostile = GetHostileStrength(*province, *country, true);
        // A province not under siege is worth going to only when a standing enemy host is there
        // and is at most 80 percent of the force. One under siege passes whatever stands in it.
        if (!occupied && (hostile == 0.0F || hostile > 0.8F * force)) {
            continue;
        }
        const float score = (0.5F * GetMeanDistance(*province) + static_cast<float>(GameRand() % 3)) / weight;
        // The best score carries over from the first loop, so a realm province must beat the
        // target chosen there. With nothing chosen in either loop the answer stays 0.
        if (score < best) {
            best = score;
            chosen = province->GetProvinceId();
        }
    }
    return chosen;
}
