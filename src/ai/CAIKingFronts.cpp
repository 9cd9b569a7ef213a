/** @file CAIKingFronts.cpp The king's military think: allied areas, the fronts along hostile borders, and the balance of armies between them and the garrison. */
#include "ai/CAIKing.h"

#include "ai/CAIGarrisonMinister.h"
#include "ai/CAlliedArea.h"
#include "ai/CFront.h"
#include "countries/CTQCountry.h"
#include "countries/CTQPreferences.h"
#include "countries/CountryTable.h"
#include "data/DebugLog.h"
#include "military/CTQUnit.h"
#include "world/AreaOperations.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"
#include "world/ProvinceTable.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

CTQLandArea* LandAreaOf(const CProvince& province)
{
    // Null both for a province without an area and for one whose area is not land; callers must
    // allow for it.
    return province.GetArea() != nullptr ? province.GetArea()->AsLandArea() : nullptr;
}

/// The land areas of the country, then of each vassal followed by its own vassals'.
void AppendRealmAreas(CTQCountry& country, CList<CTQLandArea*>& candidates)
{
    // Adds only the areas of the country passed in. The walk down to the vassals and their vassals
    // is made by RebuildAlliedAreas, which calls this once for each country.
    for (CTQLandArea* area : country.GetLandAreas()) {
        candidates.AddTail(area);
    }
}

bool IsIdle(const CTQUnit& unit)
{
    // The test for a province lets callers dereference GetProvince() on an idle army without
    // asking again.
    return !unit.IsMoving() && !unit.IsRetreating() && unit.GetCombat() == nullptr && unit.GetProvince() != nullptr;
}

/// A neighbour that makes the country's province a front: held by an enemy at war with
/// it from outside its realm, whose land it may not pass.
bool IsHostileNeighbour(CTQCountry& country, const CProvince& neighbour)
{
    // The war is asked first: the liege chains walked for every border province of
    // every realm each day cost more than all the rest of the test.
    CTQCountry* controller = neighbour.GetController();
    // An uncontrolled neighbour is no threat. Two countries under the same top liege raise no
    // fronts against each other, even when they are at war.
    return controller != nullptr && country.IsAtWarWith(controller->GetId().number)
           && !country.HasPassageRight(controller->GetId().number) && controller->GetTopLiege() != country.GetTopLiege();
}

/// Each area joins the first allied area that holds one of its neighbours, else starts
/// one of its own.
void GroupAlliedAreas(const CList<CTQLandArea*>& candidates, CList<CAlliedArea*>& groups)
{
    // Groups are never merged, so the result depends on the order of the candidates. If A and C do
    // not touch and B touches both, the order A, C, B gives the groups A, B and C alone, while A,
    // B, C puts all three into one.
    for (CTQLandArea* candidate : candidates) {
        CAlliedArea* joined = nullptr;
        for (CAlliedArea* allied : groups) {
            for (CTQLandArea* area : *allied) {
                if (FindNeighbourAreaNode(candidate->GetNeighbours(), area)) {
                    joined = allied;
                    break;
                }
            }
            // The inner break leaves only the walk over one group; this one stops the search, so
            // that the first matching group wins and not the last.
            if (joined != nullptr) {
                break;
            }
        }
        if (joined == nullptr) {
            joined = new CAlliedArea;
            groups.AddTail(joined);
        }
        joined->AddTail(candidate);
    }
}

#ifndef NDEBUG
/// Kept groups must be those a fresh grouping makes, area for area: or the run stops.
void CheckAlliedAreas(const CList<CAlliedArea*>& kept, const CList<CTQLandArea*>& candidates)
{
    const auto areasOf = [](const CList<CAlliedArea*>& groups) {
        std::vector<std::vector<const CTQLandArea*>> areas;
        for (const CAlliedArea* allied : groups) {
            areas.emplace_back();
            for (const CTQLandArea* area : *allied) {
                areas.back().push_back(area);
            }
        }
        return areas;
    };
    CList<CAlliedArea*> fresh;
    GroupAlliedAreas(candidates, fresh);
    const auto keptAreas = areasOf(kept);
    const auto freshAreas = areasOf(fresh);
    // The fresh groups can go before the comparison, because the vectors hold the areas' pointers
    // and not the groups.
    for (CAlliedArea* allied : fresh) {
        delete allied;
    }
    // The comparison covers the order of the groups and of the areas inside them, as both follow
    // from the order of the candidates.
    if (keptAreas != freshAreas) {
        std::fprintf(stderr, "allied areas: %zu groups kept, a fresh grouping makes %zu\n", keptAreas.size(),
                     freshAreas.size());
        std::abort();
    }
}
#endif

} // namespace

