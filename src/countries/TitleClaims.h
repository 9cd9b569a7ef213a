/** @file TitleClaims.h The claims a liege or a top ruler takes on the titles of a character who turns against the realm, and those that the losers of a title keep. */
#pragma once

#include <cstdint>

class CCharacter;

/// Asks for a claim of the claimant on every title the holder holds that he has no
/// claim on yet, in the holder's title order. The claims are requests, which the
/// authoritative machine alone posts.
void ClaimTitlesOf(CCharacter& claimant, CCharacter& holder);

/// Asks for a claim on the title for its holder and for every liege above him, who all
/// lose it. A liege chain that comes round again (a bad save) ends where it meets a
/// character twice. The claims are requests, which the authoritative machine alone posts.
void PostClaimsOfLosers(CCharacter* holder, std::int32_t title);
