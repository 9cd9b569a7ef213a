/** @file DemoGame.h The full-size demo scenario, started as the program starts it, for the benchmarks that run a whole game. */
#pragma once

#include "app/StartUp.h"
#include "core/ControllerTable.h"
#include "core/TagTable.h"
#include "data/DataPath.h"
#include "game/CTQGame.h"

/// Builds the demo game on the first call and gives the same one on every later call,
/// so that each program pays for loading it once. The game is torn down at exit, as the
/// program tears it down: nothing else frees what it built (its areas among them). A
/// program that plays a nation at this machine names its tag on the first call.
inline CTQGame& BuildDemoGame(const char* localPlayerTag = nullptr)
{
    struct Teardown {
        ~Teardown() { DeleteGame(); }
    };
    static CTQGame* game = [localPlayerTag] {
        UseDataFolder(BRANNOCH_DEMO_DATA);
        StartUp();
        if (localPlayerTag != nullptr) {
            SetCountryController(GetIdFromTag(localPlayerTag), kLocalPlayerController);
        }
        return CreateGame("scenarios\\demo.tqg", 0);
    }();
    static const Teardown teardown;
    return *game;
}
