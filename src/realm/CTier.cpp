/** @file CTier.cpp The county, duchy and kingdom tiers and the look-ups of a tier. */
#include "realm/CTier.h"

#include "data/CNewText.h"
#include "data/Keywords.h"

class CCountyTier : public CTier {
public:
    std::uint32_t GetToken() const override { return kw_county; }
    const char* GetName() const override { return LookupText("TIER_COUNTY"); }
    std::int32_t GetRank() const override { return 1; }
    bool IsCounty() const override { return true; }
};

class CDuchyTier : public CTier {
public:
    std::uint32_t GetToken() const override { return kw_duchy; }
    const char* GetName() const override { return LookupText("TIER_DUCHY"); }
    // Each rank is ten times the one below, so the digits of a sum stay apart: 2 kingdoms, 3
    // duchies and 4 counties give 234. This holds while there are fewer than ten counties and
    // fewer than ten duchies.
    std::int32_t GetRank() const override { return 10; }
    bool IsDuchy() const override { return true; }
};

class CKingdomTier : public CTier {
public:
    std::uint32_t GetToken() const override { return kw_kingdom; }
    const char* GetName() const override { return LookupText("TIER_KINGDOM"); }
    std::int32_t GetRank() const override { return 100; }
    bool IsKingdom() const override { return true; }
};

// Made on first use, so that tiers asked for while other globals are built are whole.
const CTier* GetCountyTier()
{
    // Every call returns the address of this one static object, so tiers can be compared by
    // pointer and must not be deleted.
    static const CCountyTier tier;
    return &tier;
}

const CTier* GetDuchyTier()
{
    static const CDuchyTier tier;
    return &tier;
}

const CTier* GetKingdomTier()
{
    static const CKingdomTier tier;
    return &tier;
}

const CTier* GetTierByToken(std::uint32_t token)
{
    switch (token) {
    case kw_county:
        return GetCountyTier();
    case kw_duchy:
        return GetDuchyTier();
    case kw_kingdom:
        return GetKingdomTier();
    default:
        return nullptr;
    }
}

bool TierOutranks(const CTier* a, const CTier* b)
{
    // The null test on a comes first because both later tests call through it. The two cases treat
    // a missing b differently: a kingdom outranks it, a duchy does not.
    if (a == nullptr) {
        return false;
    }
    if (a->IsKingdom()) {
        return b == nullptr || !b->IsKingdom();
    }
    return a->IsDuchy() && b != nullptr && b->IsCounty();
}
