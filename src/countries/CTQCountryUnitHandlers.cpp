/** @file CTQCountryUnitHandlers.cpp The country's handlers of its armies: the levy raised province by province, divisions made, moved and lost, armies made, disbanded, renamed and handed over. */
#include "countries/CTQCountry.h"

#include "core/CTQObj.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/CountryEvents.h"
#include "events/DivisionEvents.h"
#include "events/EventOrigin.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "events/UnitEvents.h"
#include "military/CDivision.h"
#include "military/CMilitaryComposition.h"
#include "military/CTQUnit.h"
#include "platform/sound/PlaySample.h"
#include "realm/CCharacter.h"
#include "realm/CharacterMessages.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"
#include "world/CTQOwnerArea.h"
#include "world/ProvinceMessages.h"
#include "world/ProvinceTable.h"

#include <string>

namespace {

// The messages of the levy: a liege raises a regiment in the local player's land, and
// a regiment of the local player's goes home.
constexpr std::int32_t kRegimentRaisedMessage = 12;
constexpr std::int32_t kRegimentLeavesMessage = 11;
// The sounds of a regiment raised and of an army disbanded.
constexpr int kRegimentRaisedSound = 36;
constexpr int kArmyDisbandedSound = 33;
/// What a liege's call to arms costs him with a vassal, by how many of his own
/// demesne provinces have sent their regiment already.
constexpr float kCallFewRaised = -0.2F;
constexpr float kCallManyRaised = -0.1F;
/// The share of its troops a levy killed outside its own top realm brings home.
constexpr float kForeignLevyReturn = 0.5F;
/// The mode of a province called up by its ruler's own order.
constexpr std::int32_t kOwnOrder = 0;

/// The division registered under the id; null when the id names nothing or something else.
CDivision* FindDivision(CTQID id)
{
    return dynamic_cast<CDivision*>(FindDynamicObject(id));
}

/// Whether the event may act on the division: it was posted here or by the host, or it
/// came from the machine that plays the division's country.
bool MayOrderDivision(const CTQEvent& event, const CDivision& division)
{
    const CTQCountry* country = division.GetCountry();
    return IsFromLocalOrOwner(event, country != nullptr ? country->GetId().number : -1);
}

} // namespace

int CTQCountry::OnMobilizeHost(CTQEvent* event)
{
    const CTQCountryIntEvent record(*event);
    CTQCountry* target = GetCountryAt(record.Get(CTQCountryIntEventData::country));
    if (target == nullptr || !IsServer()) {
        return kTaken;
    }
    // Raising a province takes it out of nothing, but the lists may change under the
    // events processed at once: walk a copy.
    const CList<std::int32_t> demesne(GetDemesne());
    for (const std::int32_t id : demesne) {
        const CProvince* province = EventProvince(id);
        if (province != nullptr && province->GetController() == this && CanMobilizeProvince(id)) {
            target->PostMobilizeProvinceEvent(id, record.Get(CTQCountryIntEventData::value));
        }
    }
    return kTaken;
}

int CTQCountry::OnMobilizeProvince(CTQEvent* event)
{
    const CTQIntIntEvent record(*event);
    CProvince* province = EventProvince(record.Get(CTQIntIntEventData::first));
    CTQCountry* owner = province != nullptr ? province->GetOwner() : nullptr;
    if (owner == nullptr) {
        return kTaken;
    }
    // Another machine's player calls up only a levy that his country may call up.
    if (!IsFromLocalOrHost(*event) && !CanMobilizeProvince(province->GetProvinceId())) {
        return kTaken;
    }
    // The draws and the posts are the host's; what the levy costs a vassal in loyalty
    // every machine charges alike, as the event reaches each of them.
    const std::int32_t id = province->GetProvinceId();
    CTQID divisionId;
    if (IsServer()) {
        divisionId = NewDynamicId();
        const CCharacter* leader = province->PickLeader();
        // A regiment of another faith than its lord's fights under his people's culture.
        const CCharacter* lord = owner->GetRuler();
        const std::int32_t culture = lord != nullptr && lord->GetReligion() != province->GetReligion()
                                         ? owner->GetCultureId()
                                         : province->GetCulture();
        PostCreateDivisionEvent(divisionId, id, leader, culture, province->GetAdvances(), province->TakeLevy(),
                                {0, 0, 0});
    }
    if (owner != this && province->IsRuledBy(ruler_) && record.Get(CTQIntIntEventData::second) == kOwnOrder) {
        int raised = 0;
        int waiting = 0;
        for (const std::int32_t own : GetDemesne()) {
            if (CProvince* demesne = EventProvince(own)) {
                (demesne->GetDivision() != nullptr ? raised : waiting) += 1;
            }
        }
        if (CCharacter* vassal = owner->GetRuler()) {
            vassal->AddLoyalty(raised < waiting ? kCallFewRaised : kCallManyRaised);
        }
    }
    if (IsServer()) {
        const CTQID army = NewDynamicId();
        PostCreateArmyEvent(army, id);
        PostAddDivisionEvent(army, FindDivision(divisionId));
    }
    return kTaken;
}

