/** @file CFrontAttack.cpp A front's attack step: which hostile provinces to strike, which armies go, the garrisons they leave and their shared arrival date. */
#include "ai/CFront.h"

#include "ai/CAIStats.h"
#include "ai/FrontArmies.h"
#include "core/CDate.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "countries/CTQPreferences.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitServer.h"
#include "world/CProvince.h"
#include "world/CTQOwnerArea.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

/// An attack already this far along gets no more armies.
constexpr float kUnderwayShare = 0.8F;
constexpr std::uint32_t kEnoughEngaged = 30;
/// Each think without an attack lowers the odds the front waits for.
constexpr float kIdleLowering = 0.15F;
/// The next think of a front without provinces.
constexpr std::int32_t kEmptyFrontDelay = 6;
constexpr std::int32_t kNeighbourPriority = 100;
// A capital outranks neighbours: at 100 apiece, it would take more than 1001 of them to beat it.
constexpr std::int32_t kCapitalPriority = 100100;
/// No garrison is kept beyond this many divisions, and a province of this small an
/// area is not worth guarding.
constexpr std::int32_t kLargestGarrison = 5;
constexpr std::uint32_t kSmallArea = 2;
/// The stance that never keeps a garrison back.
constexpr std::int32_t kRecklessStance = 3;

bool IsHandled(const std::vector<const CFrontProvince*>& records, const CFrontProvince* record)
{
    return std::find(records.begin(), records.end(), record) != records.end();
}

bool OnPath(const CTQUnit& army, std::int32_t provinceId)
{
    return army.GetPath().Contains(provinceId);
}

bool IsCapitalOf(const CProvince& province, const CTQCountry* country)
{
    return country != nullptr && country->GetCapital() == &province;
}

/// The number of distinct provinces the armies stand in.
std::int32_t CountPositions(const CTQUnitList& armies)
{
    std::vector<std::uint32_t> positions;
    for (const CTQUnit* army : armies) {
        if (std::find(positions.begin(), positions.end(), army->GetProvinceId()) == positions.end()) {
            positions.push_back(army->GetProvinceId());
        }
    }
    return static_cast<std::int32_t>(positions.size());
}

/// The odds of the target's engaged armies against its defenders, the defence weighed
/// for that many origins, with the odds of the battle under way added.
float OddsOn(const CFrontProvince& target, const CProvince& province, std::int32_t origins)
{
    // A target's own strength is that of its defenders, and its hostile strength that of the
    // front's armies engaged against it.
    const float defence = target.GetOwnStrength() * CFront::OriginFactor(origins);
    return CFront::GetOdds(target.GetHostileStrength(), defence, province) + target.odds;
}

} // namespace

/// The working values of one attack step.
struct CFront::AttackStep {
    // order points to targets owned elsewhere, by targets_ or by Attack. handled holds those with
    // a march under way or just launched, whose defenders no longer call for a garrison. latest is
    // the last arrival of the attacks launched in this step, and wanted the odds an attack must
    // reach.
    CList<CFrontProvince*> order;
    std::vector<const CFrontProvince*> handled;
    CDate latest;
    float wanted = 0.0F;
    bool launched = false;
};

