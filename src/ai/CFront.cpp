/** @file CFront.cpp The front stand-in: its life, its provinces and armies, and its joining another. */
#include "ai/CFront.h"

#include "ai/AITopics.h"
#include "countries/CTQCountry.h"
#include "data/DebugLog.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"
#include "world/ProvinceTable.h"

namespace {

/// The record leaves the front and its province no longer names the front.
void ReleaseRecord(CFront& front, CFrontProvince* record)
{
    if (CProvince* province = FindProvince(record->GetProvinceId()); province != nullptr && province->GetFront() == &front) {
        province->SetFront(nullptr);
    }
    delete record;
}

} // namespace

CFront::~CFront()
{
    for (CFrontProvince* record : *this) {
        ReleaseRecord(*this, record);
    }
    RemoveAll();
}

void CFront::Think(std::int32_t)
{
    if (IsActive() && !IsFinished() && !IsEmpty()) {
        ++thinkCount_;
    }
    ScheduleTick(1, 0);
}

void CFront::Start()
{
    CAIPlan::Start();
    SetPriority(1000.0F);
    Subscribe(kUnitCreatedTopic, true);
    ScheduleTick(1, 0);
}

void CFront::Stop()
{
    GetKing()->GetFronts().Remove(this);
    if (GetKing()->IsActive()) {
        GiveUnitsTo(GetKing(), armies_);
    }
    Unsubscribe(kUnitCreatedTopic);
    for (CFrontProvince* record : *this) {
        ReleaseRecord(*this, record);
    }
    RemoveAll();
    CAIAgent::Stop();
}

bool CFront::TakeUnit(CTQUnit* unit)
{
    AdoptUnit(unit);
    return true;
}

void CFront::Join(CFront* other)
{
    if (other->GetCountry() != GetCountry()) {
        return;
    }
    for (CFrontProvince* record : CList<CFrontProvince*>(*other)) {
        AddTail(new CFrontProvince(record->GetProvinceId()));
        if (CProvince* province = ::FindProvince(record->GetProvinceId())) {
            province->SetFront(this);
        }
        other->Remove(record);
        delete record;
    }
    for (CTQUnit* unit : CTQUnitList(other->armies_)) {
        TakeUnit(unit);
    }
    other->Cancel();
    const CProvince* first = IsEmpty() ? nullptr : ::FindProvince(GetHead()->data->GetProvinceId());
    area_ = first != nullptr && first->GetArea() != nullptr ? first->GetArea()->AsLandArea() : nullptr;
    TraceLog("%s joins two fronts.", GetCountry()->GetName());
}

CFrontProvince* CFront::FindProvince(std::int32_t provinceId)
{
    for (CFrontProvince* record : *this) {
        if (record->GetProvinceId() == provinceId) {
            return record;
        }
    }
    return nullptr;
}

CTQLandArea* CFront::GetArea() const
{
    for (const CFrontProvince* record : *this) {
        const CProvince* province = ::FindProvince(record->GetProvinceId());
        if (province != nullptr && province->GetArea() != nullptr && province->GetArea()->AsLandArea() != nullptr) {
            return province->GetArea()->AsLandArea();
        }
    }
    return area_;
}

CTQUnit* CFront::PickArmyToRelease()
{
    return nullptr;
}

std::string CFront::GetProvinceNames() const
{
    std::string names;
    for (const CFrontProvince* record : *this) {
        const CProvince* province = ::FindProvince(record->GetProvinceId());
        if (!names.empty()) {
            names += "-";
        }
        names += province != nullptr ? province->GetName() : "";
    }
    return names;
}
