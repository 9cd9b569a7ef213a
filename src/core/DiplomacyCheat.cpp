/** @file DiplomacyCheat.cpp The console's always-succeed switch. */
#include "core/DiplomacyCheat.h"

#include "core/GameState.h"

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

const char* ToggleDiplomacyCheat()
{
    // Every machine of a session must draw the same answers: nobody cheats there.
    if (IsSessionConnected()) {
        return nullptr;
    }
    g_diplomacyCheat = !g_diplomacyCheat;
    return g_diplomacyCheat ? "[CHEAT ON] Diplomacy and Intrigues always succeeds!\n"
                            : "[CHEAT OFF] Diplomacy and Intrigues is as unreliable as always!\n";
}
