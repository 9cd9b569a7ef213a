/** @file TitleTable.h The 1,423 titles by index: county titles share their index with their province, all with their country slot. */
#pragma once

#include "core/CountrySlots.h"
#include "data/CTQID.h"

#include <array>
#include <cstdint>

class CCharacter;
class CTitle;

/// The kind of a title's identity; its number is the title's index.
constexpr std::uint16_t kTitleKind = 11;

/// Creates title i for every index 0..1422, replacing nothing: call it once per game,
/// after DeleteAllTitles of the last. It also lets the scenario reader link the titles.
void CreateAllTitles();
/// Deletes every title and empties the table.
void DeleteAllTitles();
namespace title_table {
/// The table behind LookupTitle, in the open so that the lookup inlines: every claim
/// and liege link is followed through it. Written by the functions of this file alone.
extern std::array<CTitle*, kCountrySlotCount> g_titles;
} // namespace title_table

/// The title of an index 0..1422; null for an empty index and outside the table, so
/// that an index from an event or a file is checked by testing the result.
inline CTitle* LookupTitle(std::int32_t index)
{
    return SlotEntry(title_table::g_titles, index);
}
/// The title whose identity is {11, index}; null for another kind, an empty index and
/// an index outside the table.
CTitle* GetTitleById(CTQID id);
/// Takes a character who is about to be deleted out of every tenure that still names
/// him, ended ones too: the last tenure's holder is written with the title long after
/// he died, and the purge of the dead deletes him.
void ForgetHolder(const CCharacter& character);
/// Gives each holder his titles and each claimant his claims, drops the claims whose
/// claimant is gone, and lists every title with its liege title: the pass after a
/// scenario or save has been read.
void LinkAllTitles();

/// Tests and tools that build a world of their own enter titles they own themselves
/// (null empties the index; an index outside 0..1422 is refused) and empty the table
/// again with ClearTitleTable; DeleteAllTitles is for the titles CreateAllTitles made.
void SetTitleAt(std::int32_t index, CTitle* title);
void ClearTitleTable();
