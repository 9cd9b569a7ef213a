/** @file CAIKingRequests.cpp The king's request system: filing requests, the resource tick, holders, and its armies passed to its generals. */
#include "ai/CAIKing.h"

#include "ai/CAIGeneral.h"
#include "ai/CAIPlan.h"
#include "core/CDate.h"
#include "core/GameState.h"
#include "events/ClockEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "military/CTQUnit.h"
#include "world/AreaOperations.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"

#include <cstdint>

// A tick is worth scheduling if the king can pay the amount himself or if some plan holds money
// that Reclaim might take back. The other value requests look only at the king's own stock.
void CAIKing::RequestMoney(CAIPlan* plan, float amount)
{
    PostRequestValue(plan, kMoneyRequest, amount, money_ >= amount || !holderLists_.at(kMoneyRequest).IsEmpty());
}

void CAIKing::RequestDiplomats(CAIPlan* plan, float amount)
{
    PostRequestValue(plan, kDiplomatRequest, amount, diplomats_ >= amount);
}

void CAIKing::RequestColonists(CAIPlan* plan, float amount)
{
    PostRequestValue(plan, kColonistRequest, amount, colonists_ >= amount);
}

void CAIKing::RequestMerchants(CAIPlan* plan, float amount)
{
    PostRequestValue(plan, kMerchantRequest, amount, merchants_ >= amount);
}

// Repeated calls add to one request: 4 and then 3 divisions make 7, still for the target of the
// first call. The request is built here because CreateRequest would give it no target.
void CAIKing::RequestDivisions(CAIPlan* plan, float divisions, CProvince* target)
{
    if (auto* request = static_cast<CAIArmyRequest*>(plan->GetRequest(kDivisionRequest))) {
        request->SetValue(request->GetValue() + divisions);
        return;
    }
    auto* request = new CAIArmyRequest(plan, target);
    request->SetValue(divisions);
    plan->SetRequest(kDivisionRequest, request);
    QueueRequest(kDivisionRequest, request, true);
}

void CAIKing::RequestBarrack(CAIPlan* plan, CProvince* province)
{
    PostBuildRequest(plan, kBarrackRequest, province, true);
}

void CAIKing::RequestPort(CAIPlan* plan, CProvince* province)
{
    PostBuildRequest(plan, kPortRequest, province, true);
}

// Drops the plan from the holders of each kind and detaches its requests, but leaves them in the
// king's lists. CleanUpRequests deletes them later, so a cancel during ProcessRequests doesn't
// free a node under its loop.
void CAIKing::CancelRequests(CAIPlan* plan)
{
    if (!IsActive()) {
        return;
    }
    for (std::uint32_t kind = 0; kind < kAIRequestKindCount; ++kind) {
        RemoveHolder(kind, plan);
        if (CAIRequest* request = plan->GetRequest(kind)) {
            request->Reset();
            request->Detach();
        }
    }
}

// Callers use the result without a null test, so each kind they pass needs a case here. The caller
// owns the new request until it is queued; CleanUpRequests deletes it.
CAIRequest* CAIKing::CreateRequest(CAIPlan* requester, std::uint32_t kind)
{
    switch (kind) {
    case kMoneyRequest:
        return new CAIMoneyRequest(requester);
    case kColonistRequest:
        return new CAIColonistRequest(requester);
    case kDiplomatRequest:
        return new CAIDiplomatRequest(requester);
    case kMerchantRequest:
        return new CAIMerchantRequest(requester);
    case kDivisionRequest:
        return new CAIArmyRequest(requester, nullptr);
    case kBarrackRequest:
        return new CAIBarrackRequest(requester);
    case kPortRequest:
        return new CAIPortRequest(requester);
    default:
        return nullptr;
    }
}

// Keeps the list in falling order of priority. The request goes before the first one of strictly
// lower priority, so equals stay in order of arrival; requests without a requester are ignored as
// landmarks. If none is lower, the position stays empty and the request belongs at the end.
void CAIKing::QueueRequest(std::uint32_t kind, CAIRequest* request, bool postTick)
{
    CAIRequestList& list = requestLists_.at(kind);
    const float priority = GetRequestPriority(*request);
    CAIRequestList::Position at;
    for (CAIRequestList::Node* node = list.GetHead(); node != nullptr; node = node->next) {
        if (node->data->GetRequester() != nullptr && GetRequestPriority(*node->data) < priority) {
            at = CAIRequestList::Position(node);
            break;
        }
    }
    list.InsertBefore(request, at);
    if (postTick) {
        ScheduleResourceTick(kind);
    }
}

