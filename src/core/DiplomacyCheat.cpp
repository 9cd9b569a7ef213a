/** @file DiplomacyCheat.cpp The console's always-succeed switch. */
#include "core/DiplomacyCheat.h"

namespace {

bool g_diplomacyCheat = false;

} // namespace

bool IsDiplomacyCheatOn()
{
    return g_diplomacyCheat;
}

void SetDiplomacyCheat(bool on)
{
    g_diplomacyCheat = on;
}
