/** @file main.cpp The entry of the brannoch program. */
#include "app/StartUp.h"
#include "data/CNewText.h"
#include "data/DataPath.h"
#include "data/DebugLog.h"
#include "data/FatalError.h"
#include "drawing/CVideo.h"
#include "drawing/ImageTables.h"
#include "game/GameHooks.h"

#include <cstdio>

namespace {

/// The display of 1024 x 768 at 16 bits, made before the data whose colours take its
/// pixel format, and gone after everything that drew into it.
class VideoForTheRun {
public:
    VideoForTheRun()
    {
        CVideo::CVideoDevice(false);
        if (!CVideo::SetVideoMode(1024, 768, 16)) {
            LogSaveDebug("Failed to initialize video.\r\n");
            CVideo::Release();
            FatalError("Fatal error: Could not initialize Video!\n");
        }
        GetGameHooks().loadPalette = [](const char* file) { CVideo::SetGlobalPalette(file); };
    }
    ~VideoForTheRun()
    {
        GetGameHooks().loadPalette = nullptr;
        CVideo::Release();
    }
    VideoForTheRun(const VideoForTheRun&) = delete;
    VideoForTheRun& operator=(const VideoForTheRun&) = delete;
};

} // namespace

int main()
{
    if (!EnterDataFolder()) {
        std::fprintf(stderr, "brannoch: the folder \"Brannoch Data Files\" must lie beside the program.\n");
        return 1;
    }
    try {
        BuildImageTables();
        VideoForTheRun video;
        StartUp();
        std::printf("brannoch: settings, terrain, %u texts, keywords, tags, countries, improvements, effects, advances, map files and provinces loaded.\n", GetTextDatabase()->GetCount());
        ShutDown();
        return 0;
    } catch (const CFatalDataError&) {
        ReportFatalDataError();
        return 1;
    }
}
