/** @file CDivision.cpp The division's leader, troops, losses, morale and its count of divisions below one troop. */
#include "military/CDivision.h"

#include "core/CTQObj.h"
#include "core/CountrySlots.h"
#include "core/CRef.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/DivisionEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/ProvinceEvents.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// Builds a division from its create record, applies the events that change it and keeps a running
// count of the divisions below one troop. Combat adds losses and morale points to pending sums;
// PostLosses sends them as one event, and HandleEvent takes them off the troops and the morale
// when it arrives. The count rises in the constructors, moves in SetTroops when the total crosses
// one troop and is settled in the destructor, so assigning troops_ anywhere else would leave it
// wrong.
std::uint32_t g_belowOneTroop = 0;

/// The province of an id that a record or file gave; null outside the table.
CProvince* ProvinceOf(std::int32_t id)
{
    // Id 0 is outside the accepted range, so a division whose home is still 0 gets null instead of
    // a table lookup.
    return id > 0 && id < kProvinceSlotCount ? GetProvince(id) : nullptr;
}

} // namespace

// A new division has no troops yet.
CDivision::CDivision()
{
    ++g_belowOneTroop;
}

CDivision::CDivision(CTQID id) : CTQDynamicObject(id)
{
    ++g_belowOneTroop;
}

CDivision::~CDivision()
{
    // A leader who commands another division by now keeps that command.
    if (CCharacter* leader = GetOwner(); leader != nullptr && leader->GetCommandedUnit() == this) {
        leader->ClearCommandedUnit();
    }
    LeaveHomeProvince();
    // Judged by the troops held at the end: a division that dies with 100 troops was already taken
    // off the count by SetTroops and must not be taken off twice.
    if (IsBelowOneTroop()) {
        --g_belowOneTroop;
    }
}

void CDivision::InitFromRecord(const CTQEvent& event)
{
    using D = CTQDivisionEventData;
    const CTQDivisionEvent record(event);
    state_ = kReady;
    SetTroops(CMilitaryComposition::FromValues(record.Get(D::troops)));
    siegeTrain_ = record.Get(D::flag1) != 0;
    winterEquipment_ = record.Get(D::flag2) != 0;
    mercenary_ = record.Get(D::flag3) != 0;
    home_ = static_cast<std::int32_t>(record.Get(D::value));
    leader_ = record.Get(D::second);
    culture_ = record.Get(D::value1);
    advances_ = CAdvanceTuple::FromWords(record.Get(D::advances));
    levy_ = record.Get(D::value2);

    // The capacity is in points, the truncated count of a type times its morale value: 100 troops
    // at 0.5 add 50. GetMoraleValue reads leader_ and advances_, so both have to be filled before
    // this loop.
    moraleCapacity_ = 0.0F;
    for (int type = 0; type < kTroopTypeCount; ++type) {
        moraleCapacity_ += static_cast<float>(troops_.GetCount(type)) * GetMoraleValue(type);
    }
    morale_ = 1.0F;
    pendingMoraleLoss_ = 0.0F;
    if (CCharacter* leader = GetLeader()) {
        leader->SetCommandedUnit(this);
    }
}

int CDivision::HandleEvent(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_DIVISION_LOSSES: {
        using D = CTQDivisionLossesEventData;
        const CTQDivisionLossesEvent record(*event);
        CMilitaryComposition troops = troops_;
        troops.Subtract(CMilitaryComposition::FromValues(record.Get(D::losses)));
        troops.Floor();
        SetTroops(troops);
        if (moraleCapacity_ < 0.001F) {
            morale_ = 0.0F;
        } else {
            // The event carries points, while morale is a share of the capacity: at capacity 100 a
            // loss of 30 takes 0.8 to 0.5, and a loss of 90 stops at 0. The branch above keeps a
            // capacity near zero from being a divisor.
            morale_ = std::max(morale_ - record.Get(D::value3) / moraleCapacity_, 0.0F);
        }
        return kTaken;
    }
    case CTQEVT_SET_MERC:
        mercenary_ = true;
        LeaveHomeProvince();
        return 0;
    case CTQEVT_RENAME_OBJECT:
        SetName(std::string(CTQRenameObjectEvent(*event).Get(CTQRenameObjectEventData::name)).c_str());
        return 0;
    default:
        return 0;
    }
}

CCharacter* CDivision::GetLeader()
{
    CCharacter* leader = GetOwner();
    if (leader == nullptr) {
        leader_ = kDefaultCharacterId;
        return nullptr;
    }
    const CTQCountry* court = leader->GetCountry();
    // A reserved character is left at his court even when it is NONE. Any other leader found there
    // receives country_ as it is at this moment, so the division's country has to be set before
    // the call.
    if (!leader->IsReservedCharacter() && court != nullptr && court->GetId().number == kNoneSlot) {
        leader->SetCountry(country_);
    }
    return leader;
}