// ------------------------------------------------ allied areas

void CAIKing::RebuildAlliedAreas()
{
    CList<CTQLandArea*> candidates;
    AppendRealmAreas(*GetCountry(), candidates);
    // The realm is followed two levels down, to the vassals of vassals and no further. Slots
    // without a country are skipped.
    for (const std::int32_t vassalSlot : CList<std::int32_t>(GetCountry()->GetVassals())) {
        CTQCountry* vassal = GetCountryAt(vassalSlot);
        if (vassal == nullptr) {
            continue;
        }
        AppendRealmAreas(*vassal, candidates);
        for (const std::int32_t innerSlot : CList<std::int32_t>(vassal->GetVassals())) {
            if (CTQCountry* inner = GetCountryAt(innerSlot)) {
                AppendRealmAreas(*inner, candidates);
            }
        }
    }
    // The grouping asks only which of the areas touch: the same areas with the same
    // neighbours group as they did. A realm at peace, or at war without a change of
    // hands near it, thinks again and again over the same land.
    std::vector<std::pair<const CTQLandArea*, std::uint64_t>> from;
    for (const CTQLandArea* candidate : candidates) {
        from.emplace_back(candidate, candidate->GetNeighboursStamp());
    }
    // The order of the areas is compared along with their stamps, since GroupAlliedAreas can make
    // other groups from the same areas in another order.
    if (alliedAreasKept_ && from == alliedAreasFrom_) {
#ifndef NDEBUG
        CheckAlliedAreas(alliedAreas_, candidates);
#endif
        return;
    }
    // From here on the old groups are deleted, so no caller may keep a CAlliedArea pointer across
    // a call of this method.
    for (CAlliedArea* area : alliedAreas_) {
        delete area;
    }
    alliedAreas_.RemoveAll();
    GroupAlliedAreas(candidates, alliedAreas_);
    alliedAreasFrom_ = std::move(from);
    alliedAreasKept_ = true;
}

CAlliedArea* CAIKing::FindAlliedArea(const CProvince& province) const
{
    const CTQLandArea* land = LandAreaOf(province);
    CAlliedArea* found = nullptr;
    for (CAlliedArea* allied : alliedAreas_) {
        // The walk goes on after a match, so the last group holding the area is returned. A
        // province without a land area gives null.
        if (land != nullptr && allied->Contains(const_cast<CTQLandArea*>(land))) {
            found = allied;
        }
    }
    return found;
}

// ------------------------------------------------ fronts

CFront* CAIKing::RaiseFront(CTQLandArea* area)
{
    auto* front = new CFront(this);
    front->Attach(this);
    // The front gets its boss and its area before it starts. It is listed in fronts_ but not added
    // as a peon, which is why the king ends and deletes its fronts itself.
    front->SetArea(area);
    front->Start();
    fronts_.AddTail(front);
    return front;
}

void CAIKing::DissolveFront(CFront* front)
{
    // The armies go to the king while the front still has them, and the front leaves the list
    // before Cancel, which leads through OnPeonCanceled to its release. Callers must not go on
    // working with the front.
    GiveUnitsTo(this, front->GetArmies());
    fronts_.Remove(front);
    front->Cancel();
}

