/** @file ProvinceModifierSources.cpp The walk over a province's advances, buildings and effects in the order of the window's reports. */
#include "windows/ProvinceModifierSources.h"

#include "realm/AdvanceTable.h"
#include "realm/CAdvanceType.h"
#include "world/CProvince.h"
#include "world/CProvinceEffectType.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceEffectTable.h"

// Goes through three type tables by index, tests each index against what the province holds, and
// hands the type's name and modifier straight to the visitor. Nothing is collected or summed here,
// so a caller that wants a total adds it up in its visitor.
void ForEachModifierSource(const CProvince& province,
                           const std::function<void(const char* name, const CModifier& modifier)>& visit)
{
    for (int index = 0; index < kAdvanceCount; ++index) {
        const CAdvanceType* advance = GetAdvanceType(index);
        // The table can have no type at an index, so the pointer is tested before the province is
        // asked.
        if (advance != nullptr && province.GetAdvances().HasAdvance(index)) {
            visit(advance->GetName(), advance->GetLastingEffects());
        }
    }
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        if (province.HasImprovement(index)) {
            const CProvinceImprovementType& type = *GetProvinceImprovementType(index);
            visit(type.GetName(), type.GetModifiers());
        }
    }
    for (int index = 0; index < kProvinceEffectCount; ++index) {
        // Any nonzero value counts as carried and gives one visit: an effect stored as 3 is still
        // reported once.
        if (province.GetEffects().Get(index) != 0) {
            const CProvinceEffectType& effect = *GetProvinceEffectType(index);
            visit(effect.GetText(), effect.GetModifiers());
        }
    }
}
