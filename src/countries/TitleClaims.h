/** @file TitleClaims.h The claims a liege or a top ruler takes on the titles of a character who turns against the realm. */
#pragma once

class CCharacter;

/// Asks for a claim of the claimant on every title the holder holds that he has no
/// claim on yet, in the holder's title order. The claims are requests, which the
/// authoritative machine alone posts.
void ClaimTitlesOf(CCharacter& claimant, CCharacter& holder);
