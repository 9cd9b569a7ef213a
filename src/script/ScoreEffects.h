/** @file ScoreEffects.h What the piety, prestige and gold effects of both scopes share: a year's income, the change they post, the text of piety. */
#pragma once

#include "data/CTQID.h"

#include <cstdint>

class CCharacter;
class CEffectDescription;
class CTQCountry;

/// A ruler's yearly piety or prestige from the monthly one, at least 1, times the
/// scale, in single precision: so half a year's income is never below 0.5.
float ScaledYearlyAmount(float monthly, float scale);

/// The country's monthly income at full rates: scutage, crown duty, census tax and
/// tolls, summed in that order in single precision.
float MonthlyIncome(CTQCountry& country);

/// Asks the character server to change a value of the character (the type names
/// which: piety, prestige, gold, martial ...) by the amount.
void PostCharacterAmount(std::uint32_t type, float amount, CTQID character);

/// "EE_CHAR_PIETY" (name, amount) for a gain, else "EE_CHAR_PIETY_LOSE" (name, the
/// loss as a positive amount).
void DescribePiety(CEffectDescription& text, const CCharacter& character, float amount);
