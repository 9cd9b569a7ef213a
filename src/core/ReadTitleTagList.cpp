/** @file ReadTitleTagList.cpp Reads a brace list of title tags into title ids. */
#include "core/ReadTitleTagList.h"

#include "core/TagTable.h"
#include "data/CScriptReader.h"

void ReadTitleTagList(CScriptReader& reader, CList<int>& list)
{
    reader.ReadWordList([&list](const char* tag) { list.AddTail(GetIdFromTag(tag)); });
}