void CAIKing::UpdateFronts()
{
    CTQCountry* country = GetCountry();
    // First the armies and their agents are brought into line. An army whose agent is active but
    // does not list it is added to that agent's list; one whose agent has stopped or was cancelled
    // returns to the king; one without an agent is left alone.
    for (CTQUnit* unit : CTQUnitList(country->GetUnits())) {
        CAIAgent* agent = unit->GetAIAgent();
        if (agent == nullptr) {
            continue;
        }
        if (agent->IsActive() && !agent->IsCanceled()) {
            if (CTQUnitList* list = agent->GetUnitList(); list != nullptr && !list->Contains(unit)) {
                list->AddTail(unit);
            }
        } else {
            TakeUnit(unit);
        }
    }
    // The next front is read first: handling one may take it out of the list or
    // append the fronts split off from it.
    CList<CFront*>::Node* node = fronts_.GetHead();
    while (node != nullptr) {
        CFront* front = node->data;
        node = node->next;
        // A busy front keeps its provinces and armies untouched until a later pass.
        if (front->IsBusy()) {
            continue;
        }
        // A front is also dissolved after more than 50 thinks, however it stands. If its provinces
        // are still threatened, the walk over the allied areas below raises a new front for them.
        if (front->IsEmpty() || front->GetThinkCount() > 50) {
            DissolveFront(front);
            continue;
        }
        UpdateFrontRecords(front);
    }
    CList<CProvince*> provinces;
    // Runs after the existing fronts have been put in order, so that provinces join fronts that
    // will last and not ones about to be dissolved or split.
    for (CAlliedArea* allied : alliedAreas_) {
        allied->GetProvinces(provinces);
        for (CProvince* province : provinces) {
            UpdateProvinceFront(*province);
        }
    }
}

void CAIKing::UpdateFrontRecords(CFront* front)
{
    CList<CFront*> split;
    // Each record has one of three ends: it stays if its province is in the same allied area as
    // the front, moves to a split-off front if it lies in another, or is deleted if it lies in
    // none. The copy lets records leave the front during the walk.
    for (CFrontProvince* record : CList<CFrontProvince*>(*front)) {
        CProvince* province = FindProvince(record->GetProvinceId());
        CAlliedArea* allied = province != nullptr ? FindAlliedArea(*province) : nullptr;
        if (allied != nullptr) {
            if (front->GetArea() != nullptr && allied->Contains(front->GetArea())) {
                continue;
            }
            CFront* target = nullptr;
            // Records that drifted into the same allied area share one new front. With two
            // provinces now in group X and one in group Y, two fronts are raised and not three.
            for (CFront* candidate : split) {
                if (candidate->GetArea() != nullptr && allied->Contains(candidate->GetArea())) {
                    target = candidate;
                }
            }
            if (target == nullptr) {
                // LandAreaOf cannot be null here, because FindAlliedArea returns a group only for
                // a province with a land area.
                target = RaiseFront(LandAreaOf(*province));
                split.AddTail(target);
            }
            // The record changes hands and is not deleted: the new front holds it from now on. The
            // armies standing in the province go along, the others stay with the old front.
            front->Remove(record);
            target->AddTail(record);
            province->SetFront(target);
            for (CTQUnit* unit : CTQUnitList(front->GetArmies())) {
                if (unit->GetProvince() == province) {
                    target->AdoptUnit(unit);
                }
            }
            // A front that loses its last record this way stays listed for now. BalanceFronts
            // passes over empty fronts, and the next UpdateFronts dissolves it.
            continue;
        }
        if (province != nullptr) {
            province->SetFront(nullptr);
        }
        front->Remove(record);
        delete record;
        if (front->IsEmpty()) {
            DissolveFront(front);
            // The front has been cancelled by now and must not be used again.
            return;
        }
    }
}

