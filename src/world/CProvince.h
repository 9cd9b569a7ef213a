/** @file CProvince.h A province of the map, as far as estate incomes read it. */
#pragma once

#include "realm/CStandsTuple.h"

class CTQCountry;

/// Stand-in until the provinces arrive: the loyalty of the estates, the economic value
/// and the owner, which the province income reads. The real province fills them from
/// the province table, its scenario block and the holder of its county title; until
/// then they are set directly.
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

private:
    CStandsTuple loyalty_{1.0F, 1.0F, 1.0F, 1.0F};
    float economy_ = 10.0F;
    CTQCountry* owner_ = nullptr;
};
