/** @file SlotIndexes.cpp The kept sets of country slots, built again after a change. */
#include "countries/SlotIndexes.h"

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "world/AreaNames.h"
#include "world/CProvince.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

struct Indexes {
    /// One set for each region, and the last for any region outside them.
    std::array<CSlotSet, kRegionCount + 1> regions;
    CSlotSet unplayed;
    CSlotSet played;
    bool stale = true;
    /// The provinces' region changes the sets were built on.
    std::uint32_t regionChanges = 0;
};

Indexes g_indexes;

std::size_t RegionEntry(std::int32_t region)
{
    return region >= 0 && region < kRegionCount ? static_cast<std::size_t>(region) : kRegionCount;
}

void Build(Indexes& indexes)
{
    for (CSlotSet& set : indexes.regions) {
        set.Clear();
    }
    indexes.unplayed.Clear();
    indexes.played.Clear();
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        const CTQCountry* country = GetCountryAt(slot);
        if (country == nullptr) {
            continue;
        }
        if (const CProvince* capital = country->GetCapital()) {
            indexes.regions[RegionEntry(capital->GetRegionIndex())].Set(slot, true);
        }
        (country->IsAI() ? indexes.played : indexes.unplayed).Set(slot, true);
    }
    indexes.stale = false;
    indexes.regionChanges = CProvince::GetRegionChanges();
}

const Indexes& Current()
{
    if (g_indexes.stale || g_indexes.regionChanges != CProvince::GetRegionChanges()) {
        Build(g_indexes);
    }
#ifndef NDEBUG
    // Every change that could move a slot must have marked the sets stale: a fresh
    // build says so, or the run stops.
    Indexes fresh;
    Build(fresh);
    if (fresh.regions != g_indexes.regions || fresh.unplayed != g_indexes.unplayed
        || fresh.played != g_indexes.played) {
        std::fprintf(stderr, "slot indexes: kept sets differ from a fresh walk of the countries\n");
        std::abort();
    }
#endif
    return g_indexes;
}

} // namespace

const CSlotSet& GetCapitalRegionSlots(std::int32_t region)
{
    return Current().regions[RegionEntry(region)];
}

const CSlotSet& GetUnplayedSlots()
{
    return Current().unplayed;
}

const CSlotSet& GetComputerPlayedSlots()
{
    return Current().played;
}

void NoteSlotIndexesChanged()
{
    g_indexes.stale = true;
}
