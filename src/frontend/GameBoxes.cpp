/** @file GameBoxes.cpp The hooks of the start and end boxes. */
#include "frontend/GameBoxes.h"

#include "events/CTQClient.h"
#include "frontend/CEndBox.h"
#include "frontend/CStartupBox.h"
#include "game/GameHooks.h"

void InstallGameBoxes()
{
    GetGameHooks().showStartupBox = ShowStartupBox;
    GetClientHooks().openEndBox = OpenEndBox;
}
