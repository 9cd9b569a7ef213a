/** @file FirstFrameScreenshot.cpp The command line's screenshot of the first game frame, after which the program quits. */
#include "app/FirstFrameScreenshot.h"

#include "app/EndProcess.h"
#include "app/FrameState.h"
#include "app/ShutdownGame.h"
#include "platform/shell/ShownWindowBitmap.h"

#include <cstring>
#include <string>

namespace {

std::string g_path;

} // namespace

bool ReadScreenshotOption(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") != 0 || i + 1 >= argc) {
            return false;
        }
        g_path = argv[++i];
    }
    return true;
}

bool TakeFirstFrameScreenshot()
{
    if (g_path.empty()) {
        return false;
    }
    if (!Tarsk::SaveShownWindow(g_path.c_str())) {
        EndProcessWithError("brannoch: the screenshot could not be written.");
    }
    ShutdownGame();
    GetFrameState().shutdown = true;
    return true;
}