int CTQCountry::OnCreateDivision(CTQEvent* event)
{
    using D = CTQDivisionEventData;
    const CTQDivisionEvent record(*event);
    const CTQID id = record.Get(D::division);
    // One division to an id: a second creation under it would take over the registry.
    if (FindDynamicObject(id) != nullptr) {
        return kTaken;
    }
    auto* division = new CDivision(id);
    division->SetCountry(this);
    division->InitFromRecord(*event);
    AddLooseDivision(id);
    CProvince* home = EventProvince(division->GetHome());
    division->SetName(FormatText(LookupText("REGNAME"), home != nullptr ? home->GetName() : "").c_str());

    if (home != nullptr && division->GetLevyWord() == 0) {
        CTQCountry* owner = home->GetOwner();
        const bool ownLand = owner == this;
        if (ownLand || (ruler_ != nullptr && home->IsRuledBy(ruler_))) {
            home->SetDivisionId(id);
        }
        if (!ownLand && ruler_ != nullptr && home->IsRuledBy(ruler_) && owner != nullptr && owner->IsLocalPlayer()) {
            PostProvinceMessage(kRegimentRaisedMessage, GetId().number, "", home->GetName(),
                                ruler_->GetFullName().c_str(), home->GetProvinceId());
        }
    }
    if (IsLocalPlayer()) {
        PlaySample(kRegimentRaisedSound);
    }
    division->SetRaised(GetCurrentDate());
    return kTaken;
}

int CTQCountry::OnCreateArmy(CTQEvent* event)
{
    using D = CTQBuildArmyEventData;
    const CTQBuildArmyEvent record(*event);
    const CTQID id = record.Get(D::unit);
    // One army to an id: a second creation under it would take over the registry.
    if (FindDynamicObject(id) != nullptr) {
        return kTaken;
    }
    CTQUnit* unit = CreateUnit(record.Get(D::value), id);
    unit->UpdateAppearance();
    PostRefreshWindowsEvent();
    return kTaken;
}

int CTQCountry::OnAddDivision(CTQEvent* event)
{
    const CTQAddDivisionEvent record(*event);
    CTQUnit* unit = FindUnit(record.Get(CTQAddDivisionEventData::unit));
    CDivision* division = FindDivision(record.Get(CTQAddDivisionEventData::division));
    if (unit == nullptr || division == nullptr) {
        return kTaken;
    }
    // Another machine's player moves only his own country's divisions into its armies:
    // refused as a move between provinces is.
    if (!MayOrderDivision(*event, *division) || !IsFromLocalOrOwner(*event, unit->GetOwner().number)) {
        return 0;
    }
    if (CTQUnit* former = division->GetUnit()) {
        // A division joins only an army standing where it stands.
        if (former->GetProvinceId() != unit->GetProvinceId()) {
            return 0;
        }
        former->Remove(division);
        former->UpdateAppearance();
    }
    unit->AddTail(division);
    division->SetDestination(0);
    division->SetOrderWord(0);
    unit->UpdateAppearance();
    division->SetUnit(unit);
    return kTaken;
}

int CTQCountry::OnRemoveDivision(CTQEvent* event)
{
    const CTQAddDivisionEvent record(*event);
    CDivision* division = FindDivision(record.Get(CTQAddDivisionEventData::division));
    if (division == nullptr) {
        return kTaken;
    }
    if (CTQUnit* unit = division->GetUnit()) {
        unit->Remove(division);
        unit->UpdateAppearance();
        // It heads for where the army stands, or for the capital when that lies close.
        std::int32_t destination = static_cast<std::int32_t>(unit->GetProvinceId());
        const CProvince* province = unit->GetProvince();
        const CTQCountry* owner = unit->GetOwnerCountry();
        const CTQLandArea* capitalArea = owner != nullptr ? owner->GetCapitalArea() : nullptr;
        if (province != nullptr && capitalArea != nullptr && province->GetArea() != nullptr
            && province->GetArea()->AsLandArea() == capitalArea) {
            destination = owner->GetCapitalId();
        }
        if (province == nullptr || !unit->CanEnterProvince(*province)
            || (province->GetController() != nullptr && IsAtWarWith(province->GetController()->GetId().number))) {
            destination = 0;
        }
        division->SetDestination(destination);
        // Standing alone, it is the country's to free when the country goes.
        AddLooseDivision(division->GetId());
    }
    division->SetUnit(nullptr);
    division->SetOrderWord(static_cast<std::uint32_t>(record.Get(CTQAddDivisionEventData::value)));
    return kTaken;
}

