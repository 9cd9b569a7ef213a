/** @file AdvanceTable.h The 150 advances: their numbers and keywords, the advance table, the groups and the advance file. */
#pragma once

#include "data/CList.h"

#include <cstdint>

class CAdvanceType;
class CAdvanceTypeGroup;

/// Advances are numbered 0..149; 150 stands for no advance.
constexpr int kAdvanceCount = 150;
constexpr int kNoAdvance = kAdvanceCount;

/// Advance numbers come from data files, saves and other machines: callers check first.
constexpr bool IsAdvanceIndex(int index)
{
    return index >= 0 && index < kAdvanceCount;
}

/// The advance a keyword names, 0..149; kNoAdvance for every other id.
int GetAdvanceIndex(std::uint32_t keyword);
/// The keyword of an advance; 0 outside 0..149.
std::uint32_t GetAdvanceKeyword(int index);

/// The record of advance i, which lives for the whole run; null outside 0..149.
CAdvanceType* GetAdvanceType(int index);

/// Moves on whenever a record of the table changes (read, placed or reset), so that a
/// value derived from the records is known to be stale; it never goes back.
std::uint32_t GetAdvanceTableVersion();
/// Tells the table that one of its records changed.
void TouchAdvanceTable();

/// Every group of the advance file, in file order.
CList<CAdvanceTypeGroup*>& GetAdvanceTypeGroups();
/// The first group with the id, or null.
CAdvanceTypeGroup* GetAdvanceTypeGroup(int id);

/// Reads "db\advances.txt" into the advance table and the group list, starting from
/// defaults (start-up calls it once, after the text database and the keyword table).
/// An unknown key is fatal, as is a missing file.
void LoadAdvances();
/// Deletes every group, empties the group list and gives every advance its defaults
/// again, as before start-up (shutdown, and tests, which share the one table of the
/// process).
void UnloadAdvances();

/// The picture shown for an advance: the same for every advance.
const char* GetAdvancePicture(const CAdvanceType* advance);
