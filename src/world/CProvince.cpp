/** @file CProvince.cpp The province's life, its owner and controller, and what it answers about itself. */
#include "world/CProvince.h"

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/SessionService.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "drawing/CSpriteHandle.h"
#include "military/CDivision.h"
#include "military/CTQCombatList.h"
#include "military/CTQUnitList.h"
#include "platform/sound/CSimpleSound.h"
#include "realm/CAdvanceType.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "world/AreaUpdate.h"
#include "world/CProvinceEffectType.h"
#include "world/CProvinceImprovementType.h"
#include "world/CTQPort.h"
#include "world/ProvinceImprovementTable.h"
#include "world/WorldNotices.h"

#include <cstdio>

namespace {

constexpr std::int32_t kNeutralShade = 15;
constexpr std::int32_t kDefaultCulture = 3;
constexpr float kDefaultEconomy = 10.0F;
constexpr int kMapSpriteDepth = 16;

/// A map sprite from a bitmap of "gfx\map", drawn with a palette of "gfx\palette".
std::unique_ptr<CSpriteHandle> MakeMapSprite(const char* bitmap, const char* palette, std::int32_t frames,
                                             std::int32_t ticksPerFrame)
{
    // A bitmap that yields no sprite gives null instead of an error, so each sprite member may be
    // null and whoever draws it has to test it first.
    auto sprite = MakeSprite(bitmap, CSpriteHandle::Kind::kMap);
    if (sprite == nullptr) {
        return nullptr;
    }
    sprite->SetPaletteName(palette);
    sprite->SetFrameCount(frames);
    sprite->SetAnimationSpeed(ticksPerFrame);
    return sprite;
}

} // namespace

CProvince::CProvince()
    : CTQObj("d"),
      units_(std::make_unique<CTQUnitList>()),
      hammer_(MakeMapSprite("gfx\\map\\hammer.bmp", "hammer_palette.bmp", 15, 5)),
      siege_(MakeMapSprite("gfx\\map\\siege_v2_small.bmp", "siege_v2_palette.bmp", 45, 5)),
      harbour_(MakeMapSprite("gfx\\map\\harbour.bmp", "buildings_palette.bmp", 2, 0)),
      underConstruction_(kNoProvinceImprovement)
{
    ++regionChanges_;
    for (int level = 0; level < kCastleLevels; ++level) {
        char bitmap[64];
        char palette[64];
        // File names count from 1 while the array counts from 0: castles_[0] gets
        // castle1_small.bmp with castle1_palette.bmp, and castles_[4] gets castle5_small.bmp.
        std::snprintf(bitmap, sizeof(bitmap), "gfx\\map\\castle%d_small.bmp", level + 1);
        std::snprintf(palette, sizeof(palette), "castle%d_palette.bmp", level + 1);
        castles_[static_cast<std::size_t>(level)] = MakeMapSprite(bitmap, palette, 1, 0);
    }
    // The arms are a coat of arms drawn at half size.
    if (const auto coat = MakeSprite("gfx\\coa\\single.bmp")) {
        // The loaded coat only supplies the measurements and goes at the end of this block.
        // Halving is integer division, so an odd 65 gives 32. Without the coat arms_ stays null.
        arms_ = MakeBlankSprite(coat->GetWidth() / 2, coat->GetHeight() / 2, kMapSpriteDepth, CSpriteHandle::Kind::kMap);
    }
    // Runs last because it replaces several member defaults: the economy goes from 0 to 10, the
    // shade from 0 to 15 and the culture from 0 to 3.
    Reset();
}

CProvince::~CProvince()
{
    ++regionChanges_;
    // The list holds plain pointers, so the constructions have to be deleted here one by one.
    for (CTQConstruction* construction : constructions_) {
        delete construction;
    }
}

// Leaves units, constructions, improvements, effects, advances, the division id and the partner
// country as they are; emptying those is the work of Clear.
void CProvince::Reset()
{
    SoundIdle();
    ServiceSession();

    extraNeighbourCount_ = 0;
    mapShade_ = kNeutralShade;
    levyTotal_ = 0.0F;
    occupied_ = 0.0F;
    visited_ = 0;
    regionValue_ = 0;
    levelCounter_ = 0;
    // A list or a port left from an earlier load would otherwise be lost.
    combats_.reset();
    revoltRisk_ = 0;
    fortressLevel_ = 0;
    secondFortressValue_ = 0;
    beachCount_ = 0;
    culture_ = kDefaultCulture;
    religion_ = 0;
    threatValue_ = 0;
    // The box is map data, read once at start-up; every new game resets the provinces
    // again and must still find their boxes and centres.
    ownerChangeDate_.year = 0;
    // Set directly and not through LinkController, so no country's list of controlled provinces is
    // touched.
    controller_ = nullptr;
    port_.reset();
    riverCrossing_ = 0;
    coastal_ = 0;
    shore_ = 0;
    predecessor_ = nullptr;
    g_ = 0.0F;
    f_ = 0.0F;
    inHeap_ = 0;
    front_ = nullptr;
    aiKing_ = nullptr;
    siteHolder_ = nullptr;
    economy_ = kDefaultEconomy;
    privileges_ = CStandsTuple(0.5F, 0.5F, 0.5F, 0.5F);
    // Scales the four equal values to sum 1, so 0.5 each becomes 0.25 each. Loyalty below is left
    // unscaled, because each estate's loyalty stands on its own and all four may be 1.
    privileges_.Normalize();
    loyalty_ = CStandsTuple(1.0F, 1.0F, 1.0F, 1.0F);
    ownerTitle_ = nullptr;
    startConstructionDate_ = CDate(0, 0, 0);
    underConstruction_ = kNoProvinceImprovement;
    armsRuler_ = nullptr;
    armsOwnerId_ = 0;
}

