/** @file LawTable.h The fifteen laws: their numbers, keywords and text keys, the law table and the law file. */
#pragma once

#include "core/LawNumbers.h"

#include <cstdint>

class CLawType;

// The laws the rules of the game name.
constexpr int kSalicPrimogenitureLaw = 0;
constexpr int kSemisalicPrimogenitureLaw = 1;
constexpr int kSalicConsanguinityLaw = 2;
constexpr int kSemisalicConsanguinityLaw = 3;
constexpr int kSalicGavelkindLaw = 4;
constexpr int kSemisalicGavelkindLaw = 5;
constexpr int kElectiveLaw = 6;
constexpr int kRoyalPrerogativeLaw = 7;
constexpr int kFeudalContractLaw = 8;
constexpr int kTraditionalCustomLaw = 9;
constexpr int kPopularLaw = 10;
constexpr int kRegalSupremacyLaw = 11;
constexpr int kMonasticSupremacyLaw = 12;
constexpr int kEcclesiasticalBalanceLaw = 13;
constexpr int kChurchSupremacyLaw = 14;

/// The law a keyword names, 0..14; kNoLaw for every other id.
int GetLawIndex(std::uint32_t keyword);
/// The keyword of a law; 0 outside 0..14.
std::uint32_t GetLawKeyword(int index);
/// The text key of a law's name ("SALIC_PRIMOGENITURE_LAW" ...); "" outside 0..14.
const char* GetLawTextKey(int index);

/// The record of law i, which lives for the whole run (without a group until the law
/// file is read); null outside 0..14.
CLawType* GetLawType(int index);

/// Reads "db\laws.txt" into the fifteen records (start-up calls it once, after the text
/// database and the keyword table). An unknown key is fatal, as is a missing file and a
/// law the file gives no group: every country enacts its laws by group.
void LoadLawTable();
/// Takes every record back to no group, as before start-up (shutdown, and tests, which
/// share the one table of the process).
void FreeLawTable();

/// Whether a law button press may become a law change: always.
bool CanChangeLaws();