CCharacter* CDivision::GetOwner() const
{
    return CRef<CCharacter>(leader_).Get();
}

void CDivision::SetCommander(const CCharacter* character)
{
    // Only the id changes: the commanded unit of the former leader and of the new one is not
    // touched here.
    leader_ = character != nullptr ? character->GetId() : kDefaultCharacterId;
}

CMilitaryComposition CDivision::GetComposition() const
{
    return state_ == kReady ? troops_ : CMilitaryComposition();
}

void CDivision::SetTroops(const CMilitaryComposition& troops)
{
    // Taken before the assignment, because the count moves only on a crossing: 0 to 100 troops
    // takes one off, 100 to 40 changes nothing, 40 to 0 adds one.
    const bool wasBelow = IsBelowOneTroop();
    troops_ = troops;
    if (IsBelowOneTroop() && !wasBelow) {
        ++g_belowOneTroop;
    } else if (!IsBelowOneTroop() && wasBelow) {
        --g_belowOneTroop;
    }
}

std::int32_t CDivision::GetTotalTroops() const
{
    // Counts come from files and other machines: seven large ones must not overflow.
    std::int64_t total = 0;
    for (int type = 0; type < kTroopTypeCount; ++type) {
        // Fractions are dropped type by type, so 0.9 archers and 0.9 militia total 0 and the
        // division is still below one troop.
        total += troops_.GetCount(type);
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

std::uint32_t CDivision::CountBelowOneTroop()
{
    return g_belowOneTroop;
}

void CDivision::AddLosses(int type, std::int32_t count)
{
    pendingLosses_.AddToType(type, static_cast<float>(count));
}

float CDivision::AddMoraleLoss(float points)
{
    pendingMoraleLoss_ += points;
    return pendingMoraleLoss_;
}

void CDivision::PostLosses()
{
    if (!IsServer()) {
        return;
    }
    using D = CTQDivisionLossesEventData;
    auto* losses = new CTQDivisionLossesEvent;
    losses->SetType(CTQEVT_DIVISION_LOSSES);
    losses->SetReceiver(GetId());
    losses->Set(D::losses, pendingLosses_.GetValues());
    losses->Set(D::value3, pendingMoraleLoss_);
    QueueEventLocalAndNet(losses);
    // Cleared once the event holds the values; left standing, they would be sent and subtracted
    // again with the next event.
    pendingLosses_ = CMilitaryComposition();
    pendingMoraleLoss_ = 0.0F;
}

void CDivision::RecoverMorale()
{
    if (unit_ == nullptr || unit_->GetCombat() != nullptr) {
        return;
    }
    morale_ = std::min(morale_ + (unit_->IsMoving() ? 0.2F : 0.25F), 1.0F);
}

void CDivision::ForgetVanishedLeader()
{
    if (GetOwner() == nullptr) {
        leader_ = kDefaultCharacterId;
    }
}

void CDivision::LeaveHomeProvince()
{
    CProvince* home = ProvinceOf(home_);
    // A province that records another division by now keeps that record.
    if (home != nullptr && home->GetDivisionId() == GetId() && !(GetId() == kNullId)) {
        home->SetDivisionId(kNullId);
    }
}

std::string CDivision::DebugDump() const
{
    static constexpr const char* kTypeKeys[kTroopTypeCount] = {"HEAVY_CAV", "LIGHT_CAV", "ARCHERS_CAV", "PIKEMEN",
                                                               "HEAVY_INF", "ARCHERS", "MILITIA"};
    const CCharacter* leader = GetOwner();
    std::string text = FormatText("%s\n", leader != nullptr ? leader->GetName() : "");
    for (int type = 0; type < kTroopTypeCount; ++type) {
        // The raw count is tested and only then rounded for the text, so 0.4 of a type still gives
        // a line, which reads 0.
        if (const float count = troops_.GetValues()[static_cast<std::size_t>(type)]; count != 0.0F) {
            text += FormatText("%s: %.0f\n", LookupText(kTypeKeys[type]), count);
        }
    }
    if (siegeTrain_) {
        text += FormatText("%s\n", LookupText("SIEGE_TRAIN"));
    }
    if (winterEquipment_) {
        text += FormatText("%s\n", LookupText("WINTER_EQUIPMENT"));
    }
    return text;
}

const char* GetInfantryShortName()
{
    return LookupText("SNAME_INFANTRY");
}