void CProvince::Clear()
{
    advances_ = CAdvanceTuple();
    improvements_ = CProvinceImprovementTuple();
    effects_ = CProvinceEffectTuple();
    ownerTitle_ = nullptr;
    controller_ = nullptr;
    partnerCountry_ = 0;
    combats_.reset();
    for (CTQConstruction* construction : constructions_) {
        delete construction;
    }
    // Has to follow the deletions: pointers left in the list would be deleted a second time by the
    // next Clear or by the destructor.
    constructions_.RemoveAll();
    // Only the list is emptied, as the units belong to their countries. The list object itself
    // stays, since GetUnits dereferences it without a test.
    units_->RemoveAll();
    port_.reset();
    underConstruction_ = kNoProvinceImprovement;
    // The next game's file gives the division and the levy only where they are set, and
    // a levy only type by type: a process that ended a game must start the next one as
    // a process that never played, or a host and a client loading one save part ways.
    divisionId_ = CTQID{};
    currentRegimentSize_ = CMilitaryComposition();
}

void CProvince::SetProvinceId(std::int32_t id)
{
    provinceId_ = id;
    SetIdParts(kProvinceKind, id);
    // Another id may name another county title.
    keptOwner_.Forget();
}

// ---------------------------------------------------------------- owner and controller

CTQCountry* CProvince::FindOwner() const
{
    // The title is looked up once and then kept, while its holder and the holder's country are
    // read afresh on each call. A failed lookup is not remembered, so a title that appears later
    // is still found.
    if (ownerTitle_ == nullptr) {
        ownerTitle_ = GetTitleById(CTQID{kTitleKind, provinceId_});
        if (ownerTitle_ == nullptr) {
            return nullptr;
        }
    }
    const CCharacter* holder = ownerTitle_->GetHolder();
    return holder != nullptr ? holder->GetCountry() : nullptr;
}

void CProvince::SetController(CTQCountry* country)
{
    // Nobody means the rebels, so a province they hold already stays as it is.
    if (country == nullptr) {
        country = GetCountryAt(kRebelSlot);
    }
    // Handing the province to its present controller changes nothing: siege progress and the date
    // of the last change of control both survive.
    if (country == controller_) {
        return;
    }
    occupied_ = 0.0F;
    CTQCountry* const old = controller_;
    // A province that had no controller is getting its first one, which does not count as a change
    // of control and leaves the date alone.
    if (old != nullptr) {
        controlChangeDate_ = GetCurrentDate();
    }
    // The link must be in place before the region values are recomputed, because those count
    // provinces by who holds them: the old holder's groups without this province, the new holder's
    // with it.
    LinkController(country);
    if (old != nullptr) {
        UpdateRegionValue(old);
    }
    if (country != nullptr) {
        UpdateRegionValue(country);
    }
    UpdateProvinceArea(*this, country, old);
}

void CProvince::LinkController(CTQCountry* country)
{
    if (controller_ != nullptr) {
        controller_->GetControlledProvinces().Remove(provinceId_);
    }
    controller_ = country;
    // The test keeps an id from standing twice in a country's list, since one later Remove might
    // then leave a stale entry behind.
    if (country != nullptr && !country->GetControlledProvinces().Contains(provinceId_)) {
        country->GetControlledProvinces().AddTail(provinceId_);
    }
}

void CProvince::ChangeOwner(CTQCountry* newOwner)
{
    CTQCountry* const old = GetOwner();
    if (old != nullptr && old != newOwner) {
        revoltRisk_ = 0;
    }
    if (controller_ == old) {
        SetController(newOwner);
    }
    ownerChangeDate_ = GetCurrentDate();
    units_->RefreshProvinceStatus();
    NotifyProvinceSubscribers(kOwnerChangeTopic, old, *this);
}

