/** @file CTier.h The three tiers of titles and countries: county, duchy and kingdom. */
#pragma once

#include <cstdint>

/// What kind a title or country is. Exactly one object of each tier exists; titles and
/// countries point to it and own nothing. The ranks 1, 10 and 100 let a sum of ranks
/// tell how many titles of each tier a character holds.
class CTier {
public:
    virtual ~CTier() = default;

    /// The tier's keyword in the data files ("county", "duchy", "kingdom").
    virtual std::uint32_t GetToken() const = 0;
    /// The display name, looked up in the text database on each call.
    virtual const char* GetName() const = 0;
    virtual std::int32_t GetRank() const = 0;
    virtual bool IsKingdom() const { return false; }
    virtual bool IsCounty() const { return false; }
    virtual bool IsDuchy() const { return false; }
};

const CTier* GetCountyTier();
const CTier* GetDuchyTier();
const CTier* GetKingdomTier();

/// The tier of the keyword county, duchy or kingdom; null for any other id.
const CTier* GetTierByToken(std::uint32_t token);

/// A kingdom outranks whatever is not a kingdom (a missing tier too), a duchy outranks
/// counties; equal tiers never outrank each other, and a missing tier outranks nothing.
bool TierOutranks(const CTier* a, const CTier* b);