void CAIKing::UpdateProvinceFront(CProvince& province)
{
    CTQCountry* country = GetCountry();
    if (CFront* held = province.GetFront()) {
        // A front dissolved earlier in the same pass is still named by its provinces. Clearing it
        // here lets the province join or raise another front below.
        if (held->IsCanceled()) {
            province.SetFront(nullptr);
        } else if (held->GetKing() != this) {
            // A province of this realm can still stand in another king's front. It is taken out of
            // that front unless the front is busy, in which case nothing about the province
            // changes in this pass.
            if (held->IsBusy()) {
                return;
            }
            if (CFrontProvince* record = held->FindProvince(province.GetProvinceId())) {
                held->Remove(record);
                delete record;
            }
            province.SetFront(nullptr);
        }
    }
    // Collects up to three different active fronts of this king among the land neighbours, in the
    // order they are met. Neighbours in the fronts A, A, B, A, C, D give A, B, C; D is ignored.
    CFront* met[3] = {nullptr, nullptr, nullptr};
    bool threatened = false;
    for (const AdjacencyRecord& entry : province.GetNeighbours()) {
        const CProvince* neighbour = FindProvince(static_cast<std::int32_t>(entry.neighbour));
        if (neighbour == nullptr || neighbour->IsWater()) {
            continue;
        }
        CFront* front = neighbour->GetFront();
        if (front != nullptr && front->IsActive() && front->GetKing() == this) {
            if (met[0] == nullptr) {
                met[0] = front;
            } else if (met[1] == nullptr && front != met[0]) {
                met[1] = front;
            } else if (met[1] != nullptr && met[2] == nullptr && front != met[0] && front != met[1]) {
                met[2] = front;
            }
        }
        threatened = threatened || IsHostileNeighbour(*country, *neighbour);
    }
    // Only a province that is not yet in a front is added, and only then can neighbouring fronts
    // be joined. A threatened province that already has its front is left as it is further down.
    if (threatened && province.GetFront() == nullptr) {
        if (met[0] == nullptr) {
            TraceLog("%s creates a new front.", country->GetName());
            met[0] = RaiseFront(LandAreaOf(province));
        }
        CFront* front = met[0];
        front->AddTail(new CFrontProvince(province.GetProvinceId()));
        province.SetFront(front);
        TraceLog("%s adds province %s to a front.", country->GetName(), province.GetName());
        // Takes armies only from the king himself and his garrison minister, so those of generals
        // and of other fronts stay where they serve. The unit lists are copied because adopting
        // changes who holds the army.
        const auto adopt = [&](const CProvince& where) {
            for (CTQUnit* unit : CTQUnitList(where.GetUnits())) {
                CAIAgent* agent = unit->GetAIAgent();
                if (agent != nullptr && (agent->IsKing() || agent->IsGarrison()) && agent->GetKing() == this
                    && unit->GetOwnerCountry() == country) {
                    front->AdoptUnit(unit);
                    TraceLog("%s assigns unit %s to a front.", country->GetName(), unit->GetName());
                }
            }
        };
        adopt(province);
        for (const AdjacencyRecord& entry : province.GetNeighbours()) {
            if (const CProvince* neighbour = FindProvince(static_cast<std::int32_t>(entry.neighbour))) {
                adopt(*neighbour);
            }
        }
        // The new province links the fronts it touches, so they become one. The front with more
        // divisions absorbs the other, and on a tie the later one survives. With 6, 6 and 4
        // divisions the second absorbs the first, then takes in the third. The armies adopted
        // above are already counted.
        CFront* survivor = front;
        for (CFront* other : {met[1], met[2]}) {
            if (other == nullptr) {
                continue;
            }
            if (other->GetArmies().CountDivisions() < survivor->GetArmies().CountDivisions()) {
                // The front that is absorbed leaves fronts_ before Join, so the king's list keeps
                // only the survivor.
                fronts_.Remove(other);
                survivor->Join(other);
            } else {
                fronts_.Remove(survivor);
                other->Join(survivor);
                survivor = other;
            }
        }
        return;
    }
    if (threatened) {
        return;
    }
    // The province is no longer threatened, so its record is taken out of whichever of the king's
    // fronts has it. The copy of the list allows an emptied front to be removed during the walk.
    for (CFront* front : CList<CFront*>(fronts_)) {
        CFrontProvince* record = front->FindProvince(province.GetProvinceId());
        if (record == nullptr) {
            continue;
        }
        front->Remove(record);
        province.SetFront(nullptr);
        TraceLog("%s: Province %s is no longer in the front.", country->GetName(), province.GetName());
        delete record;
        if (front->IsEmpty()) {
            fronts_.Remove(front);
            TraceLog("\t\tFront is now of 0 size and is deleted.");
            // Logged before the transfer, which takes the armies out of the front.
            TraceLog("\t\t%d armies are returned to the King.", static_cast<int>(front->GetArmies().GetCount()));
            GiveUnitsTo(this, front->GetArmies());
            front->Cancel();
        }
    }
}

// ------------------------------------------------ balance

