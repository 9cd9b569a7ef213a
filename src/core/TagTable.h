/** @file TagTable.h The tag table: the tag, name, colour, culture and flag palette of every title and country, by id. */
#pragma once

#include "core/CTagEntry.h"
#include "core/CountrySlots.h"

/// The slot of the id, or null outside 0..1422. The tags and ids are built in and hold
/// from the first use on; the other fields are filled at start-up.
CTagEntry* GetTagEntry(int id);

/// The tag of the slot with the id; "NONE" when no slot has it.
const char* GetTagFromId(int id);
/// The id of the first slot whose tag equals the text without regard to case; 0 when
/// none does ("----", the tag of slot 0, gives 0 as well).
int GetIdFromTag(const char* tag);
/// The name of the slot's entry itself; an empty text outside 0..1422, since ids
/// arrive in events from other machines.
const char* GetTagEntryName(int id);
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
