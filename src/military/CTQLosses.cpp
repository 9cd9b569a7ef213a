/** @file CTQLosses.cpp A country's record of losses, which keeps nothing. */
#include "military/CTQLosses.h"

#include "core/SkipBlock.h"
#include "data/CLSList.h"

int CTQLosses::Read(CScriptReader& reader)
{
    SkipBlock(reader, "end of file inside a losses block");
    return 0;
}

CLScript* CTQLosses::Write()
{
    return new CLSList;
}
