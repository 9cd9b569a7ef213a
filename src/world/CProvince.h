/** @file CProvince.h A province of the map, as far as estate incomes and improvement rules read it. */
#pragma once

#include "realm/CAdvanceTuple.h"
#include "realm/CModifier.h"
#include "realm/CStandsTuple.h"
#include "world/CProvinceImprovementTuple.h"
#include "world/TerrainTable.h"

#include <cstdint>

class CTQCountry;

/// Stand-in until the provinces arrive: the loyalty of the estates, the economic value
/// and the owner, which the province income reads, and the combined modifier, the
/// improvements, the advances, the terrain, the coast and the capital, which the
/// building rules of improvements read. The real province fills them from the province
/// table, its scenario block, its neighbours, its owner and the holder of its county
/// title; until then they are set directly.
class CProvince {
public:
    /// The weights of the estates in the income: the same for every province.
    CStandsTuple GetStandsWeights() const { return CStandsTuple(0.5F, 0.3F, 0.1F, 0.1F); }

    const CStandsTuple& GetLoyalty() const { return loyalty_; }
    float GetEconomy() const { return economy_; }
    /// The owning country; null for none.
    CTQCountry* GetOwner() const { return owner_; }

    void SetLoyalty(const CStandsTuple& loyalty) { loyalty_ = loyalty; }
    void SetEconomy(float economy) { economy_ = economy; }
    void SetOwner(CTQCountry* owner) { owner_ = owner; }

    /// The modifiers of the province's improvements, effects and advances combined.
    const CModifier& GetModifier() const { return modifier_; }
    const CProvinceImprovementTuple& GetImprovements() const { return improvements_; }
    CProvinceImprovementTuple& GetImprovements() { return improvements_; }
    const CAdvanceTuple& GetAdvances() const { return advances_; }
    std::int32_t GetTerrain() const { return terrain_; }
    /// A land province next to an ocean province.
    bool IsCoastal() const { return coastal_; }
    /// The province is its owner's capital.
    bool IsCapital() const { return capital_; }

    void SetModifier(const CModifier& modifier) { modifier_ = modifier; }
    void SetAdvances(const CAdvanceTuple& advances) { advances_ = advances; }
    void SetTerrain(std::int32_t terrain) { terrain_ = terrain; }
    void SetCoastal(bool coastal) { coastal_ = coastal; }
    void SetCapital(bool capital) { capital_ = capital; }

private:
    CStandsTuple loyalty_{1.0F, 1.0F, 1.0F, 1.0F};
    float economy_ = 10.0F;
    CTQCountry* owner_ = nullptr;
    CModifier modifier_;
    CProvinceImprovementTuple improvements_;
    CAdvanceTuple advances_;
    std::int32_t terrain_ = kTerrainOcean;
    bool coastal_ = false;
    bool capital_ = false;
};