void CAIKing::BalanceFronts()
{
    if (garrisonMinister_ != nullptr) {
        for (CTQUnit* unit : CTQUnitList(armies_)) {
            if (!IsIdle(*unit)) {
                continue;
            }
            // An idle army outside every allied area finds no group here, counts as uncovered and
            // goes to the garrison minister too.
            const CAlliedArea* allied = FindAlliedArea(*unit->GetProvince());
            bool covered = false;
            for (CFront* front : fronts_) {
                // Covered means that a front with at least one province lies in the army's allied
                // area. Such an army stays with the king, within reach of UpdateProvinceFront and
                // of division requests.
                covered = covered
                          || (!front->IsEmpty() && allied != nullptr && front->GetArea() != nullptr
                              && allied->Contains(front->GetArea()));
            }
            if (!covered) {
                garrisonMinister_->TakeUnit(unit);
            }
        }
    }
    for (CAlliedArea* allied : CList<CAlliedArea*>(alliedAreas_)) {
        BalanceAlliedArea(*allied);
    }
}

void CAIKing::BalanceAlliedArea(const CAlliedArea& allied)
{
    CList<CFront*> fronts;
    bool human = false;
    for (CFront* front : fronts_) {
        if (!front->IsEmpty() && front->GetArea() != nullptr && allied.Contains(front->GetArea())) {
            fronts.AddTail(front);
            human = human || front->FacesHuman();
        }
    }
    // The garrison minister is the pool through which armies pass between fronts, so nothing can
    // be balanced without him.
    if (fronts.IsEmpty() || garrisonMinister_ == nullptr) {
        return;
    }
    const bool alone = fronts.GetCount() == 1;
    const float weight = alone ? 10.0F : GetCountry()->GetPreferences().frontWeight;
    const auto want = [&](const CFront& front) {
        // Once one front of the area faces a human, the others settle for 2.0 whatever the
        // preference says, and the fronts against humans want the weight plus one. With a weight
        // of 3.0 that is 4.0 against 2.0.
        if (human && !front.FacesHuman()) {
            return 2.0F;
        }
        return front.FacesHuman() ? weight + 1.0F : weight;
    };
    const auto ratio = [](const CFront& front) {
        float size = front.GetHostileStrength();
        // The strength is measured against the enemy's, but at least against the number of
        // provinces plus two, so a quiet front still wants some armies. With one province, no
        // enemy and a strength of 6 the ratio is 6 / 3 = 2.0.
        const float records = static_cast<float>(front.GetCount() + 2);
        size = size > records ? size : records;
        size = size > 1.0F ? size : 1.0F;
        return front.GetOwnStrength() / size;
    };
    // Every front gives up its surplus before any front is filled, so that the armies released
    // here are already with the garrison minister when the second loop looks for some. A single
    // front has nobody to share with and keeps its armies.
    if (!alone) {
        for (CFront* front : fronts) {
            const std::uint32_t records = front->GetCount();
            if (records == 0 || front->GetArmies().GetCount() <= records) {
                continue;
            }
            // Armies leave from 1.25 times the wanted ratio and come only below 0.75 times. For a
            // wanted 2.0 that means leaving at 2.5 and coming below 1.5; the gap keeps an army
            // from going back and forth. At least one army for each province stays.
            while (ratio(*front) >= 1.25F * want(*front) && front->GetArmies().GetCount() > records) {
                CTQUnit* spare = front->PickArmyToRelease();
                if (spare == nullptr) {
                    break;
                }
                garrisonMinister_->TakeUnit(spare);
            }
        }
    }
    for (CFront* front : fronts) {
        if (front->IsEmpty()) {
            continue;
        }
        const std::int32_t first = front->GetHead()->data->GetProvinceId();
        // A single front takes armies for as long as the garrison minister finds one, whatever its
        // ratio; with several fronts each stops at its threshold. An army is sought nearest to the
        // front's first province.
        while (ratio(*front) < 0.75F * want(*front) || alone) {
            CTQUnit* army = garrisonMinister_->FindNearestArmy(first);
            if (army == nullptr) {
                break;
            }
            front->TakeUnit(army);
            CProvince* goal = nullptr;
            for (CFrontProvince* record : *front) {
                CProvince* province = FindProvince(record->GetProvinceId());
                // The army is sent to the first province of the front with a level factor of at
                // least 0.33 or in the capital's area. The null test on the area keeps a province
                // without one from matching a country without a capital area.
                if (province != nullptr
                    && (province->GetLevelFactor() >= 0.33F
                        || (province->GetArea() != nullptr
                            && province->GetArea() == GetCountry()->GetCapitalArea()))) {
                    goal = province;
                    break;
                }
            }
            if (goal == nullptr) {
                // No province qualified, so the last one in the front is the goal.
                goal = FindProvince(front->GetTail()->data->GetProvinceId());
            }
            MoveUnitTo(army, goal, 0);
        }
    }
}

