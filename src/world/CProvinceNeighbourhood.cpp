/** @file CProvinceNeighbourhood.cpp What a province answers about itself and its neighbours for armies and computer players, and its region values. */
#include "world/CProvince.h"

#include "countries/CTQCountry.h"
#include "world/CTQPort.h"
#include "world/ProvinceTable.h"

namespace {

/// The province of a neighbour record.
CProvince& Neighbour(const AdjacencyRecord& record)
{
    // Dereferences without a test, so each movement neighbour record must name an existing
    // province.
    return *GetProvince(static_cast<std::int32_t>(record.neighbour));
}

/// Whether a movement neighbour passes the test; the walk stops at the first that does.
template <typename Test>
bool AnyNeighbour(const CProvince& province, Test test)
{
    // A province without movement neighbours gives false, which makes the negated questions, such
    // as IsIsland and HasNoNeighbourOwnedBy, come out true.
    for (const AdjacencyRecord& record : province.GetMovementNeighbours()) {
        if (test(Neighbour(record))) {
            return true;
        }
    }
    return false;
}

/// The country exists and is at war with the slot.
bool IsAtWar(const CTQCountry* country, std::int32_t slot)
{
    return country != nullptr && country->IsAtWarWith(slot);
}

// The number part of the country's id, the form in which IsAtWarWith takes its opponent.
std::int32_t SlotOf(const CTQCountry& country)
{
    return country.GetId().number;
}

bool IsLandWithHostileUnits(const CProvince& province, std::int32_t countryId)
{
    return !province.IsWater() && province.HasHostileUnits(countryId);
}

} // namespace

bool CProvince::IsOwnedAndControlledBy(const CTQCountry& country) const
{
    return controller_ == &country && GetOwner() == &country;
}

// The test for belonging to a region, used by UpdateRegionValue and CountConnected. It goes by the
// owner: a province of the country's own still counts while another country occupies it. The
// controller only has to exist.
bool CProvince::IsHeldByOrEnemyOf(const CTQCountry& country) const
{
    if (controller_ == nullptr) {
        return false;
    }
    const CTQCountry* owner = GetOwner();
    return owner == &country || IsAtWar(owner, SlotOf(country));
}

// Owning or controlling the neighbour is enough, but land without an owner doesn't count, whoever
// controls it.
bool CProvince::HasNeighbourHeldBy(const CTQCountry& country) const
{
    return AnyNeighbour(*this, [&country](const CProvince& neighbour) {
        const CTQCountry* owner = neighbour.GetOwner();
        return owner != nullptr && (owner == &country || neighbour.GetController() == &country);
    });
}

bool CProvince::HasNeighbourControlledBy(const CTQCountry& country) const
{
    return AnyNeighbour(*this, [&country](const CProvince& neighbour) {
        return neighbour.GetOwner() != nullptr && neighbour.GetController() == &country;
    });
}

bool CProvince::HasNeighbourOwnedAndControlledBy(const CTQCountry& country) const
{
    return AnyNeighbour(*this, [&country](const CProvince& neighbour) {
        return neighbour.IsOwnedAndControlledBy(country);
    });
}

// Walks all neighbour records, not just the movement neighbours, and so looks them up with
// FindProvince and skips those that give null.
bool CProvince::BordersHeldBy(const CTQCountry& country) const
{
    for (const AdjacencyRecord& record : neighbours_) {
        const CProvince* neighbour = FindProvince(static_cast<std::int32_t>(record.neighbour));
        if (neighbour != nullptr && neighbour->IsOwnedAndControlledBy(country)) {
            return true;
        }
    }
    return false;
}

bool CProvince::HasNoNeighbourOwnedBy(const CTQCountry& country) const
{
    return !AnyNeighbour(*this, [&country](const CProvince& neighbour) { return neighbour.GetOwner() == &country; });
}

bool CProvince::HasNeighbourOfCountry(std::int32_t countryId) const
{
    return AnyNeighbour(*this, [countryId](const CProvince& neighbour) {
        const CTQCountry* owner = neighbour.GetOwner();
        return owner != nullptr && owner->IsId(countryId);
    });
}

