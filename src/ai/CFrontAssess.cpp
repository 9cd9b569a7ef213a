/** @file CFrontAssess.cpp A front's assessment: own and hostile strength per province, the targets, army balancing, panic, the capital guard, strays and hold. */
#include "ai/CFront.h"

#include "ai/CAIKing.h"
#include "ai/CAIStats.h"
#include "ai/FrontArmies.h"
#include "core/CountrySlots.h"
#include "countries/CTQCountry.h"
#include "countries/CTQPreferences.h"
#include "data/DebugLog.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <cmath>
#include <vector>

namespace {

/// An army is not worth splitting beyond this many divisions, nor merging past it.
constexpr std::int32_t kFullArmy = 5;
/// An army of this many divisions or fewer looks for others to merge with.
constexpr std::int32_t kMergeRoom = 2;
/// More than this share of moving armies per division makes the front hold its attacks.
constexpr float kHoldMovingShare = 0.25F;
/// Start value of the stray armies' choice of a record: any real need beats it.
constexpr float kNoNeed = -100000.0F;

/// The army's last division forms a new army beside it.
void SplitOffLast(CTQCountry& country, const CTQUnit& army, std::int32_t provinceId)
{
    // When CreateArmyAt returns null nothing moves, and the army keeps its last division.
    if (CTQUnit* split = CreateArmyAt(country, provinceId)) {
        MoveLastDivision(country, army, *split);
    }
}

} // namespace

// Rebuilds the front's picture from nothing, then acts on it. Each record is counted, weighed
// against its neighbours and balanced in one pass. The panic, capital, stray and hold steps come
// after that pass because they compare totals over the whole front, and the strays' scores need
// the strengths of every record.
void CFront::Assess()
{
    // The totals and flags are cleared before the empty test, so a front without provinces reports
    // zeros and no hold instead of the values of its last assessment.
    ownStrength_ = 0.0F;
    hostileStrength_ = 0.0F;
    hold_ = 0;
    hostileDivisions_ = 0;
    facesHuman_ = 0;
    if (IsEmpty()) {
        return;
    }
    // busy_ stays set until the last step is done. A return added between here and the end has to
    // clear it as well.
    busy_ = 1;
    CTQCountry& country = *GetCountry();
    CTQUnitList own;
    for (CTQUnit* army : armies_) {
        if (army->GetOwnerCountry() == &country) {
            // armies_ can also hold armies of other countries. Panic is judged on the divisions of
            // them all, while the capital guard, the strays and the hold work with the country's
            // own armies in this list.
            own.AddTail(army);
        }
    }
    // The targets must go before the records are weighed: WeighNeighbours takes a province already
    // in targets_ as counted and would add none of its divisions to the fresh total.
    DeleteTargets();
    // Every record is emptied first: an army marching to a later record is listed there.
    for (CFrontProvince* record : *this) {
        record->Reset();
    }
    for (CFrontProvince* record : *this) {
        CProvince* province = ::FindProvince(record->provinceId);
        if (province == nullptr) {
            continue;
        }
        for (CTQUnit* army : province->GetUnits()) {
            if (army->GetAIAgent() == this && army->GetOwnerCountry() == &country) {
                record->ownStrength += army->GetStrength();
                // Strength counts where the army stands, but a marching army is listed under the
                // province it enters next. If that province is outside the front, the army is
                // listed in no record, though its strength still counts here.
                if (!army->IsMoving()) {
                    record->ownArmies.AddTail(army);
                } else if (CFrontProvince* next = FindProvince(static_cast<std::int32_t>(army->GetNextProvinceId()))) {
                    next->ownArmies.AddTail(army);
                }
            } else if (country.IsAtWarWith(CountrySlot(army->GetOwnerCountry()))) {
                // Hostile armies standing inside the front's own provinces count towards panic
                // too. Those in the bordering provinces are added by WeighNeighbours.
                hostileDivisions_ += DivisionsOf(army);
            }
        }
        ownStrength_ += record->ownStrength;
        WeighNeighbours(*record, *province);
        BalanceArmies(*record);
    }
    const std::int32_t divisions = static_cast<std::int32_t>(armies_.CountDivisions());
    const std::int32_t ownDivisions = static_cast<std::int32_t>(own.CountDivisions());
    CheckPanic(divisions);
    GuardCapital(own, ownDivisions);
    CallStraysIn(own);
    SetHold(own, ownDivisions);
    busy_ = 0;
}

