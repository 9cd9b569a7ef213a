/** @file CTQCombatSave.cpp A battle's block in a saved game. */
#include "military/CTQCombat.h"

#include "data/CLSList.h"

CLSList* CTQCombat::Write()
{
    return nullptr;
}

CTQCombat* ReadCombat(CScriptReader&)
{
    return nullptr;
}
