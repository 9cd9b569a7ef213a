/** @file main.cpp The entry of the brannoch program. */
#include "app/GraphicsForTheRun.h"
#include "app/StartUp.h"
#include "app/VideoForTheRun.h"
#include "data/CNewText.h"
#include "data/DataPath.h"
#include "data/FatalError.h"
#include "drawing/ImageTables.h"

#include <cstdio>

int main()
{
    if (!EnterDataFolder()) {
        std::fprintf(stderr, "brannoch: the folder \"Brannoch Data Files\" must lie beside the program.\n");
        return 1;
    }
    try {
        BuildImageTables();
        VideoForTheRun video;
        GraphicsForTheRun graphics;
        StartUp();
        std::printf("brannoch: settings, terrain, %u texts, keywords, tags, countries, improvements, effects, advances, map files and provinces loaded.\n", GetTextDatabase()->GetCount());
        ShutDown();
        return 0;
    } catch (const CFatalDataError&) {
        ReportFatalDataError();
        return 1;
    }
}
