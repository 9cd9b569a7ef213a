/** @file TitleClaimCost.h The line that tells what a claim on a title costs in prestige, or that it is held already. */
#pragma once

#include <string>

class CCharacter;
class CTitle;

/// "IWGRAB_ALREADY" when the ruler holds a claim on the title; otherwise "IWGRAB_COST"
/// with the cost, or "IWGRAB_NOPRESTIGE" with it when it is more than his prestige.
std::string TitleClaimCost(const CCharacter& ruler, const CTitle& title, float cost);
