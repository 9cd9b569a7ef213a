/** @file CFront.cpp A front's life: its start and stop, its armies, its records, joining another front, and its think. */
#include "ai/CFront.h"

#include "ai/AITopics.h"
#include "ai/CAIKing.h"
#include "core/GameRandom.h"
#include "countries/CTQCountry.h"
#include "countries/CTQPreferences.h"
#include "data/DebugLog.h"
#include "events/SystemReceivers.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"
#include "world/ProvinceTable.h"

namespace {

/// Fronts outrank every other plan when the king hands out armies.
constexpr float kFrontPriority = 1000.0F;

// An empty string stands in for null, because a null pointer must reach neither a %s of the trace
// nor the std::string that GetProvinceNames builds.
const char* NameOf(const CTQCountry* country)
{
    return country != nullptr ? country->GetName() : "";
}

const char* NameOf(const CProvince* province)
{
    return province != nullptr ? province->GetName() : "";
}

} // namespace

CFront::CFront(CAIKing* king) : CAIPlan(king) {}

CFront::~CFront()
{
    for (CFrontProvince* record : *this) {
        // The :: is needed: inside the class, FindProvince means the member that looks up a
        // record. The pointer is cleared only where it still names this front, so a province that
        // has since gone to another front keeps its new one.
        if (CProvince* province = ::FindProvince(record->provinceId); province != nullptr && province->GetFront() == this) {
            province->SetFront(nullptr);
        }
        delete record;
    }
    RemoveAll();
    DeleteTargets();
}

const WENFrontPrefs& CFront::Prefs() const
{
    return GetCountry()->GetPreferences().front;
}

// Unlike RemoveProvince, this leaves the provinces' front pointers alone. Emptying the list
// matters because both Stop and the destructor come through here, and a second pass must find
// nothing to delete.
void CFront::DeleteTargets()
{
    for (CFrontProvince* target : targets_) {
        delete target;
    }
    targets_.RemoveAll();
}

// ------------------------------------------------ life

void CFront::Start()
{
    CAIPlan::Start();
    SetPriority(kFrontPriority);
    Subscribe(kUnitCreatedTopic, IsPlan());
    // Starts the chain of ticks; from then on each Think queues its successor.
    ScheduleTick(1, 0);
}

void CFront::Stop()
{
    CAIKing* king = GetKing();
    king->GetFronts().Remove(this);
    if (king->IsActive()) {
        GiveUnitsTo(king, armies_);
    }
    Unsubscribe(kUnitCreatedTopic);
    // RemoveProvince takes the head out of the list before deleting it, so the loop always
    // restarts from a fresh head and holds no node of a removed record.
    while (!IsEmpty()) {
        RemoveProvince(GetHead()->data);
    }
    DeleteTargets();
    CAIPlan::Stop();
}

void CFront::OnPeonCanceled(CAIAgent* peon)
{
    ReleasePeon(peon);
}

bool CFront::TakeUnit(CTQUnit* unit)
{
    AdoptUnit(unit);
    return true;
}

void CFront::DropUnit(CTQUnit* unit)
{
    armies_.Remove(unit);
    // The records' lists hold until the next assessment: none may name an army that left.
    for (CFrontProvince* record : *this) {
        record->ownArmies.Remove(unit);
        record->engagedArmies.Remove(unit);
    }
}

void CFront::OnUnitCreated(CTQUnit* unit)
{
    if (unit->GetOwnerCountry() != GetCountry()) {
        return;
    }
    // A null record means the army was raised outside this front's provinces, and it is left
    // alone.
    CFrontProvince* record = FindProvince(static_cast<std::int32_t>(unit->GetProvinceId()));
    if (record == nullptr) {
        return;
    }
    TakeUnit(unit);
    // Entered by hand, since the record's lists are otherwise renewed only by the next assessment.
    record->ownArmies.AddTail(unit);
    TraceLog("%s: Deploys an army (#%d) in %s.", NameOf(GetCountry()), unit->GetId().number,
             NameOf(unit->GetProvince()));
}

// ------------------------------------------------ records

