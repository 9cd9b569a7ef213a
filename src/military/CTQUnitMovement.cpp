/** @file CTQUnitMovement.cpp The army's march on every machine: its path, its arrivals, its place, its stops, its facing and its arrow. */
#include "military/CTQUnit.h"

#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "countries/CountryMessages.h"
#include "data/DebugLog.h"
#include "events/SystemReceivers.h"
#include "military/CTQCombatServer.h"
#include "military/CTQUnitServer.h"
#include "military/UnitNotices.h"
#include "world/CProvince.h"
#include "world/CTQLandPath.h"
#include "world/MapFiles.h"
#include "world/ProvinceTable.h"

namespace {

/// The message of an army of the local player arriving in a province.
constexpr std::int32_t kArmyArrivedMessage = 21;
/// A step farther than this across the map is drawn the short way round its edge.
constexpr std::int32_t kAcrossTheEdge = 15000;
/// The arrow draws only the steps that start or end at a flagged point: every point of
/// a march is flagged, or the arrow would show nothing.
constexpr std::int32_t kDrawnPoint = 1;

/// The map point of the province; the origin for none.
CPoint PointOf(std::uint32_t id)
{
    const CProvince* province = FindProvince(static_cast<std::int32_t>(id));
    return province != nullptr ? province->GetCentrePoint() : CPoint{};
}

bool HasGameStarted()
{
    // An unset query counts as a game not started, which keeps SetInProvince from posting its
    // arrival message.
    const StateQuery& started = GetSystemReceivers().game.hasStarted;
    return started && started();
}

} // namespace

void CTQUnit::SetStepDates(const CDate& departure, const CDate& arrival)
{
    departure_ = departure;
    arrival_ = arrival;
}

std::uint32_t CTQUnit::GetNextProvinceId() const
{
    const auto* head = path_.GetHead();
    return head != nullptr ? static_cast<std::uint32_t>(head->data) : GetProvinceId();
}

void CTQUnit::SetPath(bool replace, const CList<int>& ids)
{
    // Taken before the path is cleared, because the test further down asks whether a march was
    // already under way. With an empty path, replacing and appending both start a new march.
    const std::uint32_t oldCount = path_.GetCount();
    if (oldCount > 0 && replace) {
        HideArrow();
        path_.RemoveAll();
    }
    // Read before the new ids are added, so that the nodes after it are just the appended ones.
    // With the path 4, 5 and the id 6 appended, it is the node of 5 and ExtendArrow adds only the
    // point of 6.
    const CList<int>::Node* oldTail = path_.GetTail();
    for (const int id : ids) {
        path_.AddTail(id);
    }
    DebugMessage("New move path size: %d in Unit #%d.\n", static_cast<int>(path_.GetCount()), GetId().number);
    if (oldCount > 0 && !replace) {
        // Appended to a march under way: the step in hand goes on.
        ExtendArrow(oldTail, true);
        return;
    }
    // The path must be filled by now, since the facing is taken from its first step.
    UpdateFacing();
    SetPositionMode(kMarching);
    handler_ = Handler::kMoving;
    RefreshArrow(true);
}

void CTQUnit::SetPathFromIds(bool replace, std::span<const std::uint16_t> ids)
{
    CList<int> path;
    for (const std::uint16_t id : ids) {
        path.AddTail(id);
    }
    SetPath(replace, path);
}

