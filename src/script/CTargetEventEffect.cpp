/** @file CTargetEventEffect.cpp Reading the person an effect names. */
#include "script/CTargetEventEffect.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"

int CTargetEventEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id == kw_value) {
        target_ = RequireValue(reader).id;
        return 0;
    }
    return CEventEffect::ReadField(reader);
}
