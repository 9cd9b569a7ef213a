/** @file ShutdownGame.cpp Everything the run made, released in order when the window goes or a fatal data error ends the run. */
#include "app/ShutdownGame.h"

#include "app/CWindowsSystem.h"
#include "app/FrameState.h"
#include "app/RunObjects.h"
#include "app/StartUp.h"
#include "core/CConfig.h"
#include "events/CTQInputEvent.h"
#include "events/CTQTimer.h"
#include "events/SystemReceivers.h"
#include "frontend/CNewFrontEnd.h"
#include "game/CTQGame.h"
#include "game/GameHooks.h"
#include "network/CNetwork.h"
#include "platform/sound/CMusicPlayList.h"
#include "platform/sound/CSimpleSound.h"
#include "widgets/CConsole.h"
#include "widgets/CInterface.h"
#include "widgets/CMessageHistoryList.h"
#include "widgets/CWindowFrameSet.h"
#include "widgets/GenericButtonSets.h"
#include "widgets/MessagePosters.h"
#include "widgets/SpanTable.h"
#include "windows/CCharacterWindow.h"
#include "windows/CPlayerInfoList.h"

void ShutdownGame()
{
    CTQTimer::Shutdown();
    if (CConfig* config = GetConfig()) {
        config->WriteConfigFile();
    }
    ReleaseRun();
}

void ReleaseRun()
{
    CTQTimer::Shutdown();
    // A fatal data error ends the program without writing the settings.
    DeleteConfig();
    DeleteGame();
    DestroyMusicPlayList();
    SetMusicQuery(nullptr);
    GetFrontEnd().ClosePage();
    GetSystemReceivers().frontEnd = nullptr;
    // The session leaves before the facade goes: its player is destroyed, its
    // connection closed.
    if (GetRunObjects().network != nullptr) {
        CNetwork::Destroy();
        GetRunObjects().network.reset();
    }
    FreeGenericButtonSets();
    ShutDown();
    DeleteSound();
    // After the map, before the display list the interface draws in.
    CTQInputEvent::SetInputHandler({});
    RemoveMessageHistory();
    RemoveConsole();
    RemoveMessagePosters();
    RemoveCharacterWindow();
    DeletePlayerInfoList();
    DeleteInterface();
    DeleteWindowFrameSets();
    DeleteSpanTable();
    GetFrameState().loadImage.reset();
    GetRunObjects().graphics.reset();
    GetGameHooks() = GameHooks();
    GetRunObjects().video.reset();
    GetRunObjects().input.reset();
    delete GetWindowsSystem();
}