void CTQUnit::Arrive(std::uint32_t province)
{
    resumeProvince_ = 0;
    // Stored before SetInProvince changes the army's province: that method takes the army out of
    // the province named here.
    previousProvince_ = GetProvinceId();
    DebugMessage("Unit #%d moved to Prov%d\n", GetId().number, static_cast<int>(province));
    // Only a step that was really next is used up. An army put into some other province keeps its
    // path as it is.
    if (const auto* head = path_.GetHead(); head != nullptr && static_cast<std::uint32_t>(head->data) == province) {
        path_.RemoveNode(CList<int>::Position(const_cast<CList<int>::Node*>(head)));
    }
    // RefreshArrow starts the arrow at the army and goes on through the path. With the points
    // army, 4, 5, an arrival in 4 leaves 4, 5.
    if (arrow_ != nullptr) {
        arrow_->DropFirstPoint();
    }
    // Settled before SetInProvince, which reads the empty path as the end of the march.
    if (path_.IsEmpty()) {
        handler_ = Handler::kIdle;
        if (IsRetreating()) {
            EndRetreat();
        }
    }
    const CProvince* entered = FindProvince(static_cast<std::int32_t>(province));
    // Exile ends with the first arrival in a province to which the owner has access.
    if (IsExiled() && owner_ != nullptr && entered != nullptr && owner_->HasProvinceAccess(*entered)) {
        exiled_ = 0;
        ShowNormalFlag();
    }
    SetInProvince(province);
    UpdateFacing();
}

// Relies on previousProvince_ holding the province the army leaves; Arrive sets it just before the
// call. The removal precedes the adding, so an army placed again where it stood is still listed
// there afterwards.
void CTQUnit::SetInProvince(std::uint32_t province)
{
    const std::uint32_t previous = previousProvince_;
    if (CProvince* left = FindProvince(static_cast<std::int32_t>(previous))) {
        left->RemoveUnit(this);
    }
    CProvince* entered = FindProvince(static_cast<std::int32_t>(province));
    if (entered != nullptr) {
        entered->AddUnit(this);
    }
    SetProvince(province);
    UpdateFigure();
    if (path_.IsEmpty()) {
        // Only the end of a march by the local player's army is announced: provinces passed on the
        // way leave the path filled, and a previous province of 0 means the army was not on the
        // map before.
        if (previous != 0 && province != previous && province != 0 && HasGameStarted() && owner_ != nullptr &&
            owner_->IsLocalPlayer() && entered != nullptr) {
            PostCountryMessage(kArmyArrivedMessage, owner_->GetId().number, {"", GetName(), entered->GetName()},
                               static_cast<std::int32_t>(province));
        }
        SetPositionMode(kCentre);
    } else {
        SetPositionMode(kMarching);
    }
    if (owner_ != nullptr) {
        owner_->RequestRefresh();
    }
    // The host alone follows up a change of province, and only once the army is listed in the new
    // one, so that the combat check finds it in place.
    if (IsServer() && IsGameRunning() && province != previous) {
        NotifyUnitEntered(*this);
        if (CTQCombatServer* combats = GetInstalledCombatServer()) {
            combats->CheckUnit(*this, static_cast<std::int32_t>(province));
        }
    }
    UpdateFigure();
}

void CTQUnit::CancelAllMovement()
{
    DebugMessage("Unit #%d (%s) cancels all movement!!!\n", GetId().number, owner_ != nullptr ? owner_->GetName() : "");
    // The queued step must be detached as well: OnStepArrival does not ask whether the army still
    // has a path, so the step would move a stopped army when it fell due.
    if (IsServer()) {
        CTQUnitServer::DetachPendingStep(*this);
    }
    retreating_ = 0;
    StandFigure();
    SetPositionMode(kCentre);
    UpdateFigure();
    handler_ = Handler::kIdle;
    HideArrow();
    // Read before the path is emptied, so that an army that was not marching reports no stop.
    const bool hadPath = !path_.IsEmpty();
    path_.RemoveAll();
    if (GetProvinceId() != 0 && hadPath && IsServer()) {
        DebugMessage("Notify AI that Unit #%d has stopped!", GetId().number);
        NotifyUnitStopped(*this);
    }
}

