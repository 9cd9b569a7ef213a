/** @file CAdvanceEventEffect.cpp Reading the advance of an effect. */
#include "script/CAdvanceEventEffect.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/AdvanceTable.h"

// Takes the advance keyword of "value" and stores its table index at once, leaving other keys to
// the base class.
int CAdvanceEventEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id == kw_value) {
        value_ = GetAdvanceIndex(RequireValue(reader).id);
        return 0;
    }
    return CEventEffect::ReadField(reader);
}