int CTQCountry::OnKillDivision(CTQEvent* event)
{
    const CTQKillDivisionEvent record(*event);
    CDivision* division = FindDivision(record.Get(CTQKillDivisionEventData::division));
    // Another machine's player disbands only his own country's divisions.
    if (division == nullptr || !MayOrderDivision(*event, *division)) {
        return kTaken;
    }
    if (CTQUnit* unit = division->GetUnit()) {
        CProvince* home = EventProvince(division->GetHome());
        CProvince* location = unit->GetProvince();
        CTQCountry* locationOwner = location != nullptr ? location->GetOwner() : nullptr;
        if (division->GetLevyWord() == 0 && locationOwner != nullptr && home != nullptr) {
            // A levy that falls in its own top realm comes home whole, elsewhere half of it.
            CTQCountry* country = division->GetCountry();
            const bool sameRealm = country != nullptr && locationOwner->GetTopLiege() == country->GetTopLiege();
            const CMilitaryComposition troops = division->GetComposition();
            home->AddLevy(sameRealm ? troops : CMilitaryComposition::MakeScaled(troops, kForeignLevyReturn));
        }
        unit->Remove(division);
        unit->UpdateAppearance();
        const CTQCountry* homeOwner = home != nullptr ? home->GetOwner() : nullptr;
        if (record.Get(CTQKillDivisionEventData::flag2) != 0 && homeOwner != nullptr
            && homeOwner->GetRuler() != nullptr && IsLocalPlayer()) {
            PostCharacterMessage(kRegimentLeavesMessage, GetId().number,
                                 {"", division->GetName(), location != nullptr ? location->GetName() : "",
                                  homeOwner->GetRuler()->GetFullName().c_str(), nullptr, nullptr});
        }
    }
    // Its home province forgets it as it goes.
    division->SetUnit(nullptr);
    delete division;
    return kTaken;
}

int CTQCountry::OnDisbandUnit(CTQEvent* event)
{
    const CTQID id = CTQUnitEvent(*event).Get(CTQUnitEventData::unit);
    CTQUnit* unit = FindUnit(id);
    if (unit != nullptr && unit->GetDivisionCount() < 1) {
        unit->SetDisbanded();
    }
    if (IsLocalPlayer()) {
        PlaySample(kArmyDisbandedSound);
    }
    DeleteUnit(id);
    PostRefreshWindowsEvent();
    return kTaken;
}

int CTQCountry::OnUnitDelete(CTQEvent* event)
{
    const CTQID id = CTQUnitEvent(*event).Get(CTQUnitEventData::unit);
    const CTQUnit* unit = FindUnit(id);
    if (unit != nullptr && !unit->IsBeingDeleted()) {
        DeleteUnit(id);
    }
    return 0;
}

int CTQCountry::OnRenameObject(CTQEvent* event)
{
    const CTQRenameObjectEvent record(*event);
    const CTQID id = record.Get(CTQRenameObjectEventData::object);
    const std::string name(record.Get(CTQRenameObjectEventData::name));
    if (id.type == kProvinceKind) {
        if (CProvince* province = EventProvince(id.number)) {
            province->SetName(name.c_str());
        }
    } else if (auto* object = dynamic_cast<CTQObj*>(FindDynamicObject(id))) {
        object->SetName(name.c_str());
    }
    return kTaken;
}

int CTQCountry::OnTransferAllArmies(CTQEvent* /*event*/)
{
    PostRefreshWindowsEvent();
    return kTaken;
}

int CTQCountry::OnSwitchAllegiance(CTQEvent* event)
{
    CTQUnit* unit = FindUnit(CTQUnitEvent(*event).Get(CTQUnitEventData::unit));
    if (unit == nullptr || unit->IsBeingDeleted()) {
        return kTaken;
    }
    if (CTQCountry* former = unit->GetOwnerCountry()) {
        former->GetUnits().Remove(unit);
        if (GetCountryController(former->GetId().number) != kComputerController) {
            former->DeselectUnit(*unit);
        }
    }
    unit->SetOwner(this);
    units_.AddTail(unit);
    return kTaken;
}
