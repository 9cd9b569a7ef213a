/** @file HostChannelStandIns.cpp The realm-command and character channels as far as the provinces' days need them answered. */
#include "game/HostChannelStandIns.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "countries/CountryTable.h"
#include "events/CTQInheritEvent.h"
#include "events/CharacterEvents.h"
#include "events/DivisionEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "game/ChannelTable.h"
#include "military/CDivision.h"
#include "military/CMilitaryComposition.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kTaken = 3;

/// What the stand-ins made; it lives until they are removed.
std::vector<std::unique_ptr<CDivision>> g_divisions;
std::vector<std::unique_ptr<CCharacter>> g_characters;

/// The province of an id that a request may name: 1..1003; null for any other.
CProvince* RequestedProvince(std::int32_t id)
{
    return id > 0 && id < kProvinceCount ? GetProvince(id) : nullptr;
}

int CreateDivision(const CTQEvent& event)
{
    auto division = std::make_unique<CDivision>(CTQDivisionEvent(event).Get(CTQDivisionEventData::division));
    division->InitFromRecord(event);
    g_divisions.push_back(std::move(division));
    return kTaken;
}

int CompleteImprovement(const CTQEvent& event)
{
    const CTQIntIntEvent record(event);
    CProvince* province = RequestedProvince(record.Get(CTQIntIntEventData::first));
    const CProvinceImprovementType* type = GetProvinceImprovementType(record.Get(CTQIntIntEventData::second));
    if (province == nullptr || type == nullptr) {
        return 0;
    }
    province->CreateImprovement(*type);
    return kTaken;
}

int HandleRealmRequest(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_CREATE_DIVISION:
        return CreateDivision(*event);
    case CTQEVT_CREATE_PROVINCE_IMPROVEMENT:
        return CompleteImprovement(*event);
    default:
        return 0;
    }
}

int CreateCharacter(const CTQEvent& event)
{
    using D = CTQCharacterCreationEventData;
    const CTQCharacterCreationEvent record(event);
    auto character = std::make_unique<CCharacter>();
    character->SetId(record.Get(D::character));
    const CTQID court = record.Get(D::country);
    character->SetCountry(court.type == kCountryKind ? GetCountryAt(court.number) : nullptr);
    character->SetReligion(record.Get(D::values.At(3)));
    g_characters.push_back(std::move(character));
    return kTaken;
}

int Inherit(const CTQEvent& event)
{
    using D = CTQInheritEventData;
    const CTQInheritEvent record(event);
    auto* heir = CRef<CCharacter>(record.Get(D::first)).Get();
    if (heir == nullptr) {
        return 0;
    }
    const std::uint32_t titles = std::min<std::uint32_t>(record.Get(D::titles), record.Get(D::count));
    for (std::uint32_t i = 0; i < titles; ++i) {
        if (CTitle* title = GetTitleById(record.Get(D::ids.At(i)))) {
            title->SetHolder(heir);
        }
    }
    return kTaken;
}

int HandleCharacterRequest(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_CHARACTER_CREATION:
        return CreateCharacter(*event);
    case CTQEVT_INHERIT:
        return Inherit(*event);
    default:
        return 0;
    }
}

} // namespace

void InstallHostChannelStandIns()
{
    SetChannelHandler(HostChannel::RealmRequests, &HandleRealmRequest);
    SetChannelHandler(HostChannel::Characters, &HandleCharacterRequest);
}

void RemoveHostChannelStandIns()
{
    SetChannelHandler(HostChannel::RealmRequests, nullptr);
    SetChannelHandler(HostChannel::Characters, nullptr);
    g_divisions.clear();
    g_characters.clear();
}
