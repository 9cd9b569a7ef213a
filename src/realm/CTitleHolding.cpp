/** @file CTitleHolding.cpp A title's tenure and its "holder" block. */
#include "realm/CTitleHolding.h"

#include "core/CLID.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/ReadIdentity.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CCharacter.h"

// Today is only the starting value: Read replaces it when the block has a start date, otherwise it
// stays.
CTitleHolding::CTitleHolding(CCharacter* holder) : start(GetCurrentDate()), holder(holder)
{
}

CLScript* CTitleHolding::Write()
{
    auto* block = new CLSList;
    // A tenure that names nobody still writes a character entry, with a default id.
    block->Add(new CLSymbol(kw_character, new CLID(holder != nullptr ? holder->GetId() : CTQID{})));
    block->Add(new CLSymbol(kw_startdate, start.Write()));
    // Read leaves the end date alone when the key is absent, so an open tenure comes back open.
    if (HasEnded()) {
        block->Add(new CLSymbol(kw_enddate, end.Write()));
    }
    return block;
}

int CTitleHolding::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a title holder")) {
        switch (reader.GetLhs().id) {
        case kw_startdate:
            RequireBlock(reader);
            start.Read(reader);
            break;
        case kw_enddate:
            RequireBlock(reader);
            end.Read(reader);
            break;
        case kw_character: {
            RequireBlock(reader);
            CTQID id;
            if (ReadIdentity(id, reader) != 0) {
                reader.ScriptError("unknown lhs in scenario file (titleholder)");
            }
            // The id is resolved at once, so the character must already be registered when the
            // tenure is read. The cast gives null both for an unknown id and for one that belongs
            // to another kind of object.
            holder = dynamic_cast<CCharacter*>(FindIdentity(id));
            break;
        }
        default:
            reader.ScriptError("unknown lhs in scenario file (titleholder)");
        }
    }
    return 0;
}