// Amounts add up in one request per plan and kind. Only a new request is queued, and only then can
// a tick be scheduled; queueing before the value is set does no harm, as the order depends on the
// requester's priority alone.
void CAIKing::PostRequestValue(CAIPlan* plan, std::uint32_t kind, float amount, bool postTick)
{
    auto* request = static_cast<CAIValueRequest*>(plan->GetRequest(kind));
    if (request == nullptr) {
        request = static_cast<CAIValueRequest*>(CreateRequest(plan, kind));
        plan->SetRequest(kind, request);
        QueueRequest(kind, request, postTick);
    }
    request->SetValue(request->GetValue() + amount);
}

void CAIKing::PostBuildRequest(CAIPlan* plan, std::uint32_t kind, CProvince* province, bool postTick)
{
    auto* request = static_cast<CAIBuildRequest*>(plan->GetRequest(kind));
    if (request == nullptr) {
        request = static_cast<CAIBuildRequest*>(CreateRequest(plan, kind));
        request->SetValue(1.0F);
        plan->SetRequest(kind, request);
        QueueRequest(kind, request, postTick);
    }
    request->SetValue(request->GetValue() + 1.0F);
    // Unlike a division request, a repeated build request takes over the latest province.
    request->SetProvince(province);
}

void CAIKing::ScheduleResourceTick(std::uint32_t kind)
{
    // At most one tick per kind is outstanding, however many requests arrive before it runs.
    if (tickPending_.at(kind) != 0) {
        return;
    }
    tickPending_.at(kind) = 1;
    auto tick = MakeEvent<CTQTickResourceEvent>(CTQEVT_TICK_RESOURCE, GetId());
    tick->Set(CTQTickResourceEventData::value, kind);
    CDate tomorrow = GetCurrentDate();
    tomorrow.AddDays(1);
    QueueEventAtDate(tick.release(), tomorrow);
}

// Serves the requests from highest priority down, first from the king's own stock and then, if
// still unmet, from plans that hold the resource. Finished requests are only skipped here and are
// deleted together afterwards.
void CAIKing::ProcessRequests(std::uint32_t kind)
{
    // Cleared first, so that a request filed during this pass can schedule the next tick.
    tickPending_.at(kind) = 0;
    CAIRequestList& list = requestLists_.at(kind);
    CAIRequestList::Node* node = list.GetHead();
    while (node != nullptr) {
        CAIRequestList::Node* next = node->next;
        CAIRequest* request = node->data;
        node = next;
        if (request->IsFulfilled() || request->GetRequester() == nullptr) {
            continue;
        }
        // Unit requests are served by the king alone and never reach Reclaim.
        if (request->IsUnitRequest()) {
            request->GrantUnits(this);
            continue;
        }
        request->Grant(this);
        if (!request->IsFulfilled() && request->GetRequester() != nullptr) {
            Reclaim(*request);
        }
    }
    CleanUpRequests(kind);
    // Armies go to the generals only after the division requests have had their pick.
    if (kind == kDivisionRequest) {
        DistributeFreeUnits();
    }
}

// Lets a request draw on the holders, from the lowest priority up, until it is met or loses its
// requester.
void CAIKing::Reclaim(CAIRequest& request)
{
    CList<CAIPlan*>& holders = holderLists_.at(request.GetKind());
    // While this is set, RemoveHolder blanks entries instead of unlinking them, so the node in
    // hand keeps a valid next pointer even if a grant makes its holder drop out.
    reclaiming_ = 1;
    for (CList<CAIPlan*>::Node* node = holders.GetHead(); node != nullptr; node = node->next) {
        if (request.IsFulfilled() || request.GetRequester() == nullptr) {
            break;
        }
        CAIPlan* holder = node->data;
        if (holder == nullptr) {
            continue;
        }
        // The request must outrank a holder by more than 0.1: at 0.5 it may take from a holder at
        // 0.3, not from one at 0.45. As holders are kept in rising order, the first one too strong
        // ends the search.
        if (GetRequestPriority(request) <= holder->GetRootPriority() + 0.1F) {
            break;
        }
        request.Grant(holder);
    }
    // Sweeps out the entries blanked during the loop, one per call, until none is left.
    while (holders.Remove(nullptr)) {
    }
    reclaiming_ = 0;
}