// Goes by who controls the neighbour; its owner plays no part.
bool CProvince::HasEnemyNeighbour(const CTQCountry& country) const
{
    return AnyNeighbour(*this, [&country](const CProvince& neighbour) {
        const CTQCountry* controller = neighbour.GetController();
        return controller != nullptr && controller != &country && country.IsAtWarWith(SlotOf(*controller));
    });
}

// Reads the stored region values, so it is only as fresh as the last UpdateRegionValue.
bool CProvince::HasConnectedNeighbour(const CTQCountry& country) const
{
    return AnyNeighbour(*this, [&country](const CProvince& neighbour) {
        return neighbour.GetRegionValue() > 0 && neighbour.IsHeldByOrEnemyOf(country);
    });
}

// Province 0 is never connected and sea always is. Other provinces must be in a region themselves
// or lie next to one that is.
bool CProvince::IsConnectedFor(const CTQCountry& country) const
{
    if (provinceId_ == 0) {
        return false;
    }
    if (IsSea() || (regionValue_ > 0 && IsHeldByOrEnemyOf(country))) {
        return true;
    }
    return HasConnectedNeighbour(country);
}

// An occupier's fortress counts for the occupier: the war is looked up for the controller, not the
// owner.
bool CProvince::IsEnemyFortress(std::int32_t countryId) const
{
    return controller_ != nullptr && fortressLevel_ >= 1 && controller_->IsAtWarWith(countryId);
}

bool CProvince::IsIsland() const
{
    return !IsWater() && !AnyNeighbour(*this, [](const CProvince& neighbour) { return !neighbour.IsWater(); });
}

// Unowned land counts as foreign to an owned province, so it makes a border. Two unowned provinces
// have the same null owner and make none between them.
bool CProvince::IsBorderProvince() const
{
    const CTQCountry* owner = GetOwner();
    return AnyNeighbour(*this, [owner](const CProvince& neighbour) {
        return !neighbour.IsWater() && neighbour.GetOwner() != owner;
    });
}

// Stricter than IsSafeWater: HasUnitsHostileTo counts retreating units too, while HasHostileUnits
// leaves them out.
bool CProvince::IsSafeSea(std::int32_t countryId) const
{
    return IsSea() && !HasUnitsHostileTo(countryId);
}

bool CProvince::IsSafeWater(std::int32_t countryId) const
{
    return IsWater() && !HasHostileUnits(countryId);
}

// Looks at this province alone. It must be under the country's control or have no owner; hostile
// units next door don't matter.
bool CProvince::IsSafeLand(std::int32_t countryId) const
{
    if (IsWater() || HasHostileUnits(countryId)) {
        return false;
    }
    return (controller_ != nullptr && controller_->IsId(countryId)) || GetOwner() == nullptr;
}

bool CProvince::IsSafeArea(std::int32_t countryId) const
{
    if (IsWater() || HasHostileUnits(countryId)) {
        return false;
    }
    return !AnyNeighbour(*this, [countryId](const CProvince& neighbour) {
        return IsLandWithHostileUnits(neighbour, countryId);
    });
}

// Land held by an enemy still passes if it has no fortress and no hostile units that stand their
// ground.
bool CProvince::IsUncontestedFor(std::int32_t countryId) const
{
    return !IsWater() && !HasHostileUnits(countryId) && !IsEnemyFortress(countryId);
}

// Like IsSafeArea, but an enemy fortress in the province itself also rules it out. Fortresses next
// door are not looked at.
bool CProvince::IsSafeFor(std::int32_t countryId) const
{
    if (!IsUncontestedFor(countryId)) {
        return false;
    }
    return !AnyNeighbour(*this, [countryId](const CProvince& neighbour) {
        return IsLandWithHostileUnits(neighbour, countryId);
    });
}