bool CProvince::IsRuledBy(const CCharacter* character) const
{
    CTQCountry* const owner = GetOwner();
    if (owner == nullptr || character == nullptr) {
        return false;
    }
    // For a vassal owner the court of the character decides which liege counts. With a count under
    // a duke under a king, the king passes as ruler of the top liege and the duke as direct liege
    // of the count. Someone at a kingdom's court is measured against the top liege only, and a
    // character without a court takes the direct liege branch.
    if (!owner->IsIndependent()) {
        const CTQCountry* court = character->GetCountry();
        if (court != nullptr && court->IsKingdom()) {
            if (character == owner->GetTopLiege()->GetRuler()) {
                return true;
            }
        } else if (owner->GetRuler() != nullptr && character == owner->GetRuler()->GetLiege()) {
            return true;
        }
    }
    // Reached by independent owners and by vassals whose liege test failed. The character is not
    // null here, so an owner without a ruler never matches.
    return character == owner->GetRuler();
}

bool CProvince::IsCoreOf(const CTQCountry& country) const
{
    return country.GetCoreProvinces().Contains(provinceId_);
}

bool CProvince::IsCapital() const
{
    const CTQCountry* owner = GetOwner();
    return owner != nullptr && owner->GetCapitalId() == provinceId_;
}

// ---------------------------------------------------------------- estates and holdings

const CStandsTuple& CProvince::GetPrivileges() const
{
    // Clamping comes first so that values out of range do not distort the shares: 1.5, 0.5, 0.5
    // and -0.2 become 1, 0.5, 0.5 and 0, then 0.5, 0.25, 0.25 and 0.
    privileges_.Clamp();
    privileges_.Normalize();
    return privileges_;
}

const CStandsTuple& CProvince::GetLoyalty() const
{
    loyalty_.Clamp();
    return loyalty_;
}

void CProvince::SetRevoltRisk(std::int32_t risk)
{
    revoltRisk_ = risk > 0 ? risk : 0;
}

bool CProvince::HasAdvance(const CAdvanceType& type) const
{
    return advances_.HasAdvance(type.GetIndex());
}

bool CProvince::HasEffect(const CProvinceEffectType& type) const
{
    return effects_.Get(type.GetIndex()) != 0;
}

bool CProvince::CheckImprovementPrerequisites(int index) const
{
    const CProvinceImprovementType* type = GetProvinceImprovementType(index);
    return type != nullptr && type->IsRequiredByAny(improvements_) && type->OverlapsPresentIcon(improvements_);
}

bool CProvince::CanBuildImprovement(int index) const
{
    // Starts empty on every call, so nothing is carried from one type to the next; a loop over
    // many types should pass its own variable to the other overload.
    std::optional<float> income;
    return CanBuildImprovement(index, income);
}

bool CProvince::CanBuildImprovement(int index, std::optional<float>& income) const
{
    const CProvinceImprovementType* type = GetProvinceImprovementType(index);
    // An unknown index or an improvement already present ends the test early and leaves income
    // untouched. The owner handed on may be null.
    return type != nullptr && !HasImprovement(index) && type->CanBuildIn(GetOwner(), *this, income);
}

bool CProvince::IsConstructing() const
{
    return underConstruction_ != kNoProvinceImprovement;
}

CProvinceImprovementType* CProvince::GetConstructionType() const
{
    // The value for none, 44, goes to the lookup as well, so the null for an idle province relies
    // on the table having no type at that index.
    return GetProvinceImprovementType(underConstruction_);
}

// ---------------------------------------------------------------- troops and titles

CDivision* CProvince::GetDivision()
{
    // The province keeps an id and not a pointer, so a deleted division leaves nothing dangling.
    // The null id is answered without a search.
    if (divisionId_ == CTQID{}) {
        return nullptr;
    }
    // Only a division answers to the id; whatever else bears it now is no division of ours.
    auto* division = dynamic_cast<CDivision*>(FindDynamicObject(divisionId_));
    if (division == nullptr) {
        divisionId_ = CTQID{};
    }
    return division;
}

CCharacter* CProvince::GetSiegeLeader() const
{
    return CRef<CCharacter>(siegeLeaderId_).Get();
}

float CProvince::GetLevelFactor() const
{
    // Counter 0 gives 0.25, 1 gives 0.4 and 5 gives 1.0; the counter is not held to a range here.
    return 0.25F + 0.15F * static_cast<float>(levelCounter_);
}

CTitle* CProvince::GetCountyTitle() const
{
    return LookupTitle(provinceId_);
}

// ---------------------------------------------------------------- map

void CProvince::SetPort(CTQPort* port)
{
    // Takes ownership and deletes the previous port, so the port already held must not be passed
    // in again. Sea zone and harbour point are handed over only now, so both must be set
    // beforehand.
    port_.reset(port);
    if (port != nullptr) {
        port->SetSeaZone(seaZone_);
        port->SetPosition(harbourPoint_.x, harbourPoint_.y);
    }
}

const CSpriteHandle* CProvince::GetCastleSprite(int level) const
{
    // A level outside 0..4 throws std::out_of_range, and so does -1, which the cast turns into a
    // huge index. A valid level can still give null when its bitmap did not load.
    return castles_.at(static_cast<std::size_t>(level)).get();
}
