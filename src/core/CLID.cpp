/** @file CLID.cpp The object id of the save tree. */
#include "core/CLID.h"

#include "core/TagTable.h"
#include "data/CToken.h"
#include "data/Keywords.h"
#include "data/SaveTokens.h"

// Turns an id into save text: types 3 and 11 return early as a single word that leaves the type
// out, while any other id becomes a braced block.
CLID::CLID(const CTQID& id) : CLIdentifier(kw_id), id_(id)
{
}

int CLID::Write(CScriptReader& writer, int /*depth*/)
{
    if (IsWrittenAsTag(id_)) {
        return WriteSaveWord(writer, GetTagFromId(id_.number));
    }
    WriteSaveMark(writer, kTokenOpen);
    WriteSaveKeyword(writer, kw_type);
    WriteSaveMark(writer, kTokenEquals);
    WriteSaveInteger(writer, id_.type);
    WriteSaveKeyword(writer, kw_id);
    WriteSaveMark(writer, kTokenEquals);
    // The closing mark is written even when the number fails, and the number's result then takes
    // precedence.
    const int numberResult = WriteSaveInteger(writer, id_.number);
    const int closeResult = WriteSaveMark(writer, kTokenClose);
    return numberResult != 0 ? numberResult : closeResult;
}
