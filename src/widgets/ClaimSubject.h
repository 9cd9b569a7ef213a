/** @file ClaimSubject.h What a claim's picture is made of: the claimed title and its present holder. */
#pragma once

#include "data/CTQID.h"

#include <cstdint>
#include <memory>

class CCharacter;
class CClaim;
class CCoatOfArms;
class CPortrait;

/// A claim resolved as its pictures show it: the claimed title's index and its present
/// holder, whose culture and religion frame the title's arms. Null claim for an id that
/// names none, null holder for a title nobody holds.
struct ClaimSubject {
    CClaim* claim = nullptr;
    std::uint32_t titleIndex = 0;
    CCharacter* holder = nullptr;

    explicit ClaimSubject(CTQID claimId);

    /// The holder's portrait; null without a holder or claim.
    std::unique_ptr<CPortrait> MakePortrait() const;
    /// The title's arms for the holder; for a title without a holder, the arms alone
    /// of the tier; null without a claim.
    std::unique_ptr<CCoatOfArms> MakeArms() const;
};