// ------------------------------------------------ a change of controller

void CAIKing::OnProvinceControlChanged(CTQCountry* previous, CProvince* province)
{
    CTQCountry* country = GetCountry();
    // At peace the change has no bearing on fronts, and the next think picks up any change in the
    // land.
    if (!country->IsAtWar()) {
        return;
    }
    CTQCountry* controller = province->GetController();
    const std::int32_t id = province->GetProvinceId();
    if (IsActive() && previous == country) {
        // Armies bound for a province just lost stop where they are.
        const auto halt = [&](const CTQUnitList& units) {
            for (CTQUnit* unit : CTQUnitList(units)) {
                // Armies in battle or in retreat keep their orders; only those marching freely
                // through the lost province are halted.
                if (unit->IsMoving() && unit->GetCombat() == nullptr && !unit->IsRetreating()
                    && unit->GetPath().Contains(id)) {
                    unit->CancelAllMovement();
                }
            }
        };
        if (garrisonMinister_ != nullptr) {
            halt(garrisonMinister_->GetArmies());
        }
        // The groups are those of the last rebuild. The pointer is used only for this halt, since
        // the rebuild further down may delete the group.
        const CAlliedArea* allied = FindAlliedArea(*province);
        for (CFront* front : CList<CFront*>(fronts_)) {
            if (allied != nullptr && front->GetArea() != nullptr && allied->Contains(front->GetArea())) {
                halt(front->GetArmies());
            }
        }
    }
    const bool won = controller == country;
    // A loss to another computer country is not handled past this point; that country's own king
    // sees the same change as a win. A province left without a controller is treated like one lost
    // to a human.
    const bool lostToHuman = previous == country && (controller == nullptr || !controller->IsAI());
    if (!won && !lostToHuman) {
        return;
    }
    TraceLog("%s has taken control of %s from %s.", controller != nullptr ? controller->GetName() : "",
             province->GetName(), previous != nullptr ? previous->GetName() : "");
    CFront* held = province->GetFront();
    // The province leaves its old front at once, whoever's front it is, unless that front is busy.
    // If it was this king's own front and is now empty, UpdateFronts at the end dissolves it.
    if (held != nullptr && !held->IsBusy()) {
        if (CFrontProvince* record = held->FindProvince(id)) {
            held->Remove(record);
            delete record;
        }
        province->SetFront(nullptr);
        CAIKing* other = held->GetKing();
        // Reached only after a win: in the other case that gets this far the controller is null or
        // human. The front belongs to the king who lost the province.
        if (controller != nullptr && controller->IsAI() && other != this) {
            if (held->IsEmpty()) {
                // The armies return to the other king only if he still rules; the empty front is
                // cancelled either way.
                if (other->IsActive() && !other->IsCanceled()) {
                    TraceLog("%s's front in %s is deleted.", other->GetCountry()->GetName(), province->GetName());
                    other->GetFronts().Remove(held);
                    TraceLog("\t\t%d units are transferred back to King.",
                             static_cast<int>(held->GetArmies().GetCount()));
                    GiveUnitsTo(other, held->GetArmies());
                }
                held->Cancel();
            } else if (held->IsActive()) {
                held->OnControlChange(id);
                // The other king reworks his areas and fronts at once, without waiting for his
                // next think, so that his remaining front matches the land he has left.
                other->RebuildAlliedAreas();
                other->UpdateFronts();
                // Asked again because UpdateFronts may just have dissolved or emptied this very
                // front.
                if (held->IsActive() && !held->IsCanceled() && !held->IsEmpty()) {
                    held->Assess();
                }
            }
        }
    }
    // Runs for a win and for a loss to a human alike, and in this order: the groups first, the
    // fronts built on them next, the armies last.
    RebuildAlliedAreas();
    UpdateFronts();
    BalanceFronts();
}
