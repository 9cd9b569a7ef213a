/** @file MarriagePrestige.h The prestige a marriage brings the spouses and their rulers. */
#pragma once

class CCharacter;

// What a's marriage to b brings in prestige: to a, to the ruler of a's country, and,
// reversed, to b and to the ruler of b's country. Each is 0 when a character is
// missing and never more than 50.

/// A tenth of b's prestige, and a tenth of b's ruler's unless he is a's ruler too;
/// nothing within one country or when b's country has no ruler.
float GetMarriageRulerPrestige(const CCharacter* a, const CCharacter* b);
/// A fifth of b's prestige (unless b is a), and a fifth of the ruler of a's own country
/// unless he is a; nothing without that ruler.
float GetMarriageSpousePrestige(const CCharacter* a, const CCharacter* b);
/// GetMarriageSpousePrestige (b, a).
float GetMarriageSpousePrestigeReversed(const CCharacter* a, const CCharacter* b);
/// GetMarriageRulerPrestige (b, a).
float GetMarriageRulerPrestigeReversed(const CCharacter* a, const CCharacter* b);