void CTQUnit::UpdateFacing()
{
    UnitFigure* figure = GetFigure();
    if (figure == nullptr) {
        return;
    }
    if (!path_.IsEmpty()) {
        const CPoint from = PointOf(GetProvinceId());
        CPoint to = PointOf(GetNextStepId());
        // The target is moved by one map width so that the direction follows the short way. From x
        // 20000 to x 300 the difference is 19700, above 15000, so the target goes one width east
        // and the figure faces east instead of back across the map.
        if (from.x - to.x > kAcrossTheEdge) {
            to.x += kMapWidth;
        } else if (from.x - to.x < -kAcrossTheEdge) {
            to.x -= kMapWidth;
        }
        figure->SetKeyPart(UnitFigure::kAction, UnitFigure::kWalk);
        figure->SetKeyPart(UnitFigure::kDirection, figure->GetDirection(from.x, from.y, to.x, to.y));
    } else if (combat_ == nullptr) {
        StandFigure();
    }
    UpdateFigure();
}

void CTQUnit::ShowArrow()
{
    selected_ = 1;
    RefreshArrow(false);
}

void CTQUnit::Deselect()
{
    selected_ = 0;
    HideArrow();
}

void CTQUnit::RefreshArrow(bool highlight)
{
    if (!IsSelected() || path_.IsEmpty() || arrow_ == nullptr) {
        return;
    }
    // Hiding also clears the arrow's points; without it the new points would be added behind the
    // old ones.
    HideArrow();
    const UnitFigure* figure = GetFigure();
    arrow_->AddPoint(figure != nullptr ? figure->GetPosition() : PointOf(GetProvinceId()), kDrawnPoint);
    for (const int id : path_) {
        arrow_->AddPoint(PointOf(static_cast<std::uint32_t>(id)), kDrawnPoint);
    }
    arrow_->Rebuild();
    arrow_->Show(highlight);
}

// Adds the points of the nodes behind the given one and keeps those already drawn. A null node
// draws nothing.
void CTQUnit::ExtendArrow(const CList<int>::Node* after, bool highlight)
{
    if (!IsSelected() || after == nullptr || arrow_ == nullptr) {
        return;
    }
    for (const CList<int>::Node* node = after->next; node != nullptr; node = node->next) {
        // This walks the raw links, where a node marked deleted may still hang, so the mark is
        // checked by hand.
        if (node->deleted == 0) {
            arrow_->AddPoint(PointOf(static_cast<std::uint32_t>(node->data)), kDrawnPoint);
        }
    }
    arrow_->Rebuild();
    arrow_->Show(highlight);
}

void CTQUnit::HideArrow()
{
    if (arrow_ != nullptr) {
        arrow_->Hide();
        arrow_->ClearPath();
    }
}

void CTQUnit::StandFigure()
{
    if (UnitFigure* figure = GetFigure()) {
        figure->SetKeyPart(UnitFigure::kAction, UnitFigure::kIdle);
        figure->SetKeyPart(UnitFigure::kDirection, UnitFigure::kNoDirection);
    }
}

CDate CTQUnit::GetPathArrivalDate() const
{
    if (path_.IsEmpty()) {
        return GetCurrentDate();
    }
    // The stored arrival date covers the first step only; the loop adds the travel time of each
    // later pair. With the path 4, 5, 6, an arrival in 4 on 3 May, 5 days to 5 and 2 days to 6,
    // the result is 10 May.
    CDate arrival = arrival_;
    CTQLandPath finder;
    for (const auto* node = path_.GetHead(); node != nullptr && node->next != nullptr; node = node->next) {
        CProvince* from = FindProvince(node->data);
        CProvince* to = FindProvince(node->next->data);
        if (from != nullptr && to != nullptr) {
            arrival.AddDays(finder.GetTravelTime(this, *from, *to));
        }
    }
    return arrival;
}

bool CTQUnit::FindPathTo(std::uint32_t province, CTQLandPath& path) const
{
    // Emptied first, so that a refusal does not leave the caller with an earlier route.
    path.RemoveAll();
    CProvince* start = GetProvince();
    CProvince* goal = FindProvince(static_cast<std::int32_t>(province));
    if (!CanBePlacedIn(province) || GetCount() == 0 || start == nullptr || goal == nullptr) {
        return false;
    }
    return path.FindPath(this, *start, *goal);
}
