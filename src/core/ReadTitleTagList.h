/** @file ReadTitleTagList.h Reads a brace list of title tags into title ids. */
#pragma once

#include "data/CList.h"

class CScriptReader;

/// Reads title tags up to and including the closing "}", commas skipped, appending
/// each tag's title id as the tag table gives it (0 for an unknown tag).
void ReadTitleTagList(CScriptReader& reader, CList<int>& list);
