/** @file TagTable.h The tag table: the tag, name, colour, culture and flag palette of every title and country, by id. */
#pragma once

#include "core/STagEntry.h"

/// Number of slots of the tag table; a slot's index is its id: 0 a placeholder, 1..999
/// the counties, 1000..1262 the duchies, 1263..1400 the kingdoms and other realms, 1401
/// "NONE", 1402..1421 spare slots and 1422 the rebels.
constexpr int kTagTableSize = 1423;
/// Country slots share their index with the tag table.
constexpr std::int32_t kCountrySlotCount = kTagTableSize;
constexpr int kLastCounty = 999;
constexpr int kFirstDuchy = 1000;
constexpr int kFirstRealm = 1263;
constexpr int kNoneSlot = 1401;

/// The slot of the id, or null outside 0..1422. The tags and ids are built in and hold
/// from the first use on; the other fields are filled at start-up.
STagEntry* GetTagEntry(int id);

/// The tag of the slot with the id; "NONE" when no slot has it.
const char* GetTagFromId(int id);
/// The id of the first slot whose tag equals the text without regard to case; 0 when
/// none does ("----", the tag of slot 0, gives 0 as well).
int GetIdFromTag(const char* tag);
/// The display name: for a county the text of "PROV<id>", its province's name; for
/// other ids the slot's name; an empty text outside 0..1422.
const char* GetIdName(int id);
/// False for the placeholder 0, "NONE" and the rebels; true for every other id.
bool IsRealCountryId(int id);

/// Gives the counties their tags "C001".."C999", their names ("COUNTY_OF" and the
/// province's name), colours in turn and the county flag palette.
void InitCountyTags();
/// Writes the built-in tag and id of slot 0 and of every slot from 1000 on.
void FillTagTables();
/// Every slot back to its built-in tag and id, with no name, colour, culture or palette,
/// as before start-up. For tests, which share the one table of the process.
void ResetTagTables();
