/** @file CProvinceImprovementType.h The kinds of buildings in a province, as far as modifiers and advances read them. */
#pragma once

#include "core/CSimpleScore.h"
#include "realm/CAdvanceTuple.h"

/// Improvements are numbered 0..43; 44 stands for none.
constexpr int kProvinceImprovementCount = 44;

/// Stand-in until the province improvements arrive: the cost, the construction time
/// (months), the advances an improvement needs and its display name. The real types
/// read all of that from the improvement files; until then the values are set
/// directly and start at zero and none.
class CProvinceImprovementType {
public:
    explicit CProvinceImprovementType(int index) : index_(index) {}

    int GetIndex() const { return index_; }
    const CSimpleScore& GetCost() const { return cost_; }
    float GetConstructionTime() const { return constructionTime_; }
    const CAdvanceTuple& GetRequiredAdvances() const { return requiredAdvances_; }
    /// The text of "PI_" and the improvement's keyword in capitals.
    const char* GetName() const;

    void SetCost(const CSimpleScore& cost) { cost_ = cost; }
    void SetConstructionTime(float months) { constructionTime_ = months; }
    void SetRequiredAdvances(const CAdvanceTuple& advances) { requiredAdvances_ = advances; }

private:
    int index_;
    CSimpleScore cost_;
    float constructionTime_ = 0.0F;
    CAdvanceTuple requiredAdvances_;
};

/// The type of improvement 0..43; null for any other index.
CProvinceImprovementType* GetProvinceImprovementType(int index);

/// The display name of an improvement type.
inline const char* GetProvinceImprovementName(const CProvinceImprovementType& type)
{
    return type.GetName();
}
