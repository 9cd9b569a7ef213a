/** @file TagTable.h The tags of the countries and titles, looked up by id and by tag. */
#pragma once

/// Number of slots of the tag table; a slot's index is its id.
constexpr int kTagTableSize = 1423;

/// The tag of the slot with the id; "NONE" when no slot has it.
const char* GetTagFromId(int id);
/// The id of the first slot whose tag equals the text without regard to case; 0 when
/// none does ("----", the tag of slot 0, gives 0 as well).
int GetIdFromTag(const char* tag);
