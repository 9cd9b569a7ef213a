/** @file CProvinceTroops.cpp The units and combats in a province, its troop counts, the troops it supports and the leader it offers. */
#include "world/CProvince.h"

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "core/IdRegistries.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "military/CTQCombatList.h"
#include "military/CTQLandCombat.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceType.h"
#include "realm/CCharacter.h"
#include "world/CProvinceEffectType.h"
#include "world/CProvinceImprovementType.h"
#include "world/CTQLandArea.h"
#include "world/LocalPlayerUnits.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"

#include <string>

namespace {

/// The troops a province of the terrain feeds before its holdings: water feeds none.
float TerrainSupport(std::int32_t terrain)
{
    switch (terrain) {
    case kTerrainForest:
        return 2500.0F;
    case kTerrainHill:
    case kTerrainMountain:
        return 2000.0F;
    case kTerrainMarsh:
    case kTerrainDesert:
        return 1500.0F;
    case kTerrainPlains:
        return 4000.0F;
    default:
        return 0.0F;
    }
}

/// The troops every province feeds, whatever its terrain and holdings.
constexpr int kBaseSupport = 100;

/// One line of the support text for a holding whose supply is not 0.
void DescribeSupport(std::string& text, const char* name, const CModifier& modifier)
{
    // The plus sign is written by hand, as %.2f prints only a minus: 250 shows as "+ 250.00" and
    // -250 as "-250.00".
    const float term = modifier.GetSupportTerm();
    if (term != 0.0F) {
        text += FormatText("%s: %s %.2f\n", name, term >= 0.0F ? "+" : "", static_cast<double>(term));
    }
}

/// The man leads troops now: he commands no unit and may lead.
bool IsFreeToLead(CCharacter* character)
{
    // Accepts null, so PickLeader can pass a ruler or marshal without testing first.
    return character != nullptr && !character->IsCommanding() && character->CanLeadTroops();
}

} // namespace

// ---------------------------------------------------------------- units

void CProvince::AddUnit(CTQUnit* unit)
{
    // A unit about to be deleted must not enter the list, and one already there isn't added again,
    // so a single removal is enough. Province 0 takes no units, and RemoveUnit skips it likewise.
    if (unit->IsBeingDeleted() || units_->Contains(unit) || provinceId_ == 0) {
        return;
    }
    const CTQCountry* owner = unit->GetOwnerCountry();
    // The local player's units go to the front, so GetFirstUnit finds one of them before any
    // foreign unit.
    if ((owner != nullptr && owner->IsLocalPlayer()) || LocalPlayerOwnsUnit(*unit)) {
        units_->AddHead(unit);
    } else {
        units_->AddTail(unit);
    }
}

void CProvince::RemoveUnit(CTQUnit* unit)
{
    if (provinceId_ != 0) {
        units_->Remove(unit);
    }
}

bool CProvince::HasUnits() const
{
    return !units_->IsEmpty();
}

bool CProvince::HasSingleUnit() const
{
    return units_->GetCount() == 1;
}

CTQUnit* CProvince::GetFirstUnit() const
{
    const auto* head = units_->GetHead();
    return head != nullptr ? head->data : nullptr;
}

// ---------------------------------------------------------------- combats

bool CProvince::HasCombat() const
{
    return combats_ != nullptr && !combats_->IsEmpty();
}

void CProvince::AddCombat(CTQCombat* combat)
{
    // The list is made with the first combat and dropped by DeleteCombat with the last, so code
    // that reads combats_ must expect null.
    if (combats_ == nullptr) {
        combats_ = std::make_unique<CTQCombatList>(true);
    }
    combats_->AddHead(combat);
}

// The combat goes straight into the province's list, dated beforehand. The caller may use the
// pointer but must end the combat through RemoveCombat or DeleteCombat and not delete it.
CTQLandCombat* CProvince::CreateLandCombat(const CDate& start, CTQID combatId)
{
    auto* combat = new CTQLandCombat(*this, combatId);
    combat->SetStartDate(start);
    AddCombat(combat);
    return combat;
}

void CProvince::RemoveCombat(CTQID combatId)
{
    // The id comes from another machine and may name any object, or another
    // province's combat: only one of this province's list goes.
    auto* combat = dynamic_cast<CTQCombat*>(FindDynamicObject(combatId));
    // When the combat isn't in this list, null is passed on and nothing is deleted.
    DeleteCombat(combats_ != nullptr && combats_->Contains(combat) ? combat : nullptr);
}

// Taken off the list before it is deleted, so the list doesn't keep a pointer to a dead object.
// The pointer must not be used after the call.
void CProvince::DeleteCombat(CTQCombat* combat)
{
    if (combat != nullptr) {
        if (combats_ != nullptr) {
            combats_->Remove(combat);
        }
        delete combat;
    }
    // Runs for a null combat as well, so an empty list goes in either case.
    if (combats_ != nullptr && combats_->IsEmpty()) {
        combats_.reset();
    }
}

// ---------------------------------------------------------------- troop counts

bool CProvince::HasHostileUnits(std::int32_t countryId) const
{
    for (const CTQUnit* unit : *units_) {
        const CTQCountry* owner = unit->GetOwnerCountry();
        // Retreating units are no threat here, and units without an owner country are passed over.
        // The war is looked up from the unit owner's side.
        if (owner != nullptr && owner->IsAtWarWith(countryId) && !unit->IsRetreating()) {
            return true;
        }
    }
    return false;
}

