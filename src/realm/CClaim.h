/** @file CClaim.h A character's claim on a title, an object of its own that events name by its id. */
#pragma once

#include "core/CIdentity.h"
#include "data/CTQID.h"

#include <cstdint>

class CTitle;

/// Ties a claimant, by his id, to a title, by its index.
///
/// Stand-in until the claims arrive: the title and the claimant's id, found through
/// the claim's own registered id. The real claim also keeps a date, passes itself
/// between claimants and titles, and reads and writes its block.
class CClaim : public CIdentity {
public:
    /// A claim on the title (an index 0..1422) with the claimant's id (null for nobody yet).
    explicit CClaim(std::uint32_t title, CTQID claimant = CTQID{}) : claimant_(claimant), title_(title) {}

    CTQID GetClaimantId() const { return claimant_; }
    /// The title claimed; null for an index outside the table.
    CTitle* GetTitle() const;

private:
    CTQID claimant_;
    std::uint32_t title_;
};

/// The claim carrying the id; null when none does.
CClaim* GetClaimById(CTQID id);
