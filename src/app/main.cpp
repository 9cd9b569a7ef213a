/** @file main.cpp The entry of the brannoch program: the game's hooks handed to the shell. */
#include "app/FirstFrameScreenshot.h"
#include "app/GameLoopStep.h"
#include "app/ShutdownGame.h"
#include "app/WinMain.h"
#include "data/DataPath.h"
#include "data/FatalError.h"
#include "platform/shell/FSApplication.h"
#include "platform/shell/GameAppDelegate.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (!ReadScreenshotOption(argc, argv)) {
        std::fprintf(stderr, "usage: brannoch [--screenshot FILE]\n");
        return 1;
    }
    if (!EnterDataFolder()) {
        std::fprintf(stderr, "brannoch: the folder \"Brannoch Data Files\" must lie beside the program.\n");
        return 1;
    }
    // Whatever ends the run here, a fatal data error too, frees what it made in order.
    const RunTeardown teardown;
    try {
        Tarsk::FSApplication::Install();
        Tarsk::GameHooks hooks;
        hooks.callWinMain = CallWinMain;
        hooks.gameLoopStep = GameLoopStep;
        hooks.gameLoopEnded = GameLoopEnded;
        return Tarsk::RunApplication(hooks);
    } catch (const CFatalDataError&) {
        ReportFatalDataError();
        return 1;
    }
}
