/** @file CTQCountry.cpp The country's making and ending, its name, and the answers that derive from its ruler and its marks. */
#include "countries/CTQCountry.h"

#include "core/CCompositeScore.h"
#include "core/ControllerTable.h"
#include "core/IdRegistries.h"
#include "countries/AvailableStrength.h"
#include "countries/CRequest.h"
#include "countries/CTQPreferences.h"
#include "data/CopyText.h"
#include "data/DataPath.h"
#include "drawing/CPaletteDB.h"
#include "drawing/CSpriteHandle.h"
#include "military/CDivision.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceTypeGroup.h"
#include "realm/CCharacter.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"
#include "world/ProvinceTable.h"

namespace {

/// The palette every counter is drawn with, which a country's flag has until its tag
/// gives it one. Without the file (a test, a tool) there is none to fetch, and the
/// palette database would end the program.
const CPalette* CounterPalette()
{
    return ResolveDataPath("gfx\\palette\\counter.bmp", DataPathUse::Read) ? GetPalette("counter.bmp") : nullptr;
}

} // namespace

CTQCountry::CTQCountry()
    : flagPalette_(CounterPalette()), preferences_(std::make_unique<CTQPreferences>()),
      flagSprite_(MakeSprite("")), tier_(GetCountyTier())
{
    // Every new country starts with these three laws; CopyLawsFrom replaces the whole set, these
    // included.
    laws_.SetLaw(1);
    laws_.SetLaw(9);
    laws_.SetLaw(13);
}

CTQCountry::CTQCountry(std::int32_t slot) : CTQCountry()
{
    SetId(CTQID{kIdKind, slot});
}

CTQCountry::~CTQCountry()
{
    // The slot is emptied only if it still points to this object, so a country that has since
    // taken the slot keeps its entry.
    if (GetId().type == kIdKind && GetCountryAt(GetId().number) == this) {
        SetCountryAt(GetId().number, nullptr);
    }
    for (const auto* node = requests_.GetHead(); node != nullptr; node = node->next) {
        // A node marked deleted stays in the list, but its request is not deleted here.
        if (node->deleted == 0) {
            delete node->data;
        }
    }
    FreeDisbandedUnits();
    for (const CTQID id : looseDivisions_) {
        auto* division = dynamic_cast<CDivision*>(FindDynamicObject(id));
        // Only divisions outside a unit are deleted here. The list holds ids, not pointers, so a
        // division that is already gone is simply not found.
        if (division != nullptr && division->GetUnit() == nullptr) {
            delete division;
        }
    }
}

const char* CTQCountry::GetName() const
{
    if (ruler_ == nullptr) {
        // The buffer keeps the last name built below, so a country that loses its ruler goes on
        // under that name.
        return name_;
    }
    if (IsId(kRebelSlot)) {
        return GetTagEntry(kRebelSlot)->name;
    }
    if (const CTitle* title = ruler_->GetPrimaryTitle()) {
        // The name is rebuilt at each call, so it follows changes of title, government, religion
        // and culture. The result points into the country's own buffer, whose text the next call
        // may replace.
        CopyText(name_, title->GetRealmName(government_, ruler_->GetReligion(), ruler_->GetCulture()));
    }
    return name_;
}

void CTQCountry::SetName(const char* name)
{
    CopyText(name_, name);
}

void CTQCountry::SetAIFile(const char* name)
{
    CopyText(aiFile_, name);
}

// One focus is kept per category, 0 to 2; a group of any other category is dropped without notice.
void CTQCountry::SetFocus(std::int32_t category, std::int32_t group)
{
    switch (category) {
    case 0:
        warfareFocus_ = group;
        break;
    case 1:
        productionFocus_ = group;
        break;
    case 2:
        cultureFocus_ = group;
        break;
    default:
        break;
    }
}

void CTQCountry::LoadFlagSprite()
{
    flagSprite_ = MakeSprite("gfx\\map\\flag_8bit.bmp");
    if (flagSprite_ == nullptr) {
        return;
    }
    flagSprite_->SetFrameCount(kFlagFrames);
    // The palette is the counter palette from the constructor unless another has been set by now,
    // so a palette chosen later does not reach the sprite through this call.
    flagSprite_->SetPalette(flagPalette_);
}

