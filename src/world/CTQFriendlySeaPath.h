/** @file CTQFriendlySeaPath.h The search for the nearest sea free of a country's enemies. */
#pragma once

#include "world/CTQClosestProvincePath.h"

#include <cstdint>

/// Ends at the nearest sea province where no unit hostile to the country stands.
class CTQFriendlySeaPath : public CTQClosestProvincePath {
public:
    bool IsGoal(const CTQUnit* unit, const CProvince& goal, const CProvince& current) override;

    /// The country whose enemies the sea must be free of; its creator sets it.
    std::uint32_t GetCountryId() const { return countryId_; }
    void SetCountryId(std::uint32_t countryId) { countryId_ = countryId; }

private:
    std::uint32_t countryId_ = 0;
};
