/** @file CAIAgentProvinces.cpp What a province is worth to an agent's country, and the enemies in and around it. */
#include "ai/CAIAgent.h"

#include "countries/CTQCountry.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"
#include "world/ProvinceTable.h"

// Rates a province for the agent's country as a product of factors, and counts hostile divisions
// in a province or in its neighbours of the same kind. Without a country, the rating keeps only
// the fortress, capital and final halving factors, and the counts are zero.
float CAIAgent::EvaluateProvince(const CProvince& province) const
{
    const CTQCountry* country = GetCountry();
    const bool owned = country != nullptr && province.GetOwner() == country;
    const bool controlled = country != nullptr && province.GetController() == country;
    // A weak fortress is the easier prize.
    float value = static_cast<float>(6 - province.GetFortressLevel());
    if (province.IsCapital()) {
        value *= 2.0F;
    }
    if (owned) {
        value *= 2.0F;
    } else if (controlled) {
        value *= 1.5F;
    } else if (country != nullptr && province.BordersHeldBy(*country)) {
        value *= 2.5F;
    }
    if (country != nullptr && province.IsCoreOf(*country)) {
        value *= 5.0F;
    }
    const CTQOwnerArea* capitalArea = country != nullptr ? country->GetCapitalArea() : nullptr;
    if (capitalArea != nullptr && province.GetArea() == capitalArea) {
        value *= 1.1F;
    }
    // Stacks on the ownership factor above: held and owned gives 2 * 2.5 = 5, held but not owned
    // 1.5 * 2.5 = 3.75, owned but held by another only 2.
    if (controlled) {
        value *= 2.5F;
    }
    // An owned and controlled core with fortress level 2, neither a capital nor in the capital
    // area, gives 4 * 2 * 5 * 2.5 * 0.5 = 50.
    return value * 0.5F;
}

std::int32_t CAIAgent::CountHostileDivisionsAt(const CProvince& province) const
{
    const CTQCountry* country = GetCountry();
    return country != nullptr ? static_cast<std::int32_t>(province.GetUnits().CountHostileDivisions(*country)) : 0;
}

std::int32_t CAIAgent::CountHostileDivisionsAround(const CProvince& province) const
{
    std::int32_t divisions = 0;
    for (const AdjacencyRecord& entry : province.GetNeighbours()) {
        const CProvince* neighbour = FindProvince(static_cast<std::int32_t>(entry.neighbour));
        // The province itself is not counted, and a neighbour id that finds no province is
        // skipped.
        if (neighbour != nullptr && neighbour->IsWater() == province.IsWater()) {
            divisions += CountHostileDivisionsAt(*neighbour);
        }
    }
    return divisions;
}
