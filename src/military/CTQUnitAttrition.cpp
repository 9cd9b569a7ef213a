/** @file CTQUnitAttrition.cpp What an army loses each month where it stands, why, and along its path. */
#include "military/CTQUnit.h"

#include "core/ControllerTable.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "military/CDivision.h"
#include "military/CTQUnitList.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceType.h"
#include "realm/CModifier.h"
#include "world/CProvince.h"
#include "world/CProvinceEffectType.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <algorithm>

namespace {

/// The monthly loss at sea, on the rivers and lakes and in the null province.
constexpr float kWaterAttrition = 0.01F;
/// The least an army loses where it is a guest, and where the land's holder is its enemy.
constexpr float kForeignFloor = 0.01F;
constexpr float kHostileFloor = 0.02F;
/// The computer's armies lose half the least.
constexpr float kComputerFloorFactor = 0.5F;
/// Each troop over the province's support costs 0.01 x 0.002 of the army a month; a
/// Mongol horde lives off the land ten times better.
constexpr float kExcessFactor = 0.01F;
constexpr float kExcessScale = 0.002F;
constexpr float kMongolExcessFactor = 0.1F;
/// An unpaid army loses this much a month on top.
constexpr float kUnpaidAttrition = 0.2F;

/// Calls `visit` (name, attrition term) for every advance, then every improvement, then
/// every effect the province has, in index order. Without `kNamed` every name is null:
/// the monthly sum over every army needs no text looked up.
template <bool kNamed, typename Visit>
void ForEachAttritionTerm(const CProvince& province, Visit visit)
{
    province.GetAdvances().ForEachAdvance([&visit](int index) {
        if (const CAdvanceType* advance = GetAdvanceType(index)) {
            visit(kNamed ? advance->GetName() : nullptr, advance->GetLastingEffects().GetAttritionTerm());
        }
    });
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        const CProvinceImprovementType* improvement = GetProvinceImprovementType(index);
        if (improvement != nullptr && province.HasImprovement(index)) {
            visit(kNamed ? GetProvinceImprovementName(*improvement) : nullptr, improvement->GetModifiers().GetAttritionTerm());
        }
    }
    for (int index = 0; index < kProvinceEffectCount; ++index) {
        const CProvinceEffectType* effect = GetProvinceEffectType(index);
        if (effect != nullptr && province.HasEffect(*effect)) {
            visit(kNamed ? effect->GetText() : nullptr, effect->GetModifiers().GetAttritionTerm());
        }
    }
}

/// The province's owner and the army's owner answer to one top liege. False when
/// either is missing: a vacant county is nobody's realm.
bool IsSameRealm(const CProvince& province, CTQCountry* owner)
{
    CTQCountry* holder = province.GetOwner();
    return holder != nullptr && owner != nullptr && holder->GetTopLiege() == owner->GetTopLiege();
}

/// The holder of the province's land is at war with the army's owner.
bool IsHostileGround(const CProvince& province, const CTQCountry* owner)
{
    const CTQCountry* controller = province.GetController();
    return controller != nullptr && owner != nullptr && controller->IsAtWarWith(owner->GetId().number);
}

/// The share of its pay the owner leaves its army without: 0 when fully paid.
float LackOfPay(const CTQCountry* owner)
{
    return owner != nullptr ? (1.0F - owner->GetUpkeepRate()) * kUnpaidAttrition : 0.0F;
}

} // namespace

float CTQUnit::GetAttrition(const CProvince& province) const
{
    if (IsWaterTerrain(province.GetTerrain()) || province.GetProvinceId() == 0) {
        return kWaterAttrition;
    }
    const float excess = province.GetUnits().GetTotalTroops() - province.GetSupportLimit();
    float attrition = excess * kExcessFactor;
    if (owner_ != nullptr && owner_->IsMongol()) {
        attrition *= kMongolExcessFactor;
    }
    float floor = kForeignFloor;
    if (IsSameRealm(province, owner_)) {
        floor = 0.0F;
    } else if (IsHostileGround(province, owner_)) {
        floor = kHostileFloor;
    }
    if (owner_ != nullptr && GetCountryController(owner_->GetId().number) == kComputerController) {
        floor *= kComputerFloorFactor;
    }
    attrition *= kExcessScale;
    ForEachAttritionTerm<false>(province, [&attrition](const char*, float term) { attrition += term; });
    return std::max(LackOfPay(owner_) + attrition, floor);
}

std::string CTQUnit::GetAttritionText(const CProvince& province) const
{
    if (IsWaterTerrain(province.GetTerrain())) {
        return FormatText(LookupText("ATTR_AT_SEA"), 1.0);
    }
    std::string text;
    float ownTroops = 0.0F;
    for (const CDivision* division : *this) {
        ownTroops += static_cast<float>(division->GetTotalTroops());
    }
    if (const float excess = ownTroops - province.GetSupportLimit(); excess > 0.0F) {
        text += FormatText(LookupText("OVERSUPPORT"), excess * kExcessScale);
    }
    if (const float lack = LackOfPay(owner_); lack > 0.0F) {
        text += FormatText(LookupText("LACKOFPAY"), lack * 100.0F);
    }
    ForEachAttritionTerm<true>(province, [&text](const char* name, float term) {
        if (term != 0.0F) {
            text += FormatLiteral("%s: %s %.2f\n", name != nullptr ? name : "", term >= 0.0F ? "+" : "",
                                  static_cast<double>(term * 100.0F));
        }
    });
    if (IsSameRealm(province, owner_)) {
        return text;
    }
    if (IsHostileGround(province, owner_)) {
        text += FormatText(LookupText("MINCAP_HOSTILE"), 2.0);
    } else {
        text += FormatText(LookupText("MINCAP_NEUTRAL"), 1.0);
    }
    return text;
}

std::int32_t CTQUnit::GetPathAttrition() const
{
    std::int32_t total = 0;
    for (const std::int32_t id : path_) {
        if (const CProvince* province = ::GetProvince(id)) {
            total = static_cast<std::int32_t>(static_cast<float>(total) + GetAttrition(*province));
        }
    }
    return total;
}