// A port of the country's own ally doesn't count: the neighbour's controller must be the country
// itself.
bool CProvince::HasNeighbourPortOf(std::int32_t countryId) const
{
    if (!IsShore()) {
        return false;
    }
    return AnyNeighbour(*this, [countryId](const CProvince& neighbour) {
        return neighbour.GetPort() != nullptr && neighbour.GetController() != nullptr
            && neighbour.GetController()->IsId(countryId);
    });
}

CProvince* CProvince::FindSafeNeighbour(std::int32_t countryId) const
{
    for (const AdjacencyRecord& record : GetMovementNeighbours()) {
        if (Neighbour(record).IsSafeFor(countryId)) {
            return &Neighbour(record);
        }
    }
    // The second choice, when no neighbour passed IsSafeFor: hostile units may now stand one
    // province further on, and water is accepted. If this fails too, the result is null.
    for (const AdjacencyRecord& record : GetMovementNeighbours()) {
        CProvince& neighbour = Neighbour(record);
        if (!neighbour.IsEnemyFortress(countryId) && !neighbour.HasHostileUnits(countryId)) {
            return &neighbour;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- region values

void CProvince::UpdateRegionValue(CTQCountry* country)
{
    // Without a country or a controller, the old region values stay in place.
    if (country == nullptr || controller_ == nullptr) {
        return;
    }
    // Marks the neighbours whose groups are still to be counted.
    for (const AdjacencyRecord& record : GetMovementNeighbours()) {
        if (Neighbour(record).IsHeldByOrEnemyOf(*country)) {
            Neighbour(record).regionValue_ = -1;
        }
    }
    // This province joins the groups around it, so its own 1 is added to each group's value but
    // only once to the total. With separate groups of 3 and 2, the first gets 4, the second 3 and
    // this province 6.
    const std::int32_t base = IsOwnedAndControlledBy(*country) ? 1 : 0;
    std::int32_t total = base;
    for (const AdjacencyRecord& record : GetMovementNeighbours()) {
        CProvince& neighbour = Neighbour(record);
        if (neighbour.regionValue_ != -1) {
            continue; // counted with the group of an earlier neighbour
        }
        // The mark keeps the count from running back through this province and merging separate
        // groups. It must be cleared before AssignRegionValue, which would otherwise take this
        // province for part of the group.
        visited_ = 1;
        const std::int32_t count = neighbour.CountConnected(*country);
        visited_ = 0;
        total += count;
        AssignRegionValue(base + count);
    }
    regionValue_ = IsHeldByOrEnemyOf(*country) ? total : 0;
}

// Walks the whole group by recursion, but only provinces the country both owns and controls add 1;
// enemy land merely links them. Each province reached stays marked, so AssignRegionValue must
// follow to clear the marks.
std::int32_t CProvince::CountConnected(const CTQCountry& country)
{
    std::int32_t count = IsOwnedAndControlledBy(country) ? 1 : 0;
    // Set before the neighbours are visited, or two adjacent provinces would call each other
    // without end.
    visited_ = 1;
    for (const AdjacencyRecord& record : GetMovementNeighbours()) {
        CProvince& neighbour = Neighbour(record);
        if (neighbour.visited_ == 0 && neighbour.IsHeldByOrEnemyOf(country)) {
            count += neighbour.CountConnected(country);
        }
    }
    return count;
}

// Follows the marks left by CountConnected and clears each one before going deeper, which both
// ends the recursion and leaves the map ready for the next count.
void CProvince::AssignRegionValue(std::int32_t value)
{
    for (const AdjacencyRecord& record : GetMovementNeighbours()) {
        CProvince& neighbour = Neighbour(record);
        if (neighbour.visited_ != 0) {
            neighbour.visited_ = 0;
            neighbour.regionValue_ = value;
            neighbour.AssignRegionValue(value);
        }
    }
}

// Resets only what the country controls now; other provinces keep their values. Each listed id
// must name an existing province.
void ClearControlledRegionValues(CTQCountry& country)
{
    for (const std::int32_t id : country.GetControlledProvinces()) {
        GetProvince(id)->SetRegionValue(0);
    }
}
