/** @file TitleTable.h The titles by index: county titles share their index with their province, countries with their slot. */
#pragma once

#include "core/CountrySlots.h"
#include "data/CTQID.h"

#include <cstdint>

class CTitle;

/// The kind of a title's identity; its number is the title's index.
constexpr std::uint16_t kTitleKind = 11;
/// The title of an index 0..1422; null for an empty index and outside the table.
///
/// Stand-in until the titles arrive: the title of an index is entered directly. The
/// real titles fill the table when they are read and carry their identities
/// themselves. The table does not own its titles.
CTitle* LookupTitle(std::int32_t index);
/// The title whose identity is {11, index}; null for another kind, an empty index and
/// an index outside the table.
CTitle* GetTitleById(CTQID id);
/// Enters the title (null empties the index); an index outside 0..1422 is refused.
void SetTitleAt(std::int32_t index, CTitle* title);
/// Empties every index.
void ClearTitleTable();
