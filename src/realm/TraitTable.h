/** @file TraitTable.h The 72 traits: their numbers, keywords and text keys, the trait table and the trait file. */
#pragma once

#include "core/CharacterValueCounts.h"

#include <cstdint>

class CTraitType;

/// Traits are numbered 0..71; 72 stands for no trait.
constexpr int kNoTrait = kTraitCount;

/// The trait a keyword names, 0..71; kNoTrait for every other id.
int GetTraitIndex(std::uint32_t keyword);
/// The keyword of a trait; 0 outside 0..71.
std::uint32_t GetTraitKeyword(int index);
/// What the trait's text keys end with: the keyword in capitals, but for two traits
/// whose keywords run words together. An empty text outside 0..71.
const char* GetTraitTextSuffix(int index);

/// The record of trait i, which lives for the whole run (with its defaults until the
/// trait file is read); null outside 0..71.
CTraitType* GetTraitType(int index);

/// Gives the 72 records their defaults and reads "db\traits.txt" into them
/// (start-up calls it once, after the text database and the keyword table). An unknown
/// key is fatal, as is a missing file.
void LoadTraitTable();
/// Gives every record its defaults again, as before start-up (shutdown, and tests,
/// which share the one table of the process).
void FreeTraitTable();
