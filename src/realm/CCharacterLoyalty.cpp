/** @file CCharacterLoyalty.cpp The loyalty thresholds below which a vassal may be won by another realm. */
#include "realm/CCharacter.h"

namespace {

constexpr float kLowLoyalty = 0.3F;
constexpr float kHalfLoyalty = 0.5F;

} // namespace

bool CCharacter::IsLowLoyalty() const
{
    return GetLiege() == nullptr || GetLoyalty() < kLowLoyalty;
}

bool CCharacter::IsLoyaltyBelowHalf() const
{
    return GetLiege() == nullptr || GetLoyalty() < kHalfLoyalty;
}
