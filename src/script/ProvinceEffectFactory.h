/** @file ProvinceEffectFactory.h The effects of province scope, by keyword. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>
#include <memory>

/// The effect of the keyword among those on the scope's province, its estates and its
/// owner's ruler (religion, culture, estates, prosperity, improvements, advances,
/// province effects, piety, prestige, gold, regiments, new countries), with its
/// default values; null for any other ("random" included).
std::unique_ptr<CEventEffect> CreateProvinceEffect(std::uint32_t keyword);
