/** @file CTQPlanningPrefs.h The parameters of a computer player's garrisons, military, fronts and construction. */
#pragma once

#include "countries/WENProvinceValue.h"
#include "data/CList.h"
#include "data/CLScripter.h"

#include <array>
#include <cstdint>

/// The four records have no text form of their own: their blocks are passed over when
/// the preferences are read, and each writes an empty block.
class CTQEmptyBlockPrefs : public CLScripter {
public:
    CLScript* Write() override;
};

/// The garrison parameters; read by nobody yet.
class CTQGarrisonPrefs : public CTQEmptyBlockPrefs {
public:
    /// Empties both lists.
    void Clear();

    std::array<std::int32_t, 11> values = {0, 0, 50, 55, 60, 100, 200, 100, 100, 100, 50};
    std::vector<WENCountryValue> countries;
    WENProvinceValueList provinces;
};

/// The military parameters; read by nobody yet.
class CTQMilitaryPrefs : public CTQEmptyBlockPrefs {
public:
    std::int32_t first = 1;
    std::array<float, 5> weights = {30.0F, 5.0F, 10.0F, 5.0F, 10.0F};
    std::array<std::int32_t, 3> counts = {0, 0, 0};
    std::array<std::uint32_t, 7> words = {}; ///< without a default of their own
    std::array<std::int32_t, 2> more = {0, 0};
    std::array<float, 4> factors = {5.0F, 2.0F, 5.0F, 8.0F};
};

/// The parameters of the fronts.
class WENFrontPrefs : public CTQEmptyBlockPrefs {
public:
    std::int32_t reinforcementDays = 6;
    float unnamed = 0.2F; ///< read by nobody
    float panicRatio = 1.5F;
    float panicRatioHuman = 1.0F;
    float attackOdds = 2.5F;
    float minAttackOdds = 1.0F;
    float sufficientOdds = 3.0F;
    float continueOdds = 1.0F;
    float retreatOdds = 0.5F;
    std::int32_t stance = 1;
    std::array<std::int32_t, 2> counts = {2, 2}; ///< read by nobody
    std::vector<WENCountryValue> countries;       ///< read by nobody
};

/// The construction parameters; read by nobody yet.
class WENConstructionPrefs : public CTQEmptyBlockPrefs {
public:
    /// Empties the country list.
    void Clear();

    float share = 0.2F;
    std::array<std::int32_t, 5> values = {4, 1, 10, 1, 5};
    CList<std::int32_t> countries;
    std::array<std::int32_t, 4> more = {5, 1, 1900, 1946};
};