// Goes through the targets in order: marches under way are kept or called off, then armies are
// gathered and launched if the odds suffice. Zero means all the front's targets, another number
// that province alone. The return value is the delay until the next think.
std::int32_t CFront::Attack(std::int32_t provinceId)
{
    if (IsEmpty()) {
        return kEmptyFrontDelay;
    }
    const WENFrontPrefs& prefs = Prefs();
    CTQCountry& country = *GetCountry();
    AttackStep step;
    step.latest = GetCurrentDate();
    CFrontProvince* single = nullptr;
    if (provinceId == 0) {
        OrderTargets(step.order);
        // Each idle think takes 0.15 off the odds asked for, down to minAttackOdds. If attackOdds
        // were 1.5, two idle thinks would lower it to 1.2.
        step.wanted = std::max(prefs.attackOdds - kIdleLowering * static_cast<float>(idleThinks_), prefs.minAttackOdds);
    } else {
        // This target is made for the one call and not added to targets_, so it is deleted at the
        // end. Its defenders are collected here because WeighNeighbours has not filled it.
        single = new CFrontProvince(provinceId);
        if (const CProvince* province = ::FindProvince(provinceId)) {
            for (CTQUnit* army : province->GetUnits()) {
                if (country.IsAtWarWith(CountrySlot(army->GetOwnerCountry()))) {
                    single->ownArmies.AddTail(army);
                }
            }
        }
        step.order.AddTail(single);
        step.wanted = prefs.minAttackOdds;
    }
    // committed_ keeps an army sent at one target from being picked for the next. It is emptied
    // again after the loop, so no army pointers outlive the step.
    committed_.RemoveAll();
    for (CFrontProvince* target : step.order) {
        CProvince* province = ::FindProvince(target->provinceId);
        if (province == nullptr || KeepsMarching(*target, *province, step)) {
            continue;
        }
        const std::int32_t origins = Gather(*target, *province, step);
        // Gather counts origins from -1, so one is added to get the number of provinces: -1 stands
        // for none, 0 for one.
        const float odds = OddsOn(*target, *province, origins + 1);
        // satisfied means Gather already reached sufficientOdds, so the lower bar is not asked
        // again. Dropping the engaged armies leaves them free for later targets, as they were
        // never committed.
        if (target->satisfied == 0 && odds < step.wanted) {
            target->engagedArmies.RemoveAll();
            continue;
        }
        Launch(*target, *province, step);
    }
    committed_.RemoveAll();
    delete single;
    idleThinks_ = step.launched ? 0 : idleThinks_ + 1;
    // Two days when a launched attack arrives after today, otherwise one. Marches merely kept up
    // do not move latest.
    return step.latest > GetCurrentDate() ? 2 : 1;
}

void CFront::OrderTargets(CList<CFrontProvince*>& order)
{
    CTQCountry& country = *GetCountry();
    CTQCountry* liege = country.GetTopLiege();
    const WENFrontPrefs& prefs = Prefs();
    // Neighbouring targets share their neighbours' controllers: each realm is climbed
    // once, nothing here changing a realm.
    std::vector<std::pair<CTQCountry*, CTQCountry*>> tops;
    // Needs a controller that is not null, which both callers test first. The list is searched
    // linearly and grows by one pair for each new country.
    const auto topOf = [&tops](CTQCountry* controller) {
        for (const auto& [known, top] : tops) {
            if (known == controller) {
                return top;
            }
        }
        return tops.emplace_back(controller, controller->GetTopLiege()).second;
    };
    for (CFrontProvince* target : targets_) {
        const CProvince* province = ::FindProvince(target->provinceId);
        if (province == nullptr) {
            continue;
        }
        CTQCountry* controller = province->GetController();
        // Rebel-held land is attacked when its owner belongs to our realm or is at war with us.
        // Otherwise, or without an owner, it is left to others.
        if (CountrySlot(controller) == kRebelSlot) {
            CTQCountry* owner = province->GetOwner();
            if (owner == nullptr || (topOf(owner) != liege && !country.IsAtWarWith(CountrySlot(owner)))) {
                continue;
            }
        }
        // With attackOdds of 1.5 a battle already at 1.2 or better gets no more armies, and
        // neither does one with over 30 divisions engaged.
        if (target->odds >= kUnderwayShare * prefs.attackOdds || target->engagedArmies.CountDivisions() > kEnoughEngaged) {
            continue;
        }
        target->engagedArmies.RemoveAll();
        // Armies of the controller on their way here count as defenders if they arrive within
        // reinforcementDays, so that the odds are not taken against today's garrison alone.
        if (controller != nullptr && controller != &country) {
            for (CTQUnit* army : controller->GetUnits()) {
                if (army->IsMoving() && OnPath(*army, target->provinceId)
                    && CTQUnitServer::ArrivesWithin(*army, army->GetProvinceId(),
                                                    static_cast<std::uint32_t>(target->provinceId),
                                                    prefs.reinforcementDays)) {
                    target->ownArmies.AddTail(army);
                }
            }
        }
        // Each land neighbour held by our realm adds 100, which favours provinces we nearly
        // surround. The controller's capital with three such neighbours gets 300 + 100100 =
        // 100400.
        target->attackPriority = 0;
        for (const AdjacencyRecord& entry : province->GetMovementNeighbours()) {
            const CProvince* neighbour = ::FindProvince(static_cast<std::int32_t>(entry.neighbour));
            if (neighbour != nullptr && !neighbour->IsWater() && neighbour->GetController() != nullptr
                && topOf(neighbour->GetController()) == liege) {
                target->attackPriority += kNeighbourPriority;
            }
        }
        if (IsCapitalOf(*province, controller)) {
            target->attackPriority += kCapitalPriority;
        }
        // Before the first of lower priority: equal priorities keep the targets' order.
        auto* node = order.GetHead();
        while (node != nullptr && node->data->attackPriority >= target->attackPriority) {
            node = node->next;
        }
        if (node == nullptr) {
            order.AddTail(target);
        } else {
            order.InsertBefore(target, CList<CFrontProvince*>::Position(node));
        }
    }
}