// Adds the strength of the hostile provinces around one record and makes a target of each that no
// earlier record has met. A province bordering two records adds its strength to both of them, but
// becomes one target and adds its divisions once.
void CFront::WeighNeighbours(CFrontProvince& record, const CProvince& province)
{
    CTQCountry& country = *GetCountry();
    CTQCountry* liege = country.GetTopLiege();
    std::vector<std::uint32_t> seen;
    for (const AdjacencyRecord& entry : province.GetMovementNeighbours()) {
        CProvince* neighbour = ::FindProvince(static_cast<std::int32_t>(entry.neighbour));
        if (neighbour == nullptr || neighbour->IsWater() || neighbour->GetController() == nullptr) {
            continue;
        }
        CTQCountry* controller = neighbour->GetController();
        // The realm's climb up the titles only where it decides something: most
        // neighbours are neither enemies nor occupied.
        const auto inRealm = [controller, liege] { return controller->GetTopLiege() == liege; };
        // Besides provinces held by a country at war with ours, an occupied province counts as
        // hostile when its controller belongs to our own realm. Our realm's land under occupation
        // is thereby a target to relieve.
        const bool hostile =
            country.IsAtWarWith(CountrySlot(controller)) || (neighbour->GetOccupied() > 0.0F && inRealm());
        // The adjacency list can name the same neighbour more than once. Without this test its
        // strength would be added to the record once for each entry.
        if (!hostile || std::find(seen.begin(), seen.end(), entry.neighbour) != seen.end()) {
            continue;
        }
        seen.push_back(entry.neighbour);
        CFrontProvince* target = nullptr;
        bool met = false;
        for (const CFrontProvince* existing : targets_) {
            met = met || existing->provinceId == neighbour->GetProvinceId();
        }
        // target stays null for a province another record has already met. The loop below then
        // still sums its strength for this record, but lists no army and adds no divisions a
        // second time.
        if (!met) {
            target = new CFrontProvince(neighbour->GetProvinceId());
        }
        float strength = 0.0F;
        std::int32_t divisions = 0;
        for (CTQUnit* army : neighbour->GetUnits()) {
            if (!country.IsAtWarWith(CountrySlot(army->GetOwnerCountry()))) {
                continue;
            }
            strength += army->GetStrength();
            divisions += DivisionsOf(army);
            if (target != nullptr) {
                // In a target, ownArmies holds the province's hostile defenders, not the front's
                // armies. The front's attackers go into engagedArmies, so "own" and "hostile" are
                // seen from the target's side.
                target->ownArmies.AddTail(army);
            }
        }
        record.hostileStrength += strength;
        hostileStrength_ += strength;
        if (target != nullptr) {
            targets_.AddTail(target);
            hostileDivisions_ += divisions;
            // A human controller outside the realm makes CheckPanic use the human ratio and skip
            // its waiting think.
            if (!controller->IsAI() && !inRealm()) {
                facesHuman_ = 1;
            }
        }
    }
}

// Steers the number of armies towards one for each province. With more armies than provinces,
// small ones are merged; an army above five divisions sheds some to its neighbours and then one to
// a new army; with fewer armies than provinces, an army of two or more is split. Nothing is done
// while a hostile army stands in the province.
void CFront::BalanceArmies(CFrontProvince& record)
{
    CTQCountry& country = *GetCountry();
    const CProvince* province = ::FindProvince(record.provinceId);
    if (province == nullptr || HasHostileArmy(*province, country)) {
        return;
    }
    auto armies = static_cast<std::int32_t>(armies_.GetCount());
    const auto provinces = static_cast<std::int32_t>(GetCount());
    // A copy: merges take armies out of the record, new armies join it.
    const CTQUnitList standing(record.ownArmies);
    for (CTQUnit* unit : standing) {
        // The list test must come first: an army merged away earlier in this loop is still in the
        // copy, and must not be looked into once it has left the record.
        if (!record.ownArmies.Contains(unit) || !IsIdleArmy(unit)) {
            continue;
        }
        std::int32_t room = kFullArmy - DivisionsOf(unit);
        // Room above two means the army has two divisions or fewer. With two divisions the room is
        // 3: taking an army of two leaves room 1, so a further single division still fits, while
        // another army of two is passed over.
        if (room > kMergeRoom && armies > provinces) {
            CTQUnitList merging;
            for (CTQUnit* other : record.ownArmies) {
                if (room <= 0) {
                    break;
                }
                if (other == unit || other->IsMoving() || other->GetCombat() != nullptr || DivisionsOf(other) > room
                    || other->GetOwnerCountry() != unit->GetOwnerCountry()) {
                    continue;
                }
                merging.AddTail(other);
                --armies;
                room -= DivisionsOf(other);
                TraceLog("%s merges a size %d army (#%d) into a size %d army (#%d) in %s.", country.GetTag(),
                         DivisionsOf(other), other->GetId().number, DivisionsOf(unit), unit->GetId().number,
                         province->GetName());
            }
            if (!merging.IsEmpty()) {
                TraceLog("\tMerge list contains %d units.", static_cast<int>(merging.GetCount()));
                MergeUnitsInto(&merging, unit);
            }
            // An army that looked for others to merge with is not split in the same pass, even
            // when it found none.
            continue;
        }
        for (CTQUnit* other : CTQUnitList(record.ownArmies)) {
            if (DivisionsOf(unit) <= kFullArmy) {
                break;
            }
            if (other == unit || other->IsMoving() || other->GetCombat() != nullptr
                || other->GetOwnerCountry() != unit->GetOwnerCountry()) {
                continue;
            }
            // The overfull army first tops up its neighbours. With 8 divisions beside an army of
            // 3, two move over, giving 6 and 5; if no other army has room, the split below then
            // makes it 5 and 1. MoveFirstDivision returning false ends the loop.
            while (DivisionsOf(other) < kFullArmy && MoveFirstDivision(country, *unit, *other)) {
            }
        }
        if (DivisionsOf(unit) > kFullArmy) {
            SplitOffLast(country, *unit, record.provinceId);
            ++armies;
        }
        if (armies < provinces && DivisionsOf(unit) > 1) {
            SplitOffLast(country, *unit, record.provinceId);
            ++armies;
        }
    }
}