// Asks the given country about its wars, so it needs that country to exist and otherwise gives
// false. Retreating units count here, unlike in HasHostileUnits.
bool CProvince::HasUnitsHostileTo(std::int32_t countryId) const
{
    const CTQCountry* country = GetCountryAt(countryId);
    if (country == nullptr) {
        return false;
    }
    for (const CTQUnit* unit : *units_) {
        if (country->IsAtWarWith(unit->GetOwner().number)) {
            return true;
        }
    }
    return false;
}

// Sets the three counts afresh, so earlier values are lost. Each unit falls into just one group
// and adds its divisions, not 1: an enemy unit of 3, an own one of 2 and a neutral one of 4 give
// hostile 3, other 4, own 2.
void CProvince::CountDivisions(const CTQCountry& country, std::uint32_t& hostile, std::uint32_t& other,
                               std::uint32_t& own) const
{
    hostile = 0;
    other = 0;
    own = 0;
    for (const CTQUnit* unit : *units_) {
        const std::int32_t owner = unit->GetOwner().number;
        if (country.IsAtWarWith(owner)) {
            hostile += unit->GetDivisionCount();
        } else if (country.IsId(owner)) {
            own += unit->GetDivisionCount();
        } else {
            other += unit->GetDivisionCount();
        }
    }
}

// Leaves out the province itself and the water around it.
std::uint32_t CProvince::CountHostileDivisionsAround(const CTQCountry& country) const
{
    std::uint32_t divisions = 0;
    for (const AdjacencyRecord& record : GetMovementNeighbours()) {
        CProvince& neighbour = *GetProvince(static_cast<std::int32_t>(record.neighbour));
        if (!neighbour.IsWater()) {
            divisions += neighbour.GetUnits().CountHostileDivisions(country);
        }
    }
    return divisions;
}

// ---------------------------------------------------------------- supply and leaders

float CProvince::GetSupportLimit() const
{
    // On plains with a supply term of 250 the limit is 250 + 100 + 4000 = 4350. The term comes
    // from the stored modifier and is as old as its last rebuild.
    return modifier_.GetSupportTerm() + static_cast<float>(kBaseSupport) + TerrainSupport(terrain_);
}

const char* CProvince::GetSupportText() const
{
    // One buffer serves all provinces: the returned pointer holds only until the next call, which
    // overwrites the text, so a caller that needs two texts must copy the first.
    static std::string text;

    text = FormatText(LookupText("BASE_SUPPORT"), kBaseSupport);
    // The + flag prints the sign and the empty precision drops the decimals: 4000 shows as
    // "+4000".
    text += FormatText("%s %+.f\n", GetTerrainName(terrain_), static_cast<double>(TerrainSupport(terrain_)));
    // The three loops go through the sources that RecomputeModifier combines: advances,
    // improvements and effects. A source added there needs a loop here, or the text will no longer
    // account for the limit.
    for (int index = 0; index < kAdvanceCount; ++index) {
        const CAdvanceType* advance = GetAdvanceType(index);
        if (advances_.HasAdvance(index) && advance != nullptr) {
            DescribeSupport(text, advance->GetName(), advance->GetLastingEffects());
        }
    }
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        const CProvinceImprovementType* improvement = GetProvinceImprovementType(index);
        if (HasImprovement(index) && improvement != nullptr) {
            DescribeSupport(text, improvement->GetName(), improvement->GetModifiers());
        }
    }
    for (int index = 0; index < kProvinceEffectCount; ++index) {
        const CProvinceEffectType* effect = GetProvinceEffectType(index);
        if (effects_.Get(index) != 0 && effect != nullptr) {
            DescribeSupport(text, effect->GetText(), effect->GetModifiers());
        }
    }
    return text.c_str();
}

// The ruler leads only from the capital, the marshal from any province of the country, and after
// them the first member in list order who is an adult man and free. Without an owner or a free
// man, the default character is returned.
CCharacter* CProvince::PickLeader() const
{
    CTQCountry* owner = GetOwner();
    if (owner != nullptr) {
        if (IsCapital() && IsFreeToLead(owner->GetRuler())) {
            return owner->GetRuler();
        }
        if (IsFreeToLead(owner->GetMarshal())) {
            return owner->GetMarshal();
        }
        for (CCharacter* member : owner->GetMembers()) {
            if (member->IsAdult() && member->GetGender() == CCharacter::kMale && IsFreeToLead(member)) {
                return member;
            }
        }
    }
    return CCharacter::GetDefaultCharacter();
}

float CProvince::GetLocationValue() const
{
    const CTQCountry* owner = GetOwner();
    if (owner == nullptr) {
        return 0.0F;
    }
    // Areas exist only while a game runs; outside one a province stands in none.
    const float level = GetLevelFactor();
    const float areaLevel = area_ != nullptr ? area_->GetAverageLevelFactor() : 0.0F;
    const float areaPorts = area_ != nullptr ? area_->GetPortAverage() : 0.0F;
    // Comes before the port test, so a port in the capital's area is valued by level alone. The
    // null test keeps a province without an area from matching a country that has no capital area.
    if (area_ != nullptr && area_ == owner->GetCapitalArea()) {
        return (level + areaLevel) / 2.0F;
    }
    // A port is worth more where the area has few. With a level of 0.6 and a port average of 0.2,
    // it is (0.6 + 1 - 0.2) / 2 = 0.7.
    if (port_ != nullptr) {
        return (level + 1.0F - areaPorts) / 2.0F;
    }
    // Inland the area's level counts as a third part: with 0.4 for it and the same numbers, (0.6 +
    // 0.4 + 1 - 0.2) / 3 = 0.6.
    return (level + areaLevel + 1.0F - areaPorts) / 3.0F;
}
