/** @file CCrusade.cpp The crusade's block and the pointer of the running game's crusade. */
#include "countries/CCrusade.h"

#include "core/SkipBlock.h"
#include "data/CLSList.h"

namespace {

CCrusade* g_crusade = nullptr;

} // namespace

int CCrusade::Read(CScriptReader& reader)
{
    SkipBlock(reader, "Crusade : unexpected end of file");
    return 0;
}

CLSList* CCrusade::Write()
{
    return new CLSList;
}

CCrusade* GetCrusade()
{
    return g_crusade;
}

CCrusade* CreateCrusade()
{
    DeleteCrusade();
    g_crusade = new CCrusade;
    return g_crusade;
}

void DeleteCrusade()
{
    delete g_crusade;
    g_crusade = nullptr;
}
