/** @file RealmEffectFactory.h The character effects on his realm (provinces, laws, armies, wars), by keyword. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>
#include <memory>

/// The effect of the keyword among those of character scope on his realm (advances,
/// improvements and province effects of his provinces, laws, crusades, war, peace,
/// sieges, regiments gained, lost and defecting), with its default values; null for
/// any other.
std::unique_ptr<CEventEffect> CreateRealmEffect(std::uint32_t keyword);