// Collects the front's armies already marching on the target and decides whether they go on. True
// means the target needs nothing more in this step; false, with engagedArmies empty, lets Attack
// gather afresh.
bool CFront::KeepsMarching(CFrontProvince& target, const CProvince& province, AttackStep& step)
{
    for (CTQUnit* army : armies_) {
        if (army->IsMoving() && !army->IsRetreating() && OnPath(*army, target.provinceId)
            && army->GetProvinceId() != static_cast<std::uint32_t>(target.provinceId)) {
            target.engagedArmies.AddTail(army);
        }
    }
    if (target.engagedArmies.IsEmpty()) {
        return false;
    }
    // The lower bar applies, so a march is not broken off at odds good enough to start one. With
    // 1.2 wanted and continueOdds of 0.9, it goes on down to 0.9.
    const float floor = std::min(step.wanted, Prefs().continueOdds);
    if (OddsOn(target, province, CountPositions(target.engagedArmies)) >= floor) {
        step.handled.push_back(&target);
        return true;
    }
    // The loop walks a copy, so changes to the target's list during the cancelling cannot disturb
    // it. Once halted, these armies can be picked again for this target or another.
    for (CTQUnit* army : CTQUnitList(target.engagedArmies)) {
        army->CancelAllMovement();
    }
    target.engagedArmies.RemoveAll();
    return false;
}

// Takes armies from the front's provinces next to the target, strongest first, until
// sufficientOdds is reached. Provinces with a battle of their own send none.
std::int32_t CFront::Gather(CFrontProvince& target, const CProvince& province, const AttackStep& step)
{
    const float sufficient = Prefs().sufficientOdds;
    std::int32_t origins = -1;
    for (CFrontProvince* staging : *this) {
        if (target.satisfied != 0) {
            break;
        }
        const CProvince* from = ::FindProvince(staging->provinceId);
        if (from == nullptr || !province.IsAdjacentTo(staging->provinceId) || from->HasCombat()) {
            continue;
        }
        CTQUnit* army = PickAttacker(*staging, target);
        if (army == nullptr) {
            continue;
        }
        ++origins;
        CTQUnitList taken;
        while (army != nullptr && target.satisfied == 0) {
            // When the strongest remaining army must stay, the weaker ones behind it are not
            // tried, and the search moves to the next province.
            if (MustStay(*army, *staging, target, province, step, taken)) {
                break;
            }
            // Joining engagedArmies is also what makes the next PickAttacker skip this army;
            // without it the loop would pick the same one again.
            target.engagedArmies.AddTail(army);
            taken.AddTail(army);
            if (OddsOn(target, province, origins + 1) >= sufficient) {
                target.satisfied = 1;
            }
            army = PickAttacker(*staging, target);
        }
    }
    return origins;
}

