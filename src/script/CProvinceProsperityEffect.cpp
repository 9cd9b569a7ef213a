/** @file CProvinceProsperityEffect.cpp Moving a province's level of wealth. */
#include "script/CProvinceProsperityEffect.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"
#include "world/CProvince.h"
#include "world/CProvinceEffectType.h"
#include "world/ProvinceEffectTable.h"

#include <algorithm>
#include <array>

namespace {

/// The effects of the levels -2, -1, 1 and 2, in the order a province is searched for them.
constexpr std::array kLevelEffects = {10, 11, 12, 13};
// Runs parallel to kLevelEffects, entry by entry: level 1 at index 2 belongs to effect 12. A
// change to one array needs the same change in the other.
constexpr std::array kLevels = {-2, -1, 1, 2};

/// The effect of a level other than 0.
int LevelEffect(std::int32_t level)
{
    // Level 0 is not in the table: the search would end at index 4, past the last effect, so
    // callers must test for 0 first.
    const auto* found = std::find(kLevels.begin(), kLevels.end(), level);
    return kLevelEffects[static_cast<std::size_t>(found - kLevels.begin())];
}

} // namespace

int CProvinceProsperityEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_value) {
        return CEventEffect::ReadField(reader);
    }
    value_ = reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
    return 0;
}

std::int32_t CProvinceProsperityEffect::CurrentLevel(const CProvince& province, int& effect)
{
    for (std::size_t i = 0; i < kLevelEffects.size(); ++i) {
        // The first match decides: a province with both effects 10 and 13 counts as level -2, and
        // only effect 10 is reported.
        if (province.HasEffect(*GetProvinceEffectType(kLevelEffects[i]))) {
            effect = kLevelEffects[i];
            return kLevels[i];
        }
    }
    effect = -1;
    return 0;
}

// Level 1 with a value of 3 gives 4, limited to 2; level -1 with a value of 1 gives 0, the level
// without an effect.
std::int32_t CProvinceProsperityEffect::NewLevel(std::int32_t level) const
{
    // In 64 bits, so that a huge value cannot overflow before it is limited.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{level} + value_, -2, 2));
}

void CProvinceProsperityEffect::Execute(const TQEventScope& scope)
{
    const CProvince* province = GetProvince(scope);
    CTQCountry* owner = GetCountry(scope);
    if (province == nullptr || owner == nullptr) {
        return;
    }
    int effect = -1;
    // The old level is read before anything is posted, because the new one is counted from it.
    const std::int32_t level = CurrentLevel(*province, effect);
    if (effect >= 0) {
        owner->PostRemoveProvinceEffectEvent(*province, *GetProvinceEffectType(effect));
    }
    const std::int32_t newLevel = NewLevel(level);
    // Level 0 has no effect to add: going from -1 by 1 only removes effect 11.
    if (newLevel != 0) {
        owner->PostAddProvinceEffectEvent(*province, *GetProvinceEffectType(LevelEffect(newLevel)));
    }
}

void CProvinceProsperityEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    const CProvince* province = GetProvince(scope);
    if (province == nullptr) {
        return;
    }
    int effect = -1;
    // Counted from the province as it stands, so a text made after the change has been applied
    // would include the value a second time. The effect index is not needed here.
    const std::int32_t newLevel = NewLevel(CurrentLevel(*province, effect));
    const char* levelText =
        newLevel == 0 ? LookupText("PE_NORMAL") : GetProvinceEffectType(LevelEffect(newLevel))->GetText();
    AppendEffectText(text, "EE_PROV_PROSPERITY_EFFECT", province->GetName(), levelText);
}