CFrontProvince* CFront::AddProvince(CProvince& province)
{
    // No check for an existing record is made: the caller must not add a province that the front
    // already holds.
    auto* record = new CFrontProvince(province.GetProvinceId());
    AddTail(record);
    province.SetFront(this);
    return record;
}

void CFront::RemoveProvince(CFrontProvince* record)
{
    Remove(record);
    if (CProvince* province = ::FindProvince(record->provinceId); province != nullptr && province->GetFront() == this) {
        province->SetFront(nullptr);
    }
    delete record;
}

void CFront::Join(CFront* other)
{
    // Joining itself would never end, as the loop below would append each record again to the list
    // it is emptying.
    if (other == this || other->GetCountry() != GetCountry()) {
        return;
    }
    while (!other->IsEmpty()) {
        CFrontProvince* record = other->GetHead()->data;
        // The id is copied out first because RemoveProvince deletes the record. This front gets a
        // new record for the province, so nothing the old one had gathered is carried over.
        const std::int32_t id = record->provinceId;
        other->RemoveProvince(record);
        if (CProvince* province = ::FindProvince(id)) {
            AddProvince(*province);
        }
    }
    // A copy: each army taken leaves the other front's list.
    const CTQUnitList taken(other->armies_);
    for (CTQUnit* unit : taken) {
        TakeUnit(unit);
    }
    other->Cancel();
    // Taken from the first record alone: if its province has no area the result stays null,
    // whereas GetArea goes on to later records.
    area_ = nullptr;
    if (!IsEmpty()) {
        if (const CProvince* first = ::FindProvince(GetHead()->data->provinceId); first != nullptr && first->GetArea() != nullptr) {
            area_ = first->GetArea()->AsLandArea();
        }
    }
    TraceLog("%s joins two fronts.", NameOf(GetCountry()));
}

CFrontProvince* CFront::FindProvince(std::int32_t provinceId)
{
    for (CFrontProvince* record : *this) {
        if (record->provinceId == provinceId) {
            return record;
        }
    }
    return nullptr;
}

std::string CFront::GetProvinceNames() const
{
    std::string names;
    for (const CFrontProvince* record : *this) {
        if (!names.empty()) {
            names += '-';
        }
        // A province that is not found adds an empty name but keeps its dash: "Ulm", an unknown
        // one and "Baden" give "Ulm--Baden".
        names += NameOf(::FindProvince(record->provinceId));
    }
    return names;
}

CTQLandArea* CFront::GetArea() const
{
    for (const CFrontProvince* record : *this) {
        const CProvince* province = ::FindProvince(record->provinceId);
        if (province != nullptr && province->GetArea() != nullptr) {
            return province->GetArea()->AsLandArea();
        }
    }
    return nullptr;
}

// ------------------------------------------------ think

void CFront::Think(std::int32_t)
{
    if (IsDebugFlagSet()) {
        LogSaveDebug(" - ai_front\n");
    }
    busy_ = 1;
    // One or two days: a draw of 8 gives 1, a draw of 7 gives 2. A front facing a human always
    // starts from 1, though the number is drawn all the same.
    std::int32_t delay = GameRand() % 2 + 1;
    if (facesHuman_ != 0) {
        delay = 1;
    }
    if (IsActive() && !IsFinished() && !IsEmpty()) {
        ++thinkCount_;
        Assess();
        // An assessment marks its own run with the same flag, so it is raised again to cover the
        // battle review and the attack step.
        busy_ = 1;
        ReviewBattles();
        if (hold_ == 0) {
            // The attack step's own delay replaces the one chosen above; a holding front keeps
            // that one and counts an idle think instead.
            delay = Attack(0);
        } else {
            ++idleThinks_;
        }
        NameArmies();
    }
    // Queued even when the front had nothing to do, for without a new tick it would not think
    // again.
    ScheduleTick(delay, 0);
    busy_ = 0;
}

void CFront::NameArmies()
{
    // What the front's report leaves behind, traced nowhere: each army's name taken
    // again from its best commander, the name that a save gives an army left without one.
    for (const CTQUnit* army : armies_) {
        army->GetName();
    }
}
