/** @file CProvinceDay.cpp The daily asks of a province: the completion of a due construction, a holder for a vacant county. */
#include "world/CProvince.h"

#include "core/ControllerTable.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/SInheritance.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "world/CProvinceImprovementType.h"

#include <iterator>

namespace {

/// What the character server is told of a county's new holder: a man of the kind
/// made for empty titles.
constexpr std::uint32_t kMale = 0;
constexpr std::uint32_t kHolderKind = 2;

/// The county has had holders, and the last of them has gone.
bool IsVacant(const CTitle* county)
{
    return county != nullptr && county->HasHoldings() && county->GetLastHolding()->HasEnded();
}

} // namespace

void CProvince::UpdateConstructionAndVacancy()
{
    // Until the authoritative machine completes it, the construction asks every day. A
    // province nobody owns (a save can put a construction at sea) asks nobody.
    if (IsConstructing() && GetCurrentDate() >= completionDate_ && GetOwner() != nullptr) {
        if (const CProvinceImprovementType* type = GetConstructionType()) {
            GetOwner()->PostCreateProvinceImprovementEvent(*this, *type);
        }
    }

    if (!IsServer() || IsWaterTerrain(terrain_)) {
        return;
    }
    const CTitle* county = LookupTitle(provinceId_);
    if (!IsVacant(county)) {
        return;
    }

    using D = CTQCharacterCreationEventData;
    const CTQID heirId = NewDynamicId();
    auto* create = new CTQCharacterCreationEvent;
    create->SetType(CTQEVT_CHARACTER_CREATION);
    create->SetReceiver(kCharacterServerId);
    create->Set(D::country, CTQID{kCountryKind, kRebelSlot});
    create->Set(D::seed, static_cast<std::uint32_t>(GameRand()));
    const std::uint32_t values[] = {static_cast<std::uint32_t>(provinceId_), kMale, kHolderKind,
                                    static_cast<std::uint32_t>(religion_), static_cast<std::uint32_t>(culture_)};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        create->Set(D::values.At(i), values[i]);
    }
    create->Set(D::character, heirId);
    create->Set(D::parent, kNullId);
    ProcessEventLocalAndNet(create);

    SInheritance inheritance;
    InheritanceAddTitle(inheritance, CTQID{kTitleKind, provinceId_});
    auto* heir = CRef<CCharacter>(heirId).Get();
    if (heir == nullptr) {
        return;
    }
    const CCharacter* previous = county->GetLastHolding()->holder;
    heir->PostInheritEvent(previous != nullptr ? previous->GetId() : kNullId, inheritance);
}