// Decides whether the army must remain as a garrison. It is not a pure test: an army that may go
// can first leave divisions behind in a newly created army.
bool CFront::MustStay(CTQUnit& army, const CFrontProvince& staging, const CFrontProvince& target,
                      const CProvince& province, const AttackStep& step, const CTQUnitList& taken)
{
    CTQCountry& country = *GetCountry();
    const std::int32_t stance = Prefs().stance;
    const CProvince& from = *::FindProvince(staging.provinceId);
    std::int32_t threats = 0;
    std::int32_t hostile = 0;
    // Threats are the other ordered targets bordering the staging province. Handled ones still
    // count as threats, but their divisions do not, since an attack is already tying them down.
    for (const CFrontProvince* other : step.order) {
        if (other == &target || !from.IsAdjacentTo(other->provinceId)) {
            continue;
        }
        ++threats;
        if (!IsHandled(step.handled, other)) {
            hostile += static_cast<std::int32_t>(other->ownArmies.CountDivisions());
        }
    }
    const CTQCountry* controller = province.GetController();
    const CProvince* capital = country.GetCapital();
    const CTQOwnerArea* area = province.GetArea();
    // No garrison is needed without threats or hostile divisions, against a target in an area of
    // at most two provinces, or, with a stance above 0, when a capital is at stake.
    bool unguarded = threats == 0 || hostile == 0 || (area != nullptr && area->GetProvinces().GetCount() <= kSmallArea)
                     || (stance > 0 && (&province == capital || IsCapitalOf(province, controller)));
    unguarded = unguarded || CountrySlot(controller) == kRebelSlot || (controller == &country && &from != capital);
    // An island province with a port keeps its guard against a landing.
    const CTQOwnerArea* home = from.GetArea();
    // This overrides the reasons above. Even when hostile is 0 and the garrison therefore 0, the
    // last test of the method still keeps one standing army on the island, unless the stance is
    // the reckless one.
    if (home != nullptr && home->GetProvinces().GetCount() == 1 && from.GetPort() != nullptr && threats > 0) {
        unguarded = false;
    }
    if (unguarded || stance == kRecklessStance) {
        return false;
    }
    // Half the hostile divisions, rounded, at most five: 7 give 4, and 12 give 5 rather than 6.
    const auto garrison = std::min(static_cast<std::int32_t>(std::lround(static_cast<double>(hostile) * 0.5)),
                                   kLargestGarrison);
    std::int32_t standing = 0;
    std::int32_t divisions = 0;
    for (CTQUnit* other : staging.ownArmies) {
        // The army being judged is itself counted, as it is in neither taken nor committed_ yet.
        // Armies already picked for this target or sent at an earlier one are left out.
        if (other->GetProvinceId() == static_cast<std::uint32_t>(staging.provinceId) && !other->IsMoving()
            && !other->IsRetreating() && !taken.Contains(other)
            && !committed_.Contains(other)) {
            ++standing;
            divisions += DivisionsOf(other);
        }
    }
    if (divisions <= garrison) {
        return true;
    }
    // With a garrison of 4, six divisions standing and five of them in this army, one would
    // remain. Three move to the new army and the other two go. The army keeps at least one
    // division, and armies of other countries are not split.
    if (DivisionsOf(&army) >= 2 && army.GetOwnerCountry() == &country && divisions - DivisionsOf(&army) < garrison) {
        divisions -= DivisionsOf(&army);
        if (CTQUnit* left = CreateArmyAt(country, staging.provinceId)) {
            while (DivisionsOf(&army) > 1 && divisions + DivisionsOf(left) < garrison
                   && MoveLastDivision(country, army, *left)) {
            }
        }
        return false;
    }
    // Enough divisions stay behind, or the army is not ours to split. It then stays only if it is
    // the last one standing.
    return standing <= 1;
}

void CFront::Launch(CFrontProvince& target, CProvince& province, AttackStep& step)
{
    if (!IsHandled(step.handled, &target)) {
        // Later targets in this step then no longer count this one's defenders when MustStay works
        // out their garrisons.
        step.handled.push_back(&target);
    }
    step.launched = true;
    std::int32_t travel = 0;
    for (const CTQUnit* army : target.engagedArmies) {
        // The slowest army sets the date for all. With travel times of 4 and 9 days, both are
        // ordered to arrive by the ninth day, so they meet the defenders together.
        travel = std::max(travel, CTQUnitServer::GetTravelTime(*army, army->GetProvinceId(),
                                                               static_cast<std::uint32_t>(target.provinceId)));
    }
    CDate arrival = GetCurrentDate();
    arrival.AddDays(travel);
    if (arrival > step.latest) {
        step.latest = arrival;
    }
    for (CTQUnit* army : CTQUnitList(target.engagedArmies)) {
        committed_.AddTail(army);
        if (MoveUnitToArriveBy(army, &province, arrival) == 0) {
            ++GetAIStats().frontMarches;
        }
    }
}

// Returns the strongest army free to leave the staging province, the first listed on a tie, or
// null. The province test matters because ownArmies can also list armies still marching in from
// elsewhere.
CTQUnit* CFront::PickAttacker(const CFrontProvince& staging, const CFrontProvince& target) const
{
    CTQUnit* best = nullptr;
    float strongest = 0.0F;
    for (CTQUnit* army : staging.ownArmies) {
        if (army->IsMoving() || army->IsRetreating()
            || army->GetProvinceId() != static_cast<std::uint32_t>(staging.provinceId) || DivisionsOf(army) < 1
            || committed_.Contains(army) || target.engagedArmies.Contains(army)) {
            continue;
        }
        if (best == nullptr || army->GetStrength() > strongest) {
            best = army;
            strongest = army->GetStrength();
        }
    }
    return best;
}
