/** @file CourtEffectFactory.h The character effects on the character himself and his court, by keyword. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>
#include <memory>

/// The effect of the keyword among those on the scope's character and his court
/// (skills, piety, gold, traits, religion, death, offices, courtiers, claims,
/// independence, defection, triggers), with its default values; null for any other.
std::unique_ptr<CEventEffect> CreateCourtEffect(std::uint32_t keyword);
