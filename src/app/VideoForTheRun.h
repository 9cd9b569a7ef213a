/** @file VideoForTheRun.h The game's display for as long as the program runs. */
#pragma once

#include "data/DebugLog.h"
#include "data/FatalError.h"
#include "drawing/CVideo.h"
#include "game/GameHooks.h"

/// The display of 1024 x 768 at 16 bits, made before the data whose colours take its
/// pixel format, and gone after everything that drew into it. While it exists the game
/// object's palette hook sets the video's palette. A display that cannot be made is fatal.
class VideoForTheRun {
public:
    VideoForTheRun()
    {
        CVideo::CVideoDevice(false);
        if (!CVideo::SetVideoMode(kWidth, kHeight, kBits)) {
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

private:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;
    static constexpr int kBits = 16;
};
