/** @file CTQAdmiralPrefs.cpp Reading and writing the "admiral" block of the preferences. */
#include "countries/CTQAdmiralPrefs.h"

#include "countries/CTQPreferences.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"

// Keeps the admiral's block to one key, in both directions: Read accepts nothing but target lists,
// and Write puts out a single one.
int CTQAdmiralPrefs::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside an admiral block")) {
        // The key is checked before RequireBlock, so an unknown key is reported as such, whatever
        // follows it.
        if (reader.GetLhs().id != kw_target) {
            reader.ScriptError(kPreferencesUnexpectedField);
        }
        RequireBlock(reader);
        ReadTargetList(reader, target);
    }
    return 0;
}

CLScript* CTQAdmiralPrefs::Write()
{
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_target, WriteTargetList(target)));
    return block;
}
