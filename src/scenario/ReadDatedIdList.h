/** @file ReadDatedIdList.h Reading a list of dated ids, such as the scripted events that happened to a country. */
#pragma once

#include "core/CTQTimeID.h"
#include "data/CList.h"

#include <cstdint>

class CScriptReader;

/// Reads entries up to and including the list's "}", its "{" taken: each entry is the
/// statements of a date block with their "}", then the id's number, then an optional
/// comma. Each becomes {date, {kind, number}} at the list's end. A missing number, one
/// outside 0 .. 2^31 - 1, and the end of the file, give -2; 0 otherwise.
int ReadDatedIdList(CScriptReader& reader, std::uint16_t kind, CList<CTQTimeID>& list);
