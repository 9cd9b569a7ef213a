/** @file CPapacy.cpp The papacy's block and the pointer of the running game's papacy. */
#include "countries/CPapacy.h"

#include "core/SkipBlock.h"
#include "data/CLSList.h"

namespace {

CPapacy* g_papacy = nullptr;

} // namespace

int CPapacy::Read(CScriptReader& reader)
{
    SkipBlock(reader, "Papacy : unexpected end of file");
    return 0;
}

CLSList* CPapacy::Write()
{
    return new CLSList;
}

CPapacy* GetPapacy()
{
    return g_papacy;
}

CPapacy* CreatePapacy()
{
    DeletePapacy();
    g_papacy = new CPapacy;
    return g_papacy;
}

void DeletePapacy()
{
    delete g_papacy;
    g_papacy = nullptr;
}