// Asks the king for more divisions when the hostile ones outnumber the front's by the ratio in the
// preferences. The first four thinks never panic. A front with no divisions skips the ratio, which
// would divide by zero, and counts as panicking.
void CFront::CheckPanic(std::int32_t divisions)
{
    if (thinkCount_ <= 4) {
        return;
    }
    const WENFrontPrefs& prefs = Prefs();
    const float ratio = facesHuman_ != 0 ? prefs.panicRatioHuman : prefs.panicRatio;
    if (divisions > 0 && static_cast<float>(hostileDivisions_) / static_cast<float>(divisions) < ratio) {
        panicWait_ = 0;
        return;
    }
    const auto provinces = static_cast<std::int32_t>(GetCount());
    // The request is a quarter of the present divisions, at least 2, raised if needed to one
    // division for each province. With 12 divisions and 20 provinces, 3 would make 15, so 8 are
    // asked for; with 12 provinces the 3 stand.
    auto wanted = static_cast<std::int32_t>(std::lround(static_cast<double>(divisions) * 0.25));
    wanted = std::max(wanted, 2);
    if (wanted + divisions < provinces) {
        wanted = provinces - divisions;
    }
    // A first panic is only noted: one that lasts to the next think acts.
    if (panicWait_ == 0 && facesHuman_ == 0) {
        panicWait_ = 1;
        return;
    }
    TraceLog("%s: Front %s, with %d divisions, panics and requests more divisions!", GetCountry()->GetName(),
             GetProvinceNames().c_str(), divisions);
    // The head record exists because Assess returns early for an empty front. Clearing panicWait_
    // afterwards means that, against computer enemies, another request again needs two panics in a
    // row.
    GetKing()->HandOutUnits(wanted, this, GetHead()->data->provinceId);
    panicWait_ = 0;
}

// Sends one army to a capital that lies in the front and has no army listed, counting those about
// to enter it. A front with at least one own division for each province is left alone.
void CFront::GuardCapital(const CTQUnitList& own, std::int32_t ownDivisions)
{
    const CTQCountry& country = *GetCountry();
    CProvince* capital = country.GetCapital();
    const CFrontProvince* record = capital != nullptr ? FindProvince(capital->GetProvinceId()) : nullptr;
    if (record == nullptr || !record->ownArmies.IsEmpty() || ownDivisions >= static_cast<std::int32_t>(GetCount())) {
        return;
    }
    for (CTQUnit* army : own) {
        const CProvince* at = army->GetProvince();
        if (at == nullptr || !IsIdleArmy(army) || HasHostileArmy(*at, country) || IsControllerAtWar(*at, country)) {
            continue;
        }
        if (MoveUnitTo(army, capital, 0) == 0) {
            ++GetAIStats().frontMarches;
        }
        // One army is enough. The loop ends with the first suitable one, whether or not its march
        // could be ordered.
        return;
    }
}

// Brings idle armies that stand outside the front's provinces into it. A stray bordering the front
// chooses among the records next to it; one further away chooses among them all. The greatest
// excess of hostile over own strength wins, and the earlier record wins a tie.
void CFront::CallStraysIn(const CTQUnitList& own)
{
    const CTQCountry& country = *GetCountry();
    for (CTQUnit* army : own) {
        const CProvince* at = army->GetProvince();
        if (at == nullptr || !IsIdleArmy(army) || at->HasCombat() || IsControllerAtWar(*at, country)
            || FindProvince(at->GetProvinceId()) != nullptr) {
            continue;
        }
        const bool bordering = [&] {
            for (const CFrontProvince* record : *this) {
                if (at->IsAdjacentTo(record->provinceId)) {
                    return true;
                }
            }
            return false;
        }();
        const CFrontProvince* best = nullptr;
        float need = kNoNeed;
        for (const CFrontProvince* record : *this) {
            if (bordering && !at->IsAdjacentTo(record->provinceId)) {
                continue;
            }
            const float score = record->hostileStrength - record->ownStrength;
            if (score > need) {
                need = score;
                best = record;
            }
        }
        // Reached when no record scores above the start value. The first record then serves, so
        // best is never null below.
        if (best == nullptr) {
            best = GetHead()->data;
        }
        if (MoveUnitTo(army, ::FindProvince(best->provinceId), 0) == 0) {
            ++GetAIStats().frontMarches;
        }
    }
}