bool CTQCountry::IsKingdom() const
{
    return tier_ != nullptr && tier_->IsKingdom();
}

float CTQCountry::GetAvailableStrength() const
{
    return QueryAvailableStrength(GetId().number);
}

CSlotSet CTQCountry::GetAtWarSlots() const
{
    CSlotSet set;
    if (IsId(kRebelSlot)) {
        // The rebels are at war with every slot, filled or empty, their own included.
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            set.Set(slot, true);
        }
        return set;
    }
    // The rebels are in the set even when the country has no war marks, so for any country the set
    // is never empty.
    set.Set(kRebelSlot, true);
    atWarWith_.AddTo(set);
    return set;
}

bool CTQCountry::IsLocalPlayer() const
{
    return GetId().type == kIdKind && GetCountryController(GetId().number) == kLocalPlayerController;
}

void CTQCountry::SetAtWarWithReligion(std::uint32_t religion, bool atWar)
{
    if (religion < kReligionCount) {
        atWarWithReligion_[religion] = atWar ? 1 : 0;
    }
}

void CTQCountry::ClearWarMarks()
{
    // The general flag, the marks by country and the marks by religion are cleared together, so
    // that none of them speaks of a war the others have forgotten.
    atWar_ = 0;
    atWarWith_.ClearAll();
    atWarWithReligion_.fill(0);
}

void CTQCountry::ClearTruceAndAllianceMarks()
{
    truces_.ClearAll();
    alliances_.ClearAll();
}

CTQLandArea* CTQCountry::GetCapitalArea() const
{
    // While the capital is occupied the country's centre is its fallback capital.
    const std::int32_t active = GetActiveCapitalId();
    // The range is checked before the lookup; 0 or less counts as having no capital. A capital
    // without an area also gives null.
    if (active <= 0 || active >= kProvinceSlotCount) {
        return nullptr;
    }
    const CProvince* capital = GetProvince(active);
    return capital != nullptr && capital->GetArea() != nullptr ? capital->GetArea()->AsLandArea() : nullptr;
}

CCharacter* CTQCountry::GetMarshal() const
{
    return GetCouncillor(CCharacter::kMarshal);
}

void CTQCountry::SetMarshal(CCharacter* marshal)
{
    SetCouncillor(CCharacter::kMarshal, marshal);
}

CCharacter* CTQCountry::GetCouncillor(std::int32_t position) const
{
    // Seats count from the chancellor, who has seat 0. A position below his would wrap to a huge
    // seat number, which the tests in the next line keep from being used as an index.
    const auto seat = static_cast<std::size_t>(position - CCharacter::kChancellor);
    return position >= CCharacter::kChancellor && seat < kCouncilSeats ? council_[seat] : nullptr;
}

void CTQCountry::SetCouncillor(std::int32_t position, CCharacter* character)
{
    const auto seat = static_cast<std::size_t>(position - CCharacter::kChancellor);
    if (position >= CCharacter::kChancellor && seat < kCouncilSeats) {
        council_[seat] = character;
    }
}

void CTQCountry::SetLaw(int law, bool has)
{
    if (has) {
        laws_.SetLaw(law);
    } else {
        laws_.ClearLaw(law);
    }
}

void CTQCountry::CopyLawsFrom(const CTQCountry& other)
{
    // Only laws, government and the three focuses are taken over; ruler, tier, council and war
    // marks stay this country's own.
    laws_ = other.laws_;
    government_ = other.government_;
    warfareFocus_ = other.warfareFocus_;
    productionFocus_ = other.productionFocus_;
    cultureFocus_ = other.cultureFocus_;
}

void CTQCountry::SetDevelopmentFocus(std::int32_t groupId)
{
    // The category comes from the group itself, so a caller cannot file a group under the wrong
    // focus. An unknown group id leaves all focuses as they were.
    if (const CAdvanceTypeGroup* group = GetAdvanceTypeGroup(groupId)) {
        SetFocus(group->GetCategory(), groupId);
    }
}

void CTQCountry::AddRulerScore(const CCompositeScore& score)
{
    // The score belongs to the ruler, not the country: without a ruler it is lost and not kept for
    // the next one.
    if (ruler_ != nullptr) {
        ruler_->AddScore(score.GetTotal());
    }
}
