/** @file CProvinceEstates.cpp The estates of a province: privileges, loyalty, and the revolts of the disloyal. */
#include "world/CProvince.h"

#include "core/ControllerTable.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/TruncateToInt.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "countries/RegimentRaising.h"
#include "military/CMilitaryComposition.h"
#include "realm/CCharacter.h"

#include <algorithm>
#include <array>

namespace {

/// A loyalty below this makes an estate restless.
constexpr float kRestlessLoyalty = 0.2F;
/// A gain in privileges is only partly felt as such.
constexpr float kGainFactor = 0.8F;
/// What an estate's revolt calms it by.
constexpr float kLoyaltyAfterRevolt = 0.2F;
/// The smallest share of the rebel mix that an estate raises, however poor the province.
constexpr float kLeastRebelFactor = 0.2F;

bool IsEstate(int estate)
{
    return estate >= 0 && estate < CStandsTuple::kStandCount;
}

/// The troops an estate rises with, per estate, before scaling.
CMilitaryComposition RebelMix(int estate)
{
    // heavy_cav, light_cav, archer_cav, archers, heavy_inf, pikemen, militia
    static const std::array<CMilitaryComposition, CStandsTuple::kStandCount> kMixes = {
        CMilitaryComposition::CMilitaryCompositionOf(0, 0, 0, 100, 0, 0, 250),
        CMilitaryComposition::CMilitaryCompositionOf(0, 0, 0, 50, 200, 100, 0),
        CMilitaryComposition::CMilitaryCompositionOf(20, 0, 0, 10, 100, 100, 0),
        CMilitaryComposition::CMilitaryCompositionOf(50, 100, 0, 100, 100, 0, 0),
    };
    return kMixes[static_cast<std::size_t>(estate)];
}

} // namespace

void CProvince::ChangePrivileges(int estate, float amount)
{
    // The estate comes with the events of other machines.
    if (!IsEstate(estate)) {
        return;
    }
    CStandsTuple change;
    change.SetStand(estate, amount);
    const float share = amount / 3.0F;
    if (share > 0.0F) {
        for (int other = 0; other < CStandsTuple::kStandCount; ++other) {
            if (other != estate) {
                const float held = privileges_.GetStand(other);
                change.SetStand(other, held < share ? -held : -share);
            }
        }
    }
    for (int i = 0; i < CStandsTuple::kStandCount; ++i) {
        if (change.GetStand(i) > 0.0F) {
            change.SetStand(i, change.GetStand(i) * kGainFactor);
        }
    }
    loyalty_.Add(change);
    privileges_.Add(change);
    loyalty_.Clamp();
    privileges_.Clamp();
}

void CProvince::AddLoyalty(const CStandsTuple& loyalty)
{
    loyalty_.Add(loyalty);
    loyalty_.Clamp();
}

int CProvince::GetEstateRevoltChance(int estate) const
{
    return TruncateToInt((kRestlessLoyalty - loyalty_.GetStand(estate)) * 50.0F);
}

void CProvince::CheckEstateRevolt()
{
    if (!IsServer()) {
        return;
    }
    // Nothing the loop does before it returns changes the loyalty: clamped once, it
    // stays clamped.
    loyalty_.Clamp();
    for (int estate = 0; estate < CStandsTuple::kStandCount; ++estate) {
        // The second draw is made only when the first passes.
        if (GameRand() % 100 < GetEstateRevoltChance(estate) && GameRand() % 300 <= 9) {
            RaiseEstateRebels(estate);
            return;
        }
    }
}

void CProvince::RaiseEstateRebels(int estate)
{
    if (!IsServer() || !IsEstate(estate)) {
        return;
    }
    CMilitaryComposition troops = RebelMix(estate);
    const float privilege = GetPrivileges().GetStand(estate);
    troops.Scale(std::max(economy_ * (privilege + 0.5F) * 0.5F, kLeastRebelFactor));
    if (troops.GetTotal() <= 1) {
        return;
    }

    // The division is made here only; the armies that carry it travel to every machine.
    const CTQID divisionId = CreateDivisionAtOnce(
        {provinceId_, kDefaultCharacterId, culture_, advances_, troops, false, kRebelSlot});
    if (CTQCountry* rebels = GetCountryAt(kRebelSlot)) {
        PostArmyOfDivision(*rebels, provinceId_, divisionId);
    }
    loyalty_.Clamp();
    loyalty_.AddToStand(estate, kLoyaltyAfterRevolt);
}