// Holds attacks when too much of the front is on the march. It applies with at least two targets
// and a stance of 1 or less; the test for positive ownDivisions also protects the division below.
// Assess has already cleared hold_, so each early return means no hold.
void CFront::SetHold(const CTQUnitList& own, std::int32_t ownDivisions)
{
    if (own.IsEmpty() || targets_.GetCount() < 2 || Prefs().stance > 1 || ownDivisions <= 0) {
        return;
    }
    const CTQCountry& country = *GetCountry();
    std::int32_t moving = 0;
    for (const CTQUnit* army : own) {
        moving += army->IsMoving() ? 1 : 0;
    }
    const CProvince* first = ::FindProvince(targets_.GetHead()->data->provinceId);
    CTQCountry* enemy = first != nullptr ? first->GetController() : nullptr;
    // A target held by our own realm is an occupied one, so its controller is not the enemy. The
    // owner of a hostile army standing there is taken instead, the last one found if there are
    // several.
    if (enemy != nullptr && enemy->GetTopLiege() == GetCountry()->GetTopLiege()) {
        enemy = nullptr;
        for (const CTQUnit* army : first->GetUnits()) {
            if (country.IsAtWarWith(CountrySlot(army->GetOwnerCountry()))) {
                enemy = army->GetOwnerCountry();
            }
        }
    }
    if (CountrySlot(enemy) == kRebelSlot) {
        return;
    }
    // Armies are measured against divisions here. Three moving armies in a front of 10 own
    // divisions give 0.3 and a hold; two give 0.2 and none.
    if (static_cast<float>(moving) / static_cast<float>(ownDivisions) > kHoldMovingShare) {
        hold_ = 1;
    }
}

void CFront::OnControlChange(std::int32_t provinceId)
{
    if (!IsActive()) {
        return;
    }
    busy_ = 1;
    const CProvince* changed = ::FindProvince(provinceId);
    if (changed != nullptr) {
        for (const AdjacencyRecord& entry : changed->GetMovementNeighbours()) {
            CFrontProvince* record = FindProvince(static_cast<std::int32_t>(entry.neighbour));
            if (record == nullptr) {
                continue;
            }
            record->Reset();
            for (CTQUnit* army : changed->GetUnits()) {
                if (army->GetOwnerCountry() == GetCountry()) {
                    record->ownArmies.AddTail(army);
                }
            }
        }
    }
    // A province number other than zero makes Attack weigh this province alone, at the lowest odds
    // the preferences allow, leaving targets_ out of it.
    Attack(provinceId);
    busy_ = 0;
}

// Finds the army the front can best spare, the one with the lowest score, or null if none
// qualifies. Retreating armies and those sharing a province with a hostile army are passed over.
CTQUnit* CFront::PickArmyToRelease()
{
    const CTQCountry& country = *GetCountry();
    CTQUnit* best = nullptr;
    float lowest = 0.0F;
    for (CTQUnit* army : armies_) {
        const CProvince* at = army->GetProvince();
        if (army->IsRetreating() || at == nullptr || HasHostileArmy(*at, country)) {
            continue;
        }
        const CFrontProvince* record = FindProvince(at->GetProvinceId());
        // An army outside the front's provinces is spared first. Its -1000 normally lies below any
        // score inside: with hostile strength 10, own 30 and an army of 8, the score is 10 - 30 -
        // 8 = -28.
        float score = -1000.0F;
        if (record != nullptr) {
            std::int32_t idle = 0;
            for (const CTQUnit* other : at->GetUnits()) {
                idle += (other->GetAIAgent() == this && IsIdleArmy(other)) ? 1 : 0;
            }
            // Inside the front, the province must hold at least two of the front's idle armies, so
            // that releasing one does not strip it.
            if (idle < 2) {
                continue;
            }
            score = record->hostileStrength - record->ownStrength - army->GetStrength();
        }
        if (army->GetOwnerCountry() != &country) {
            // Armies of other countries go before the country's own when their places are
            // otherwise alike.
            score -= 500.0F;
        }
        if (best == nullptr || score < lowest) {
            best = army;
            lowest = score;
        }
    }
    return best;
}
