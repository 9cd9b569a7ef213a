/** @file CWar.cpp The war's block in a game file and a save. */
#include "military/CWar.h"

#include "core/SkipBlock.h"
#include "data/CLSList.h"

int CWar::Read(CScriptReader& reader)
{
    SkipBlock(reader, "War : unexpected end of file");
    return 0;
}

CLSList* CWar::Write()
{
    return new CLSList;
}
