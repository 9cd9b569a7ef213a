/** @file MarriagePrestige.h The prestige a marriage brings the spouses and their rulers. */
#pragma once

class CCharacter;

// What a's marriage to b brings in prestige: to a, to the ruler of a's country, and,
// reversed, to b and to the ruler of b's country.
//
// Stand-ins until the marriage offer arrives: a marriage brings nobody prestige (0).
float GetMarriageSpousePrestige(const CCharacter* a, const CCharacter* b);
float GetMarriageRulerPrestige(const CCharacter* a, const CCharacter* b);
/// GetMarriageSpousePrestige (b, a).
float GetMarriageSpousePrestigeReversed(const CCharacter* a, const CCharacter* b);
/// GetMarriageRulerPrestige (b, a).
float GetMarriageRulerPrestigeReversed(const CCharacter* a, const CCharacter* b);
