/** @file CCharacterMonthlyStandIn.cpp Nothing moves a character's loyalty, piety or
 * prestige from month to month until their rules are written. */
#include "realm/CCharacter.h"

float CCharacter::GetLoyaltyChange() { return 0.0F; }

float CCharacter::GetMonthlyPiety() { return 0.0F; }

float CCharacter::GetMonthlyPrestige() { return 0.0F; }
