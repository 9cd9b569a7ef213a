/** @file CTQUnitMovement.cpp The army's march on every machine: its path, its arrivals, its place, its stops, its facing and its arrow. */
#include "military/CTQUnit.h"

#include "data/DebugLog.h"
#include "world/CTQLandPath.h"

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
    const std::uint32_t oldCount = path_.GetCount();
    if (oldCount > 0 && replace) {
        path_.RemoveAll();
    }
    for (const int id : ids) {
        path_.AddTail(id);
    }
    DebugMessage("New move path size: %d in Unit #%d.\n", static_cast<int>(path_.GetCount()), GetId().number);
    if (oldCount > 0 && !replace) {
        return;
    }
    UpdateFacing();
    SetPositionMode(kMarching);
    handler_ = Handler::kMoving;
}

void CTQUnit::SetPathFromIds(bool, std::span<const std::uint16_t>) {}

void CTQUnit::Arrive(std::uint32_t) {}

void CTQUnit::CancelAllMovement()
{
    path_.RemoveAll();
    retreating_ = 0;
    handler_ = Handler::kIdle;
}

void CTQUnit::SetInProvince(std::uint32_t province)
{
    SetProvince(province);
}

void CTQUnit::UpdateFacing() {}

void CTQUnit::ShowArrow()
{
    selected_ = 1;
}

void CTQUnit::Deselect()
{
    selected_ = 0;
}

void CTQUnit::RefreshArrow(bool) {}

void CTQUnit::ExtendArrow(const CList<int>::Node*, bool) {}

CDate CTQUnit::GetPathArrivalDate() const
{
    return arrival_;
}

bool CTQUnit::FindPathTo(std::uint32_t, CTQLandPath&) const
{
    return false;
}