void CAIKing::CleanUpRequests(std::uint32_t kind)
{
    CAIRequestList& list = requestLists_.at(kind);
    CAIRequestList::Node* node = list.GetHead();
    while (node != nullptr) {
        // Read before the node is removed, as it can't be used afterwards.
        CAIRequestList::Node* next = node->next;
        CAIRequest* request = node->data;
        if (request->GetRequester() == nullptr || request->IsFulfilled()) {
            list.RemoveNode(CAIRequestList::Position(node));
            request->Detach();
            delete request;
        }
        node = next;
    }
}

void CAIKing::DistributeFreeUnits()
{
    // A copy: a general that takes an army takes it out of the king's list.
    for (CTQUnit* unit : CTQUnitList(armies_)) {
        AssignUnitToGeneral(unit);
    }
}

// A general whose own area holds the unit wins outright. Otherwise the lowest score wins, with
// ties going to the earlier general. Returns true only if the chosen general takes the unit; dead
// units and those without a province are refused.
bool CAIKing::AssignUnitToGeneral(CTQUnit* unit)
{
    CProvince* province = unit->GetProvince();
    if (province == nullptr || !unit->IsAlive()) {
        return false;
    }
    CTQOwnerArea* area = province->GetArea();
    CAIGeneral* chosen = nullptr;
    float best = 0.0F;
    for (CAIGeneral* general : generals_) {
        if (general->HasUnit(unit)) {
            continue;
        }
        CTQLandArea* own = general->GetArea();
        if (area != nullptr && own == area) {
            chosen = general;
            break;
        }
        // This fallback, for a general whose area gives nothing to measure, can never beat one
        // already chosen.
        float score = best + 1.0F;
        if (area != nullptr && FindNeighbourAreaNode(area->GetNeighbours(), own)) {
            // Among neighbouring areas, one that is its controller's home scores 0 and beats
            // another at 1.
            score = IsControllersHomeArea(*own) ? 0.0F : 1.0F;
        } else if (own != nullptr && !own->GetProvinces().IsEmpty()) {
            const CProvince& first = *own->GetProvinces().GetHead()->data;
            const float dx = static_cast<float>(province->GetCentrePoint().x - first.GetCentrePoint().x);
            const float dy = static_cast<float>(province->GetCentrePoint().y - first.GetCentrePoint().y);
            // The squared distance is enough for comparing, so no root is taken: offsets of 3 and
            // 4 give 25.
            score = dx * dx + dy * dy;
        }
        if (chosen == nullptr || score < best) {
            chosen = general;
            best = score;
        }
    }
    return chosen != nullptr && chosen->TakeUnit(unit);
}

// Lists a plan once per kind, in rising order of root priority, which Reclaim needs to stop early.
// Entries blanked by RemoveHolder are stepped over.
void CAIKing::AddHolder(std::uint32_t kind, CAIPlan* plan)
{
    CList<CAIPlan*>& holders = holderLists_.at(kind);
    if (holders.Contains(plan)) {
        return;
    }
    CList<CAIPlan*>::Position at;
    for (CList<CAIPlan*>::Node* node = holders.GetHead(); node != nullptr; node = node->next) {
        if (node->data != nullptr && node->data->GetRootPriority() > plan->GetRootPriority()) {
            at = CList<CAIPlan*>::Position(node);
            break;
        }
    }
    holders.InsertBefore(plan, at);
}

void CAIKing::RemoveHolder(std::uint32_t kind, CAIPlan* plan)
{
    CList<CAIPlan*>& holders = holderLists_.at(kind);
    const CList<CAIPlan*>::Position at = holders.Find(plan);
    if (!at) {
        return;
    }
    if (reclaiming_ != 0) {
        at.node->data = nullptr;
    } else {
        holders.RemoveNode(at);
    }
}

float CAIKing::GetRequestPriority(const CAIRequest& request)
{
    // A request whose requester is gone ranks at 0, so callers may ask without checking.
    return request.GetRequester() != nullptr ? request.GetRequester()->GetRootPriority() : 0.0F;
}
